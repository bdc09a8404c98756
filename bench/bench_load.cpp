// The worker-thread loops against a bare loop of the same driver calls, on the simulated register: the
// connection test's status loop and the load test's cycle, each as calls per second, with the register
// answering at once and with a per-command latency like a real register's. Goal: the pages reach 90 % or more
// of the bare rate. Arguments: the latencies to measure, in microseconds per command (default 0 and 300).
#include "BenchEnvironment.h"
#include "fmuConnectionTest.h"
#include "fmuTest.h"
#include "sim/SimDevice.h"
#include "untDriver.h"
#include "untPages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

using namespace tessarin;
using Tambrel::Method;
using Tambrel::Sim::SimWorld;

namespace {

constexpr qint64 kRunMs = 1000;
std::atomic<qint64> g_calls{0};

// Calls per second of a bare loop on its own thread: the body sends the calls of one round and says how
// many.
double BareRate(const std::function<int(TDriver &)> &round)
{
    TDriver &d = Driver();
    std::atomic<bool> stop{false};
    qint64 calls = 0;
    QElapsedTimer t;
    t.start();
    std::thread worker([&] {
        while (!stop)
            calls += round(d);
    });
    RunFor(kRunMs);
    stop = true;
    worker.join();
    return calls * 1000.0 / t.elapsed();
}

// Calls per second that the register saw while a page's worker ran.
template<class Page>
double PageRate(Page &page, const std::function<void()> &start)
{
    g_calls = 0;
    QElapsedTimer t;
    t.start();
    start();
    RunFor(kRunMs);
    Click(&page, "btnStop");
    const qint64 calls = g_calls;
    const double rate = calls * 1000.0 / t.elapsed();
    RunFor(10000, [&page] { return !page.Running(); });
    return rate;
}

int Repetition(TDriver &d)
{
    for (int i = 0; i < 10; ++i) {
        d.setStringForPrinting(TfmTest::GetRandomStr());
        d.PrintString();
        d.WaitForPrinting();
    }
    d.setCutType(true);
    d.CutCheck();
    d.WaitForPrinting();
    for (int r = 193; r <= 208; ++r) {
        d.setRegisterNumber(r);
        d.GetCashReg();
    }
    d.setCheckType(0);
    d.OpenCheck();
    d.CancelCheck();
    return 10 * 2 + 2 + 16 + 2;
}

} // namespace

int main(int argc, char *argv[])
{
    BenchEnvironment environment;
    QApplication app(argc, argv);
    BenchEnvironment::printErrors();

    auto device = SimWorld::instance().defaultDevice();
    device->internals.onCall = [](Method, int) { ++g_calls; };
    Driver().Connect();

    // Rounds alternate bare and page runs, so that a busy machine slows both alike; the medians are shown.
    constexpr int kRounds = 3;
    bool met = true;
    for (int latencyUs : BenchEnvironment::latencies()) {
        device->internals.latencyUs = latencyUs;
        std::printf("register latency %d us per command (median of %d rounds of %lld ms)\n", latencyUs, kRounds, kRunMs);
        TfmConnectionTest connection;
        connection.show();
        TfmTest load;
        load.show();
        load.findChild<QLineEdit *>(QStringLiteral("edtCount"))->setText(QStringLiteral("0"));
        QList<double> bareStatus, pageStatus, bareLoad, pageLoad;
        for (int round = 0; round < kRounds; ++round) {
            bareStatus << BareRate([](TDriver &d) { return d.GetDeviceMetrics(), 1; });
            pageStatus << PageRate(connection, [&] { Click(&connection, "btnStart"); });
            Driver().Connect();
            bareLoad << BareRate(Repetition);
            pageLoad << PageRate(load, [&] { Click(&load, "btnStart"); });
            Driver().Connect();
        }
        const double bs = Median(bareStatus), ps = Median(pageStatus), bl = Median(bareLoad), pl = Median(pageLoad);
        std::printf("  connection test loop: page %.0f calls/s, bare loop %.0f calls/s, ratio %.1f %%\n", ps, bs, 100.0 * ps / bs);
        std::printf("  load test cycle:      page %.0f calls/s, bare loop %.0f calls/s, ratio %.1f %%\n", pl, bl, 100.0 * pl / bl);
        met = met && ps >= 0.9 * bs && pl >= 0.9 * bl;
    }
    std::printf("goal (pages at 90 %% or more of the bare rate): %s\n", met ? "met" : "NOT met");
    device->internals.onCall = nullptr;
    return 0;
}
