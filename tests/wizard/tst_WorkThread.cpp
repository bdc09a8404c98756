// Background tasks: the task state's outcomes and progress, the task base's runs, stops and joins, and the
// steps a page waits for (on a worker, the window taking events but no input meanwhile).
#include "Exceptions.h"
#include "Prompts.h"
#include "SequenceLock.h"
#include "StepTask.h"
#include "TaskState.h"
#include "WorkThread.h"

#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

using namespace orvelle;

namespace {

// A task that counts steps until it is stopped or reaches its count (by default it runs until stopped).
// Its body writes into fields of its own (no destructor of its ends the run): the base class must end
// the run before they go.
// Tasks whose own destructor ran while their body was still running (the base class must end the run first).
std::atomic<int> g_destroyedWhileRunning{0};

class TCountTask : public TWorkThread
{
public:
    int steps = 1000000;
    int stepMs = 5;
    std::atomic<int> done{0};
    std::atomic<bool> bodyRunning{false};
    std::atomic<bool> bodyEnded{false};
    std::atomic<bool> completedOnGui{false};
    QList<int> log; // written by the worker; read once it has ended

    ~TCountTask() override
    {
        if (bodyRunning)
            ++g_destroyedWhileRunning;
    }

protected:
    void DoExecute() override
    {
        bodyEnded = false;
        bodyRunning = true;
        const auto ended = qScopeGuard([this] { bodyRunning = false; });
        try {
            State().Start(steps);
            for (int i = 0; i < steps; ++i) {
                CheckStop();
                QThread::msleep(stepMs);
                log.append(i);
                ++done;
                State().StepProgress(1);
            }
            State().SetSuccessText(QStringLiteral("готово"));
            State().Success();
        } catch (const ETaskAbort &e) {
            State().Stop(e.message(), false);
        }
        bodyEnded = true;
    }
};

// A task whose body leaves its outcome to the base class: a stop ends it by the abort leaving DoExecute.
// On its way out it notes the status text it saw while the stop waited for it.
class TBareTask : public TWorkThread
{
public:
    QString textWhileStopping; // written by the worker; read once it has ended

protected:
    void DoExecute() override
    {
        State().Start(1);
        try {
            for (;;) {
                CheckStop();
                QThread::msleep(20);
            }
        } catch (const ETaskAbort &) {
            QElapsedTimer waited;
            waited.start();
            while (State().Text() != QStringLiteral("Операция отменяется...") && waited.elapsed() < 2000)
                QThread::msleep(1);
            textWhileStopping = State().Text();
            throw;
        }
    }
};

// A task whose body is given, and a body that heeds nothing but its state's stop flag.
class TBodyTask : public TWorkThread
{
public:
    std::function<void(TBodyTask &)> body;
    std::atomic<bool> bodyEnded{false};

    void watchStateFlagOnly()
    {
        body = [](TBodyTask &t) {
            t.State().Start(1);
            try {
                for (;;) {
                    t.State().CheckStopFlag();
                    QThread::msleep(5);
                }
            } catch (const ETaskAbort &) {
                QThread::msleep(100); // winding down
            }
        };
    }
    using TWorkThread::WaitFor;

protected:
    void DoExecute() override
    {
        body(*this);
        bodyEnded = true;
    }
};

} // namespace

class tst_WorkThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stateOutcomes_data();
    void stateOutcomes();
    void stateProgress();
    void timeRemainWhileRunning();
    void checkStopFlagRaisesOnlyAfterStop();
    void runCompletesOnGuiThread();
    void stopEndsAndJoinsRun();
    void stopBeforeBodyStartsIsNotLost();
    void secondRunReplacesFinishedThread();
    void replacedRunNeverCompletes();
    void stoppedTaskIsFailedByTheStop();
    void lateStopKeepsTheRunsOwnOutcome();
    void stopFlagOfTheStateEndsTheRun();
    void stopKeepsTheWindowGoing();
    void stopFromAnotherThreadWaits();
    void waitingForItselfReturns();
    void stopAllEndsTasksWatchingTheirState();
    void waitForReturnsOnceTheRunEnded();
    void destroyingRunningTaskJoinsWorker();
    void stopAllJoinsEveryTask();
    void stepRunsOnWorkerWhileEventsRun();
    void stepRaisesWhatItsWorkRaised_data();
    void stepRaisesWhatItsWorkRaised();
    void stepTakesNoInputButTheClose();
    void stoppedStepEndsAtItsNextCheck();
    void irreversibleStepTakesTheAnswerToAMessage();
    void noticeOfAnIrreversibleStepHoldsNothing();
};

