// Work selection and the status gate: the works offered, where each leads, and the gate that opens only
// on a closed shift with every OFD message sent (and stays shut when the check fails).
#include "Exceptions.h"
#include "TestEnvironment.h"
#include "WizardPageHost.h"
#include "fmuCheckStatus.h"
#include "fmuConnectDevice.h"
#include "fmuSelectWorkType.h"
#include "fmuTCPParams.h"
#include "untDriver.h"

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace orvelle;
using Tambrel::Method;
using Tambrel::Sim::FNDocument;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

// A model without an OFD table (model parameter 73 is 0).
const Tambrel::Sim::ModelDef &modelWithoutOFD()
{
    // The lambda runs once, on the first call: it copies defaultModel and sets every parameter
    // numbered 73 to 0. Later calls return the same static object.
    static const Tambrel::Sim::ModelDef model = [] {
        Tambrel::Sim::ModelDef m = Tambrel::Sim::defaultModel();
        for (auto &p : m.params)
            if (p.number == 73)
                p.value = 0;
        return m;
    }();
    return model;
}

// Collects the row texts of the list in display order, for comparing with an expected QStringList.
QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Collects the method names from the driver journal in call order. Tests clear the journal before
// a click so that the list holds only that click's calls.
QStringList methods(const Tambrel::TQuorin &d)
{
    QStringList names;
    for (const Tambrel::JournalEntry &e : d.journal())
        names << e.method;
    return names;
}

// Appends count documents of type 3, all marked not sent to the OFD, so the gate sees that many
// waiting messages. Each one is numbered one past the FN's last document, keeping numbers
// consecutive across appends.
void addUnsent(SimDevice &d, int count)
{
    for (int i = 0; i < count; ++i) {
        FNDocument doc;
        doc.number = d.fn.lastDocumentNumber() + 1;
        doc.type = 3;
        doc.dateTime = QDateTime::currentDateTime();
        doc.sentToOFD = false;
        d.fn.documents.append(doc);
    }
}

} // namespace

// init and cleanup give each test a fresh simulated world and driver. m_errors gathers the error
// texts shown while m_errorCapture is engaged, and m_device is the default simulated register the
// pages talk to.
class tst_WorkSelection : public QObject
{
    Q_OBJECT

    std::shared_ptr<SimDevice> m_device;
    QStringList m_errors;
    std::optional<ErrorCapture> m_errorCapture;

private Q_SLOTS:
    // Documents and notifications the register made stay unsent, as these cases need them.
    void initTestCase() { TestEnvironment::keepDocumentsUnsent(); }
    // The environment and world are set up before the device is taken from them, and the capture
    // starts before the driver is created, so errors from then on are recorded. The name and
    // serial set here are the ones the work page's device label shows.
    void init()
    {
        TestEnvironment::init();
        m_device = SimWorld::instance().defaultDevice();
        m_errorCapture.emplace(m_errors);
        CreateDriver();
        Controller().J4Mode = false;
        Controller().KKTName = QStringLiteral("КАССА-Ф 01");
        Controller().KKTSN = QStringLiteral("0000000000012345");
        Controller().EndWork();
    }

    // cleanup runs roughly in reverse of init. The driver goes first, then the capture, and the
    // world is reset last so the next test's defaultDevice is a new one.
    void cleanup()
    {
        FreeDriver();
        m_errorCapture.reset();
        m_device.reset();
        SimWorld::instance().reset();
    }

    // ---- work selection ----

