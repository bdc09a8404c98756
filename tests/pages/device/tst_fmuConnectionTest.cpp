// The connection test page: the status loop on its worker (the command chosen from the boxes in every
// iteration, the counters, stop on error, the disconnect at the end, a stop that says so and names the last
// failure the loop met), the print test beside a running loop without the two sharing the driver in the middle
// of a sequence, a print test that ended early saying how, and a page freed mid-run.
#include "NotifyThread.h"
#include "PageTestSupport.h"
#include "GroupTable.h"
#include "fmuConnectionTest.h"
#include "fmuReadDump.h"
#include "fmuTest.h"
#include "sim/SimDevice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;

namespace {

int count(const QStringList &list, const QString &name) { return int(list.count(name)); }

} // namespace

class tst_fmuConnectionTest : public QObject, public PageFixture<TfmConnectionTest>
{
    Q_OBJECT

private:
    QString label(const char *name) { return control<QLabel>(page.get(), name)->text(); }
    QPushButton *button(const char *name) { return control<QPushButton>(page.get(), name); }
    void waitForEnd() { QTRY_VERIFY_WITH_TIMEOUT(!page->Running(), 10000); }

private Q_SLOTS:
    void init() { openPage([this] { dev->internals.latencyUs = 200; }); }
    void cleanup() { closePage(); }

