// The small service pages driven through their controls: programming (serial number, point position, the
// service centre's passwords), date and time, reset, cash drawer and reboot. What each button writes to
// the driver before its call, what the register then holds, and the failure paths.
#include "PageTestSupport.h"
#include "fmuCashDrawer.h"
#include "fmuDateTime.h"
#include "fmuReboot.h"
#include "fmuResetSettings.h"
#include "fmuWriteSerial.h"
#include "sim/SimDevice.h"
#include "untUtil.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

// Builds the expected journal text for a date-time through QVariant's string conversion; every
// Date= and Time= entry expected below is built with it.
QString iso(const QDateTime &v) { return QVariant(v).toString(); }

} // namespace

class tst_ServicePages : public QObject
{
    Q_OBJECT

private:
    // The simulated register behind the driver. It is fetched again in init, so each test reads
    // and sets the state of the device that belongs to that test's fresh driver.
    std::shared_ptr<SimDevice> dev;

private Q_SLOTS:
    void init()
    {
        // The driver is renewed first, so defaultDevice is the device it talks to and the journal
        // starts empty.
        freshDriver();
        dev = SimWorld::instance().defaultDevice();
        // No substituted clock at the start: the page reads the real computer clock unless a test
        // installs one.
        TfmDateTime::Clock() = nullptr;
    }
    // Runs even when a QCOMPARE leaves a test early. A clock lambda that holds references to a
    // finished test's locals is dropped before the next test.
    void cleanup() { TfmDateTime::Clock() = nullptr; }

