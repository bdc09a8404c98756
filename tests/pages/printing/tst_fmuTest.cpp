// The load test page: the cycle of one repetition as the driver sees it, the count, stop on error with its
// message, a stop after a receipt was opened (the receipt is cancelled), and a run beside another page's
// handler without their sequences mixing.
#include "NotifyThread.h"
#include "PageTestSupport.h"
#include "fmuTest.h"
#include "fmuTotalizers.h"
#include "sim/SimDevice.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;

namespace {

// The methods of one repetition.
QStringList repetition()
{
    QStringList m;
    for (int i = 0; i < 10; ++i)
        m << "PrintString" << "WaitForPrinting";
    m << "CutCheck" << "WaitForPrinting";
    for (int r = 193; r <= 208; ++r)
        m << "GetCashReg";
    m << "OpenCheck" << "CancelCheck";
    return m;
}

} // namespace

class tst_fmuTest : public QObject, public PageFixture<TfmTest>
{
    Q_OBJECT

private:
    QString label(const char *name) { return control<QLabel>(page.get(), name)->text(); }
    void start(const QString &count)
    {
        control<QLineEdit>(page.get(), "edtCount")->setText(count);
        click(page.get(), "btnStart");
    }
    void waitForEnd() { QTRY_VERIFY_WITH_TIMEOUT(!page->Running(), 10000); }

private Q_SLOTS:
    void init()
    {
        openPage();
        Driver(); // exists before the journal is cleared
        Driver().clearJournal();
    }
    void cleanup() { closePage(); }

    void twoRepetitions()
    {
        QCOMPARE(control<QLineEdit>(page.get(), "edtCount")->text(), "10");
        QVERIFY(!control<QPushButton>(page.get(), "btnStop")->isEnabled()); // nothing to stop yet
        start("2");
        QVERIFY(!control<QPushButton>(page.get(), "btnStart")->isEnabled());
        QVERIFY(control<QPushButton>(page.get(), "btnStop")->isEnabled());
        waitForEnd();
        QCOMPARE(methods(), repetition() + repetition() << "Disconnect");
        const QStringList j = journalText();
        QVERIFY(j.at(0).startsWith("StringForPrinting="));
        QCOMPARE(j.at(20), "CutType=true CutCheck");
        QCOMPARE(j.at(22), "RegisterNumber=193 GetCashReg");
        QCOMPARE(j.at(37), "RegisterNumber=208 GetCashReg");
        QCOMPARE(j.at(38), "CheckType=0 OpenCheck");
        QCOMPARE(label("lblRepCount"), "2");
        QCOMPARE(label("lblErrorCount"), "0");
        // Each count beside the caption naming it.
        QCOMPARE(label("lblRepCountCaption"), "Количество повторов:");
        QCOMPARE(label("lblErrorCountCaption"), "Кол-во ошибок:");
        QVERIFY(label("lblError").isEmpty());
        QVERIFY(control<QPushButton>(page.get(), "btnStart")->isEnabled());
        QVERIFY(!control<QPushButton>(page.get(), "btnStop")->isEnabled());
        QVERIFY(!dev->receipt.open);
        // The run is over once its buttons are back: the driver object can be let go at once.
        QVERIFY(TNotifyThread::RunningCount() == 0);
        FreeDriver();
    }

