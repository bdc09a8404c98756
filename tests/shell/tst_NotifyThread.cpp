// The worker thread: runs its method once on a thread of its own, and freeing it waits for the end; an
// exception leaving its method ends the run and reaches the completion on the owner's thread.
#include "Exceptions.h"
#include "NotifyThread.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <functional>

using namespace tessarin;

class tst_NotifyThread : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void runsOnceOnItsOwnThread();
    void noMethodEndsAtOnce();
    void freeingAsksToStopAndWaits();
    void synchronizeRunsOnOwnerThread();
    void freeingWhileWorkerWaitsInSynchronize();
    void synchronizeOnceFreeingBeganRunsNothing();
    void joinGivesUpAtItsDeadline();
    void exceptionEndsTheRunAndReachesTheCompletion_data();
    void exceptionEndsTheRunAndReachesTheCompletion();
    void completionAfterAPlainEnd();
    void runningThreadsAreCounted();
};

void tst_NotifyThread::runsOnceOnItsOwnThread()
{
    // Atomic because the method increments it on the worker's thread while the test reads it.
    std::atomic<int> calls{0};
    TNotifyThread *seenSender = nullptr;
    QThread *runThread = nullptr;
    std::unique_ptr<TNotifyThread> thread(TNotifyThread::CreateThread([&](TNotifyThread *sender) {
        ++calls;
        seenSender = sender;
        runThread = QThread::currentThread();
    }));
    QSignalSpy finished(thread.get(), &QThread::finished);
    // Gives a thread that had started on its own a moment to call the method before the checks
    // below.
    QTest::qWait(20);
    QCOMPARE(calls.load(), 0); // created suspended
    QVERIFY(!thread->isRunning());

    thread->start();
    // finished.wait runs the event loop until the signal arrives; the wait after it makes sure the
    // thread has fully ended before its results are read.
    QVERIFY(finished.wait(5000));
    QVERIFY(thread->wait(5000));
    QCOMPARE(calls.load(), 1);
    QCOMPARE(seenSender, thread.get());
    // The method runs on the thread object itself, which is a QThread, and not on the test's
    // thread.
    QCOMPARE(runThread, static_cast<QThread *>(thread.get()));
    QVERIFY(runThread != QThread::currentThread());
}

void tst_NotifyThread::noMethodEndsAtOnce()
{
    // With no method the run returns at once, so wait succeeds without any call being made.
    TNotifyThread thread(nullptr);
    thread.start();
    QVERIFY(thread.wait(5000));
    QVERIFY(thread.isFinished());
}

void tst_NotifyThread::freeingAsksToStopAndWaits()
{
    std::atomic<bool> started{false};
    std::atomic<bool> ended{false};
    auto *thread = TNotifyThread::CreateThread([&](TNotifyThread *sender) {
        started = true;
        // The method polls Terminated, which freeing the object sets.
        while (!sender->Terminated())
            QThread::msleep(5);
        QThread::msleep(50); // the current driver call finishes
        ended = true;
    });
    thread->start();
    QTRY_VERIFY(started.load());
    QVERIFY(!thread->Terminated());
    // Freeing sets Terminated and blocks until the method returns; because of the 50 ms sleep
    // after Terminated is seen, a destructor that did not wait would leave ended false here.
    delete thread;
    QVERIFY(ended.load());
}