    void serialNumberIsSentUnchanged()
    {
        TfmWriteSerial page;
        auto *edt = control<QLineEdit>(&page, "edtSerialNumber");
        // A fresh page shows "0" and accepts at most 16 characters, the length of the blank number
        // set on the device below.
        QCOMPARE(edt->text(), QStringLiteral("0"));
        QCOMPARE(edt->maxLength(), 16);
        dev->serialNumber = QStringLiteral("0000000000000000");
        // The spaces around the digits are kept in the edit to show that the page sends the text
        // as typed.
        edt->setText(QStringLiteral(" 00001234567 "));
        StatusPanel panel;
        click(&page, "btnSetSerialNumber");
        // The journal holds the property exactly as entered, spaces included. The device stores
        // the number without them.
        QCOMPARE(journalText(), QStringList{QStringLiteral("SerialNumber= 00001234567  SetSerialNumber")});
        QCOMPARE(dev->serialNumber, QStringLiteral("00001234567"));
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));

        // Written once: the register refuses a second number, the status panel says so.
        Driver().clearJournal();
        // A second write to a programmed register fails with 115. The buttons come back enabled
        // after the failure.
        click(&page, "btnSetSerialNumber");
        QCOMPARE(panel.result, QStringLiteral("(115) Команда не поддерживается в данном режиме"));
        QVERIFY(buttonsEnabled(&page));
    }

    void pointPosition_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("position");
        QTest::newRow("0") << 0 << false;
        // The row name is the item's text: index 1 reads "2" and stands for true, index 0 reads
        // "0" for false.
        QTest::newRow("2") << 1 << true;
    }
    void pointPosition()
    {
        QFETCH(int, item);
        QFETCH(bool, position);
        TfmWriteSerial page;
        auto *cb = control<QComboBox>(&page, "cbPointPosition");
        QCOMPARE(cb->count(), 2);
        QCOMPARE(cb->currentIndex(), 0);
        QCOMPARE(cb->itemText(item), QString(position ? "2" : "0"));
        // The device starts at the opposite value, so a match afterwards can only come from the
        // call.
        dev->pointPosition = !position;
        cb->setCurrentIndex(item);
        click(&page, "btnSetPointPosition");
        QCOMPARE(journalText(), QStringList{QStringLiteral("PointPosition=%1 SetPointPosition").arg(position ? "true" : "false")});
        QCOMPARE(dev->pointPosition, position);
    }

    // The passwords are decimal numbers: a text that is not one is refused before anything is sent.
    void serviceCentrePassword()
    {
        TfmWriteSerial page;
        dev->service.scPassword = 1357;
        control<QLineEdit>(&page, "edtSCPassword")->setText(QStringLiteral("1357"));
        control<QLineEdit>(&page, "edtNewSCPassword")->setText(QStringLiteral("24680"));
        click(&page, "btnSetSCPassword");
        QCOMPARE(journalText(), QStringList{QStringLiteral("SCPassword=1357 NewSCPassword=24680 SetSCPassword")});
        QCOMPARE(dev->service.scPassword, 24680);

        StatusPanel panel;
        Driver().clearJournal();
        // The page still sends 1357 as the old password, but the device now expects 24680, so the
        // call is refused with 79.
        click(&page, "btnSetSCPassword"); // the old password no longer holds
        QCOMPARE(panel.result, QStringLiteral("(79) Неверный пароль"));

        ShownErrors errors;
        Driver().clearJournal();
        // "12a" is not a decimal number: one error is shown, nothing reaches the driver and the
        // buttons stay usable.
        control<QLineEdit>(&page, "edtNewSCPassword")->setText(QStringLiteral("12a"));
        click(&page, "btnSetSCPassword");
        QVERIFY(journalText().isEmpty());
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(buttonsEnabled(&page));
    }

    // The service centre's passwords never reach the settings file; the other fields do.
    void passwordsStayOutOfTheSettings()
    {
        TfmWriteSerial page;
        control<QLineEdit>(&page, "edtSCPassword")->setText(QStringLiteral("97531"));
        control<QLineEdit>(&page, "edtNewSCPassword")->setText(QStringLiteral("86420"));
        control<QLineEdit>(&page, "edtSerialNumber")->setText(QStringLiteral("771"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.ini"));
        {
            QSettings settings(file, QSettings::IniFormat);
            SaveControlParams(QStringLiteral("fmWriteSerial"), &page, settings);
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.contains("771"));
        QVERIFY(!text.contains("97531"));
        QVERIFY(!text.contains("86420"));
        // No key contains "SCPassword", which covers the entries for both edtSCPassword and
        // edtNewSCPassword.
        QVERIFY(!text.contains("SCPassword"));
    }

    void dateAndTimeButtons()
    {
        TfmDateTime page;
        const QDateTime picked(QDate(2026, 3, 14), QTime(15, 9, 26));
        control<QDateTimeEdit>(&page, "dtpDate")->setDateTime(picked);
        // The time edit carries a different date (2 January). The expected SetTime entry shows the
        // full value of dtpTime, while SetDate takes dtpDate's date at 00:00.
        control<QDateTimeEdit>(&page, "dtpTime")->setDateTime(QDateTime(QDate(2026, 1, 2), QTime(7, 8, 9)));
        click(&page, "btnSetDate");
        click(&page, "btnConfirmDate");
        click(&page, "btnSetTime");
        const QString date = iso(QDateTime(QDate(2026, 3, 14), QTime(0, 0)));
        QCOMPARE(journalText(), (QStringList{QStringLiteral("Date=%1 SetDate").arg(date),
                                             QStringLiteral("Date=%1 ConfirmDate").arg(date),
                                             QStringLiteral("Time=%1 SetTime").arg(iso(QDateTime(QDate(2026, 1, 2), QTime(7, 8, 9))))}));
        QCOMPARE(dev->now().date(), QDate(2026, 3, 14));
        // The device's clock runs on after SetTime, so up to two seconds of drift are allowed.
        QVERIFY(qAbs(dev->now().time().secsTo(QTime(7, 8, 9))) <= 2);

        // "Текущая дата" / "Текущее время" take the computer's clock and call nothing.
        TfmDateTime::Clock() = [] { return QDateTime(QDate(2027, 5, 6), QTime(1, 2, 3)); };
        Driver().clearJournal();
        // btnCurrentDate copies only the date from the clock: the time edit keeps 07:08:09 until
        // btnCurrentTime is pressed.
        click(&page, "btnCurrentDate"); // the date alone
        QCOMPARE(control<QDateTimeEdit>(&page, "dtpDate")->date(), QDate(2027, 5, 6));
        QCOMPARE(control<QDateTimeEdit>(&page, "dtpTime")->time(), QTime(7, 8, 9));
        click(&page, "btnCurrentTime");
        // Neither button called the driver; both only filled the edits.
        QVERIFY(journalText().isEmpty());
        QCOMPARE(control<QDateTimeEdit>(&page, "dtpDate")->date(), QDate(2027, 5, 6));
        QCOMPARE(control<QDateTimeEdit>(&page, "dtpTime")->time(), QTime(1, 2, 3));
    }

    // One reading of the clock for the whole command: across midnight the register gets the date and the
    // time of the same moment (never the old day with the new day's time).
    void currentDateTimeAcrossMidnight()
    {
        QList<QDateTime> readings = {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 900)),
                                     QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0, 100))};
        int reads = 0;
        TfmDateTime page;
        // The first reading is 23:59:59.900 on 31 December. Every later reading gives 00:00:00.100
        // on 1 January, because qMin holds the index at 1. Any second reading would therefore put
        // the new year's date into the commands.
        TfmDateTime::Clock() = [&] { return readings.value(qMin(reads++, 1)); };
        click(&page, "btnSetCurrentDateTime");
        // All three expected entries come from readings[0], so the command matches them only if it
        // read the clock once.
        const QString date = iso(QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
        QCOMPARE(journalText(), (QStringList{QStringLiteral("Date=%1 SetDate").arg(date),
                                             QStringLiteral("Date=%1 ConfirmDate").arg(date),
                                             QStringLiteral("Time=%1 SetTime").arg(iso(readings[0]))}));
    }

    // The first refused step ends the command.
    void currentDateTimeStopsAtTheFirstRefusal_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("SetDate") << int(Method::SetDate) << QStringList{"SetDate"};
        QTest::newRow("ConfirmDate") << int(Method::ConfirmDate) << QStringList{"SetDate", "ConfirmDate"};
    }
    void currentDateTimeStopsAtTheFirstRefusal()
    {
        QFETCH(int, failing);
        QFETCH(QStringList, sent);
        TfmDateTime page;
        StatusPanel panel;
        // 0x33 is 51, the code the panel shows below. Only the chosen method returns it, so
        // SetTime must not follow a failing SetDate or ConfirmDate.
        Driver().injectResult(Method(failing), 0x33);
        click(&page, "btnSetCurrentDateTime");
        QCOMPARE(methods(), sent);
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));
        QVERIFY(buttonsEnabled(&page));
    }

    // The computer's clock, date and time without a time-zone name, read once a second (not at every turn of
    // the window's messages: the page lives from the program's start).
    void clockLabelTicks()
    {
        // The clock is installed before the page is built, so the label's first text comes from
        // construction.
        TfmDateTime::Clock() = [] { return QDateTime(QDate(2026, 7, 8), QTime(9, 10, 11)); };
        TfmDateTime page;
        auto *label = control<QLabel>(&page, "lblDateTime");
        QVERIFY(label->alignment() & Qt::AlignRight);
        // Short locale date, two spaces, then hh:mm:ss.
        QCOMPARE(label->text(), QLocale().toString(QDate(2026, 7, 8), QLocale::ShortFormat) + "  09:10:11");
        int reads = 0;
        TfmDateTime::Clock() = [&reads] {
            ++reads;
            return QDateTime(QDate(2026, 7, 9), QTime(9, 10, 12));
        };
        // The replacement clock reports the next day. The label must show that date within three
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(label->text().contains(QLocale().toString(QDate(2026, 7, 9), QLocale::ShortFormat)), 3000);
        // Fewer than five readings in that wait means the label is refreshed on a timer and not at
        // every turn of the event loop.
        QVERIFY2(reads < 5, qPrintable(QString::number(reads)));
        // Cleared here because the lambda holds a reference to reads, a local of this test.
        TfmDateTime::Clock() = nullptr;
    }

    // The clock shows the seconds in every locale, also where the short time form has none.
    void clockShowsSeconds_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("time");
        QTest::newRow("Russian") << "ru_RU" << "09:10:11";
        // In en_US the hour has no leading zero, yet the seconds must still appear.
        QTest::newRow("English") << "en_US" << "9:10:11";
    }
    void clockShowsSeconds()
    {
        QFETCH(QString, locale);
        QFETCH(QString, time);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        // Restores the default locale and the clock even when the QVERIFY below ends the test
        // early.
        auto restore = qScopeGuard([&before] {
            QLocale::setDefault(before);
            TfmDateTime::Clock() = nullptr;
        });
        TfmDateTime::Clock() = [] { return QDateTime(QDate(2026, 7, 8), QTime(9, 10, 11)); };
        TfmDateTime page;
        const QString text = control<QLabel>(&page, "lblDateTime")->text();
        // The part after the double space is the time.
        QVERIFY2(text.section(QStringLiteral("  "), 1).startsWith(time), qPrintable(text));
    }

    void resetCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("result");
        QTest::newRow("technological reset") << "btnResetSettings" << "ResetSettings" << "(0) Ошибок нет";
        QTest::newRow("general clearing") << "btnResetSummary" << "ResetSummary" << "(0) Ошибок нет";
        QTest::newRow("EEPROM") << "btnInitEEPROM" << "InitEEPROM"
                                << "(55) Команда не поддерживается в данной реализации ККТ";
    }
    void resetCommands()
    {
        QFETCH(QString, button);
        QFETCH(QString, method);
        QFETCH(QString, result);
        TfmResetSettings page;
        StatusPanel panel;
        // Puts a non-zero value into one table cell, so the test can tell which command clears the
        // tables.
        dev->setTableValue(1, 1, 7, 2);
        click(&page, qPrintable(button));
        QCOMPARE(methods(), QStringList{method});
        QCOMPARE(panel.result, result);
        // Only the technological reset returns the cell to 0. The general clearing and the refused
        // InitEEPROM leave it at 2.
        QCOMPARE(dev->tableValue(1, 1, 7).toInt(), method == "ResetSettings" ? 0 : 2);
    }

    void cashDrawer_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("opened");
        QTest::newRow("drawer 1") << 1 << true;
        QTest::newRow("negative") << -7 << false;
        QTest::newRow("largest") << INT_MAX << false;
    }
    void cashDrawer()
    {
        QFETCH(int, number);
        QFETCH(bool, opened);
        TfmCashDrawer page;
        auto *se = control<QSpinBox>(&page, "seDrawer");
        QCOMPARE(se->value(), 0);
        se->setValue(number);
        // The spin box keeps -7 and INT_MAX as set, so it is not clamped to a small range. Every
        // value reaches the driver unchanged.
        QCOMPARE(se->value(), number);
        click(&page, "btnOpenDrawer");
        QCOMPARE(journalText(), QStringList{QStringLiteral("DrawerNumber=%1 OpenDrawer").arg(number)});
        // The simulator opens only drawer 1. The negative and largest numbers are sent but open
        // nothing.
        QCOMPARE(dev->drawerOpen, opened);
    }

    // After a reboot the register is reached again on the next call.
    void reboot()
    {
        TfmReboot page;
        StatusPanel panel;
        click(&page, "btnReboot");
        QCOMPARE(methods(), QStringList{"RebootKKT"});
        QCOMPARE(dev->service.rebootCount, 1);
        // The call after the reboot reaches the register again and succeeds.
        QCOMPARE(Driver().GetShortECRStatus(), 0);
        // -1 makes the next reboot fail as a lost connection. The panel shows it and the buttons
        // are re-enabled.
        Driver().injectResult(Method::RebootKKT, -1);
        click(&page, "btnReboot");
        QCOMPARE(panel.result, QStringLiteral("(-1) Нет связи"));
        QVERIFY(buttonsEnabled(&page));
    }
};

QTEST_MAIN(tst_ServicePages)
#include "tst_ServicePages.moc"
