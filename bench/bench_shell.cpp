// Tessarin's shell on the simulated register: the start to a shown main window (all pages of the group table
// created, the settings restored), and the page frame's cost per operation against the bare driver call.
#include "BenchEnvironment.h"
#include "GroupTable.h"
#include "fmuMain.h"
#include "untDriver.h"
#include "untPages.h"
#include "untUtil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSettings>
#include <QWindow>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

using namespace tessarin;

namespace {

// A page of a common size: twenty buttons in nested panels.
class TfmBenchPage : public TPage
{
public:
    TfmBenchPage()
    {
        auto *layout = new QVBoxLayout(this);
        for (int p = 0; p < 4; ++p) {
            auto *panel = new QWidget(this);
            auto *inner = new QVBoxLayout(panel);
            for (int b = 0; b < 5; ++b)
                inner->addWidget(new QPushButton(QStringLiteral("Кнопка %1").arg(b), panel));
            layout->addWidget(panel);
        }
    }
};

// Runs the event loop until the window is on the screen (at most a second).
void WaitExposed(QWidget &w)
{
    QElapsedTimer t;
    t.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

int ButtonCount(QWidget *w)
{
    return int(w->findChildren<QPushButton *>().size());
}

} // namespace

int main(int argc, char *argv[])
{
    BenchEnvironment environment;
    QApplication app(argc, argv);
    BenchEnvironment::printErrors();

    // A first run stores the settings that every timed start restores.
    {
        TfmMain w(GroupTable());
        w.show();
        WaitExposed(w);
    }

    constexpr int kStarts = 7;
    QList<double> starts;
    int pages = 0;
    for (int i = 0; i < kStarts; ++i) {
        QElapsedTimer t;
        t.start();
        {
            TfmMain w(GroupTable());
            w.show();
            WaitExposed(w);
            QCoreApplication::processEvents();
            starts << t.nsecsElapsed() / 1e6;
            pages = w.Pages()->Count();
        }
    }
    std::printf("start to a shown main window (%d pages, settings restored): median %.1f ms, min %.1f ms over %d starts\n",
                pages, Median(starts), *std::min_element(starts.begin(), starts.end()), kStarts);

    // The frame per operation, in a shown main window whose status panel is filled at each end.
    TfmMain w(GroupTable());
    w.show();
    WaitExposed(w);
    TfmBenchPage probe;
    probe.show();
    TPage *page = &probe;
    for (int i = 0; i < w.Pages()->Count(); ++i)
        if (ButtonCount(w.Pages()->Items(i)) > ButtonCount(page))
            page = w.Pages()->Items(i);
    TDriver &driver = Driver();
    driver.Beep();

    // Rounds of the bare call and of the framed one take turns, so that both meet the same load of the
    // machine; the best rounds show the cost itself, the middle ones what a busy machine adds to it.
    constexpr int kRounds = 15;
    constexpr int kOps = 500;
    QList<double> bare, framed;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kOps; ++i)
            driver.Beep();
        bare << t.nsecsElapsed() / 1e3 / kOps;
        t.restart();
        for (int i = 0; i < kOps; ++i) {
            page->EnableButtons(false);
            driver.Beep();
            page->EnableButtons(true);
        }
        framed << t.nsecsElapsed() / 1e3 / kOps;
    }
    const double best = *std::min_element(framed.begin(), framed.end()) - *std::min_element(bare.begin(), bare.end());
    const double middle = Median(framed) - Median(bare);
    constexpr double kGoal = 200;
    std::printf("driver call alone: %.1f us per operation (median), %.1f us (best round)\n", Median(bare),
                *std::min_element(bare.begin(), bare.end()));
    std::printf("driver call in the page frame (%d buttons, status panel filled): %.1f us per operation (median), "
                "%.1f us (best round)\n",
                ButtonCount(page), Median(framed), *std::min_element(framed.begin(), framed.end()));
    std::printf("the frame adds %.1f us per operation (best rounds; %.1f us between the medians): %s the %.0f us goal\n",
                best, middle, best <= kGoal ? "within" : "NOT within", kGoal);
    return best <= kGoal ? 0 : 1;
}