    void worksOfferedByModel()
    {
        TestWizardHost host;
        TfmSelectWorkType page;
        // An INN set before the show lets the test check that showing the page keeps registration
        // data while Next clears it.
        Controller().RegParams.INN = QStringLiteral("7700000000");
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(items(page.listBox),
                 (QStringList{QStringLiteral("Регистрация новой ККТ"), QStringLiteral("Перерегистрация ККТ без замены ФН"),
                              QStringLiteral("Перерегистрация ККТ с заменой ФН"),
                              QStringLiteral("Отчет о текущем состоянии расчетов"), QStringLiteral("Закрытие архива ФН"),
                              QStringLiteral("Настройка связи с ОФД")}));
        // With the full list offered, the first work is preselected.
        QCOMPARE(page.listBox->currentRow(), 0);
        QVERIFY(Controller().RegParams.OFDEnabled);
        QCOMPARE(page.lblDevice->text(), QStringLiteral("КАССА-Ф 01, зав. номер 0000000000012345"));
        QVERIFY(!Driver().Connected());
        // The show starts no work; the work chosen starts with empty registration data.
        QCOMPARE(Controller().RegParams.INN, QStringLiteral("7700000000"));
        page.Next();
        QCOMPARE(Controller().RegParams.INN, QString());
        page.hide();

        // A model without an OFD table: five works, no OFD setup.
        SimWorld::instance().placeSerial(1, 6, std::make_shared<SimDevice>(modelWithoutOFD()));
        // After disconnecting, the driver's connection type, port 1 and baud rate 6 are set to
        // match the placeSerial call, so the next show reads the register without an OFD table.
        Driver().Disconnect();
        Driver().setConnectionType(0);
        Driver().setComNumber(1);
        Driver().setBaudRate(6);
        host.showPage(&page);
        // The second show reads the new model: five works are offered and OFDEnabled is cleared.
        QCOMPARE(page.listBox->count(), 5);
        QVERIFY(!Controller().RegParams.OFDEnabled);
    }

    // "< Назад" leads back to where the register was chosen: the TCP page for a register on the network, the
    // connection page for one on a serial port.
    void backLeadsToWhereTheRegisterWasChosen_data()
    {
        QTest::addColumn<bool>("com");
        QTest::newRow("network") << false;
        QTest::newRow("serial port") << true;
    }

    void backLeadsToWhereTheRegisterWasChosen()
    {
        QFETCH(bool, com);
        TestWizardHost host;
        // Both candidate pages are registered with host.pages so the test can see which of them
        // the work page takes as PrevPage.
        auto *connectPage = new TfmConnectDevice;
        connectPage->SetOwner(&host.pages);
        auto *tcpPage = new TfmTCPParams;
        tcpPage->SetOwner(&host.pages);
        TfmSelectWorkType page;
        const bool wasCom = Controller().IsComConnection;
        // The guard puts IsComConnection back even when a failing QCOMPARE returns from the test
        // early.
        const auto restore = qScopeGuard([wasCom] { Controller().IsComConnection = wasCom; });
        Controller().IsComConnection = com;
        host.showPage(&page);
        QCOMPARE(page.PrevPage, com ? static_cast<TParamPage *>(connectPage) : static_cast<TParamPage *>(tcpPage));
    }

    // A double click on a work goes on as "Далее >" does.
    void doubleClickGoesOn()
    {
        TestWizardHost host;
        TfmSelectWorkType page;
        host.showPage(&page);
        // Row 4 is the archive closing work, which nextByWork shows leading to
        // TFmCheckStatusBeforeCloseFN.
        QListWidgetItem *item = page.listBox->item(4);
        page.listBox->setCurrentItem(item);
        // The signal is emitted without any mouse events. The page's handler must press Next on
        // the host exactly once.
        Q_EMIT page.listBox->itemDoubleClicked(item);
        QCOMPARE(host.nextPresses, 1);
        QCOMPARE(QString::fromLatin1(Controller().NextPageClass.name()), QStringLiteral("orvelle::TFmCheckStatusBeforeCloseFN"));
    }

