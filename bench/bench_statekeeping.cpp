// The simulated register's state kept in its file as it changes, at the largest state: a storage of 200 000
// documents. Measures the time of one command (the three of a receipt, a status query) with the state kept
// nowhere and kept in a file, the time of one write of the whole state, how long after a command its change
// is in the file, and a start from that file. Goals: a command as fast with the state kept as without (the
// writer works off the commands' path); the change of a command in the file within a second (a SIGKILL a
// second later loses nothing). Argument: the number of documents (default 200000).
#include "BenchEnvironment.h"
#include "Tambrel_TLB.h"
#include "sim/SimDevice.h"
#include "sim/SimStateFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cstdio>

using Tambrel::Currency;
using Tambrel::TQuorin;
using namespace Tambrel::Sim;

namespace {

constexpr int kRounds = 300;

struct Times
{
    QList<double> receipt; // ms per command of a receipt
    QList<double> status;  // ms of a short status query
};

double Max(const QList<double> &v)
{
    return v.isEmpty() ? 0 : *std::max_element(v.begin(), v.end());
}

// Commands of a sale, one at a time, and a status query between the sales, each timed.
Times Measure(TQuorin &drv)
{
    Times times;
    QElapsedTimer t;
    const auto timed = [&](QList<double> &into, auto &&call) {
        t.start();
        const int code = call();
        into.append(t.nsecsElapsed() / 1e6);
        if (code != 0)
            std::fprintf(stderr, "command failed: %d\n", code);
    };
    for (int i = 0; i < kRounds; ++i) {
        drv.setCheckType(0);
        timed(times.receipt, [&] { return drv.OpenCheck(); });
        drv.setCheckType(1);
        drv.setPrice(Currency::fromUnits(10));
        drv.setQuantity(1);
        drv.setTax1(4);
        drv.setPaymentTypeSign(4);
        drv.setPaymentItemSign(1);
        timed(times.receipt, [&] { return drv.FNOperation(); });
        drv.setSumm1(Currency::fromUnits(10));
        drv.setTaxType(1);
        timed(times.receipt, [&] { return drv.FNCloseCheckEx(); });
        timed(times.status, [&] { return drv.GetShortECRStatus(); });
        // About as often as a fast cashier: the writer writes between the sales too.
        QThread::msleep(2);
    }
    return times;
}

void Print(const char *title, const Times &times)
{
    std::printf("%s:\n  receipt command median %.3f ms, longest %.2f ms; status query median %.3f ms, longest %.2f ms\n",
                title, Median(times.receipt), Max(times.receipt), Median(times.status), Max(times.status));
}

// The storage filled to `count` documents like its last receipt, all sent to the OFD.
void Fill(SimDevice &d, int count)
{
    std::lock_guard lock(d.mutex);
    FNDocument receipt = d.fn.documents.last();
    for (const FNDocument &doc : std::as_const(d.fn.documents))
        if (doc.type == 3)
            receipt = doc;
    d.fn.documents.reserve(count);
    while (d.fn.documents.size() < count) {
        receipt.number = d.fn.lastDocumentNumber() + 1;
        receipt.fiscalSign = receipt.number * 2654435761u;
        receipt.sentToOFD = true;
        d.fn.documents.append(receipt);
    }
    d.fn.resource5Year = 5'000'000;
}

} // namespace

int main(int argc, char *argv[])
{
    BenchEnvironment env;
    QApplication app(argc, argv);
    BenchEnvironment::printErrors();
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 200000;
    const QString path = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("simulated-register.json"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    SimWorld &world = SimWorld::instance();

    // Kept nowhere.
    world.start({QStringLiteral("registered"), {}, {}});
    Fill(*world.defaultDevice(), count);
    std::printf("a storage of %d documents\n", count);
    {
        TQuorin drv(TQuorin::simulatorClassId());
        Print("state kept nowhere", Measure(drv));
    }

    // The whole state written from nothing, then read back at a start.
    QElapsedTimer t;
    t.start();
    const QByteArray json = stateToJson(*world.defaultDevice());
    const double madeMs = t.nsecsElapsed() / 1e6;
    t.start();
    QString error;
    if (!writeStateFile(path, {json}, &error))
        std::fprintf(stderr, "not written: %s\n", qPrintable(error));
    const double writtenMs = t.nsecsElapsed() / 1e6;
    std::printf("the whole state from nothing: %.1f MB, made into text in %.0f ms, written in %.0f ms\n",
                json.size() / 1e6, madeMs, writtenMs);
    t.start();
    const auto started = world.start({{}, {}, path});
    std::printf("a start from the file: %.0f ms%s\n", t.nsecsElapsed() / 1e6,
                started.profile.isEmpty() ? "" : " (NOT from the file)");

    TQuorin drv(TQuorin::simulatorClassId());
    // The first write of a started register: its documents' text made (the writer does so right after
    // the start, before the register changes).
    t.start();
    world.keepState();
    std::printf("the first write after the start: %.0f ms\n", t.nsecsElapsed() / 1e6);

    // One write as the writer makes it after a command: the change made into text, the file written.
    QList<double> writes;
    for (int i = 0; i < 10; ++i) {
        drv.setSumm1(Currency::fromUnits(1));
        drv.CashIncome();
        t.start();
        world.keepState();
        writes.append(t.nsecsElapsed() / 1e6);
    }
    std::printf("one write after a command: median %.0f ms, longest %.0f ms\n", Median(writes), Max(writes));

    Print("state kept in the file", Measure(drv));

    // From a command's return to its change in the file, the writer left to itself.
    QList<double> delays;
    for (int i = 0; i < 10; ++i) {
        QThread::msleep(800); // the writer at rest
        const quint64 before = world.stateWrites();
        drv.setSumm1(Currency::fromUnits(1));
        drv.CashIncome();
        t.start();
        while (world.stateWrites() == before && t.elapsed() < 10000)
            QThread::msleep(1);
        delays.append(t.nsecsElapsed() / 1e6);
    }
    std::printf("a command's change in the file after: median %.0f ms, longest %.0f ms (goal: within 1000 ms)\n",
                Median(delays), Max(delays));
    return 0;
}
