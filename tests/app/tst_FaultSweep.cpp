// The fault sweep: every push button of every page of both programs, clicked while the driver fails in
// each way a register or a missing driver can fail. The pages are found by walking what the programs walk
// (Tessarin's group table in its main window, the wizard's page registry in its window), so a page that
// joins either is swept with no new test code.
//
// Each button is clicked once on a working register (its journal names the methods it calls), then with
//  - an error code (0x33) from every method,
//  - "busy" (80) from every method, always,
//  - "busy" from every method twice (80, then 75), then answers,
//  - the driver object failing to be created,
//  - each method it called failing alone (0x33),
//  - one call in ten failing at random with assorted codes.
// After each click: the program is alive, the click ended (a watchdog names the page, button and fault of
// a click that does not), every push button enabled before is enabled again (a page whose own logic keeps
// one disabled marks it with the property "sweepSkipEnabled"), and a failure the driver reported is shown:
// Tessarin's status panel "(code) description", the wizard's error message naming the code (a button whose
// page reports a failure in words of its own marks it with "sweepSkipCode"; one whose handler goes on past a
// failing call on purpose names that method in the string list "sweepToleratedCalls"). Questions are
// answered "No"/"Cancel", file dialogs cancelled (a button marked "sweepOpenFile" is given a file of
// 0x7001 bytes to open, so that its work on the file meets the faults too), dialogs rejected. Buttons that
// start work in the background are stopped by their page's stop button when it has one. With no work
// running, no stop button of the page is enabled. In the wizard, every driver call that a click (its
// navigation buttons included) or a page show makes comes from a step's worker, never from the GUI thread
// (the driver's journal names the calling thread), so no click is taken while the register works.
//
// The buttons whose handlers make many calls on a working register are clicked again on a slow register
// (every command takes 200 ms): the window keeps taking events (between two passes of the GUI thread's event
// loop the register takes at most five commands, about a second) and the run stops when its page's stop
// button is clicked; and, in a window opened anew, with the window closed while the run goes on: the run
// stops, the program ends within a few seconds of the close, and no worker is left. SWEEP_SLOW=0 leaves these
// two kinds out (a quick run while a page is being built).
//
// The wheel is turned over every list, spin box and date and time field of every page as shown, of every
// dialog a click opens and of the driver's properties that the windows open, without the focus: each keeps
// its value and does not take the focus (its page scrolls instead).
//
// The environment variable SWEEP_SHARD="k/n" keeps every n-th page starting at k (CTest runs the shards in
// parallel).
#include "GroupTable.h"
#include "JournalThreads.h"
#include "PageTestSupport.h"
#include "NotifyThread.h"
#include "Prompts.h"
#include "TestEnvironment.h"
#include "WheelTurns.h"
#include "fmuExpayments.h"
#include "fmuExpayments2.h"
#include "fmuMain.h"
#include "fmuTabbedPage.h"
#include "untDriver.h"
#include "untUtil.h"
#include "NotifyThread.h"

#include "ComportUtils.h"
#include "ParamPage.h"
#include "untController.h"
#include "sim/SimDevice.h"

// The wizard's units are reached through their own namespace; their headers share names with the bench's.
#include "../../wizard/pages/fmuMain.h"
#include "../../wizard/engine/untDriver.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRandomGenerator>
#include <QSet>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

using Tambrel::Method;
using Tambrel::TQuorin;

extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

constexpr int kErrorCode = 0x33;
constexpr int kBusy = 80;
constexpr int kFNBusy = 75;
// The codes of the random failures: one call in kRandomShare fails with one of them.
constexpr int kRandomCodes[] = {0x01, 0x02, 0x03, kErrorCode, 0x45, 0x4A, 0x73, kBusy};
constexpr int kRandomShare = 10;
// The slow register: every command takes this long. A handler that makes kManyCalls calls or more on a
// working register could hold the window on it, so its button is clicked on the slow register too: the
// register may take kHoldLimitCalls commands at most between two passes of the GUI thread's event loop (five
// slow commands, about a second). The commands are counted, not timed, so a busy machine or a sanitizer
// build changes nothing; how long the window waits is bench_responsive's figure.
constexpr int kSlowLatencyUs = 200000;
constexpr int kManyCalls = 6;
constexpr int kHoldLimitCalls = 5;
// The slow run's stop button is clicked this long after the click; the window is closed this long after the
// click in the close kind, and the program must have ended this long after the close.
constexpr int kStopAfterMs = 500;
constexpr int kCloseAfterMs = 500;
constexpr qint64 kEndLimitMs = 5000;
// A click that has not ended after this long hangs (a bound on a hang, not a speed goal).
constexpr int kClickLimitSeconds = 120;
const char *const kSkipEnabled = "sweepSkipEnabled";
const char *const kSkipCode = "sweepSkipCode";
const char *const kToleratedCalls = "sweepToleratedCalls";
const char *const kOpenFile = "sweepOpenFile";