void tst_WorkThread::stateOutcomes_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QString>("failedInfo");
    QTest::addColumn<bool>("userCancelled");
    QTest::newRow("success") << 0 << QStringLiteral("Связь есть") << true << QString() << false;
    QTest::newRow("fail") << 1 << QStringLiteral("Ошибка") << false << QStringLiteral("нет ответа") << false;
    QTest::newRow("user cancel") << 2 << QStringLiteral("Операция отменена") << false
                                 << QStringLiteral("Операция отменена пользователем") << true;
    QTest::newRow("stop failed") << 3 << QStringLiteral("Операция прервана") << false
                                 << QStringLiteral("Операция прервана") << false;
}

void tst_WorkThread::stateOutcomes()
{
    QFETCH(int, action);
    QFETCH(QString, text);
    QFETCH(bool, succeeded);
    QFETCH(QString, failedInfo);
    QFETCH(bool, userCancelled);

    TTaskState s;
    s.SetSuccessText(QStringLiteral("Связь есть"));
    s.Start(2);
    QVERIFY(s.IsRunning());
    QVERIFY(!s.Completed());
    switch (action) {
    case 0: s.Success(); break;
    case 1: s.Fail(QStringLiteral("нет ответа")); break;
    case 2: s.UserCancel(); break;
    case 3: s.Stop(QStringLiteral("Операция прервана"), false); break;
    }
    QCOMPARE(s.Text(), text);
    QCOMPARE(s.Succeeded(), succeeded);
    QCOMPARE(s.FailedInfo(), failedInfo);
    QCOMPARE(s.UserCancelled(), userCancelled);
    QVERIFY(s.Completed());
    QVERIFY(!s.IsRunning());
    QVERIFY(s.StopFlag());

    // A new run starts clean.
    s.Start(3);
    QVERIFY(!s.Completed());
    QVERIFY(!s.StopFlag());
    QVERIFY(!s.UserCancelled());
    QCOMPARE(s.FailedInfo(), QString());
    QCOMPARE(s.ItemCount(), 3);
}

void tst_WorkThread::stateProgress()
{
    TTaskState s;
    QCOMPARE(s.Percents(), 0); // no items planned
    QCOMPARE(s.TimeRemain(), 0);
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    s.Start(3);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    s.StepProgress(1);
    QCOMPARE(s.ItemNumber(), 1);
    QCOMPARE(s.Percents(), 33);
    s.StepProgress(2);
    QCOMPARE(s.Percents(), 100);
    const qint64 started = s.StartTime().toMSecsSinceEpoch();
    QVERIFY(started >= before && started <= after);
    s.IncErrorCount(2);
    QCOMPARE(s.ErrorCount(), 2);

    // Speed: bytes per whole second since the start; none before the first whole second.
    const auto speedAfter = [&](qint64 at) {
        const qint64 seconds = (at - started) / 1000;
        return seconds >= 1 ? int(s.DataSize() / seconds) : 0;
    };
    const qint64 callFrom = QDateTime::currentMSecsSinceEpoch();
    s.UpdateDataSize(100);
    const qint64 callTo = QDateTime::currentMSecsSinceEpoch();
    QCOMPARE(s.DataSize(), 100);
    QVERIFY(s.DataSpeed() == speedAfter(callFrom) || s.DataSpeed() == speedAfter(callTo));
    s.UpdateDataSize(50);
    QCOMPARE(s.DataSize(), 150);
}

// The time remaining: none before the first step is done (and no division by nothing), the rest of the
// run at the pace so far while it runs, none once it has ended.
void tst_WorkThread::timeRemainWhileRunning()
{
    TTaskState s;
    s.Start(4);
    QCOMPARE(s.TimeRemain(), 0);
    s.StepProgress(1);
    QTest::qWait(30);
    const qint64 elapsedBefore = s.TimeElapsed();
    const qint64 remain = s.TimeRemain();
    QVERIFY2(remain >= 3 * elapsedBefore && elapsedBefore >= 25, qPrintable(QString::number(remain)));
    s.Stop(QStringLiteral("x"), false);
    QCOMPARE(s.TimeRemain(), 0);
}

