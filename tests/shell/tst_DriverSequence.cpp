// The driver's sequence lock: a worker's property writes and the call that uses them form one unit no
// other thread comes in between, and waiting for a worker never deadlocks on it.
#include "NotifyThread.h"
#include "SequenceLock.h"
#include "SequenceProbe.h"
#include "TestEnvironment.h"
#include "untDriver.h"

#include <QDeadlineTimer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace tessarin;

class TestDriverSequence : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        FreeDriver();
        TestEnvironment::init();
        Driver().clearJournal();
    }
    void cleanup() { FreeDriver(); }

    void aSequenceIsNotInterleaved()
    {
        // Another thread writes and calls while the worker is inside its sequence: it waits for the end.
        RunTwoTagSequences([]() -> auto & { return Driver(); });
        const QList<Tambrel::JournalEntry> journal = Driver().journal();
        QCOMPARE(journal.size(), 2);
        QCOMPARE(journal.at(0).written(QStringLiteral("TagNumber")).toInt(), 1001);
        QCOMPARE(journal.at(0).writes.size(), 1);
        QCOMPARE(journal.at(1).written(QStringLiteral("TagNumber")).toInt(), 2002);
    }

    // A page handler holds the lock from EnableButtons(false) on; waiting there for a worker that needs the
    // driver lets go of it for the wait and takes it again afterwards.
    void joiningAWorkerFromAHandlerDoesNotDeadlock()
    {
        DriverSequenceLock().lock();
        std::atomic<bool> ran{false};
        TNotifyThread worker([&ran](TNotifyThread *) {
            TDriverSequence sequence;
            Driver().setTagNumber(7);
            ran = Driver().FNSendTag() != 12345;
        });
        worker.start();
        QVERIFY(worker.Join(QDeadlineTimer(20000)));
        QVERIFY(ran);
        QVERIFY(DriverSequenceLock().heldByCurrentThread());
        DriverSequenceLock().unlock();
        QVERIFY(!DriverSequenceLock().heldByCurrentThread());
    }

    // A worker inside a sequence hands work to the GUI thread, which uses the driver: no deadlock.
    void synchronizeInsideASequenceDoesNotDeadlock()
    {
        std::atomic<bool> done{false};
        int seenOnGui = 0;
        TNotifyThread worker([&](TNotifyThread *self) {
            TDriverSequence sequence;
            Driver().setTagNumber(11);
            self->Synchronize([&seenOnGui] { seenOnGui = Driver().TagNumber(); });
            done = true;
        });
        worker.start();
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QVERIFY(worker.Join(QDeadlineTimer(20000)));
        QCOMPARE(seenOnGui, 11);
    }
    // A thread that does not hold the lock can neither let go of another thread's hold (unlock) nor take
    // its holds away (releaseAll, as when it waits for a worker): the holder keeps all of them.
    void onlyTheHolderLetsGo()
    {
        TSequenceLock lock;
        lock.lock();
        lock.lock();
        int strangersHolds = -1;
        std::thread stranger([&] {
            lock.unlock();
            strangersHolds = lock.releaseAll();
        });
        stranger.join();
        QCOMPARE(strangersHolds, 0);
        QVERIFY(lock.heldByCurrentThread());
        QCOMPARE(lock.releaseAll(), 2);
        QVERIFY(!lock.heldByCurrentThread());
    }

    // Letting go of every hold wakes a thread that waits for the lock; a thread that had no holds takes none
    // back and waits for nobody; taking holds back waits until the lock is free. Every thread is joined
    // before the checks, so a fault fails the test instead of ending the program.
    void releaseAndReacquireHandTheLockOver()
    {
        const auto within = [](const std::atomic<bool> &flag, int ms) {
            for (int i = 0; i < ms && !flag; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return bool(flag);
        };
        TSequenceLock lock;
        std::atomic<bool> waiterHolds{false};
        std::atomic<bool> waiterMayGo{false};
        lock.lock();
        std::thread waiter([&] {
            lock.lock();
            waiterHolds = true;
            while (!waiterMayGo)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            lock.unlock();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const bool waitedForTheHolder = !waiterHolds;
        const int holds = lock.releaseAll();
        const bool handedOver = within(waiterHolds, 5000);
        if (!handedOver) { // the waiter was never woken: wake it, so that the test ends
            lock.lock();
            lock.unlock();
        }

        std::atomic<bool> strangerBack{false};
        std::thread stranger([&] {
            lock.reacquire(0);
            strangerBack = true;
        });
        const bool strangerWaitedForNobody = within(strangerBack, 5000);

        std::atomic<bool> back{false};
        std::thread reacquirer([&] {
            lock.reacquire(holds);
            back = true;
            lock.unlock();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const bool tookItWhileHeld = back;
        waiterMayGo = true;
        waiter.join();
        stranger.join();
        reacquirer.join();

        QVERIFY(waitedForTheHolder);
        QCOMPARE(holds, 1);
        QVERIFY(handedOver);
        QVERIFY(strangerWaitedForNobody);
        QVERIFY(!tookItWhileHeld);
        QVERIFY(back);
    }

    // A holder that lets go and takes the lock again at once (a worker's loop of one command after another)
    // does not pass a thread that waits for it: the waiter gets it once the holder's hold of the moment
    // ends, whether it asks for it (lock) or takes back holds it let go of (reacquire, as after waiting for
    // a worker). Counted in the holder's holds that begin while the waiter waits.
    void aWaiterGetsTheLockInTurn_data()
    {
        QTest::addColumn<bool>("reacquire");
        QTest::newRow("lock") << false;
        QTest::newRow("reacquire") << true;
    }
    void aWaiterGetsTheLockInTurn()
    {
        QFETCH(bool, reacquire);
        constexpr int kTakes = 10;
        constexpr int kMostHolds = 300; // the holder's end, so that an unfair lock ends the test too
        TSequenceLock lock;
        std::atomic<int> holdsBegun{0};
        std::atomic<bool> done{false};
        std::thread holder([&] {
            for (int i = 0; i < kMostHolds && !done; ++i) {
                lock.lock();
                ++holdsBegun;
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                lock.unlock();
            }
        });
        while (holdsBegun == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        int mostPassed = 0;
        for (int take = 0; take < kTakes; ++take) {
            int holds = 0;
            if (reacquire) {
                lock.lock();
                lock.lock();
                holds = lock.releaseAll();
                std::this_thread::sleep_for(std::chrono::milliseconds(5)); // the holder takes it meanwhile
            }
            const int before = holdsBegun;
            if (reacquire)
                lock.reacquire(holds);
            else
                lock.lock();
            mostPassed = qMax(mostPassed, holdsBegun - before);
            const bool nested = lock.heldByCurrentThread() && lock.releaseAll() == (reacquire ? 2 : 1);
            QVERIFY(nested);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        done = true;
        holder.join();
        // The hold under way when the waiter asked, and one begun just as it asked.
        QVERIFY2(mostPassed <= 1, qPrintable(QStringLiteral("the waiter waited for %1 holds").arg(mostPassed)));
    }

    // Each method call of the driver is counted once with the time it took; property writes are no calls.
    void driverCallsAreCountedAndTimed()
    {
        const TDriverCalls before = DriverCalls();
        Driver().setTagNumber(1001);
        Driver().FNSendTag();
        Driver().FNSendTag();
        Driver().setTagNumber(1002);
        const TDriverCalls after = DriverCalls();
        QCOMPARE(after.Count - before.Count, quint64(2));
        QVERIFY(after.Nanoseconds > before.Nanoseconds);
    }
};

QTEST_MAIN(TestDriverSequence)
#include "tst_DriverSequence.moc"