// ---- what is being done now: named by the watchdog, a crash and a sanitizer report ----------------------

std::mutex g_actionMutex;
char g_action[512] = "";

void setAction(const QString &text)
{
    std::lock_guard lock(g_actionMutex);
    qstrncpy(g_action, text.toUtf8().constData(), sizeof g_action);
}

void printAction(const char *what)
{
    // Async-signal context: only write(2).
    const char prefix[] = "\nFaultSweep: ";
    ssize_t ignored = ::write(2, prefix, sizeof prefix - 1);
    ignored = ::write(2, what, strlen(what));
    ignored = ::write(2, " during: ", 9);
    ignored = ::write(2, g_action, strlen(g_action));
    ignored = ::write(2, "\n", 1);
    (void)ignored;
}

struct sigaction g_previous[32];

void onFatalSignal(int signal)
{
    printAction("crash");
    sigaction(signal, &g_previous[signal], nullptr);
    raise(signal);
}

void onSanitizerDeath()
{
    printAction("sanitizer finding");
}

void installCrashReport()
{
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        struct sigaction action = {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &g_previous[signal]);
    }
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(onSanitizerDeath);
}

// Ends the program naming the action when a click does not end within the limit.
class Watchdog
{
public:
    Watchdog() : m_thread([this] { run(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void arm()
    {
        std::lock_guard lock(m_mutex);
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kClickLimitSeconds);
        m_armed = true;
        m_wake.notify_all();
    }
    void disarm()
    {
        std::lock_guard lock(m_mutex);
        m_armed = false;
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_quit) {
            if (!m_armed) {
                m_wake.wait(lock);
                continue;
            }
            if (m_wake.wait_until(lock, m_deadline) == std::cv_status::timeout && m_armed
                && std::chrono::steady_clock::now() >= m_deadline) {
                std::lock_guard actionLock(g_actionMutex);
                std::fprintf(stderr, "\nFaultSweep: HANG (no end after %d s) during: %s\n", kClickLimitSeconds, g_action);
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_armed = false;
    bool m_quit = false;
    std::thread m_thread;
};

// ---- the faults -------------------------------------------------------------------------------------------

enum class Fault { None, ErrorEverywhere, BusyForever, BusyThenAnswer, NoDriver, ErrorAlone, Random, Slow };

struct FaultCase
{
    Fault fault = Fault::None;
    Method method = Method(0); // ErrorAlone
    uint seed = 0;             // Random

    QString name() const
    {
        switch (fault) {
        case Fault::None: return QStringLiteral("no fault");
        case Fault::ErrorEverywhere: return QStringLiteral("error %1 from every method").arg(kErrorCode);
        case Fault::BusyForever: return QStringLiteral("busy %1 from every method, always").arg(kBusy);
        case Fault::BusyThenAnswer: return QStringLiteral("busy %1, %2, then answers").arg(kBusy).arg(kFNBusy);
        case Fault::NoDriver: return QStringLiteral("driver object not created");
        case Fault::ErrorAlone: return QStringLiteral("error %1 from %2 alone").arg(kErrorCode).arg(Tambrel::methodName(method));
        case Fault::Random: return QStringLiteral("one call in %1 failing at random (seed %2)").arg(kRandomShare).arg(seed);
        case Fault::Slow: return QStringLiteral("every command taking %1 ms").arg(kSlowLatencyUs / 1000);
        }
        return {};
    }
    // The code the program must show after the click, 0 when none is required.
    int expectedCode(const QList<Tambrel::JournalEntry> &calls) const
    {
        if (calls.isEmpty())
            return 0;
        switch (fault) {
        case Fault::None: return 0;
        case Fault::ErrorEverywhere: return kErrorCode;
        case Fault::BusyForever: return kBusy;
        case Fault::ErrorAlone:
            // Shown when the failing call was the operation's last one (a handler may go on past a call
            // whose failure it tolerates).
            return calls.last().method == QLatin1String(Tambrel::methodName(method)) ? kErrorCode : 0;
        case Fault::Random:
            // The same rule: the last call's failure is the operation's.
            return calls.last().result;
        default: return 0;
        }
    }
    // The method whose failure the program must show, for the buttons that tolerate some.
    QString failingMethod(const QList<Tambrel::JournalEntry> &calls) const
    {
        if (fault == Fault::ErrorAlone)
            return QLatin1String(Tambrel::methodName(method));
        if (fault == Fault::Random && !calls.isEmpty())
            return calls.last().method;
        return QString();
    }
};

void inject(TQuorin &driver, const FaultCase &c)
{
    driver.clearFaults();
    QRandomGenerator random(c.seed);
    for (const Tambrel::MethodInfo &m : Tambrel::methods()) {
        switch (c.fault) {
        case Fault::ErrorEverywhere: driver.injectResult(m.id, kErrorCode, -1); break;
        case Fault::BusyForever: driver.injectResult(m.id, kBusy, -1); break;
        case Fault::BusyThenAnswer: driver.injectSequence(m.id, {kBusy, kFNBusy}); break;
        case Fault::ErrorAlone:
            if (m.id == c.method)
                driver.injectResult(m.id, kErrorCode, -1);
            break;
        case Fault::Random: {
            // Enough answers for the longest run; after them every call works.
            QList<int> codes(600, 0);
            for (int &code : codes)
                if (random.bounded(kRandomShare) == 0)
                    code = kRandomCodes[random.bounded(int(std::size(kRandomCodes)))];
            driver.injectSequence(m.id, codes);
            break;
        }
        default: break;
        }
    }
}

// The slow register and the close mid-run run unless SWEEP_SLOW=0.
bool slowKinds()
{
    return qEnvironmentVariable("SWEEP_SLOW") != QLatin1String("0");
}

QList<FaultCase> faultCases(const QStringList &cleanCalls, uint seed)
{
    QList<FaultCase> cases{{Fault::ErrorEverywhere}, {Fault::BusyForever}, {Fault::BusyThenAnswer}, {Fault::NoDriver}};
    QStringList seen;
    for (const QString &call : cleanCalls) {
        if (seen.contains(call))
            continue;
        seen.append(call);
        if (const auto m = Tambrel::findMethod(call))
            cases.append({Fault::ErrorAlone, *m});
    }
    if (!cleanCalls.isEmpty())
        cases.append({Fault::Random, Method(0), seed});
    if (cleanCalls.size() >= kManyCalls && slowKinds())
        cases.append({Fault::Slow});
    return cases;
}

QStringList methodNames(const QList<Tambrel::JournalEntry> &calls)
{
    QStringList names;
    for (const Tambrel::JournalEntry &e : calls)
        names.append(e.method);
    return names;
}

void setLatency(int microseconds)
{
    Tambrel::Sim::SimWorld::instance().defaultDevice()->internals.latencyUs = microseconds;
}

// The most commands the register took between two passes of the GUI thread's event loop while it watched,
// each named with the thread that made it: the register reports every command it has taken, a timer of the
// GUI thread marks each pass. Commands from every thread count (a GUI thread that waits for a worker's
// commands holds the window as much as one that makes them). A command of the slow register lasts far
// longer than the timer's interval, so any pass between two commands fires the timer: the count depends on
// the code alone.
class HoldCount
{
public:
    HoldCount() : m_device(Tambrel::Sim::SimWorld::instance().defaultDevice())
    {
        m_device->internals.onCall = [this, gui = QThread::currentThread()](Method m, int) {
            const QString name = QLatin1String(Tambrel::methodName(m))
                                 + (QThread::currentThread() == gui ? QString() : QStringLiteral(" (worker)"));
            std::lock_guard lock(m_mutex);
            m_sincePass.append(name);
        };
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            std::lock_guard lock(m_mutex);
            if (m_sincePass.size() > m_most.size())
                m_most = m_sincePass;
            m_sincePass.clear();
        });
        m_timer.start();
    }
    ~HoldCount() { m_device->internals.onCall = nullptr; }
    QStringList most()
    {
        std::lock_guard lock(m_mutex);
        return m_sincePass.size() > m_most.size() ? m_sincePass : m_most;
    }

private:
    std::shared_ptr<Tambrel::Sim::SimDevice> m_device;
    QTimer m_timer;
    std::mutex m_mutex;
    QStringList m_sincePass;
    QStringList m_most;
};

// ---- the buttons of a page ---------------------------------------------------------------------------------

// A button the user can reach: not hidden on purpose (tab and stack pages, hidden by their container, count
// as reachable) and not inside another window (a dialog the page owns).
bool reachable(QWidget *button, QWidget *page)
{
    if (button->window() != page->window())
        return false;
    for (QWidget *w = button; w && w != page; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<QStackedWidget *>(w->parentWidget()))
            return false;
    }
    return true;
}

QList<QPointer<QPushButton>> pageButtons(QWidget *page)
{
    QList<QPointer<QPushButton>> result;
    for (QPushButton *b : page->findChildren<QPushButton *>())
        if (reachable(b, page))
            result.append(b);
    return result;
}

QString buttonName(const QPushButton *b)
{
    return QStringLiteral("%1 \"%2\"").arg(b->objectName(), b->text());
}

bool isStopButton(const QPushButton *b)
{
    static const QRegularExpression name(QStringLiteral("stop|break|abort|cancel"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression text(QStringLiteral("^(стоп|останов|прерв)"), QRegularExpression::CaseInsensitiveOption);
    return name.match(b->objectName()).hasMatch() || text.match(b->text()).hasMatch();
}

// ---- one page ----------------------------------------------------------------------------------------------

// How the sweep reaches one program: its driver, how a failure is shown, how the page is shown again.
struct Program
{
    std::function<TQuorin &()> driver;
    std::function<void()> freeDriver;
    std::function<void()> createDriver;
    std::function<void()> showPage;
    // Whether the program shows the code for the last operation; otherwise the code it shows, 0 for a
    // failure shown without that code, -1 when it shows none.
    std::function<int(int code)> shownCode;
    std::function<void()> clearShown;
    QWidget *page = nullptr;
    QString pageName;
    // The page the program shows now (the wizard moves on to another page).
    std::function<QWidget *()> currentPage;
    // Extra buttons that act on the page from outside it (the wizard's navigation).
    QList<QPointer<QPushButton>> extraButtons;
    // The file that a button marked kOpenFile opens (the queue of file answers before its click).
    std::function<void(const QString &fileName)> answerFiles;
    // The calls of a click or a page show that the program must not make where they were made (the wizard's
    // calls on the GUI thread, outside a step); unset where every thread may call.
    std::function<QStringList(const QList<std::pair<Tambrel::JournalEntry, Qt::HANDLE>> &calls)> strayCalls;
};

// Clicks the enabled stop buttons of a page (but the button clicked) once a time has passed, also while a
// handler runs its loop on the GUI thread: the loop takes the click at its next step.
class Stopper
{
public:
    Stopper(const std::function<QList<QWidget *>()> &pages, QPushButton *clicked, int afterMs)
    {
        m_since.start();
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this, pages, clicked = QPointer<QPushButton>(clicked), afterMs] {
            if (m_stopped || m_since.elapsed() < afterMs)
                return;
            for (QWidget *page : pages())
                for (QPushButton *b : pageButtons(page))
                    if (b != clicked && b->isEnabled() && isStopButton(b)) {
                        b->click();
                        m_stopped = true;
                    }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    bool m_stopped = false;
};

// The file that buttons marked kOpenFile are given: more than the smallest file such pages take.
QString sampleFile()
{
    static QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("sample.bin"));
    if (!QFileInfo::exists(name)) {
        QFile file(name);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(0x7001, '\x5A'));
    }
    return name;
}

class Sweep
{
public:
    Sweep(Program &program, Watchdog &watchdog) : p(program), m_watchdog(watchdog) {}

    QStringList failures;
    // The buttons (their place among the page's buttons) whose handlers make many calls.
    QList<int> longButtons;

    void run()
    {
        setAction(QStringLiteral("page %1 as shown").arg(p.pageName));
        p.driver().clearJournal();
        m_watchdog.arm();
        p.showPage();
        settle();
        m_watchdog.disarm();
        checkStopButtons(QStringLiteral("page %1 as shown").arg(p.pageName));
        checkCallers(QStringLiteral("page %1 as shown").arg(p.pageName));
        failures += WheelTurns::unfocusedChanges(p.page, QStringLiteral("page %1 as shown, the wheel").arg(p.pageName));
        const QList<QPointer<QPushButton>> pageOwn = pageButtons(p.page);
        QList<QPointer<QPushButton>> buttons = pageOwn + p.extraButtons;
        // The buttons the page offers when shown; they must be offered again after each click.
        for (const QPointer<QPushButton> &b : buttons) {
            if (!b || !b->isEnabled())
                continue;
            m_clickable.append(b);
            // The page's own buttons come back; the window's navigation follows the page shown.
            if (!p.extraButtons.contains(b))
                m_offered.append(b);
        }
        for (const QPointer<QPushButton> &b : std::as_const(m_clickable)) {
            if (!b)
                continue;
            const QStringList clean = methodNames(click(b, {Fault::None}));
            if (clean.size() >= kManyCalls && pageOwn.contains(b) && slowKinds())
                longButtons.append(int(pageOwn.indexOf(b)));
            for (const FaultCase &c : faultCases(clean, qHash(p.pageName + b->objectName())))
                click(b, c);
        }
    }

private:
    QList<Tambrel::JournalEntry> click(const QPointer<QPushButton> &button, const FaultCase &c)
    {
        const QString where = QStringLiteral("page %1, button %2, %3").arg(p.pageName, buttonName(button), c.name());
        setAction(where);
        // The page is shown again with a working driver (an earlier click may have left none), as a user
        // comes back to it.
        p.createDriver();
        p.driver().clearJournal();
        m_watchdog.arm();
        p.showPage();
        settle();
        m_watchdog.disarm();
        checkCallers(QStringLiteral("page %1 as shown again before %2").arg(p.pageName, where));
        if (!button || !button->isEnabled())
            return {}; // the page offers it no more after an earlier click: reported there

        p.clearShown();
        if (p.answerFiles)
            p.answerFiles(button->property(kOpenFile).toBool() ? sampleFile() : QString());
        if (c.fault == Fault::NoDriver) {
            p.freeDriver();
            TQuorin::setCreationFailure(QStringLiteral("Класс не зарегистрирован"));
        } else {
            p.driver().clearJournal();
            inject(p.driver(), c);
        }
        std::optional<HoldCount> hold;
        std::optional<Stopper> stopper;
        if (c.fault == Fault::Slow) {
            setLatency(kSlowLatencyUs);
            hold.emplace();
            stopper.emplace([this] { return QList<QWidget *>{p.page, p.currentPage()}; }, button, kStopAfterMs);
        }
        m_watchdog.arm();
        button->click();
        settle();
        m_watchdog.disarm();
        if (c.fault == Fault::Slow) {
            const QStringList held = hold->most();
            hold.reset();
            stopper.reset();
            setLatency(0);
            if (held.size() > kHoldLimitCalls)
                failures.append(where + QStringLiteral(": the window took no events while the register took %1 commands: %2")
                                            .arg(held.size())
                                            .arg(held.join(QStringLiteral(", "))));
        }

        QList<Tambrel::JournalEntry> made;
        if (c.fault == Fault::NoDriver) {
            TQuorin::setCreationFailure(std::nullopt);
        } else {
            made = p.driver().journal();
            p.driver().clearFaults();
            checkCallers(where);
        }
        if (!m_failedButtons.contains(button)) {
            QStringList disabled;
            for (const QPointer<QPushButton> &b : std::as_const(m_offered))
                if (b && !b->isEnabled() && !b->property(kSkipEnabled).toBool())
                    disabled.append(buttonName(b));
            if (!disabled.isEmpty()) {
                failures.append(where + QStringLiteral(": not enabled again: ") + disabled.join(QStringLiteral(", ")));
                m_failedButtons.append(button);
            }
        }
        checkStopButtons(where);
        // A failing Disconnect need not be shown: the programs let go of the device whatever it answers.
        // A button whose page reports a failure in words of its own ("no connection") says so with the
        // property "sweepSkipCode".
        QList<Tambrel::JournalEntry> shown = made;
        while (!shown.isEmpty() && shown.last().method == QLatin1String("Disconnect"))
            shown.removeLast();
        const bool tolerated = button->property(kToleratedCalls).toStringList().contains(c.failingMethod(shown));
        if (const int code = button->property(kSkipCode).toBool() || tolerated ? 0 : c.expectedCode(shown); code != 0) {
            const int found = p.shownCode(code);
            if (found != code)
                failures.append(where + QStringLiteral(": shows %1 instead of code %2 (calls: %3)")
                                            .arg(found < 0 ? QStringLiteral("no code") : QString::number(found))
                                            .arg(code)
                                            .arg(methodNames(shown).join(QLatin1Char(' '))));
        }
        return made;
    }

    // The calls of a click or a show are made where the program makes them (the wizard: in a step); each
    // kind of stray call is reported once per page.
    void checkCallers(const QString &where)
    {
        if (!p.strayCalls)
            return;
        const QStringList stray = p.strayCalls(Tambrel::journalWithThreads(p.driver()));
        if (stray.isEmpty() || m_strayReported.contains(stray.join(QLatin1Char(' '))))
            return;
        m_strayReported.insert(stray.join(QLatin1Char(' ')));
        failures.append(where + QStringLiteral(": called on the GUI thread outside a step: ") + stray.join(QLatin1Char(' ')));
    }

    // With no work running, no stop button of the page is enabled.
    void checkStopButtons(const QString &where)
    {
        if (tessarin::TNotifyThread::RunningCount() > 0 || m_stopButtonFailed)
            return;
        QStringList enabled;
        for (QPushButton *b : pageButtons(p.page))
            if (b->isEnabled() && PageTest::isRunStopButton(b))
                enabled.append(buttonName(b));
        if (!enabled.isEmpty()) {
            failures.append(where + QStringLiteral(": enabled with nothing running: ") + enabled.join(QStringLiteral(", ")));
            m_stopButtonFailed = true;
        }
    }

    // Lets the program finish what the click started: events run until every button offered before is
    // offered again and no worker runs any more, the completions of the last ones included (a completion
    // may start more work: the page shown next starts its connection check). What the click showed is
    // read only then. Work that the click started and that runs until it is stopped (a page's endless
    // loop) is stopped by the stop button of the page, or of the page the program moved on to, as a user
    // would; work that a page starts by itself when shown (the wizard's connection checks, whose stop
    // buttons are marked sweepSkipEnabled) ends by itself with the outcome the click is judged by, so it
    // is waited for, never stopped. A click whose work never ends is the watchdog's.
    void settle()
    {
        QElapsedTimer waited;
        waited.start();
        bool stopped = false;
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            bool allBack = true;
            for (const QPointer<QPushButton> &b : std::as_const(m_offered))
                if (b && !b->isEnabled() && !b->property(kSkipEnabled).toBool())
                    allBack = false;
            if ((allBack || waited.elapsed() > 5000) && tessarin::TNotifyThread::RunningCount() == 0) {
                QCoreApplication::processEvents(); // the completions of workers that have just ended
                if (tessarin::TNotifyThread::RunningCount() == 0)
                    return;
                continue;
            }
            if (!stopped && waited.elapsed() > kStopAfterMs) {
                for (QWidget *page : {p.page, p.currentPage()})
                    for (QPushButton *b : pageButtons(page))
                        if (b->isEnabled() && isStopButton(b) && !b->property(kSkipEnabled).toBool()) {
                            b->click();
                            stopped = true;
                        }
            }
            QThread::msleep(10);
        }
    }

    Program &p;
    Watchdog &m_watchdog;
    QList<QPointer<QPushButton>> m_clickable;
    QList<QPointer<QPushButton>> m_offered;
    QList<QPointer<QPushButton>> m_failedButtons;
    bool m_stopButtonFailed = false;
    QSet<QString> m_strayReported;
};

// Clicks the button on the slow register and closes the window while the run goes on; then ends the
// program (EndProgram destroys the window, as the program does once its event loop has returned). The
// run must stop, the program end within kEndLimitMs of the close, and no worker be left.
QStringList closeMidRun(Watchdog &watchdog, QWidget *window, QPushButton *button, const QString &where,
                        const std::function<void()> &EndProgram)
{
    setAction(where);
    setLatency(kSlowLatencyUs);
    QElapsedTimer sinceClose;
    QTimer::singleShot(kCloseAfterMs, window, [window, &sinceClose] {
        sinceClose.start();
        window->close();
    });
    watchdog.arm();
    button->click();
    while (!sinceClose.isValid())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EndProgram();
    watchdog.disarm();
    const qint64 took = sinceClose.elapsed();
    setLatency(0);
    QStringList failures;
    if (took > kEndLimitMs)
        failures.append(where + QStringLiteral(": the program ended %1 ms after the window's close").arg(took));
    if (const int left = tessarin::TNotifyThread::RunningCount(); left > 0)
        failures.append(where + QStringLiteral(": %1 worker(s) still running after the program's end").arg(left));
    return failures;
}

// The dialogs the clicks open: each (by its class and name) gets the wheel over its value controls once, and is
// rejected, as the prompts answer a dialog by default.
class DialogWheel
{
public:
    explicit DialogWheel(tessarin::TTestPrompts &prompts)
    {
        prompts.defaultDialog = [this](QDialog &dialog) {
            const QString name = QStringLiteral("%1 %2").arg(QLatin1String(dialog.metaObject()->className()), dialog.objectName());
            if (!m_checked.contains(name)) {
                m_checked.insert(name);
                failures += WheelTurns::unfocusedChanges(&dialog, QStringLiteral("dialog %1, the wheel").arg(name));
            }
            return int(QDialog::Rejected);
        };
    }
    QStringList failures;

private:
    QSet<QString> m_checked;
};

bool inShard(int index)
{
    const QByteArray shard = qgetenv("SWEEP_SHARD");
    const int slash = shard.indexOf('/');
    if (slash < 0)
        return true;
    const int k = shard.left(slash).toInt();
    const int n = qMax(1, shard.mid(slash + 1).toInt());
    return index % n == k;
}

// Tessarin's main window as its program block builds it, with the dialogs the pages share.
struct TessarinWindow
{
    TessarinWindow()
    {
        window = std::make_unique<tessarin::TfmMain>(tessarin::GroupTable());
        exPayments2 = std::make_unique<tessarin::TfmExPayments2>();
        tessarin::fmExPayments2 = exPayments2.get();
        exPayments = std::make_unique<tessarin::TfmExPayments>();
        tessarin::fmExPayments = exPayments.get();
        window->show();
    }
    ~TessarinWindow()
    {
        window.reset();
        tessarin::fmExPayments = nullptr;
        exPayments.reset();
        tessarin::fmExPayments2 = nullptr;
        exPayments2.reset();
    }
    tessarin::TfmTabbedPage *group(int index) const
    {
        return qobject_cast<tessarin::TfmTabbedPage *>(
            window->ListBox->item(index)->data(Qt::UserRole).value<QObject *>());
    }

