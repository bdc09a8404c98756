// How long the window goes without taking events on a slow register, where a worker and the GUI thread share
// the driver: the driver's sequence lock taken by the GUI thread while a worker sends one command after
// another, and the page runs that met that worker or make many calls on the GUI thread (the connection test's
// print test during its run, the print tests' font samples during the locked print loop, the listing of all
// non-clearable sums, the payment gateway's QR code printed on the register). The test suite's fault sweep
// counts the commands the register takes between two passes of the event loop; the time is measured here.
// Goal: no wait for the lock and no hold of the window longer than a second.
// Arguments: the register latencies to measure, in microseconds per command (default 200000).
#include "BenchEnvironment.h"
#include "SequenceLock.h"
#include "fmuConnectionTest.h"
#include "fmuLusmar.h"
#include "fmuNonClearableSumm.h"
#include "fmuPrintTest.h"
#include "sim/SimDevice.h"
#include "untDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

using namespace tessarin;
using Tambrel::Sim::SimWorld;

namespace {

constexpr qint64 kGoalMs = 1000;

// The longest time the GUI thread went without taking events while `run` ran: a timer of the GUI thread
// notes when it fires.
qint64 LongestHold(const std::function<void()> &run)
{
    QElapsedTimer since;
    since.start();
    qint64 longest = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] { longest = qMax(longest, since.restart()); });
    timer.start();
    run();
    return qMax(longest, since.elapsed());
}

// The GUI thread takes the driver's lock while a worker holds it for one command after another, taking it
// again at once: the longest and the middle wait of `takes` takes, in ms.
std::pair<double, double> LockWaits(int latencyUs, int takes)
{
    std::atomic<bool> stop{false};
    std::thread worker([&] {
        while (!stop) {
            TDriverSequence sequence;
            std::this_thread::sleep_for(std::chrono::microseconds(latencyUs));
        }
    });
    QList<double> waits;
    for (int i = 0; i < takes; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(latencyUs / 3));
        QElapsedTimer t;
        t.start();
        DriverSequenceLock().lock();
        waits << t.nsecsElapsed() / 1e6;
        DriverSequenceLock().unlock();
    }
    stop = true;
    worker.join();
    return {*std::max_element(waits.begin(), waits.end()), Median(waits)};
}

} // namespace

int main(int argc, char *argv[])
{
    BenchEnvironment environment;
    QApplication app(argc, argv);
    BenchEnvironment::printErrors();

    QList<int> latencies;
    for (const QString &arg : QCoreApplication::arguments().mid(1))
        latencies << arg.toInt();
    if (latencies.isEmpty())
        latencies << 200000;

    bool met = true;
    for (int latencyUs : latencies) {
        std::printf("register latency %d us per command\n", latencyUs);
        constexpr int kTakes = 20;
        const auto [longestWait, middleWait] = LockWaits(latencyUs, kTakes);
        std::printf("  the lock, taken %d times while a worker sends commands: longest wait %.0f ms, median %.0f ms\n",
                    kTakes, longestWait, middleWait);
        met = met && longestWait <= kGoalMs;

        // The register as the driver object has started it.
        Driver().Connect();
        const auto device = SimWorld::instance().defaultDevice();
        device->internals.latencyUs = latencyUs;
        QList<std::pair<const char *, qint64>> holds;
        {
            TfmConnectionTest page;
            page.show();
            holds << std::pair{"connection test: \"Тест соединения\" during a run", LongestHold([&] {
                                   Click(&page, "btnStart");
                                   RunFor(500);
                                   QTimer::singleShot(2000, &page, [&] { Click(&page, "btnStopTestConnect"); });
                                   Click(&page, "btnTestConnect");
                                   Click(&page, "btnStop");
                                   RunFor(10000, [&] { return !page.Running(); });
                               })};
        }
        {
            TfmPrintTest page;
            page.show();
            holds << std::pair{"print tests: font samples during the locked print loop", LongestHold([&] {
                                   Click(&page, "btnStartPrintWithLock");
                                   RunFor(700);
                                   Click(&page, "btnFonts");
                                   RunFor(3000);
                                   Click(&page, "btnStopPrintWithLock");
                                   RunFor(30000, [&] {
                                       return page.findChild<QAbstractButton *>(
                                                      QStringLiteral("btnStartPrintWithLock"))
                                           ->isEnabled();
                                   });
                               })};
        }
        {
            TfmNonClearableSumm page;
            page.show();
            holds << std::pair{"non-clearable sums: all types", LongestHold([&] {
                                   Click(&page, "btnReadAllNonClearableSumm");
                               })};
        }
        {
            TfmLusmar page;
            page.show();
            page.findChild<QLineEdit *>(QStringLiteral("edtCashRegisterCode"))
                ->setText(QStringLiteral("https://qr.example/AS1000-7F3K2M"));
            Click(&page, "btnShowLink");
            holds << std::pair{"payment gateway: \"Распечатать QR на ККТ\"", LongestHold([&] {
                                   Click(&page, "btnPrintQR");
                               })};
        }
        device->internals.latencyUs = 0;
        for (const auto &[what, ms] : holds) {
            std::printf("  %-56s longest hold %lld ms\n", what, ms);
            met = met && ms <= kGoalMs;
        }
    }
    std::printf("goal (no wait for the lock and no hold of the window over %lld ms): %s\n", kGoalMs,
                met ? "met" : "NOT met");
    return 0;
}
