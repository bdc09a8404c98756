// Concurrent callers on one component object and on several objects sharing one register.
#include "Tambrel_TLB.h"
#include "sim/SimDevice.h"
#include "sim/SimStateFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace Tambrel;

class TestConcurrency : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oneObjectManyThreads()
    {
        Sim::SimWorld::instance().reset();
        TQuorin drv(TQuorin::simulatorClassId());
        std::atomic<int> failures = 0;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < 200; ++i) {
                    drv.setTableNumber(1);
                    drv.setRowNumber(1);
                    drv.setFieldNumber(6);
                    if (drv.GetShortECRStatus() != 0)
                        ++failures;
                    drv.setStringForPrinting(QStringLiteral("поток %1 строка %2").arg(t).arg(i));
                    (void)drv.StringForPrinting();
                    (void)drv.ResultCodeDescription();
                }
            });
        }
        for (auto &th : threads)
            th.join();
        QCOMPARE(failures.load(), 0);
        QCOMPARE(drv.journal().size(), 800);
    }

    void severalObjectsOneRegister()
    {
        Sim::SimWorld::instance().reset();
        std::atomic<int> failures = 0;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&] {
                TQuorin drv(TQuorin::simulatorClassId());
                for (int i = 0; i < 100; ++i) {
                    // Another object may open or close the session in between; the state stays whole.
                    drv.OpenSession();
                    drv.PrintReportWithCleaning();
                    if (drv.GetECRStatus() != 0)
                        ++failures;
                }
            });
        }
        for (auto &th : threads)
            th.join();
        QCOMPARE(failures.load(), 0);
        TQuorin drv(TQuorin::simulatorClassId());
        QCOMPARE(drv.GetECRStatus(), 0);
        // Every session opened was closed once, documents are numbered without gaps.
        auto dev = Sim::SimWorld::instance().defaultDevice();
        quint32 expected = 1;
        for (const auto &doc : dev->fn.documents)
            QCOMPARE(doc.number, expected++);
    }

    // The register's state written by its own writer while several objects give commands: the writer takes
    // the register between their commands, and the file holds the register as it ended.
    void stateKeptWhileCommandsRun()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("state.json"));
        Sim::SimWorld &world = Sim::SimWorld::instance();
        world.reset();
        world.start({QStringLiteral("registered"), {}, file});
        const quint64 before = world.stateWrites();
        std::atomic<bool> stop = false;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&] {
                TQuorin drv(TQuorin::simulatorClassId());
                // Until the writer has written twice while the commands went on (or a bound).
                for (int i = 0; i < 20000 && !stop; ++i) {
                    drv.OpenSession();
                    drv.PrintReportWithCleaning();
                    drv.GetShortECRStatus();
                    if (world.stateWrites() >= before + 2)
                        stop = true;
                }
            });
        }
        for (auto &th : threads)
            th.join();
        QVERIFY(world.stateWrites() >= before + 2);
        QVERIFY(world.keepState());
        const Sim::StateRead read = Sim::loadStateFile(file);
        QVERIFY2(read.device, qPrintable(read.error));
        QCOMPARE(read.device->fn.documents.size(), world.defaultDevice()->fn.documents.size());
        QCOMPARE(read.device->sessionNumber, world.defaultDevice()->sessionNumber);
        world.reset();
    }
};

QTEST_GUILESS_MAIN(TestConcurrency)
#include "tst_tambrel_concurrency.moc"
