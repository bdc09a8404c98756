// The cash-control listener under load: 10 000 datagrams and 1 000 TCP connections sent at it over loopback
// as fast as the sender can. Prints packets per second, packets lost, and the program's memory before and
// after (the memo keeps at most its line limit, so the memory stays bounded).
#include "fmuCashControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

#include <arpa/inet.h>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

using namespace tessarin;

namespace {

// Drives a cash-control page only through its widgets, found by object name. A UDP listener and
// then a TCP listener are each opened on port 0, and the real port is read back from the page's
// server. A sender thread floods that port while the GUI thread keeps processing events, so the
// page reads as the data arrives. The received count is taken from the page's line-count label.
// Resident memory is read from /proc before and after both runs.
long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // A line reads like "VmRSS:   12345 kB": mid(6) drops the tag and the first word is the size
    // in kB. The result is -1 when the file cannot be opened or has no such line.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

sockaddr_in loopback(int port)
{
    // Zero-initialised so the padding is cleared; port and address are converted to network byte
    // order.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// If the label holds anything but a plain integer, toInt gives 0.
int counted(TfmCashControl &page) { return page.findChild<QLabel *>(QStringLiteral("lblLineCount"))->text().toInt(); }

// Lets the page work until it has counted `expected` lines or nothing more came for two seconds.
void drain(TfmCashControl &page, int expected)
{
    QElapsedTimer quiet;
    quiet.start();
    int last = -1;
    while (counted(page) < expected && quiet.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        // The quiet timer restarts only when the count changes, so the two seconds measure
        // silence, not the whole run. If the count stops at 9 990, drain returns two seconds after
        // the last change.
        if (counted(page) != last) {
            last = counted(page);
            quiet.restart();
        }
    }
}

void open(TfmCashControl &page, bool tcp)
{
    page.findChild<QRadioButton *>(QLatin1String(tcp ? "rbTCP" : "rbUDP"))->setChecked(true);
    // Port 0 lets the system choose a free port, so the port must be read back after opening.
    page.findChild<QLineEdit *>(QStringLiteral("edtPort"))->setText(QStringLiteral("0"));
    page.findChild<QPushButton *>(QStringLiteral("btnOpenPort"))->click();
}

void report(const char *what, int sent, int received, qint64 ms)
{
    // If ms is 0 the rate prints as 0. For example, 10 000 received in 500 ms gives 20 000
    // packets/s.
    std::printf("%-24s sent %6d  received %6d  lost %6d  %8.0f packets/s  (%lld ms)\n", what, sent, received,
                sent - received, ms > 0 ? received * 1000.0 / double(ms) : 0.0, static_cast<long long>(ms));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TfmCashControl page;
    if (qEnvironmentVariableIsSet("BENCH_HIDE"))
        page.findChild<QCheckBox *>(QStringLiteral("chbShowData"))->setChecked(false);
    const long before = residentKb();

    // Datagrams.
    constexpr int kDatagrams = 10000;
    open(page, false);
    const int udpPort = page.UDPServer()->SocketToPort(page.UDPServer()->LocalSocket()).toInt();
    QElapsedTimer timer;
    timer.start();
    // The GUI thread keeps processing events until the sender finishes, so the page reads while
    // datagrams are still arriving.
    QThread *udpSender = QThread::create([udpPort] {
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        const sockaddr_in to = loopback(udpPort);
        for (int i = 0; i < kDatagrams; ++i) {
            const QByteArray data = "packet " + QByteArray::number(i) + "\r\n";
            ::sendto(fd, data.constData(), size_t(data.size()), 0, reinterpret_cast<const sockaddr *>(&to), sizeof to);
        }
        ::close(fd);
    });
    udpSender->start();
    while (!udpSender->isFinished())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    drain(page, kDatagrams);
    // The elapsed time covers sending plus draining, including up to two idle seconds when packets
    // were lost.
    report("UDP datagrams", kDatagrams, counted(page), timer.elapsed());
    udpSender->wait();
    delete udpSender;
    page.findChild<QPushButton *>(QStringLiteral("btnClosePort"))->click();

    // Connections: each connects, sends one line and closes.
    constexpr int kConnections = 1000;
    open(page, true);
    const int tcpPort = page.TCPServer()->SocketToPort(page.TCPServer()->LocalSocket()).toInt();
    timer.restart();
    int failed = 0;
    // failed is shared by reference and is read only after wait() has joined the thread.
    QThread *tcpSender = QThread::create([tcpPort, &failed] {
        for (int i = 0; i < kConnections; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in to = loopback(tcpPort);
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0) {
                ++failed;
                ::close(fd);
                continue;
            }
            const QByteArray data = "connection " + QByteArray::number(i) + "\r\n";
            // MSG_NOSIGNAL stops a connection closed by the page from raising SIGPIPE and ending
            // the program. A short send also counts as failed.
            if (::send(fd, data.constData(), size_t(data.size()), MSG_NOSIGNAL) != data.size())
                ++failed;
            ::close(fd);
        }
    });
    tcpSender->start();
    while (!tcpSender->isFinished())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    drain(page, kConnections);
    report("TCP connections", kConnections, counted(page), timer.elapsed());
    tcpSender->wait();
    delete tcpSender;
    if (failed)
        std::printf("%d connections failed on the sender's side\n", failed);

    const long after = residentKb();
    // Shows whether the memo stayed within its line limit after 11 000 lines arrived.
    std::printf("memo lines %d (limit %d)\n", page.findChild<QPlainTextEdit *>(QStringLiteral("Memo"))->blockCount(),
                TfmCashControl::kMaxMemoLines);
    std::printf("memory: %ld kB before, %ld kB after\n", before, after);
    return 0;
}