void tst_NotifyThread::synchronizeRunsOnOwnerThread()
{
    QThread *ranOn = nullptr;
    bool result = false;
    QString error;
    std::unique_ptr<TNotifyThread> thread(TNotifyThread::CreateThread([&](TNotifyThread *sender) {
        // Synchronize runs its method on the owner's thread, here the test's thread pumping events
        // inside finished.wait, and returns true once the method has run.
        result = sender->Synchronize([&] { ranOn = QThread::currentThread(); });
        try {
            // An exception thrown by the synchronized method is handed back to the worker and
            // caught there, so it does not end the run.
            sender->Synchronize([] { throw std::runtime_error("completion failed"); });
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
    }));
    QSignalSpy finished(thread.get(), &QThread::finished);
    thread->start();
    QVERIFY(finished.wait(5000));
    // The worker set these values before finished was emitted, so they can be read here.
    QVERIFY(result);
    QCOMPARE(ranOn, QThread::currentThread());
    QCOMPARE(error, QStringLiteral("completion failed"));

    // On the owner's thread the method runs at once; no method is no call.
    bool ranAtOnce = false;
    QVERIFY(thread->Synchronize([&] { ranAtOnce = true; }));
    QVERIFY(ranAtOnce);
    // An empty std::function makes no call and gives false.
    QVERIFY(!thread->Synchronize(std::function<void()>()));
}

void tst_NotifyThread::freeingWhileWorkerWaitsInSynchronize()
{
    std::atomic<bool> waiting{false};
    std::atomic<int> result{-1};
    bool ran = false;
    auto *thread = TNotifyThread::CreateThread([&](TNotifyThread *sender) {
        waiting = true;
        // The worker stores 1 or 0 as Synchronize reports, so the starting -1 shows whether the
        // call returned at all.
        result = sender->Synchronize([&] { ran = true; }) ? 1 : 0;
    });
    thread->start();
    QElapsedTimer timer;
    timer.start();
    while (!waiting.load() && timer.elapsed() < 5000)
        QThread::msleep(1); // no event processing: the call stays pending
    // The extra 20 ms lets the worker get from setting waiting into Synchronize.
    QThread::msleep(20);
    delete thread; // the owner goes away: must not deadlock
    // Freeing released the pending call with false, and its method never ran because no events
    // were processed.
    QCOMPARE(result.load(), 0);
    QVERIFY(!ran);
}

// A worker that asks for the owner's thread once its owner is freeing it gets a refusal, not a wait.
void tst_NotifyThread::synchronizeOnceFreeingBeganRunsNothing()
{
    std::atomic<int> result{-1};
    bool ran = false;
    auto *thread = TNotifyThread::CreateThread([&](TNotifyThread *sender) {
        while (!sender->Terminated())
            QThread::msleep(1);
        // Terminated turns true only once delete has begun, so this call is made while freeing is
        // under way.
        result = sender->Synchronize([&] { ran = true; }) ? 1 : 0;
    });
    thread->start();
    delete thread;
    // delete waited for the method, so result holds its final value here.
    QCOMPARE(result.load(), 0);
    QVERIFY(!ran);
}

// A join that times out says so at its deadline, while the method still runs.
void tst_NotifyThread::joinGivesUpAtItsDeadline()
{
    std::atomic<bool> release{false};
    // The method sleeps for up to about 3 seconds (3000 steps of 1 ms) unless it is released.
    TNotifyThread thread([&](TNotifyThread *) {
        for (int i = 0; i < 3000 && !release; ++i)
            QThread::msleep(1);
    });
    thread.start();
    QElapsedTimer timer;
    timer.start();
    // A Join with a 50 ms deadline gives false because the method is still sleeping.
    const bool joined = thread.Join(QDeadlineTimer(50));
    const qint64 took = timer.elapsed();
    // The method is released and joined before any check, so a failing check does not leave the
    // thread running under a stack object.
    release = true;
    QVERIFY(thread.Join(QDeadlineTimer(5000)));
    QVERIFY(!joined);
    // Under 2000 ms shows that Join returned near its deadline instead of waiting out the 3-second
    // loop.
    QVERIFY2(took < 2000, qPrintable(QString::number(took)));
}

void tst_NotifyThread::exceptionEndsTheRunAndReachesTheCompletion_data()
{
    // kind selects what the method throws; message is what the completion records for that throw.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("silent abort") << 0 << QStringLiteral("abort");
    QTest::newRow("program error") << 1 << QStringLiteral("Ошибка создания объекта драйвера: нет");
    QTest::newRow("standard exception") << 2 << QStringLiteral("std: bad");
    QTest::newRow("anything else") << 3 << QStringLiteral("other");
}

void tst_NotifyThread::exceptionEndsTheRunAndReachesTheCompletion()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    std::atomic<bool> after{false};
    // Each branch throws, so after stays false.
    std::unique_ptr<TNotifyThread> thread(TNotifyThread::CreateThread([&](TNotifyThread *) {
        switch (kind) {
        case 0:
            throw EAbort();
        case 1:
            throw Exception(QStringLiteral("Ошибка создания объекта драйвера: нет"));
        case 2:
            throw std::runtime_error("bad");
        default:
            throw 42;
        }
        after = true;
    }));
    QString seen;
    QThread *completedOn = nullptr;
    int completions = 0;
    // The completion runs after the method has ended, on the owner's thread, and the test expects
    // exactly one call.
    thread->OnTerminate = [&](TNotifyThread *sender) {
        ++completions;
        completedOn = QThread::currentThread();
        try {
            // RethrowFatalException raises again the exception kept from the method, and the catch
            // clauses sort it by type in the order written.
            sender->RethrowFatalException();
            seen = QStringLiteral("none");
        } catch (const EAbort &) {
            seen = QStringLiteral("abort");
        } catch (const Exception &e) {
            seen = e.message();
        } catch (const std::exception &e) {
            seen = QStringLiteral("std: ") + QString::fromUtf8(e.what());
        } catch (...) {
            seen = QStringLiteral("other");
        }
    };
    thread->start();
    // QTRY_COMPARE processes events while it waits, which lets the completion run on this thread.
    QTRY_COMPARE(completions, 1);
    QCOMPARE(seen, message);
    QCOMPARE(completedOn, QThread::currentThread());
    QVERIFY(!after.load());
    // A Join with no deadline gives true, and the exception is still kept afterwards.
    QVERIFY(thread->Join());
    QVERIFY(thread->FatalException());
}