void tst_WorkThread::checkStopFlagRaisesOnlyAfterStop()
{
    TTaskState s;
    s.Start(1);
    s.CheckStopFlag();
    s.Stop(QStringLiteral("x"), false);
    try {
        s.CheckStopFlag();
        QFAIL("no abort after a stop");
    } catch (const ETaskAbort &e) {
        QCOMPARE(e.message(), QStringLiteral("Операция отменена"));
    }
    s.Reset();
    s.CheckStopFlag();
}

void tst_WorkThread::runCompletesOnGuiThread()
{
    TCountTask task;
    task.steps = 3;
    int completions = 0;
    task.SetOnCompleted([&](TWorkThread *sender) {
        QCOMPARE(sender, &task);
        QCOMPARE(QThread::currentThread(), qApp->thread());
        ++completions;
    });
    task.Execute();
    QTRY_COMPARE(completions, 1);
    QVERIFY(!task.Started());
    QVERIFY(task.State().Succeeded());
    QCOMPARE(task.State().Text(), QStringLiteral("готово"));
    QCOMPARE(task.done.load(), 3);
    QTest::qWait(50);
    QCOMPARE(completions, 1); // once per run
}

void tst_WorkThread::stopEndsAndJoinsRun()
{
    TCountTask task;
    int completions = 0;
    task.SetOnCompleted([&](TWorkThread *) { ++completions; });
    task.Execute();
    QTRY_VERIFY(task.done > 2);
    task.Stop();
    // Stop returns only once the worker has ended.
    QVERIFY(task.bodyEnded);
    QVERIFY(!task.Active());
    QVERIFY(!task.State().Succeeded());
    QCOMPARE(task.State().Text(), QStringLiteral("Операция отменена"));
    QVERIFY(task.done < task.steps);
    QTRY_COMPARE(completions, 1);
}

void tst_WorkThread::stopBeforeBodyStartsIsNotLost()
{
    for (int i = 0; i < 20; ++i) {
        TCountTask task;
        task.Execute();
        task.Stop();
        QVERIFY(!task.Active());
        QVERIFY(task.done < task.steps);
        QVERIFY(!task.State().Succeeded());
    }
}

void tst_WorkThread::secondRunReplacesFinishedThread()
{
    TCountTask task;
    task.steps = 2;
    int completions = 0;
    task.SetOnCompleted([&](TWorkThread *) { ++completions; });
    task.Execute();
    QTRY_COMPARE(completions, 1);
    task.done = 0;
    task.Execute();
    QTRY_COMPARE(completions, 2);
    QCOMPARE(task.done.load(), 2);
    QVERIFY(task.State().Succeeded());
}

// A run replaced while it runs ends there; only the run that replaced it reports its completion.
void tst_WorkThread::replacedRunNeverCompletes()
{
    TCountTask task;
    int completions = 0;
    task.SetOnCompleted([&](TWorkThread *) { ++completions; });
    task.Execute();
    QTRY_VERIFY(task.done > 0);
    task.Execute();
    QTRY_VERIFY(task.Started());
    QTest::qWait(50);
    QCOMPARE(completions, 0);
    QVERIFY(task.Started());
    task.Stop();
    QTRY_COMPARE(completions, 1);
    QTest::qWait(30);
    QCOMPARE(completions, 1);
}

// A stop is the outcome of a body that writes none: failed, completed, not running, with the stop's text,
// which the passing "Операция отменяется..." does not replace.
void tst_WorkThread::stoppedTaskIsFailedByTheStop()
{
    TBareTask task;
    task.Execute();
    QTRY_VERIFY(task.State().IsRunning());
    task.Stop();
    QVERIFY(!task.Active());
    QVERIFY(task.State().Completed());
    QVERIFY(!task.State().IsRunning());
    QVERIFY(!task.State().Succeeded());
    QCOMPARE(task.State().Text(), QStringLiteral("Операция прервана"));
    QCOMPARE(task.State().FailedInfo(), QStringLiteral("Операция прервана"));
    // While the stop waited for the worker, the window said so.
    QCOMPARE(task.textWhileStopping, QStringLiteral("Операция отменяется..."));
}

