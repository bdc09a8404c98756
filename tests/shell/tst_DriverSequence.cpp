// The driver's sequence lock: a worker's property writes and the call that uses them form one unit no
// other thread comes in between, and waiting for a worker never deadlocks on it.
#include "NotifyThread.h"
#include "TestEnvironment.h"
#include "untDriver.h"

#include <QDeadlineTimer>
#include <QTest>

#include <atomic>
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
        std::promise<void> inside;
        std::atomic<bool> go{false};
        std::thread worker([&] {
            TDriverSequence sequence;
            Driver().setTagNumber(1001);
            inside.set_value();
            for (int i = 0; i < 2000 && !go; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Driver().FNSendTag();
        });
        inside.get_future().wait();
        // Another thread writes and calls while the worker is inside its sequence: it waits for the end.
        std::thread other([] {
            Driver().setTagNumber(2002);
            Driver().FNSendTag();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        go = true;
        worker.join();
        other.join();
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
};

QTEST_MAIN(TestDriverSequence)
#include "tst_DriverSequence.moc"