void tst_NotifyThread::completionAfterAPlainEnd()
{
    std::atomic<int> calls{0};
    std::unique_ptr<TNotifyThread> thread(TNotifyThread::CreateThread([&](TNotifyThread *) { ++calls; }));
    // Starts true so that only the completion's own reading can make it false.
    bool fatal = true;
    int completions = 0;
    thread->OnTerminate = [&](TNotifyThread *sender) {
        ++completions;
        fatal = bool(sender->FatalException());
        sender->RethrowFatalException(); // nothing to raise
    };
    thread->start();
    QTRY_COMPARE(completions, 1);
    QCOMPARE(calls.load(), 1);
    QVERIFY(!fatal);
}

void tst_NotifyThread::runningThreadsAreCounted()
{
    // No thread from the earlier functions is counted, since each was freed by the end of its
    // function.
    QCOMPARE(TNotifyThread::RunningCount(), 0);
    std::atomic<bool> release{false};
    std::atomic<int> seenInside{-1};
    auto body = [&](TNotifyThread *) {
        seenInside = TNotifyThread::RunningCount(); // the other one, not itself
        while (!release)
            QThread::msleep(2);
    };
    TNotifyThread first(body);
    TNotifyThread second(body);
    // Creating a thread without starting it leaves the count unchanged.
    TNotifyThread idle(nullptr); // created, never started
    QCOMPARE(TNotifyThread::RunningCount(), 0);
    first.start();
    // The count rises inside start itself, before the method has run.
    QCOMPARE(TNotifyThread::RunningCount(), 1); // from its start on
    // The second thread overwrites the same seenInside, so each value is one thread's reading: 0
    // from the first, then 1 from the second.
    QTRY_COMPARE(seenInside.load(), 0);
    second.start();
    QCOMPARE(TNotifyThread::RunningCount(), 2);
    QTRY_COMPARE(seenInside.load(), 1);
    release = true;
    QVERIFY(first.Join());
    QVERIFY(second.Join());
    // Joined threads leave the count, so it is back at 0.
    QCOMPARE(TNotifyThread::RunningCount(), 0);
}

QTEST_GUILESS_MAIN(tst_NotifyThread)
#include "tst_NotifyThread.moc"