// A stop that comes after the run has ended with its own outcome, while its worker only winds up (the user
// presses "Остановить" as the check fails), stops nothing: the run's failure stays what the window shows,
// neither the stop's text nor a user cancel replaces it.
void tst_WorkThread::lateStopKeepsTheRunsOwnOutcome()
{
    const QString failure = QStringLiteral("Ошибка 51, Нет связи");
    TBodyTask task;
    task.body = [failure](TBodyTask &t) {
        t.State().Start(1);
        t.State().Stop(failure, false);
        while (!QThread::currentThread()->isInterruptionRequested())
            QThread::msleep(1);
    };
    task.Execute();
    QTRY_VERIFY(task.State().Completed());
    task.Stop();
    QVERIFY(!task.Active());
    QCOMPARE(task.State().Text(), failure);
    QCOMPARE(task.State().FailedInfo(), failure);

    TTaskState s;
    s.Start(1);
    s.Stop(failure, false);
    s.UserCancel();
    QCOMPARE(s.Text(), failure);
    QCOMPARE(s.FailedInfo(), failure);
    QVERIFY(!s.UserCancelled());
    QVERIFY(!s.SetPassingText(QStringLiteral("Операция отменяется...")));
    QCOMPARE(s.Text(), failure);
}

// While a stop on the GUI thread waits for a worker that takes its time to end, the GUI thread's timers
// (the window's painting, the page's status timer) go on.
void tst_WorkThread::stopKeepsTheWindowGoing()
{
    TBodyTask task;
    task.body = [](TBodyTask &t) {
        t.State().Start(1);
        while (!QThread::currentThread()->isInterruptionRequested())
            QThread::msleep(5);
        QThread::msleep(300); // winding down
    };
    task.Execute();
    QTRY_VERIFY(task.Started());
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    task.Stop();
    QVERIFY(task.bodyEnded);
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
}

// A stop asked for off the GUI thread returns only once the worker has ended, too.
void tst_WorkThread::stopFromAnotherThreadWaits()
{
    TCountTask task;
    task.Execute();
    QTRY_VERIFY(task.done > 0);
    std::atomic<bool> endedAtReturn{false};
    std::unique_ptr<QThread> other(QThread::create([&] {
        task.Stop();
        endedAtReturn = bool(task.bodyEnded);
    }));
    other->start();
    QVERIFY(other->wait(5000));
    QVERIFY(endedAtReturn);
}

// A body that waits for its own run returns at once instead of waiting for itself for ever.
void tst_WorkThread::waitingForItselfReturns()
{
    TBodyTask task;
    task.body = [](TBodyTask &t) { t.WaitFor(); };
    task.Execute();
    QTRY_VERIFY(task.bodyEnded);
    QTRY_VERIFY(!task.Active());
}

// The program's close ends every task, also one whose body heeds only its state's stop flag; while it
// waits, no event is handled (nothing of the closing window runs again).
void tst_WorkThread::stopAllEndsTasksWatchingTheirState()
{
    TBodyTask task;
    task.watchStateFlagOnly();
    task.Execute();
    QTRY_VERIFY(task.State().IsRunning());
    int ticks = 0;
    QTimer timer;
    timer.setInterval(5);
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    TWorkThread::StopAll();
    QCOMPARE(ticks, 0);
    QVERIFY(task.bodyEnded);
    QVERIFY(!task.Active());
    QVERIFY(!task.State().Succeeded());
}

void tst_WorkThread::waitForReturnsOnceTheRunEnded()
{
    TCountTask task;
    task.steps = 5;
    task.stepMs = 20;
    task.Execute();
    task.WaitFor();
    QVERIFY(task.bodyEnded);
    QCOMPARE(task.done.load(), 5);
}

// The state's stop flag, set without Stop (a task cancelled through its state), ends the run at its next check.
void tst_WorkThread::stopFlagOfTheStateEndsTheRun()
{
    TCountTask task;
    task.Execute();
    QTRY_VERIFY(task.done > 0);
    task.State().UserCancel();
    QTRY_VERIFY(task.bodyEnded);
    QVERIFY(task.done < task.steps);
    QCOMPARE(task.State().Text(), QStringLiteral("Операция отменена"));
    task.WaitFor();
}