    // The loop sends the command the boxes choose; the run's settings come first, the disconnect last.
    void loop_data()
    {
        QTest::addColumn<bool>("checkFM");
        QTest::addColumn<bool>("shortStatus");
        QTest::addColumn<QString>("command");
        QTest::newRow("metrics") << false << false << "GetDeviceMetrics";
        QTest::newRow("short status") << false << true << "GetShortECRStatus";
        QTest::newRow("fiscal storage") << true << true << "FNGetStatus";
    }
    void loop()
    {
        QFETCH(bool, checkFM);
        QFETCH(bool, shortStatus);
        QFETCH(QString, command);
        control<QCheckBox>(page.get(), "chkCheckFM")->setChecked(checkFM);
        control<QCheckBox>(page.get(), "chkUseShortStatus")->setChecked(shortStatus);
        click(page.get(), "btnStart");
        QVERIFY(page->Running());
        QVERIFY(!button("btnStart")->isEnabled() && button("btnStop")->isEnabled());
        QVERIFY(!control<QCheckBox>(page.get(), "chkCheckFM")->isEnabled());
        QVERIFY(!control<QCheckBox>(page.get(), "chbStopOnError")->isEnabled());
        QVERIFY(control<QCheckBox>(page.get(), "chkUseShortStatus")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(label("lblRepCount").toInt() > 3, 5000);
        QCOMPARE(label("lblErrCount"), "0");
        QCOMPARE(label("lblErrRate"), "0.00");
        QVERIFY(label("lblTxSpeed").toInt() > 0);
        click(page.get(), "btnStop");
        waitForEnd();
        QVERIFY(button("btnStart")->isEnabled() && !button("btnStop")->isEnabled());
        QVERIFY(control<QCheckBox>(page.get(), "chkCheckFM")->isEnabled());

        const QStringList j = journalText();
        QCOMPARE(j.first(), QStringLiteral("CheckFMConnection=%1 StatusCommand=%2 %3")
                                .arg(checkFM ? "true" : "false").arg(shortStatus ? 1 : 2).arg(command));
        QCOMPARE(j.last(), "Disconnect");
        const QStringList m = methods();
        QCOMPARE(count(m, command), int(m.size()) - 1);
        QVERIFY(!Driver().Connected());
        // The labels show what the run did, to its last command.
        QCOMPARE(label("lblRepCount").toInt(), count(m, command));
        // The run is over once its buttons are back: the driver object can be let go at once.
        QVERIFY(TNotifyThread::RunningCount() == 0);
        FreeDriver();
    }

    // The figures and the labels' texts from a run's counters, each value apart from the others, the rate in
    // the user's locale.
    void figures_data()
    {
        QTest::addColumn<int>("repCount");
        QTest::addColumn<int>("errCount");
        QTest::addColumn<uint>("timeLeft");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("russian") << 8 << 1 << 2500u << "ru_RU" << QStringList{"8", "1", "3", "12,50", "2", "312"};
        QTest::newRow("c") << 40 << 7 << 13000u << "C" << QStringList{"40", "7", "3", "17.50", "13", "325"};
        QTest::newRow("fast") << 9000 << 0 << 4500u << "C" << QStringList{"9000", "0", "2000", "0.00", "4", "0"};
        QTest::newRow("no command yet") << 0 << 0 << 900u << "C" << QStringList{"0", "0", "0", "0.00", "0", "0"};
    }
    void figures()
    {
        QFETCH(int, repCount);
        QFETCH(int, errCount);
        QFETCH(uint, timeLeft);
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        const int speed = repCount > 0 ? TfmConnectionTest::CommandsPerSecond(repCount, timeLeft) : 0;
        const double rate = repCount > 0 ? TfmConnectionTest::ErrorPercent(errCount, repCount) : 0;
        const QStringList shown = TfmConnectionTest::InfoTexts(repCount, errCount, speed, rate, timeLeft);
        QLocale::setDefault(previous);
        QCOMPARE(shown, texts);
    }

    // Unticking the short status during a run switches the loop to the device metrics.
    void switchCommand()
    {
        control<QCheckBox>(page.get(), "chkUseShortStatus")->setChecked(true);
        click(page.get(), "btnStart");
        QTRY_VERIFY_WITH_TIMEOUT(methods().contains("GetShortECRStatus"), 5000);
        control<QCheckBox>(page.get(), "chkUseShortStatus")->setChecked(false);
        QTRY_VERIFY_WITH_TIMEOUT(methods().contains("GetDeviceMetrics"), 5000);
        click(page.get(), "btnStop");
        waitForEnd();
        const QStringList m = methods();
        QVERIFY(m.lastIndexOf("GetShortECRStatus") < m.indexOf("GetDeviceMetrics"));
    }

    // Every command failing with stop-on-error: the run ends at a failing command once a tick has passed, and
    // the status panel shows that command's result.
    void stopOnError()
    {
        dev->internals.latencyUs = 1500;
        Driver().injectResult(Method::GetDeviceMetrics, 0x50, -1);
        control<QCheckBox>(page.get(), "chbStopOnError")->setChecked(true);
        StatusPanel panel;
        StatusNotes status;
        click(page.get(), "btnStart");
        waitForEnd();
        const QStringList m = methods();
        QCOMPARE(m.last(), "Disconnect");
        QVERIFY(count(m, "GetDeviceMetrics") >= 1);
        QCOMPARE(panel.stops, 1);
        QVERIFY2(panel.result.startsWith("(80) "), qPrintable(panel.result));
        QVERIFY(status.notes.isEmpty()); // ended by its failure, not stopped
        QCOMPARE(label("lblErrCount"), QString::number(count(m, "GetDeviceMetrics")));
        QVERIFY(control<QCheckBox>(page.get(), "chbStopOnError")->isEnabled());
        // A second run starts its counters at 0.
        Driver().clearFaults();
        control<QCheckBox>(page.get(), "chbStopOnError")->setChecked(false);
        click(page.get(), "btnStart");
        QTRY_VERIFY_WITH_TIMEOUT(label("lblRepCount").toInt() > 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(label("lblErrCount"), "0", 5000);
        click(page.get(), "btnStop");
        waitForEnd();
        // Without the box, failing commands are counted and the run goes on.
        Driver().injectResult(Method::GetDeviceMetrics, 0x50, -1);
        click(page.get(), "btnStart");
        QTRY_VERIFY_WITH_TIMEOUT(label("lblErrCount").toInt() >= 3, 5000);
        QVERIFY(page->Running());
        click(page.get(), "btnStop");
        waitForEnd();
    }

    // "Прервать" ends the loop: the status line says it was stopped, after the last failure the run met (as the
    // status panel shows a result), also when later commands went through; a run that met none says it was
    // stopped, as every stopped run does.
    void loopStopped_data()
    {
        QTest::addColumn<QList<int>>("codes"); // the first commands' results, then every command goes through
        QTest::addColumn<QString>("failure");  // the failure's code shown, "" for none
        QTest::addColumn<int>("errors");
        QTest::newRow("no failure") << QList<int>{} << "" << 0;
        QTest::newRow("failures, then success") << QList<int>{0, 0x50, 0, 0x45, 0, 0} << "(69) " << 2;
    }
    void loopStopped()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QString, failure);
        QFETCH(int, errors);
        Driver().injectSequence(Method::GetDeviceMetrics, codes);
        StatusNotes status;
        click(page.get(), "btnStart");
        QTRY_VERIFY_WITH_TIMEOUT(count(methods(), "GetDeviceMetrics") > codes.size(), 5000);
        click(page.get(), "btnStop");
        waitForEnd();
        QCOMPARE(status.notes.size(), 1);
        const QString note = status.notes.first();
        if (failure.isEmpty()) {
            QCOMPARE(note, QStringLiteral("Работа на странице \"Проверка связи\" прервана пользователем"));
        } else {
            const QString stopped = QStringLiteral("; работа на странице \"Проверка связи\" прервана пользователем");
            QVERIFY2(note.startsWith(failure) && note.endsWith(stopped) && note.size() > failure.size() + stopped.size(),
                     qPrintable(note));
        }
        QCOMPARE(label("lblErrCount"), QString::number(errors));
        QCOMPARE(label("lblRepCount"), QString::number(count(methods(), "GetDeviceMetrics")));

        // The next run meets no failure: its stop names none.
        Driver().clearJournal();
        status.notes.clear();
        click(page.get(), "btnStart");
        QTRY_VERIFY_WITH_TIMEOUT(count(methods(), "GetDeviceMetrics") > 1, 5000);
        click(page.get(), "btnStop");
        waitForEnd();
        QCOMPARE(status.notes, QStringList{QStringLiteral("Работа на странице \"Проверка связи\" прервана пользователем")});
    }

