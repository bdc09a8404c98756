// The serial device search runs one worker per port at the same time: the whole search should take about
// as long as its slowest port, not the sum of all ports. Simulated ports that answer nothing wait a fixed
// time per attempt; one register answers only at the last of the nine rates tried.
//
// Usage: bench_search [ports] [no-answer delay in ms]
#include "QuorinSearchDevice.h"
#include "sim/SimDevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <memory>
#include <vector>

using namespace orvelle;

namespace {

std::unique_ptr<TQuorinSearchDevice> makeSearch(int port)
{
    auto s = std::make_unique<TQuorinSearchDevice>();
    TSearchParamsRec p;
    p.PortNumber = port;
    p.Timeout = 300;
    s->SetParams(p);
    return s;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int ports = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 8;
    const int delay = argc > 2 ? qMax(1, QString::fromLocal8Bit(argv[2]).toInt()) : 40;

    auto &world = Tambrel::Sim::SimWorld::instance();
    world.clear();
    world.setNoAnswerDelay(delay);
    world.placeSerial(1, 4); // answers at 38400 only: the ninth rate tried

    QTextStream out(stdout);
    out << "ports: " << ports << ", no-answer delay per attempt: " << delay << " ms\n";

    // Each port alone, one after another.
    qint64 sum = 0;
    qint64 slowest = 0;
    for (int port = 1; port <= ports; ++port) {
        auto s = makeSearch(port);
        QElapsedTimer t;
        t.start();
        s->Search();
        s->WaitFor();
        const qint64 ms = t.elapsed();
        sum += ms;
        slowest = qMax(slowest, ms);
    }

    // All ports at once, as the search page runs them.
    std::vector<std::unique_ptr<TQuorinSearchDevice>> searches;
    for (int port = 1; port <= ports; ++port)
        searches.push_back(makeSearch(port));
    QElapsedTimer t;
    t.start();
    for (auto &s : searches)
        s->Search();
    for (auto &s : searches)
        s->WaitFor();
    const qint64 parallel = t.elapsed();
    int found = 0;
    for (auto &s : searches)
        found += s->GetState().Succeded ? 1 : 0;

    out << "slowest port alone:                 " << slowest << " ms\n";
    out << "sum of all ports, one after another: " << sum << " ms\n";
    out << "all ports in parallel:              " << parallel << " ms (" << found << " register found)\n";
    out << "parallel / slowest: " << QString::number(double(parallel) / double(qMax<qint64>(1, slowest)), 'f', 2)
        << ", sum / parallel: " << QString::number(double(sum) / double(qMax<qint64>(1, parallel)), 'f', 2) << "\n";
    return found == 1 ? 0 : 1;
}