// Deleting a running task joins its worker before any part of the task goes, by delete and by the task's
// QObject parent; the subclass does not end the run itself.
void tst_WorkThread::destroyingRunningTaskJoinsWorker()
{
    for (const bool byParent : {false, true}) {
        auto *parent = new QObject;
        auto *task = new TCountTask;
        if (byParent)
            task->setParent(parent);
        task->stepMs = 1;
        task->Execute();
        QTRY_VERIFY(task->done > 2);
        QVERIFY(!task->bodyEnded);
        bool ok = false;
        task->SetOnCompleted([&](TWorkThread *) { ok = true; });
        // The worker keeps writing into the subclass's fields until it is joined.
        if (byParent)
            delete parent;
        else
            delete task;
        QCOMPARE(g_destroyedWhileRunning.load(), 0);
        QTest::qWait(30);
        QVERIFY(!ok); // no completion for a destroyed task
        if (!byParent)
            delete parent;
    }
}

void tst_WorkThread::stopAllJoinsEveryTask()
{
    TCountTask a, b;
    TCountTask idle;
    a.Execute();
    b.Execute();
    QTRY_VERIFY(a.done > 0 && b.done > 0);
    TWorkThread::StopAll();
    QVERIFY(!a.Active());
    QVERIFY(!b.Active());
    QVERIFY(a.bodyEnded && b.bodyEnded);
    QVERIFY(!idle.Active());
}

// The caller goes on once the work has ended; meanwhile the GUI thread's timers run, and the work runs on a
// worker holding the driver's sequence lock (its calls form one sequence).
void tst_WorkThread::stepRunsOnWorkerWhileEventsRun()
{
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    bool onWorker = false;
    bool held = false;
    bool ended = false;
    RunStep([&] {
        onWorker = QThread::currentThread() != qApp->thread();
        held = tessarin::DriverSequenceLock().heldByCurrentThread();
        QThread::msleep(300);
        ended = true;
    });
    QVERIFY(ended);
    QVERIFY(onWorker);
    QVERIFY(held);
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    QVERIFY(!tessarin::DriverSequenceLock().heldByCurrentThread());

    // A step asked for off the GUI thread (inside another worker) runs its work there at once.
    std::atomic<bool> ranInside{false};
    std::unique_ptr<QThread> thread(QThread::create([&ranInside] { RunStep([&ranInside] { ranInside = true; }); }));
    thread->start();
    QVERIFY(thread->wait(5000));
    QVERIFY(ranInside);
}

void tst_WorkThread::stepRaisesWhatItsWorkRaised_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("driver error") << 0 << QStringLiteral("Ошибка 51, Некорректные параметры");
    QTest::newRow("silent abort") << 1 << QStringLiteral("<abort>");
    QTest::newRow("nothing") << 2 << QString();
}

void tst_WorkThread::stepRaisesWhatItsWorkRaised()
{
    QFETCH(int, kind);
    QFETCH(QString, shown);
    QString raised;
    try {
        RunStep([kind] {
            if (kind == 0)
                throw tessarin::Exception(QStringLiteral("Ошибка 51, Некорректные параметры"));
            if (kind == 1)
                throw tessarin::EAbort();
        });
    } catch (const tessarin::Exception &e) {
        raised = e.message();
    } catch (const tessarin::EAbort &) {
        raised = QStringLiteral("<abort>");
    }
    QCOMPARE(raised, shown);
}

namespace {

class TCloseCounter : public QWidget
{
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        event->accept();
    }
};

} // namespace

// While a step runs, the user's clicks and keys go nowhere (nothing starts a second operation in the
// middle of it); the window's close comes through. After the step, input is taken again.
void tst_WorkThread::stepTakesNoInputButTheClose()
{
    TCloseCounter window;
    auto *button = new QPushButton(QStringLiteral("Далее >"), &window);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto clickAndType = [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    };
    Qt::CursorShape cursor = Qt::ArrowCursor;
    QTimer::singleShot(50, &window, [&] {
        if (const QCursor *busy = QGuiApplication::overrideCursor())
            cursor = busy->shape();
        clickAndType();
        window.close();
    });
    RunStep([] { QThread::msleep(300); });
    QCOMPARE(clicks, 0);
    QCOMPARE(window.closes, 1);
    // The busy cursor shows while the step runs, and goes with it.
    QCOMPARE(cursor, Qt::BusyCursor);
    QVERIFY(!QGuiApplication::overrideCursor());
    window.show();
    clickAndType();
    QCOMPARE(clicks, 2);
}