    std::unique_ptr<tessarin::TfmExPayments2> exPayments2;
    std::unique_ptr<tessarin::TfmExPayments> exPayments;
    std::unique_ptr<tessarin::TfmMain> window;
};

int codeOfPanel(const QString &text)
{
    static const QRegularExpression panel(QStringLiteral("^\\((-?\\d+)\\) \\S"));
    const auto m = panel.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

int codeOfMessages(const QStringList &messages, int code)
{
    for (const QString &m : messages)
        if (m.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(code))))
            return code;
    return messages.isEmpty() ? -1 : 0;
}

} // namespace

class tst_FaultSweep : public QObject
{
    Q_OBJECT

    std::unique_ptr<Watchdog> m_watchdog;

private Q_SLOTS:
    void initTestCase()
    {
        installCrashReport();
        m_watchdog = std::make_unique<Watchdog>();
        // Repeated busy answers end after a few tries here (the bound itself is tested with the wizard's
        // driver routines).
        orvelle::SetBusyRetry({3, 0});
        // No serial port to search.
        orvelle::TSerialPorts::SetPortSource([] { return QList<orvelle::TSystemSerialPort>(); });
        // The close kind closes the program's only window; the sweep goes on.
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    void cleanupTestCase()
    {
        m_watchdog.reset();
        orvelle::TSerialPorts::SetPortSource({});
    }

    // The dialog the windows open themselves, the driver's properties (Tessarin's button beside the status
    // panel, the wizard's menu button), gets the wheel as the pages' dialogs do.
    void windowDialogs()
    {
        if (!inShard(0))
            QSKIP("in the first shard");
        const std::function<void()> opens[] = {
            [] {
                TessarinWindow w;
                w.window->btnProperties->click();
            },
            [] {
                orvelle::TfmMain w;
                w.show();
                w.btnMenu->click();
            },
        };
        QStringList failures;
        for (const auto &open : opens) {
            TestEnvironment::init();
            tessarin::TTestPrompts prompts;
            DialogWheel dialogWheel(prompts);
            open();
            QCOMPARE(prompts.log, QStringList{QStringLiteral("Dialog: fmQuorinProperties")});
            failures += dialogWheel.failures;
        }
        if (!failures.isEmpty())
            QFAIL(qPrintable(QLatin1Char('\n') + failures.join(QLatin1Char('\n'))));
    }

    void tessarinPages_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("tab");
        TestEnvironment::init();
        TessarinWindow w;
        int index = 0;
        for (int g = 0; g < w.window->ListBox->count(); ++g) {
            tessarin::TfmTabbedPage *group = w.group(g);
            for (int t = 0; t < group->PageControl()->count(); ++t) {
                const QWidget *page = group->PageControl()->widget(t)->findChild<tessarin::TPage *>(QString(), Qt::FindDirectChildrenOnly);
                if (inShard(index++))
                    QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(g + 1).arg(page ? page->objectName() : QString())))
                        << g << t;
            }
        }
        if (index == 0)
            QSKIP("the group table has no pages");
    }

    void tessarinPages()
    {
        QFETCH(int, group);
        QFETCH(int, tab);
        PageTest::freshDriver();
        tessarin::OpenParamsKey()->clear();
        tessarin::TTestPrompts prompts;
        prompts.defaultButton = [](const tessarin::TMessageRequest &r) {
            for (auto b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Abort, QMessageBox::Ok})
                if (r.buttons & b)
                    return b;
            return QMessageBox::NoButton;
        };
        DialogWheel dialogWheel(prompts);
        PageTest::ShownErrors errors;
        auto pageOf = [group, tab](const TessarinWindow &window) {
            return window.group(group)->PageControl()->widget(tab)->findChild<tessarin::TPage *>(QString(), Qt::FindDirectChildrenOnly);
        };
        auto show = [group, tab](const TessarinWindow &window) {
            window.window->ListBox->setCurrentRow(group);
            window.group(group)->PageControl()->setCurrentIndex(tab);
        };
        QStringList failures;
        QList<int> longButtons;
        {
        TessarinWindow w;
        Program program;
        program.page = pageOf(w);
        QVERIFY(program.page);
        program.pageName = QStringLiteral("%1 (group %2)").arg(program.page->objectName()).arg(group + 1);
        program.driver = [] () -> TQuorin & { return tessarin::Driver(); };
        program.freeDriver = [] { tessarin::FreeDriver(); };
        program.createDriver = [] { tessarin::Driver(); };
        program.showPage = [&] { show(w); };
        program.shownCode = [&](int) { return codeOfPanel(w.window->edtResult->text()); };
        program.clearShown = [&] {
            w.window->edtResult->clear();
            errors.messages.clear();
        };
        program.currentPage = [&] { return program.page; };
        program.answerFiles = [&prompts](const QString &fileName) {
            prompts.files.clear();
            if (!fileName.isEmpty())
                prompts.files.append(fileName);
        };
        Sweep sweep(program, *m_watchdog);
        sweep.run();
        failures = sweep.failures + dialogWheel.failures;
        longButtons = sweep.longButtons;
        }
        // The long runs again, each in a window opened anew and closed while the run goes on.
        for (int index : std::as_const(longButtons)) {
            auto w = std::make_unique<TessarinWindow>();
            show(*w);
            QPushButton *button = pageButtons(pageOf(*w)).value(index);
            QVERIFY(button);
            const QString where = QStringLiteral("page %1 (group %2), button %3, window closed mid-run")
                                      .arg(pageOf(*w)->objectName()).arg(group + 1).arg(buttonName(button));
            failures += closeMidRun(*m_watchdog, w->window.get(), button, where, [&w] { w.reset(); });
        }
        if (!failures.isEmpty())
            QFAIL(qPrintable(QLatin1Char('\n') + failures.join(QLatin1Char('\n'))));
    }

    void wizardPages_data()
    {
        QTest::addColumn<int>("index");
        TestEnvironment::init();
        orvelle::TfmMain w;
        int shown = 0;
        for (int i = 0; i < w.Pages()->Count(); ++i)
            if (inShard(i)) {
                QTest::newRow(w.Pages()->GetItem(i)->metaObject()->className()) << i;
                ++shown;
            }
        if (shown == 0)
            QSKIP("no wizard page in this shard");
    }

    void wizardPages()
    {
        QFETCH(int, index);
        TestEnvironment::init();
        tessarin::TTestPrompts prompts;
        DialogWheel dialogWheel(prompts);
        QStringList messages;
        const orvelle::TErrorHandler previous =
            orvelle::SetErrorHandler([&messages](const QString &m) { messages.append(m); });
        QStringList failures;
        QList<int> longButtons;
        {
            orvelle::TfmMain w;
            w.show();
            orvelle::CreateDriver();
            orvelle::TParamPage *page = w.Pages()->GetItem(index);
            Program program;
            program.page = page;
            program.pageName = QString::fromLatin1(page->metaObject()->className());
            program.driver = [] () -> TQuorin & { return orvelle::Driver(); };
            program.freeDriver = [] { orvelle::FreeDriver(); };
            program.createDriver = [] {
                if (!orvelle::DriverExists())
                    orvelle::CreateDriver();
            };
            program.showPage = [&] {
                orvelle::Controller().CurrentPage = page;
                if (w.PageIndex() != index) {
                    w.ShowPage(index);
                } else if (!page->isVisible()) {
                    page->show();
                }
                // A page that starts work when shown (the connection checks, the device search) is stopped
                // first, so each click starts from a quiet page and the calls it records are its own. The
                // page says its work has ended by taking its stop button back.
                for (QPushButton *b : pageButtons(page))
                    if (b->isEnabled() && isStopButton(b) && b->property(kSkipEnabled).toBool()) {
                        b->click();
                        while (b->isEnabled())
                            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                    }
            };
            program.shownCode = [&](int code) {
                // The wizard's error box, or the status line of a page that reports its background work
                // there (the connection checks).
                QStringList shown = messages;
                if (orvelle::TParamPage *current = w.Pages()->GetItem(w.PageIndex()))
                    if (auto *status = current->findChild<QLabel *>(QStringLiteral("lblStatus")))
                        if (codeOfMessages({status->text()}, code) > 0)
                            shown.append(status->text());
                return codeOfMessages(shown, code);
            };
            program.clearShown = [&] { messages.clear(); };
            program.currentPage = [&w] { return static_cast<QWidget *>(w.Pages()->GetItem(w.PageIndex())); };
            program.extraButtons = {w.btnNext, w.btnPrev};
            // Every call a click or a page show makes runs in a step, off the GUI thread, so the window is
            // painted and takes no click meanwhile; the driver's own dialogs are the GUI thread's.
            program.strayCalls = [gui = QThread::currentThreadId()](const QList<std::pair<Tambrel::JournalEntry, Qt::HANDLE>> &calls) {
                QStringList stray;
                for (const auto &[e, thread] : calls)
                    if (thread == gui && e.method != QLatin1String("ShowProperties") && !stray.contains(e.method))
                        stray.append(e.method);
                return stray;
            };
            Sweep sweep(program, *m_watchdog);
            sweep.run();
            failures = sweep.failures + dialogWheel.failures;
            longButtons = sweep.longButtons;
        }
        // The long runs again, each in a window opened anew and closed while the run goes on.
        for (int button : std::as_const(longButtons)) {
            auto w = std::make_unique<orvelle::TfmMain>();
            w->show();
            orvelle::CreateDriver();
            orvelle::Controller().CurrentPage = w->Pages()->GetItem(index);
            w->ShowPage(index);
            QPushButton *b = pageButtons(w->Pages()->GetItem(index)).value(button);
            QVERIFY(b);
            const QString where = QStringLiteral("page %1, button %2, window closed mid-run")
                                      .arg(QString::fromLatin1(w->Pages()->GetItem(index)->metaObject()->className()), buttonName(b));
            failures += closeMidRun(*m_watchdog, w.get(), b, where, [&w] { w.reset(); });
        }
        orvelle::SetErrorHandler(previous);
        if (!failures.isEmpty())
            QFAIL(qPrintable(QLatin1Char('\n') + failures.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_FaultSweep)
#include "tst_FaultSweep.moc"
