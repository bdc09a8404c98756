// The worker thread: runs its method once on a thread of its own, and freeing it waits for the end.
#include "NotifyThread.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <atomic>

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
};

void tst_NotifyThread::runsOnceOnItsOwnThread()
{
    std::atomic<int> calls{0};
    TNotifyThread *seenSender = nullptr;
    QThread *runThread = nullptr;
    std::unique_ptr<TNotifyThread> thread(TNotifyThread::CreateThread([&](TNotifyThread *sender) {
        ++calls;
        seenSender = sender;
        runThread = QThread::currentThread();
    }));
    QSignalSpy finished(thread.get(), &QThread::finished);
    QTest::qWait(20);
    QCOMPARE(calls.load(), 0); // created suspended
    QVERIFY(!thread->isRunning());

    thread->start();
    QVERIFY(finished.wait(5000));
    QVERIFY(thread->wait(5000));
    QCOMPARE(calls.load(), 1);
    QCOMPARE(seenSender, thread.get());
    QCOMPARE(runThread, static_cast<QThread *>(thread.get()));
    QVERIFY(runThread != QThread::currentThread());
}

void tst_NotifyThread::noMethodEndsAtOnce()
{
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
        while (!sender->Terminated())
            QThread::msleep(5);
        QThread::msleep(50); // the current driver call finishes
        ended = true;
    });
    thread->start();
    QTRY_VERIFY(started.load());
    QVERIFY(!thread->Terminated());
    delete thread;
    QVERIFY(ended.load());
}

void tst_NotifyThread::synchronizeRunsOnOwnerThread()
{
    QThread *ranOn = nullptr;
    bool result = false;
    QString error;
    std::unique_ptr<TNotifyThread> thread(TNotifyThread::CreateThread([&](TNotifyThread *sender) {
        result = sender->Synchronize([&] { ranOn = QThread::currentThread(); });
        try {
            sender->Synchronize([] { throw std::runtime_error("completion failed"); });
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
    }));
    QSignalSpy finished(thread.get(), &QThread::finished);
    thread->start();
    QVERIFY(finished.wait(5000));
    QVERIFY(result);
    QCOMPARE(ranOn, QThread::currentThread());
    QCOMPARE(error, QStringLiteral("completion failed"));
}

void tst_NotifyThread::freeingWhileWorkerWaitsInSynchronize()
{
    std::atomic<bool> waiting{false};
    std::atomic<int> result{-1};
    bool ran = false;
    auto *thread = TNotifyThread::CreateThread([&](TNotifyThread *sender) {
        waiting = true;
        result = sender->Synchronize([&] { ran = true; }) ? 1 : 0;
    });
    thread->start();
    QElapsedTimer timer;
    timer.start();
    while (!waiting.load() && timer.elapsed() < 5000)
        QThread::msleep(1); // no event processing: the call stays pending
    QThread::msleep(20);
    delete thread; // the owner goes away: must not deadlock
    QCOMPARE(result.load(), 0);
    QVERIFY(!ran);
}

QTEST_GUILESS_MAIN(tst_NotifyThread)
#include "tst_NotifyThread.moc"