    void failingReadLeavesFixedWorks()
    {
        TestWizardHost host;
        TfmSelectWorkType page;
        Controller().RegParams.OFDEnabled = true;
        // The register chosen is named whatever its read gives, never one of an earlier visit.
        page.lblDevice->setText(QStringLiteral("прежний"));
        Controller().KKTName = QStringLiteral("Регистратор-2");
        Controller().KKTSN = QStringLiteral("0012003400005679");
        // ReadModelParamValue is made to fail with code 0x37, which the shown message gives in
        // decimal as 55.
        Driver().injectResult(Method::ReadModelParamValue, 0x37, 1);
        host.showPage(&page);
        QCOMPARE(m_errors, QStringList{QStringLiteral("Ошибка 55, Команда не поддерживается в данной реализации ККТ")});
        // After the failed read, the list keeps the five works that need no OFD table and none is
        // selected. OFDEnabled keeps the true set before the show, because the model could not be
        // read.
        QCOMPARE(page.listBox->count(), 5);
        QCOMPARE(page.listBox->currentRow(), -1);
        QCOMPARE(page.lblDevice->text(), QStringLiteral("Регистратор-2, зав. номер 0012003400005679"));
        QVERIFY(Controller().RegParams.OFDEnabled);
        QVERIFY(!Driver().Connected());
    }