    // The driver component failing on the worker ends the run as a stop does (the connection closed, the
    // boxes and buttons back) and its error is shown once.
    void workerRaises()
    {
        QVERIFY(buttonsEnabled(page.get())); // nothing runs yet: neither "Прервать" is offered
        std::atomic<int> calls{0};
        dev->internals.onCall = [&](Method m, int) {
            if (m == Method::GetDeviceMetrics && ++calls == 3)
                throw Tambrel::ComponentError(QStringLiteral("Сбой компонента драйвера"));
        };
        ShownErrors errors;
        click(page.get(), "btnStart");
        waitForEnd();
        dev->internals.onCall = nullptr;
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages.first().contains("Сбой компонента драйвера"), qPrintable(errors.messages.first()));
        QCOMPARE(calls.load(), 3); // nothing sent after the failure but the disconnect
        QCOMPARE(methods().last(), "Disconnect");
        QVERIFY(buttonsEnabled(page.get()));
        QVERIFY(control<QCheckBox>(page.get(), "chkCheckFM")->isEnabled());
        QVERIFY(control<QCheckBox>(page.get(), "chbStopOnError")->isEnabled());
    }

    // The print test while the loop runs: its 100 lines and the cut are one sequence the loop does not
    // enter, and afterwards the loop's buttons are as the run needs them.
    void printTestBesideLoop()
    {
        click(page.get(), "btnStart");
        QTRY_VERIFY_WITH_TIMEOUT(methods().contains("GetDeviceMetrics"), 5000);
        StatusPanel panel;
        click(page.get(), "btnTestConnect");
        QVERIFY(page->Running());
        QVERIFY(!button("btnStart")->isEnabled());
        QVERIFY(button("btnStop")->isEnabled());
        QVERIFY(button("btnTestConnect")->isEnabled());
        bool ok = false;
        QVERIFY(control<QLineEdit>(page.get(), "edtTime")->text().toUInt(&ok) < 100000 && ok);
        click(page.get(), "btnStop");
        waitForEnd();

        const QStringList m = methods();
        const int first = int(m.indexOf("PrintString"));
        QCOMPARE(m.mid(first, 101), QStringList(100, "PrintString") << "CutCheck");
        const QStringList j = journalText();
        QCOMPARE(j.at(first), "StringForPrinting=Строка для печати PrintString");
        QCOMPARE(j.at(first + 100), "CutType=true CutCheck");
        QCOMPARE(panel.result, "(0) Ошибок нет");
    }

    // A print that fails ends the test, which still cuts: the time says the test failed with the failure's code
    // and counts the lines printed; the panel shows the failure, not the cut's success. A cut that fails after
    // the lines is the test's failure too.
    void printTestFailing_data()
    {
        QTest::addColumn<QList<int>>("prints"); // the results of the first prints
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("printed");
        QTest::newRow("first line") << QList<int>{0x73} << 0 << 0;
        QTest::newRow("fourth line") << QList<int>{0, 0, 0, 0x73} << 0 << 3;
        QTest::newRow("the cut") << QList<int>{} << 0x73 << 100;
    }
    void printTestFailing()
    {
        QFETCH(QList<int>, prints);
        QFETCH(int, cut);
        QFETCH(int, printed);
        Driver().injectSequence(Method::PrintString, prints);
        if (cut != 0)
            Driver().injectResult(Method::CutCheck, cut);
        StatusPanel panel;
        StatusNotes status;
        click(page.get(), "btnTestConnect");
        QCOMPARE(methods(), QStringList(printed + (cut != 0 ? 0 : 1), "PrintString") << "CutCheck");
        const QString time = control<QLineEdit>(page.get(), "edtTime")->text();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ \\(ошибка 115: напечатано строк %1 из 100\\)$").arg(printed))
                     .match(time).hasMatch(),
                 qPrintable(time));
        QCOMPARE(panel.result, "(115) Команда не поддерживается в данном режиме");
        QVERIFY(status.notes.isEmpty());
        QVERIFY(!button("btnStop")->isEnabled());
        QVERIFY(button("btnStart")->isEnabled());
    }

    // "Прервать" after the 7th line: the paper is cut, the time says the test was stopped and counts the lines
    // printed, and the status line says it too, after the panel's result. A complete test shows the time alone.
    void printTestStopped()
    {
        int printed = 0;
        dev->internals.onCall = [&](Method m, int) {
            if (m == Method::PrintString && ++printed == 7)
                click(page.get(), "btnStopTestConnect");
        };
        StatusPanel panel;
        StatusNotes status;
        click(page.get(), "btnTestConnect");
        dev->internals.onCall = nullptr;
        QCOMPARE(methods(), QStringList(7, "PrintString") << "CutCheck");
        const QString time = control<QLineEdit>(page.get(), "edtTime")->text();
        QVERIFY2(QRegularExpression("^\\d+ \\(прервано: напечатано строк 7 из 100\\)$").match(time).hasMatch(),
                 qPrintable(time));
        QCOMPARE(panel.stops, 1);
        QCOMPARE(status.notes, QStringList{"Работа на странице \"Проверка связи\" прервана пользователем"});
        QVERIFY(buttonsEnabled(page.get()));

        status.notes.clear();
        click(page.get(), "btnTestConnect");
        bool ok = false;
        control<QLineEdit>(page.get(), "edtTime")->text().toUInt(&ok);
        QVERIFY(ok);
        QVERIFY(status.notes.isEmpty());
    }

    // Closing the program while the three workers run: the main window's pages stop and join them before it
    // frees the driver.
    void closingMidRun()
    {
        page.reset();
        dev->internals.latencyUs = 300;
        dev->internals.dumps.units[6] = QByteArray(32 * 5000, '\x5A');
        auto *w = new TfmMain(GroupTable());
        w->show();
        auto *connection = w->Pages()->PageByClass<TfmConnectionTest>();
        auto *load = w->Pages()->PageByClass<TfmTest>();
        auto *dump = w->Pages()->PageByClass<TfmReadDump>();
        QVERIFY(connection && load && dump);
        control<QLineEdit>(load, "edtCount")->setText("0");
        auto *units = control<QComboBox>(dump, "cbDeviceCode");
        units->setCurrentIndex(units->findData(6));
        click(connection, "btnStart");
        click(load, "btnStart");
        click(dump, "btnStart");
        QVERIFY(connection->Running() && load->Running() && dump->Downloading());
        QTRY_VERIFY_WITH_TIMEOUT(methods().contains("GetData") && methods().contains("PrintString")
                                     && methods().contains("GetDeviceMetrics"), 5000);
        int callsAfterClose = 0;
        dev->internals.onCall = [&](Method, int) {
            if (!DriverExists())
                ++callsAfterClose;
        };
        delete w;
        QVERIFY(!DriverExists());
        QTest::qWait(20);
        dev->internals.onCall = nullptr;
        QCOMPARE(callsAfterClose, 0);
    }

    // Freeing the page mid-run stops and joins its worker; the driver can go after it.
    void freedMidRun()
    {
        click(page.get(), "btnStart");
        QTRY_VERIFY_WITH_TIMEOUT(methods().size() > 5, 5000);
        page.reset();
        const int calls = int(methods().size());
        QTest::qWait(50);
        QCOMPARE(int(methods().size()), calls);
        FreeDriver();
    }
};

QTEST_MAIN(tst_fmuConnectionTest)
#include "tst_fmuConnectionTest.moc"