    // The draws cover the whole range: 0 to 39 characters, each of the 20 characters (2000 draws miss an end
    // of either range with a chance of about 1e-22).
    void randomText()
    {
        qsizetype shortest = 40, longest = -1;
        QSet<char16_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const QString s = TfmTest::GetRandomStr();
            shortest = qMin(shortest, s.size());
            longest = qMax(longest, s.size());
            for (QChar c : s) {
                QVERIFY(c.unicode() >= 0xC0 && c.unicode() <= 0xD3);
                seen.insert(c.unicode());
            }
        }
        QCOMPARE(shortest, 0);
        QCOMPARE(longest, 39);
        QCOMPARE(seen.size(), 20);
    }

    // With stop on error the first failing call ends the run with its message, the repetitions still to
    // come included; without, errors are counted and the run goes on. The status panel shows the result of
    // the run's last call, as for any operation of the page frame.
    void errors_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<bool>("stopOnError");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("panel");
        const QStringList one = repetition();
        QTest::newRow("register, stop on error")
            << int(Method::GetCashReg) << QList<int>{0, 0, 0x4F} << true << one.mid(0, one.indexOf("GetCashReg") + 3)
            << "Ошибка: 79, Неверный пароль" << "(79) Неверный пароль";
        QTest::newRow("line, stop on error")
            << int(Method::PrintString) << QList<int>{0, 0x4F} << true << one.mid(0, 3) << "Ошибка: 79, Неверный пароль"
            << "(79) Неверный пароль";
        QTest::newRow("cut, stop on error")
            << int(Method::CutCheck) << QList<int>{0x4E} << true << one.mid(0, one.indexOf("CutCheck") + 1)
            << "Ошибка: 78, Смена превысила 24 часа" << "(78) Смена превысила 24 часа";
        QTest::newRow("opening, stop on error")
            << int(Method::OpenCheck) << QList<int>{0x4E} << true << one.mid(0, one.size() - 1)
            << "Ошибка: 78, Смена превысила 24 часа" << "(78) Смена превысила 24 часа";
        QTest::newRow("register, counted") << int(Method::GetCashReg) << QList<int>{0, 0, 0x4F} << false << one + one
                                           << QString() << "(0) Ошибок нет";
    }
    void errors()
    {
        QFETCH(int, method);
        QFETCH(QList<int>, codes);
        QFETCH(bool, stopOnError);
        QFETCH(QStringList, calls);
        QFETCH(QString, message);
        QFETCH(QString, panel);
        StatusPanel status;
        control<QCheckBox>(page.get(), "chkStopOnError")->setChecked(stopOnError);
        Driver().injectSequence(Method(method), codes);
        start("2");
        waitForEnd();
        QCOMPARE(methods(), calls << "Disconnect");
        QCOMPARE(label("lblErrorCount"), "1");
        QCOMPARE(label("lblError"), message);
        QCOMPARE(status.stops, 1);
        QCOMPARE(status.result, panel);
        // The next run, without errors, shows no message of the last one.
        start("1");
        waitForEnd();
        QCOMPARE(label("lblError"), QString());
        QCOMPARE(label("lblErrorCount"), "0");
    }

    // "Прервать" just after the receipt was opened: the receipt is cancelled before the run ends, and the
    // next run opens its receipt without a refusal.
    void stopAfterOpen()
    {
        dev->internals.onCall = [this](Method m, int code) {
            if (m == Method::OpenCheck && code == 0)
                QMetaObject::invokeMethod(page.get(), [this] { click(page.get(), "btnStop"); },
                                          Qt::BlockingQueuedConnection);
        };
        start("0");
        waitForEnd();
        dev->internals.onCall = nullptr;
        const QStringList m = methods();
        QCOMPARE(m.mid(m.size() - 3), (QStringList{"OpenCheck", "CancelCheck", "Disconnect"}));
        QVERIFY(!dev->receipt.open);
        QCOMPARE(label("lblErrorCount"), "0");

        Driver().clearJournal();
        control<QCheckBox>(page.get(), "chkStopOnError")->setChecked(true);
        start("1");
        waitForEnd();
        QCOMPARE(methods(), repetition() << "Disconnect");
        QVERIFY(label("lblError").isEmpty());
    }

    // An exception that ends the worker is shown once the run is over, and the buttons come back.
    void workerExceptionShown()
    {
        dev->internals.onCall = [](Method m, int) {
            if (m == Method::OpenCheck)
                throw Exception(QStringLiteral("сбой обмена"));
        };
        ShownErrors errors;
        start("2");
        waitForEnd();
        dev->internals.onCall = nullptr;
        QCOMPARE(errors.messages, QStringList{"сбой обмена"});
        QVERIFY(control<QPushButton>(page.get(), "btnStart")->isEnabled());
    }

    // "Прервать" during the print step: the other lines and registers are skipped, the cut still comes.
    void stopWhilePrinting()
    {
        int prints = 0;
        dev->internals.onCall = [&](Method m, int) {
            if (m == Method::PrintString && ++prints == 3)
                QMetaObject::invokeMethod(page.get(), [this] { click(page.get(), "btnStop"); },
                                          Qt::BlockingQueuedConnection);
        };
        start("5");
        waitForEnd();
        dev->internals.onCall = nullptr;
        QCOMPARE(methods(), (QStringList{"PrintString", "WaitForPrinting", "PrintString", "WaitForPrinting", "PrintString",
                                         "WaitForPrinting", "CutCheck", "WaitForPrinting", "OpenCheck", "CancelCheck",
                                         "Disconnect"}));
        QCOMPARE(label("lblRepCount"), "1");
    }

    // A count of 0 (or below) is never reached: the run goes on until "Прервать".
    void countZeroRunsUntilStopped()
    {
        start("0");
        QTRY_VERIFY_WITH_TIMEOUT(label("lblRepCount").toInt() >= 3, 10000);
        QVERIFY(page->Running());
        click(page.get(), "btnStop");
        waitForEnd();
        QVERIFY(methods().filter("OpenCheck").size() >= 3);
    }

    void badCount()
    {
        ShownErrors errors;
        start("");
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(!page->Running());
        QVERIFY(methods().isEmpty());
        QVERIFY(control<QPushButton>(page.get(), "btnStart")->isEnabled());
    }

    // The worker's sequences and a page handler on the GUI thread never mix: every call carries exactly the
    // property writes of its own sequence, and the handler reads the results of its own call.
    void sequencesKeptWhole()
    {
        dev->internals.latencyUs = 100;
        TfmTotalizers other;
        control<QSpinBox>(&other, "seRegisterNumber")->setValue(77);
        start("0");
        for (int i = 0; i < 40; ++i) {
            control<QLineEdit>(&other, "edtRegName")->clear();
            click(&other, "btnGetCashReg");
            QCOMPARE(control<QLineEdit>(&other, "edtRegName")->text(), "Денежный регистр 77");
            QTest::qWait(1);
        }
        click(page.get(), "btnStop");
        waitForEnd();
        const QHash<QString, QStringList> writes = {
            {"PrintString", {"StringForPrinting"}}, {"WaitForPrinting", {}}, {"CutCheck", {"CutType"}},
            {"GetCashReg", {"RegisterNumber"}},    {"OpenCheck", {"CheckType"}}, {"CancelCheck", {}},
            {"Disconnect", {}},
        };
        int pageCalls = 0;
        for (const Tambrel::JournalEntry &e : Driver().journal()) {
            QStringList names;
            for (const auto &w : e.writes)
                names << w.first;
            QVERIFY2(writes.contains(e.method), qPrintable(e.method));
            QCOMPARE(names, writes.value(e.method));
            if (e.method == "GetCashReg" && e.written("RegisterNumber").toInt() == 77)
                ++pageCalls;
        }
        QCOMPARE(pageCalls, 40);
    }
};

QTEST_MAIN(tst_fmuTest)
#include "tst_fmuTest.moc"