    void nextByWork_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("j4");
        QTest::addColumn<QString>("nextClass");
        QTest::addColumn<bool>("firstTime");
        QTest::addColumn<bool>("newFN");
        QTest::addColumn<bool>("ofdMode");
        // FirstTime and NewFN start as true/true (an earlier "new FN" work): rows that leave them keep that; a
        // first registration clears the new-storage mark.
        QTest::newRow("registration") << 0 << false << "orvelle::TFmCheckStatusBeforeRegistration" << true << false << false;
        QTest::newRow("registration J4") << 0 << true << "orvelle::TFmCheckStatusBeforeRegistration" << true << false << false;
        QTest::newRow("re-registration") << 1 << false << "orvelle::TFmCheckStatusBeforeReRegistration" << false << false << false;
        // J4 mode changes the target only for the two re-registration works, sending them to the
        // J4 parameters page instead of the status gate. Registration goes to its gate either way.
        QTest::newRow("re-registration J4") << 1 << true << "orvelle::TfmKKTParamsJ4" << false << false << false;
        QTest::newRow("new FN") << 2 << false << "orvelle::TFmCheckStatusBeforeReRegistration" << false << true << false;
        QTest::newRow("new FN J4") << 2 << true << "orvelle::TfmKKTParamsJ4" << false << true << false;
        QTest::newRow("settlement report") << 3 << false << "orvelle::TfmCalculationStateReport" << true << true << false;
        QTest::newRow("close archive") << 4 << false << "orvelle::TFmCheckStatusBeforeCloseFN" << true << true << false;
        // Only the OFD setup row leaves IsOFDSettingMode true; Next clears it for every other
        // work.
        QTest::newRow("OFD setup") << 5 << false << "orvelle::TfmOFDParams" << true << true << true;
    }

    // The flags are set after the show so that Next alone decides them, and setCurrentRow
    // overrides the preselection made by the show.
    void nextByWork()
    {
        QFETCH(int, row);
        QFETCH(bool, j4);
        QFETCH(QString, nextClass);
        QFETCH(bool, firstTime);
        QFETCH(bool, newFN);
        QFETCH(bool, ofdMode);
        TestWizardHost host;
        TfmSelectWorkType page;
        host.showPage(&page);
        TController &c = Controller();
        c.J4Mode = j4;
        c.IsOFDSettingMode = true;
        c.RegParams.FirstTime = true;
        c.RegParams.NewFN = true;
        page.listBox->setCurrentRow(row);
        page.Next();
        QCOMPARE(QString::fromLatin1(c.NextPageClass.name()), nextClass);
        QCOMPARE(c.RegParams.FirstTime, firstTime);
        QCOMPARE(c.RegParams.NewFN, newFN);
        QCOMPARE(c.IsOFDSettingMode, ofdMode);
    }

    // ---- status gate ----

    void timeDiffText_data()
    {
        // A difference under a second counts as matching, and the sign is dropped (59 s behind
        // reads as 59 s). Below a minute the text starts with a space and has no minutes. Minutes
        // are never folded into hours, so an hour reads as 60 min.
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("equal") << 0 << "время совпадает";
        QTest::newRow("under a second") << 999 << "время совпадает";
        QTest::newRow("5 s") << 5000 << " 5 сек.";
        QTest::newRow("59 s behind") << -59000 << " 59 сек.";
        QTest::newRow("61 s") << 61000 << "1 мин. 1 сек.";
        QTest::newRow("an hour") << 3600000 << "60 мин. 0 сек.";
    }

    void timeDiffText()
    {
        QFETCH(int, ms);
        QFETCH(QString, text);
        // A fixed time keeps the expected texts independent of the real clock; the second time
        // lies ms after the first.
        const QDateTime pc(QDate(2024, 5, 1), QTime(12, 0));
        QCOMPARE(TimeDiffToStr(pc, pc.addMSecs(ms)), text);
    }

    // Next is on only for a closed shift with nothing unsent. An open shift's warning takes
    // precedence over unsent messages. The connection stays open whenever messages wait, but the
    // skip button appears only for unsent messages on a closed shift.
    void gateOnRegisterState_data()
    {
        QTest::addColumn<bool>("shiftOpen");
        QTest::addColumn<int>("unsent");
        QTest::addColumn<bool>("nextEnabled");
        QTest::addColumn<bool>("skipShown");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("status");
        QTest::newRow("closed, all sent") << false << 0 << true << false << false
            << "Смена закрыта. Все сообщения отправлены в ОФД.\r\nНажмите \"Далее\" для продолжения";
        QTest::newRow("closed, 3 unsent") << false << 3 << false << true << true
            << "Внимание! Есть неотправленные сообщения для ОФД (3 шт.)\r\nПродолжение невозможно";
        QTest::newRow("open, 2 unsent") << true << 2 << false << false << true
            << "Внимание! Смена не закрыта.\r\nПродолжение невозможно";
        QTest::newRow("open, all sent") << true << 0 << false << false << false
            << "Внимание! Смена не закрыта.\r\nПродолжение невозможно";
    }

    void gateOnRegisterState()
    {
        QFETCH(bool, shiftOpen);
        QFETCH(int, unsent);
        QFETCH(bool, nextEnabled);
        QFETCH(bool, skipShown);
        QFETCH(bool, connected);
        QFETCH(QString, status);
        // An open shift is given an opening time as well as the flag.
        if (shiftOpen) {
            m_device->sessionOpen = true;
            m_device->sessionOpened = m_device->now();
        }
        addUnsent(*m_device, unsent);

        TestWizardHost host;
        TFmCheckStatusBeforeRegistration page;
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(host.nextEnabled, nextEnabled);
        QCOMPARE(page.btnSkip->isVisible(), skipShown);
        QCOMPARE(page.btnCloseSession->isEnabled(), shiftOpen);
        QCOMPARE(page.btnUpdataState->isEnabled(), unsent != 0);
        QCOMPARE(page.lblOFDStatus->text(), status);
        // The status label is red in every blocked state and black only when the gate is open.
        QCOMPARE(page.lblOFDStatus->palette().color(QPalette::WindowText), nextEnabled ? QColor(Qt::black) : QColor(Qt::red));
        // The connection stays open while messages wait, with the OFD exchange no longer suspended.
        QCOMPARE(Driver().Connected(), connected);
        QVERIFY(!Driver().OFDExchangeSuspended());
    }

    void failedCheckKeepsGateShut_data()
    {
        QTest::addColumn<int>("method");
        QTest::newRow("status") << int(Method::GetECRStatus);
        QTest::newRow("exchange status") << int(Method::FNGetInfoExchangeStatus);
    }

    void failedCheckKeepsGateShut()
    {
        QFETCH(int, method);
        TestWizardHost host;
        TFmCheckStatusBeforeCloseFN page;
        // Making either read of the check fail must produce exactly one shown error.
        Driver().injectResult(Method(method), 0x37, 1);
        host.showPage(&page); // the window enabled "Далее >" just before
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(m_errors.first().startsWith(QStringLiteral("Ошибка 55, ")));
        QVERIFY(!host.nextEnabled);
        QVERIFY(!Driver().Connected());
        // NextPageClass is set so the Next call below has a target. While the gate is shut,
        // Controller().Next() must not reach the host.
        Controller().NextPageClass = TPageClass::of<TFmCheckStatusBeforeCloseFN>();
        Controller().Next(); // pressing "Далее >" does nothing
        QCOMPARE(host.nextPresses, 0);

        // Refreshing once the register answers opens the gate.
        page.btnUpdataState->setEnabled(true);
        // The failed check left the button disabled, so it is enabled here. The injected failure
        // does not recur on this refresh, which succeeds.
        page.btnUpdataState->click();
        QVERIFY(host.nextEnabled);
        Controller().Next();
        QCOMPARE(host.nextPresses, 1);
        QCOMPARE(QString::fromLatin1(Controller().NextPageClass.name()), QStringLiteral("orvelle::TfmBeforeCloseFN"));
    }

    void clocksShown()
    {
        TestWizardHost host;
        TFmCheckStatusBeforeRegistration page;
        host.showPage(&page);
        QCOMPARE(page.lblTimeDiff->text(), QStringLiteral("время совпадает"));
        // A matching clock is shown in green, (0, 128, 0).
        QCOMPARE(page.lblTimeDiff->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QVERIFY(!page.lblTimeKKT->text().isEmpty());
        QVERIFY(!page.lblTimePC->text().isEmpty());

        // A 125.5 s offset reads as 2 min 5 s: the half second is dropped, and any shown
        // difference turns the label red.
        m_device->clockOffsetMs = 125500;
        page.btnUpdataState->setEnabled(true);
        page.btnUpdataState->click();
        QCOMPARE(page.lblTimeDiff->text(), QStringLiteral("2 мин. 5 сек."));
        QCOMPARE(page.lblTimeDiff->palette().color(QPalette::WindowText), QColor(Qt::red));

        // Clearing the journal leaves only the sync's calls: the date, its confirmation and the
        // time come first, and a disconnect comes last.
        Driver().clearJournal();
        page.btnSyncDateTime->click();
        QVERIFY(m_errors.isEmpty());
        const QStringList calls = methods(Driver());
        QCOMPARE(calls.mid(0, 3), (QStringList{QStringLiteral("SetDate"), QStringLiteral("ConfirmDate"), QStringLiteral("SetTime")}));
        QCOMPARE(calls.last(), QStringLiteral("Disconnect"));
        QCOMPARE(page.lblTimeDiff->text(), QStringLiteral("время совпадает"));
    }

    void closeShiftWithOpenReceipt()
    {
        // With a receipt open, the closing must read the status, cancel the receipt and wait for
        // printing before it prints the closing report, waits again and disconnects.
        m_device->sessionOpen = true;
        m_device->sessionOpened = m_device->now();
        m_device->receipt.open = true;
        TestWizardHost host;
        TFmCheckStatusBeforeReRegistration page;
        host.showPage(&page);
        QVERIFY(!host.nextEnabled);
        QVERIFY(page.btnCloseSession->isEnabled());

        Driver().clearJournal();
        page.btnCloseSession->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(QLatin1Char('\n'))));
        const QStringList calls = methods(Driver());
        QCOMPARE(calls.mid(0, 6), (QStringList{QStringLiteral("GetECRStatus"), QStringLiteral("SysAdminCancelCheck"),
                                              QStringLiteral("WaitForPrinting"), QStringLiteral("PrintReportWithCleaning"),
                                              QStringLiteral("WaitForPrinting"), QStringLiteral("Disconnect")}));
        QVERIFY(!m_device->sessionOpen);
        // The refresh after the closing shows the shift closed; its report now waits for the OFD.
        QVERIFY(!page.btnCloseSession->isEnabled());
        QVERIFY(page.lblOFDStatus->text().startsWith(QStringLiteral("Внимание! Есть неотправленные сообщения для ОФД")));
        QVERIFY(!host.nextEnabled);
    }

    // Each button of the gate does its own work: the refresh only reads, the shift closing prints the
    // report, the clock sync sets the clock.
    void eachButtonItsOwnWork_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("work");
        QTest::addColumn<bool>("shiftOpenAfter");
        QTest::newRow("Обновить состояние") << "btnUpdataState" << QStringList{} << true;
        QTest::newRow("Закрыть смену") << "btnCloseSession" << QStringList{"PrintReportWithCleaning"} << false;
        QTest::newRow("Синхронизировать") << "btnSyncDateTime" << QStringList{"SetDate", "SetTime"} << true;
    }

    void eachButtonItsOwnWork()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, work);
        QFETCH(bool, shiftOpenAfter);
        m_device->sessionOpen = true;
        m_device->sessionOpened = m_device->now();
        addUnsent(*m_device, 2); // so that the refresh button is open too
        TestWizardHost host;
        TFmCheckStatusBeforeReRegistration page;
        host.showPage(&page);
        // Buttons are looked up by object name, so the row names must match the widgets'
        // objectName.
        auto *b = page.findChild<QPushButton *>(button);
        QVERIFY(b && b->isEnabled());
        Driver().clearJournal();
        b->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(QLatin1Char('\n'))));
        const QStringList calls = methods(Driver());
        QStringList done;
        // Only the commands that change the register are kept, so status reads, the date
        // confirmation and the closing refresh do not affect the comparison.
        for (const QString &m : calls)
            if (m == QLatin1String("PrintReportWithCleaning") || m == QLatin1String("SetDate") || m == QLatin1String("SetTime"))
                done << m;
        QCOMPARE(done, work);
        QCOMPARE(m_device->sessionOpen, shiftOpenAfter);
        QVERIFY(calls.contains(QStringLiteral("FNGetInfoExchangeStatus"))); // every button ends with a refresh
    }

    // A refused command of "Закрыть смену" or of the clock sync is shown, and the gate is not refreshed
    // over it: the handler stops, disconnected, with "Далее >" still off.
    void failedButtonStopsWithoutRefresh_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("method");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<bool>("receiptOpen");
        QTest::addColumn<int>("statusReads"); // GetECRStatus calls of the handler
        // The close handler reads the status first, so statusReads is 1 however far the close got,
        // and the sync reads none. receiptOpen decides whether the cancel and its wait are
        // reached.
        QTest::newRow("close: status") << "btnCloseSession" << int(Method::GetECRStatus) << QList<int>{0x37} << false << 1;
        QTest::newRow("close: cancel receipt") << "btnCloseSession" << int(Method::SysAdminCancelCheck) << QList<int>{0x50} << true << 1;
        QTest::newRow("close: wait after cancel") << "btnCloseSession" << int(Method::WaitForPrinting) << QList<int>{0x58} << true << 1;
        QTest::newRow("close: report") << "btnCloseSession" << int(Method::PrintReportWithCleaning) << QList<int>{0x73} << false << 1;
        // With a receipt open, WaitForPrinting is called twice. The sequence lets the first call,
        // after the cancel, pass with 0 and fails the second, after the report.
        QTest::newRow("close: wait after report") << "btnCloseSession" << int(Method::WaitForPrinting) << QList<int>{0, 0x6B} << true << 1;
        QTest::newRow("sync: date") << "btnSyncDateTime" << int(Method::SetDate) << QList<int>{0x33} << false << 0;
        QTest::newRow("sync: confirm") << "btnSyncDateTime" << int(Method::ConfirmDate) << QList<int>{0x34} << false << 0;
        QTest::newRow("sync: time") << "btnSyncDateTime" << int(Method::SetTime) << QList<int>{0x35} << false << 0;
    }

    void failedButtonStopsWithoutRefresh()
    {
        QFETCH(QString, button);
        QFETCH(int, method);
        QFETCH(QList<int>, codes);
        QFETCH(bool, receiptOpen);
        QFETCH(int, statusReads);
        m_device->sessionOpen = true;
        m_device->sessionOpened = m_device->now();
        m_device->receipt.open = receiptOpen;
        TestWizardHost host;
        TFmCheckStatusBeforeRegistration page;
        host.showPage(&page);
        QVERIFY(!host.nextEnabled);
        Driver().injectSequence(Method(method), codes);
        Driver().clearJournal();
        page.findChild<QPushButton *>(button)->click();
        QCOMPARE(m_errors.size(), 1);
        // The shown code is the last one in the sequence, written in decimal; for example, 0x6B
        // appears as 107.
        QVERIFY2(m_errors.first().startsWith(QStringLiteral("Ошибка %1, ").arg(codes.last())), qPrintable(m_errors.first()));
        const QStringList calls = methods(Driver());
        QCOMPARE(calls.last(), QStringLiteral("Disconnect"));
        // A refresh would read the status again and the exchange status, so either of these means
        // the handler went on after the failure.
        QCOMPARE(calls.count(QStringLiteral("GetECRStatus")), statusReads); // no refresh
        QVERIFY(!calls.contains(QStringLiteral("FNGetInfoExchangeStatus")));
        QVERIFY(!Driver().Connected());
        QVERIFY(!host.nextEnabled);
    }

    // The clock sync refreshes the gate on the connection it used and closes it as its last step, also
    // when messages wait (where the refresh alone would leave it open).
    void syncDisconnectsLast_data()
    {
        QTest::addColumn<int>("unsent");
        QTest::newRow("all sent") << 0;
        QTest::newRow("4 unsent") << 4;
    }

    void syncDisconnectsLast()
    {
        QFETCH(int, unsent);
        addUnsent(*m_device, unsent);
        TestWizardHost host;
        TFmCheckStatusBeforeRegistration page;
        host.showPage(&page);
        Driver().clearJournal();
        page.btnSyncDateTime->click();
        QVERIFY(m_errors.isEmpty());
        const QStringList calls = methods(Driver());
        // The refresh's two reads follow the three sync commands directly on the same connection,
        // with no disconnect between them.
        QCOMPARE(calls.mid(0, 5), (QStringList{QStringLiteral("SetDate"), QStringLiteral("ConfirmDate"), QStringLiteral("SetTime"),
                                              QStringLiteral("GetECRStatus"), QStringLiteral("FNGetInfoExchangeStatus")}));
        QVERIFY2(calls.indexOf(QStringLiteral("Disconnect")) > calls.indexOf(QStringLiteral("FNGetInfoExchangeStatus")),
                 qPrintable(calls.join(QLatin1Char(' '))));
        QCOMPARE(calls.last(), QStringLiteral("Disconnect"));
        QVERIFY(!Driver().Connected());
        QCOMPARE(page.btnSkip->isVisible(), unsent != 0); // the refresh's result stands
    }

    // Once the waiting messages went out, a refresh opens the gate: the warning of the visit before
    // gives way to the black "all sent" message, the skip button goes away and the connection closes.
    void refreshAfterMessagesSent()
    {
        addUnsent(*m_device, 3);
        TestWizardHost host;
        TFmCheckStatusBeforeRegistration page;
        host.showPage(&page);
        QVERIFY(!host.nextEnabled);
        QVERIFY(page.btnSkip->isVisible());
        QCOMPARE(page.lblOFDStatus->palette().color(QPalette::WindowText), QColor(Qt::red));

        // Only the simulated FN changes here, so the page can learn of it only through the
        // refresh.
        for (FNDocument &doc : m_device->fn.documents)
            doc.sentToOFD = true;
        page.btnUpdataState->click();
        QVERIFY(m_errors.isEmpty());
        QVERIFY(host.nextEnabled);
        QVERIFY(!page.btnSkip->isVisible());
        QVERIFY(!page.btnUpdataState->isEnabled());
        QCOMPARE(page.lblOFDStatus->text(),
                 QStringLiteral("Смена закрыта. Все сообщения отправлены в ОФД.\r\nНажмите \"Далее\" для продолжения"));
        QCOMPARE(page.lblOFDStatus->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(!Driver().Connected());
    }

    // A refresh that fails takes the skip button away with "Далее >": a failed check offers no way past it.
    void failedRefreshHidesSkip()
    {
        addUnsent(*m_device, 3);
        TestWizardHost host;
        TFmCheckStatusBeforeRegistration page;
        host.showPage(&page);
        QVERIFY(page.btnSkip->isVisible());
        // Only the exchange status read fails. The skip button must still go, although the
        // messages are still waiting.
        Driver().injectResult(Method::FNGetInfoExchangeStatus, 0x37);
        page.btnUpdataState->click();
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(!page.btnSkip->isVisible());
        QVERIFY(!host.nextEnabled);
    }

    // Each clock shows its own date: the register's two days behind the computer's.
    void clockLabelsTellWhichIsWhich()
    {
        // The register is set two days behind, which is 2 × 24 × 60 = 2880 minutes, shown without
        // folding into hours or days.
        m_device->clockOffsetMs = -2LL * 24 * 3600 * 1000;
        TestWizardHost host;
        TFmCheckStatusBeforeRegistration page;
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        // Both dates use the default locale's short format, which the labels are expected to start
        // with, followed by a space.
        const QString kktDate = QLocale().toString(m_device->now().date(), QLocale::ShortFormat);
        const QString pcDate = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        // The two dates must differ, so the startsWith checks below cannot pass with the labels
        // swapped.
        QVERIFY(kktDate != pcDate);
        QVERIFY2(page.lblTimeKKT->text().startsWith(kktDate + QLatin1Char(' ')), qPrintable(page.lblTimeKKT->text()));
        QVERIFY2(page.lblTimePC->text().startsWith(pcDate + QLatin1Char(' ')), qPrintable(page.lblTimePC->text()));
        QCOMPARE(page.lblTimeDiff->text(), QStringLiteral("2880 мин. 0 сек."));
    }

    // Each gate skipped past its unsent messages leads to its own page and leaves the connection closed
    // (the check kept it open for the messages).
    void skipMovesOnDespiteUnsentMessages_data()
    {
        QTest::addColumn<int>("gate");
        QTest::addColumn<QString>("nextClass");
        QTest::newRow("registration") << 0 << "orvelle::TfmEnterSerial";
        QTest::newRow("re-registration") << 1 << "orvelle::TfmSelectClientType";
        QTest::newRow("closing") << 2 << "orvelle::TfmBeforeCloseFN";
    }

    void skipMovesOnDespiteUnsentMessages()
    {
        QFETCH(int, gate);
        QFETCH(QString, nextClass);
        addUnsent(*m_device, 3);
        TestWizardHost host;
        // The page is held through the TfmCheckStatus base so one test body serves all three
        // gates; btnSkip is reached through that base.
        std::unique_ptr<TfmCheckStatus> page;
        if (gate == 0)
            page = std::make_unique<TFmCheckStatusBeforeRegistration>();
        else if (gate == 1)
            page = std::make_unique<TFmCheckStatusBeforeReRegistration>();
        else
            page = std::make_unique<TFmCheckStatusBeforeCloseFN>();
        host.showPage(page.get());
        QVERIFY(!host.nextEnabled);
        // With three messages unsent, the check keeps the connection open; the skip must close it
        // while moving on.
        QVERIFY(Driver().Connected());
        QVERIFY(page->btnSkip->isVisible());
        page->btnSkip->click();
        QCOMPARE(host.nextPresses, 1);
        QCOMPARE(QString::fromLatin1(Controller().NextPageClass.name()), nextClass);
        QVERIFY(!Driver().Connected());
    }
};

// QTEST_MAIN sets up a full application object, which the widget pages need.
QTEST_MAIN(tst_WorkSelection)
#include "tst_WorkSelection.moc"