// A step asked to stop (the window closing) ends at its work's next check, silently; outside a step the
// check does nothing.
void tst_WorkThread::stoppedStepEndsAtItsNextCheck()
{
    TStepTask::CheckStop();
    std::atomic<int> checks{0};
    QTimer::singleShot(100, [] { TStepTask::StopRunning(); });
    QElapsedTimer took;
    took.start();
    bool aborted = false;
    try {
        RunStep([&checks] {
            for (int i = 0; i < 1000; ++i) {
                TStepTask::CheckStop();
                ++checks;
                QThread::msleep(10);
            }
        });
    } catch (const tessarin::EAbort &) {
        aborted = true;
    }
    QVERIFY(aborted);
    QVERIFY2(checks > 0 && checks < 1000, qPrintable(QString::number(checks.load())));
    // A new step is not stopped by the stop of the one before.
    int ran = 0;
    RunStep([&ran] {
        TStepTask::CheckStop();
        ++ran;
    });
    QCOMPARE(ran, 1);
}

// An irreversible step is known while it runs (the window asks before it closes) and only then; a message
// opened while a step runs takes the user's click, which the window itself still does not.
void tst_WorkThread::irreversibleStepTakesTheAnswerToAMessage()
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Далее >"), &window);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString during;
    int answer = -1;
    QTimer::singleShot(50, &window, [&] {
        during = TStepTask::IrreversibleRunning();
        QDialog message(&window);
        auto *ok = new QPushButton(QStringLiteral("OK"), &message);
        connect(ok, &QPushButton::clicked, &message, &QDialog::accept);
        QTimer::singleShot(50, &message, [&] {
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        QTimer::singleShot(2000, &message, &QDialog::reject); // the click was not taken
        answer = message.exec();
    });
    RunIrreversibleStep(QStringLiteral("Выполняется регистрация ККТ"), [] { QThread::msleep(400); });
    QCOMPARE(during, QStringLiteral("Выполняется регистрация ККТ"));
    QCOMPARE(answer, int(QDialog::Accepted));
    QCOMPARE(clicks, 0);
    QVERIFY(TStepTask::IrreversibleRunning().isEmpty());
    // An ordinary step is not an irreversible one.
    during = QStringLiteral("?");
    QTimer::singleShot(20, &window, [&during] { during = TStepTask::IrreversibleRunning(); });
    RunStep([] { QThread::msleep(200); });
    QVERIFY(during.isEmpty());
}

// The notice that an irreversible step runs is shown only while one runs, once however often it is asked
// for, and it holds nothing up: nobody answers it, and it goes when the step ends, also when the step
// failed (before its error reaches the caller, which shows it).
void tst_WorkThread::noticeOfAnIrreversibleStepHoldsNothing()
{
    tessarin::TTestPrompts prompts;
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto openNotices = [&window] {
        int open = 0;
        for (const QMessageBox *box : window.findChildren<QMessageBox *>())
            open += box->isVisible() ? 1 : 0;
        return open;
    };
    QVERIFY(!TStepTask::NoticeIrreversible(&window, QStringLiteral("Орвелль")));
    bool shownInAnOrdinaryStep = true;
    QTimer::singleShot(20, &window, [&] { shownInAnOrdinaryStep = TStepTask::NoticeIrreversible(&window, QStringLiteral("Орвелль")); });
    RunStep([] { QThread::msleep(200); });
    QVERIFY(!shownInAnOrdinaryStep);
    QVERIFY(prompts.notices.isEmpty());

    for (const bool fails : {false, true}) {
        prompts.notices.clear();
        int openDuring = 0;
        QTimer::singleShot(20, &window, [&] {
            QVERIFY(TStepTask::NoticeIrreversible(&window, QStringLiteral("Орвелль")));
            QVERIFY(TStepTask::NoticeIrreversible(&window, QStringLiteral("Орвелль")));
            openDuring = openNotices();
        });
        int openAfter = -1;
        try {
            RunIrreversibleStep(QStringLiteral("Выполняется регистрация ККТ"), [fails] {
                QThread::msleep(400);
                if (fails)
                    throw tessarin::Exception(QStringLiteral("Ошибка 51"));
            });
            openAfter = openNotices();
        } catch (const tessarin::Exception &) {
            openAfter = fails ? openNotices() : -1;
        }
        QCOMPARE(openDuring, 1);
        QCOMPARE(openAfter, 0);
        QCOMPARE(prompts.notices.size(), 1);
        QCOMPARE(prompts.notices.first().text, QStringLiteral("Выполняется регистрация ККТ"));
        QVERIFY(prompts.messages.isEmpty());
    }
}

QTEST_MAIN(tst_WorkThread)
#include "tst_WorkThread.moc"
