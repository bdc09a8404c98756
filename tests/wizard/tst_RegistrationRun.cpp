// The registration run on the simulated register: the preview and RegisterKKT from its Next, the result
// read back and shown, printed line by line and saved (as text and as the customer's report); and the whole
// road in the wizard's window, from the start page to the final page, for a first registration and for a
// re-registration with a new fiscal storage.
#include "Exceptions.h"
#include "J4File.h"
#include "Prompts.h"
#include "QuorinSearchDevice.h"
#include "RNMUtil.h"
#include "StepTask.h"
#include "TestEnvironment.h"
#include "WizardJournal.h"
#include "WizardPageHost.h"
#include "fmuFFD.h"
#include "fmuFinalMessage.h"
#include "fmuFiscalizationBefore.h"
#include "fmuFiscalizationInfo.h"
#include "fmuINN.h"
#include "fmuMain.h"
#include "fmuOFDParams.h"
#include "fmuSearchDevice.h"
#include "fmuSelectPortType.h"
#include "fmuSelectWorkType.h"
#include "fmuSerial.h"
#include "fmuUserParams.h"
#include "fmuWorkMode.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace orvelle;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

const QString kINN = QStringLiteral("7707083893");
const QString kOFDINN = QStringLiteral("7704211201");

// Builds the exact bytes a saved report should have: each line is encoded as windows-1251 and
// followed by CRLF, the last line included. For example, {"A", "B"} gives "A\r\nB\r\n", and an
// empty list gives an empty array.
QByteArray cp1251Lines(const QStringList &lines)
{
    QStringEncoder encode("windows-1251");
    QByteArray data;
    for (const QString &line : lines)
        data += encode(line) + QByteArray("\r\n");
    return data;
}

// An unreadable or missing file gives an empty array. A check against non-empty expected bytes
// then fails, and a file that should not exist is checked with QFile::exists instead.
QByteArray fileBytes(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Splits the memo on '\n' and turns an empty memo into an empty list rather than the one empty
// string QString::split would return. Tests can then compare line counts and lines directly.
QStringList memoLines(const QPlainTextEdit *memo)
{
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// A pair of the result report: label, blanks and value on 48 characters.
QString pair(const QString &label, const QString &value)
{
    // Pads with at least one blank so label and value fill 48 columns. For example, "ФПД:" (4
    // characters) with a 10-digit value gets 48 − 4 − 10 = 34 blanks. If label and value together
    // reach 48, one blank is still put in and the line runs past 48.
    return label + QString(qMax(1, 48 - int(label.size()) - int(value.size())), QLatin1Char(' ')) + value;
}

// Built once, on the first call, by the lambda and then shared by every test that uses it. It
// copies the default model and turns model parameter 35 off. The print path reads that parameter
// before CutCheck, as the journal expected in printing shows.
const Tambrel::Sim::ModelDef &modelWithoutCutter()
{
    static const Tambrel::Sim::ModelDef model = [] {
        Tambrel::Sim::ModelDef m = Tambrel::Sim::defaultModel();
        for (auto &p : m.params)
            if (p.number == 35)
                p.value = false;
        return m;
    }();
    return model;
}

} // namespace

// Each slot runs against a fresh simulated register and driver prepared by init. Errors the wizard
// reports are gathered in m_errors, so most checks end by asserting that list is empty or holds
// one exact message.
class tst_RegistrationRun : public QObject
{
    Q_OBJECT

    std::shared_ptr<SimDevice> m_device;
    // Filled through m_errorCapture with each error message the code under test shows, in order.
    QStringList m_errors;
    // Optional so that init can emplace a new capture for each test and cleanup can drop it before
    // the device and world are reset.
    std::optional<ErrorCapture> m_errorCapture;
    // One temporary directory for the whole object, shared by all slots. Files saved in it get
    // distinct names, for example road0.txt and road1.txt across the two runs of wholeRoad.
    QTemporaryDir m_dir;

    // A storage just set up, not yet fiscal.
    void freshStorage(SimDevice &d, const QString &serial = QStringLiteral("9999078900012345"))
    {
        // Clearing the documents makes fn.documents.size() count only the fiscal documents the
        // test itself produces.
        d.fn.documents.clear();
        d.fn.lifeState = Tambrel::Sim::FNState::LifeSetUp;
        d.fn.serial = serial;
    }

    // The data the pages collect before the preview.
    void collectData(bool firstTime, bool newFN)
    {
        // A reference to the controller's shared data, which the pages and RegisterKKT read, so
        // the writes below act as if the pages had collected them.
        TRegParams &p = Controller().RegParams;
        p.FirstTime = firstTime;
        p.NewFN = newFN;
        p.OFDEnabled = true;
        p.FFD = 4;
        p.INN = kINN;
        // The RNM is derived from the current device's serial number, so it must be built after
        // m_device has been chosen.
        p.RNM = MakeRNM(QStringLiteral("1008723"), kINN, m_device->serialNumber);
        p.User = QStringLiteral("ООО \"Ромашка\"");
        p.Cashier = QStringLiteral("Иванова А.");
        p.Address = QStringLiteral("г. Тверь, ул. Лесная, 5");
        p.PayPlace = QStringLiteral("Касса 3");
        p.TaxSystem = 0x02;
        p.Agent = 0;
        p.WorkMode = 0x01;
        p.WorkModeEx = 0x04;
        p.ReasonCode = 3;
        p.ReasonCodesEx = 0x1;
        p.TaxOfficeURL = QStringLiteral("www.nalog.gov.ru");
        p.SenderEmail = QStringLiteral("cheki@romashka.test");
        p.OFDName = QStringLiteral("ООО \"Такт\"");
        p.OFDUrl = QStringLiteral("takt.test");
        p.OFDINN = kOFDINN;
        p.OFDServer = QStringLiteral("ofd.takt.test");
        p.OFDPort = 7790;
        p.ServerKM = QStringLiteral("km.takt.test");
        p.PortKM = 2020;
        p.CashierINN = QStringLiteral("500100732259");
    }

    // Registers straight through RegisterKKT with no page and then disconnects. Page tests that
    // follow therefore start with the driver free, as they would after the preview page's Next. A
    // new storage is never asked for here.
    void registerNow(bool firstTime = true)
    {
        collectData(firstTime, false);
        RegisterKKT(Controller().RegParams);
        Driver().Disconnect();
    }

private Q_SLOTS:
    // Order matters: the environment first, then the simulated device and its fresh storage, the
    // error capture before the driver exists, and the controller state last. NextPageClass is
    // reset so tests can check it stays null. Print retries become 5 tries with 1 ms between them,
    // keeping busy-printer cases fast.
    void init()
    {
        TestEnvironment::init();
        m_device = SimWorld::instance().defaultDevice();
        freshStorage(*m_device);
        m_errorCapture.emplace(m_errors);
        CreateDriver();
        Controller().J4Mode = false;
        Controller().ClearRegParams();
        Controller().NextPageClass = TPageClass();
        TfmFiscalizationInfo::SetPrintRetry({5, 1});
    }

    // Frees the driver before dropping the device and resetting the world. It restores the default
    // serial port source that wholeRoad replaces.
    void cleanup()
    {
        FreeDriver();
        m_errorCapture.reset();
        m_device.reset();
        SimWorld::instance().reset();
        TSerialPorts::SetPortSource({});
    }

    // ---- preview and registration ----

    void previewThenRegistration()
    {
        collectData(true, false);
        TestWizardHost host;
        TfmFiscalizationBefore page;
        host.showPage(&page);
        // Showing the preview must read the register without reporting any error.
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QVERIFY(host.nextEnabled);
        QCOMPARE(page.lbl1->text(), QStringLiteral("Будет произведена регистрация ККТ со следующими параметрами:"));
        QVERIFY(page.Memo->isReadOnly()); // a preview: nothing typed there would be registered
        const QStringList lines = memoLines(page.Memo);
        // Labels are padded to 24 columns before ": ". "РНМ ККТ:" has 8 characters plus 16 blanks,
        // "ЗН ККТ:" has 7 plus 17, and "ЗН ФН:" has 6 plus 18.
        QCOMPARE(lines.value(0), QStringLiteral("РНМ ККТ:") + QString(16, QLatin1Char(' ')) + QStringLiteral(": ")
                                     + Controller().RegParams.RNM);
        QVERIFY(lines.contains(QStringLiteral("ЗН ККТ:") + QString(17, QLatin1Char(' ')) + QStringLiteral(": 0000000000012345")));
        QVERIFY(lines.contains(QStringLiteral("ЗН ФН:") + QString(18, QLatin1Char(' ')) + QStringLiteral(": 9999078900012345")));
        // The preview lists the parameters only; the registration report heading must not appear
        // before anything is registered.
        QVERIFY(!lines.contains(QStringLiteral("ОТЧЕТ О РЕГИСТРАЦИИ"), Qt::CaseInsensitive));
        // Reading for the preview leaves the register disconnected.
        QVERIFY(!Driver().Connected());

        // The journal is emptied so the method check below sees only what Next sends.
        Driver().clearJournal();
        page.Next();
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmFiscalizationInfo"));
        QVERIFY(WizardJournal::methods().contains(QStringLiteral("FNBuildRegistrationReport")));
        // Exactly one fiscal document after one Next, and the register now holds the INN collected
        // above.
        QCOMPARE(m_device->fn.documents.size(), 1);
        QCOMPARE(m_device->inn, kINN);
        QVERIFY(!Driver().Connected());

        // Shown again for a re-registration: the other heading, the report laid out once.
        Controller().RegParams.FirstTime = false;
        // Hiding and showing again runs the page's show logic a second time with the changed
        // FirstTime.
        page.hide();
        host.showPage(&page);
        QCOMPARE(page.lbl1->text(), QStringLiteral("Будет произведена перерегистрация ККТ со следующими параметрами:"));
        // The storage serial line appears once, so a second show replaces the memo text rather
        // than appending to it.
        QCOMPARE(memoLines(page.Memo).count(QStringLiteral("ЗН ФН:") + QString(18, QLatin1Char(' ')) + QStringLiteral(": 9999078900012345")), 1);
    }

    void previewClearedAndBlockedAfterAFailedRead_data()
    {
        QTest::addColumn<Method>("method");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // Each row makes one read fail with the given code and names the exact message the page
        // must report.
        QTest::newRow("register's serial") << Method::ReadSerialNumber << 0x4F << "Ошибка 79, Неверный пароль";
        QTest::newRow("storage serial") << Method::FNGetSerial << 0x02 << "Ошибка 2, Неверное состояние ФН";
    }
    void previewClearedAndBlockedAfterAFailedRead()
    {
        QFETCH(Method, method);
        QFETCH(int, code);
        QFETCH(QString, message);
        collectData(true, false);
        TestWizardHost host;
        TfmFiscalizationBefore page;
        host.showPage(&page);
        QVERIFY(!page.Memo->toPlainText().isEmpty());
        page.hide();

        // The next visit fails to read the register: no old text, no registration.
        Driver().injectResult(method, code);
        host.showPage(&page);
        // The failure is reported once, with the driver's text for the code.
        QCOMPARE(m_errors, QStringList{message});
        QVERIFY(page.Memo->toPlainText().isEmpty());
        QVERIFY(!host.nextEnabled);
        // The stale preview from the earlier visit is cleared, and both the host's Next button and
        // PreviewReady are off.
        QVERIFY(!page.PreviewReady());
        Driver().clearJournal();
        // Even when called directly, Next aborts without a message and sends no command to the
        // register.
        QCOMPARE(failure([&] { page.Next(); }), QStringLiteral("<abort>"));
        QVERIFY(Driver().journal().isEmpty());
        QVERIFY(!Driver().Connected());
    }

    void failedRegistrationKeepsThePage()
    {
        collectData(true, false);
        TestWizardHost host;
        TfmFiscalizationBefore page;
        host.showPage(&page);
        // The report-building command fails with code 9; the injected result applies only to this
        // attempt, as the retry below shows.
        Driver().injectResult(Method::FNBuildRegistrationReport, 0x09);
        QCOMPARE(failure([&] { page.Next(); }), QStringLiteral("Ошибка 9, Некорректное значение параметров команды"));
        // With no next page chosen, the wizard stays on the preview.
        QVERIFY(Controller().NextPageClass.isNull());
        // The document opened for the failed report is cancelled, so the storage keeps no document
        // and the register is left disconnected.
        QVERIFY(WizardJournal::methods().contains(QStringLiteral("FNCancelDocument")));
        QVERIFY(m_device->fn.documents.isEmpty());
        QVERIFY(!Driver().Connected());
        // Tried again, it registers.
        page.Next();
        QCOMPARE(m_device->fn.documents.size(), 1);
    }

    // Back from the result to the preview, "Далее >" makes no second fiscal document unasked: the question
    // defaults to No, which goes on to the result; Yes registers again; a new work asks nothing.
    void secondRegistrationIsAskedFirst()
    {
        collectData(true, false);
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmFiscalizationBefore page;
        host.showPage(&page);
        page.Next();
        QCOMPARE(m_device->fn.documents.size(), 1);
        // The first registration asks nothing.
        QVERIFY(prompts.messages.isEmpty());

        // Back from the result page.
        page.hide();
        host.showPage(&page);
        // Reset so the check after the next Next proves that call chose the result page itself.
        Controller().NextPageClass = TPageClass();
        // With no queued button, the prompt answers with its default. The question's default is
        // No: no new document, and the wizard goes on to the result.
        page.Next();
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().text, QStringLiteral("Регистрация ККТ уже выполнена.\r\nВыполнить регистрацию еще раз?"));
        QCOMPARE(prompts.messages.first().defaultButton, QMessageBox::No);
        QCOMPARE(m_device->fn.documents.size(), 1);
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmFiscalizationInfo"));

        // Yes: the user wants a second document (here a re-registration with changed details).
        Controller().RegParams.FirstTime = false;
        // Queues Yes as the answer to the next question, so this Next makes a second document.
        prompts.buttons << QMessageBox::Yes;
        page.Next();
        QCOMPARE(prompts.messages.size(), 2);
        QCOMPARE(prompts.messages.last().text,
                 QStringLiteral("Перерегистрация ККТ уже выполнена.\r\nВыполнить перерегистрацию еще раз?"));
        QCOMPARE(m_device->fn.documents.size(), 2);

        // A new work (the work selection clears the data) registers without the question.
        Controller().ClearRegParams();
        collectData(false, false);
        page.hide();
        host.showPage(&page);
        page.Next();
        QCOMPARE(prompts.messages.size(), 2);
        QCOMPARE(m_device->fn.documents.size(), 3);
    }

    // ---- the result ----

    void resultReadBack_data()
    {
        QTest::addColumn<bool>("firstTime");
        QTest::newRow("registration") << true;
        QTest::newRow("re-registration") << false;
    }
    void resultReadBack()
    {
        QFETCH(bool, firstTime);
        // A re-registration row first needs a registration. The second RegisterKKT then uses
        // FirstTime false and tax system 0x04, so the last document is the re-registration.
        registerNow(true);
        if (!firstTime) {
            collectData(false, false);
            Controller().RegParams.TaxSystem = 0x04;
            RegisterKKT(Controller().RegParams);
            Driver().Disconnect();
        }
        // Only the register's answers count: whatever the data held is replaced.
        TRegParams &p = Controller().RegParams;
        // These values are deliberately wrong. If the page kept them instead of reading the
        // register, the comparisons below would fail.
        p.INN = QStringLiteral("1");
        p.User = QStringLiteral("не то");
        p.FNSerial = QStringLiteral("2");
        p.Cashier = p.Address = p.OFDName = p.OFDUrl = p.OFDINN = QStringLiteral("не то");
        // A copy of the last stored document, to compare its number, fiscal sign and time with
        // what the page reads.
        const Tambrel::Sim::FNDocument doc = m_device->fn.documents.last();

        TestWizardHost host;
        TfmFiscalizationInfo page;
        // The journal is emptied so the order check below starts at this page's show.
        Driver().clearJournal();
        host.showPage(&page);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QVERIFY(page.ResultRead());
        QVERIFY(!Driver().Connected()); // the register is left free
        // The storage is asked once the registration report has been printed.
        QCOMPARE(WizardJournal::methods().mid(0, 3), (QStringList{"WaitForPrinting", "FNGetSerial", "FNGetFiscalizationResult"}));
        QVERIFY(page.btnPrintReceipt->isEnabled());
        QVERIFY(page.btnSave->isEnabled());
        // J4Mode is off from init, so the J4 save button stays hidden.
        QVERIFY(!page.btnSaveJ4->isVisibleTo(&page));
        QCOMPARE(page.lbl1->text(), firstTime ? QStringLiteral("Произведена фискализация ККТ со следующими параметрами:")
                                              : QStringLiteral("Произведена перерегистрация ККТ со следующими параметрами:"));
        QCOMPARE(p.INN, kINN);
        QCOMPARE(p.User, QStringLiteral("ООО \"Ромашка\""));
        QCOMPARE(p.Cashier, QStringLiteral("Иванова А."));
        QCOMPARE(p.Address, QStringLiteral("г. Тверь, ул. Лесная, 5"));
        QCOMPARE(p.OFDName, QStringLiteral("ООО \"Такт\""));
        QCOMPARE(p.OFDUrl, QStringLiteral("takt.test"));
        QCOMPARE(p.OFDINN, kOFDINN);
        QCOMPARE(p.FNSerial, QStringLiteral("9999078900012345"));
        QCOMPARE(p.KKTSerial, QStringLiteral("0000000000012345"));
        // The tax system comes from the last document: 0x04 only for the re-registration row.
        QCOMPARE(p.TaxSystem, quint8(firstTime ? 0x02 : 0x04));
        QCOMPARE(p.DocNumber, int(doc.number));
        QCOMPARE(p.FiscalSign, QString::number(doc.fiscalSign));
        QCOMPARE(p.DateTime, doc.dateTime);
        // Although collectData set reason code 3, a first registration reads back 0, which proves
        // the value comes from the register.
        QCOMPARE(p.ReasonCode, firstTime ? 0 : 3);
        QCOMPARE(p.VersionKKT, QStringLiteral("001"));
        QCOMPARE(p.DocType, firstTime ? 1 : 2);

        const QStringList lines = memoLines(page.Memo);
        QCOMPARE(lines.value(0), QString(14, QLatin1Char(' ')) + QStringLiteral("ОТЧЕТ О РЕГИСТРАЦИИ"));
        QCOMPARE(lines.value(2), pair(QStringLiteral("Номер ФД:"), QString::number(doc.number)));
        QCOMPARE(lines.value(3), pair(QStringLiteral("ФПД:"), QString::number(doc.fiscalSign)));
        QCOMPARE(lines.value(4), pair(QStringLiteral("РНМ ККТ:"), p.RNM));
        QVERIFY(lines.contains(pair(QStringLiteral("ИНН пользователя:"), kINN)));
        // No line of the report is wider than 48 columns, the width LineWidth gives for font 1.
        for (const QString &line : lines)
            QVERIFY2(line.size() <= 48, qPrintable(line));
    }

    // A read that fails part-way shows no report, and nothing can be printed or saved: also after an
    // earlier visit read it whole. The next visit reads it whole again, the report laid out once.
    void unconfirmedResultIsNeitherPrintedNorSaved_data()
    {
        QTest::addColumn<Method>("method");
        // Each answer in the list goes to one call of the method, in order.
        QTest::addColumn<QList<int>>("results"); // the method's answers from the visit that fails
        QTest::addColumn<QString>("message");
        QTest::newRow("wait for the printer") << Method::WaitForPrinting << QList<int>{0x50} << "Ошибка 80,";
        QTest::newRow("storage serial") << Method::FNGetSerial << QList<int>{0x02} << "Ошибка 2,";
        QTest::newRow("registration result") << Method::FNGetFiscalizationResult << QList<int>{0x03} << "Ошибка 3,";
        // The storage answered, the table did not.
        QTest::newRow("table") << Method::ReadTable << QList<int>{0, 0, 0x5E} << "Ошибка 94,";
        QTest::newRow("font metrics") << Method::GetFontMetrics << QList<int>{0x33} << "Ошибка 51,";
    }
    void unconfirmedResultIsNeitherPrintedNorSaved()
    {
        QFETCH(Method, method);
        QFETCH(QList<int>, results);
        QFETCH(QString, message);
        // J4 mode makes the J4 save button exist, so its disabling can be checked too.
        Controller().J4Mode = true;
        registerNow();
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmFiscalizationInfo page;
        host.showPage(&page);
        QVERIFY(page.ResultRead());
        const QStringList report = memoLines(page.Memo);
        // The first visit reads the whole report, which later visits are compared against.
        QVERIFY(report.size() > 20);
        page.hide();

        // Only the second visit gets the injected answers; the third finds them used up.
        Driver().injectSequence(method, results);
        host.showPage(&page);
        // One error per failed read; the check matches only the prefix with the code.
        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors.value(0).startsWith(message), qPrintable(m_errors.value(0)));
        QVERIFY(!page.ResultRead());
        QCOMPARE(page.lbl1->text(), QStringLiteral("Не удалось прочитать результат регистрации ККТ"));
        QVERIFY(page.Memo->toPlainText().isEmpty());
        QVERIFY(!page.btnPrintReceipt->isEnabled());
        QVERIFY(!page.btnSave->isEnabled());
        QVERIFY(!page.btnSaveJ4->isEnabled());
        // The handlers are called directly, bypassing the disabled buttons. They must still print
        // nothing and open no file dialog.
        const int paper = m_device->paper.size();
        page.btnPrintReceiptClick();
        page.btnSaveClick();
        page.btnSaveJ4Click();
        QCOMPARE(m_device->paper.size(), paper);
        QVERIFY(prompts.log.isEmpty());
        QVERIFY(!Driver().Connected());
        // The next visit reads it whole.
        page.hide();
        // With the injections used up, the read succeeds and shows the same report again, not a
        // doubled one, and reports no new error.
        host.showPage(&page);
        QVERIFY(page.ResultRead());
        QVERIFY(page.btnSave->isEnabled());
        QCOMPARE(memoLines(page.Memo), report);
        QCOMPARE(m_errors.size(), 1);
    }

    void printing_data()
    {
        // Any call of PrintString beyond the list answers 0 and prints.
        QTest::addColumn<QList<int>>("printResults"); // PrintString's answers in order (0: prints)
        QTest::addColumn<int>("linesPrinted");         // -1: every line, with the feed
        QTest::addColumn<QString>("message");
        QTest::newRow("printed") << QList<int>{} << -1 << "";
        QTest::newRow("busy for a while") << QList<int>{80, 75, 80, 0, 0, 75} << -1 << "";
        QTest::newRow("busy four times, the fifth try prints") << QList<int>{0, 75, 80, 75, 80} << -1 << "";
        QTest::newRow("busy too long") << QList<int>{0, 80, 80, 75, 80, 80} << 1
                                       << "Ошибка 80, Идет печать результатов выполнения предыдущей команды";
        QTest::newRow("line refused") << QList<int>{0, 0, 0x73} << 2 << "Ошибка 115, Команда не поддерживается в данном режиме";
    }
    void printing()
    {
        QFETCH(QList<int>, printResults);
        QFETCH(int, linesPrinted);
        QFETCH(QString, message);
        registerNow();
        TestWizardHost host;
        TfmFiscalizationInfo page;
        host.showPage(&page);
        const QStringList lines = memoLines(page.Memo);
        const int before = m_device->paper.size();
        Driver().injectSequence(Method::PrintString, printResults);
        Driver().clearJournal();
        // Clicking the button prints the memo, line by line, through PrintString.
        page.btnPrintReceipt->click();
        // Only the lines added to the simulated paper by this click.
        const QStringList printed = m_device->paper.mid(before);
        if (linesPrinted < 0) {
            QVERIFY(m_errors.isEmpty());
            // The report followed by 8 empty lines, which is the feed of StringQuantity=8.
            QCOMPARE(printed, lines + QStringList(8, QString()));
            // The print ends with the feed, the wait for it, the read of model parameter 35 with
            // CutType=true, the cut, and the disconnect.
            QCOMPARE(WizardJournal::text().mid(WizardJournal::text().size() - 5),
                     (QStringList{"StringQuantity=8 FeedDocument", "WaitForPrinting", "CutType=true ModelParamNumber=35 ReadModelParamValue",
                                  "CutCheck", "Disconnect"}));
        } else {
            // Stops at the first line not printed: nothing dropped, no feed.
            QCOMPARE(m_errors, QStringList{message});
            // The lines before the failing one are on the paper in order; the failing line and the
            // rest are not.
            QCOMPARE(printed, lines.mid(0, linesPrinted));
            QVERIFY(!WizardJournal::methods().contains(QStringLiteral("FeedDocument")));
        }
        QVERIFY(!Driver().Connected());
    }

    // Closing the window while the report prints (a slow register: the window keeps taking events) ends the
    // printing between two lines, silently: the program is not kept waiting for the rest of the report.
    void closingTheWindowStopsThePrinting()
    {
        registerNow();
        TfmMain window;
        window.show();
        // Finds the result page inside the real main window, which owns its pages.
        const int index = window.Pages()->PageIndexByClass(TPageClass::of<TfmFiscalizationInfo>());
        auto *page = static_cast<TfmFiscalizationInfo *>(window.Pages()->GetItem(index));
        // CurrentPage is set before ShowPage, so the window treats this as the page being shown.
        Controller().CurrentPage = page;
        window.ShowPage(index);
        QVERIFY(page->ResultRead());
        const int lines = memoLines(page->Memo).size();
        QVERIFY(lines > 20);
        const int before = m_device->paper.size();
        Driver().clearJournal();
        // 20 ms per command makes printing more than 20 lines take longer than the 150 ms before
        // the close.
        m_device->internals.latencyUs = 20000;
        // The timer fires only because printing keeps processing events between commands.
        QTimer::singleShot(150, &window, [&window] { window.close(); });
        page->btnPrintReceipt->click();
        m_device->internals.latencyUs = 0;
        const int printed = m_device->paper.size() - before;
        // Some lines but not all must be printed, so the close landed mid-report.
        QVERIFY2(printed > 0 && printed < lines, qPrintable(QString::number(printed)));
        QVERIFY(!WizardJournal::methods().contains(QStringLiteral("FeedDocument")));
        // Even a stopped print ends by disconnecting, with no feed and no error shown.
        QCOMPARE(WizardJournal::methods().last(), QStringLiteral("Disconnect"));
        QVERIFY(m_errors.isEmpty());
    }

    // Closing the window while the registration runs (a slow register) does not leave the user without its
    // outcome: the window stays open and says what it waits for, in a notice that nobody answers here.
    // The registration's end is not held by it: the notice goes, the result page reads and shows the
    // result, and then the window closes as usual.
    void closingTheWindowDuringTheRegistrationShowsItsResult_data()
    {
        QTest::addColumn<bool>("firstTime");
        QTest::newRow("registration") << true;
        QTest::newRow("re-registration") << false;
    }
    void closingTheWindowDuringTheRegistrationShowsItsResult()
    {
        QFETCH(bool, firstTime);
        // A re-registration row needs a registration done before the page is shown.
        if (!firstTime)
            registerNow();
        collectData(firstTime, false);
        // Document count before the click; exactly one more is expected after it.
        const qsizetype documents = m_device->fn.documents.size();
        TfmMain window;
        window.show();
        const int index = window.Pages()->PageIndexByClass(TPageClass::of<TfmFiscalizationBefore>());
        Controller().CurrentPage = window.Pages()->GetItem(index);
        window.ShowPage(index);
        QVERIFY(window.btnNext->isEnabled());
        // The result page the wizard should land on, checked after the registration.
        auto *info = static_cast<TfmFiscalizationInfo *>(window.Pages()->PageByClass(TPageClass::of<TfmFiscalizationInfo>()));

        // A message box that waits for its answer would wait for a user who is away: it is answered only
        // once the result shows (or never, within the guard's time), so a box that holds the registration's
        // end fails the checks below.
        tessarin::TTestPrompts prompts;
        bool answerAwaited = false;
        // Called whenever a message box waits for an answer. It holds until the result page has
        // read the result, or until 30 s pass, then answers Ok. A waiting box would therefore show
        // up as answerAwaited.
        prompts.defaultButton = [&](const tessarin::TMessageRequest &) {
            answerAwaited = true;
            QDeadlineTimer guard(30000);
            while (!info->ResultRead() && !guard.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return QMessageBox::Ok;
        };

        // Slow commands keep the registration running when the timer fires after 150 ms.
        m_device->internals.latencyUs = 20000;
        bool closedDuring = false;
        QPointer<QMessageBox> notice;
        QTimer::singleShot(150, &window, [&] {
            // Records that an irreversible step was running at the moment of the close request.
            closedDuring = !TStepTask::IrreversibleRunning().isEmpty();
            window.close();
            window.close(); // asked twice: still one notice
            // The notice is found as a visible message box owned by the window.
            for (QMessageBox *box : window.findChildren<QMessageBox *>())
                if (box->isVisible())
                    notice = box;
        });
        // The click runs the whole registration and then the result page, taking events
        // throughout, so the timer fires inside this call.
        window.btnNext->click();
        // Captured right after the click returns, to check that the notice was gone by then.
        const bool noticeShownAtTheEnd = notice && notice->isVisible();
        m_device->internals.latencyUs = 0;
        QVERIFY(closedDuring);
        QVERIFY(window.isVisible());
        // The registration never waited on a box needing an answer: the only prompt was the
        // notice, and no question was asked.
        QVERIFY(!answerAwaited);
        QVERIFY(prompts.messages.isEmpty());
        const QString text = firstTime ? QStringLiteral("Выполняется регистрация ККТ, прервать ее нельзя.\r\nДождитесь ее завершения: "
                                                        "будет показан ее результат, после чего окно можно закрыть.")
                                       : QStringLiteral("Выполняется перерегистрация ККТ, прервать ее нельзя.\r\nДождитесь ее завершения: "
                                                        "будет показан ее результат, после чего окно можно закрыть.");
        QCOMPARE(prompts.notices.size(), 1);
        QCOMPARE(prompts.notices.first().text, text);
        QVERIFY(notice);
        QCOMPARE(notice->text(), text);
        QVERIFY(!noticeShownAtTheEnd); // the notice went with the registration's end, unanswered
        // The close did not stop the registration: one new document exists.
        QCOMPARE(m_device->fn.documents.size(), documents + 1);
        // The wizard moved on to the result page, which read the result.
        QCOMPARE(Controller().CurrentPage, info);
        QVERIFY(info->isVisible());
        QVERIFY(info->ResultRead());
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        // Once the registration has ended, closing works at once and shows no further notice.
        window.close();
        QVERIFY(!window.isVisible());
        QCOMPARE(prompts.notices.size(), 1);
    }

    // A busy printer is given time between two tries of a line.
    void busyPrinterIsGivenTime()
    {
        registerNow();
        TestWizardHost host;
        TfmFiscalizationInfo page;
        host.showPage(&page);
        // 5 tries per line with 60 ms between them.
        TfmFiscalizationInfo::SetPrintRetry({5, 60});
        Driver().injectSequence(Method::PrintString, {80, 80, 75, 80});
        QElapsedTimer timer;
        timer.start();
        // PrintMemo is what the print button runs; here it is called directly.
        page.PrintMemo();
        QVERIFY2(timer.elapsed() >= 4 * 60, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(m_errors.isEmpty());
    }

    // A failing feed, wait for the feed's end or read of the cutter's presence is shown, and the paper is
    // not cut.
    void failureAfterTheLinesIsShown_data()
    {
        QTest::addColumn<Method>("method");
        QTest::addColumn<int>("code");
        QTest::newRow("feed") << Method::FeedDocument << 0x6B;
        QTest::newRow("wait after the feed") << Method::WaitForPrinting << 0x33;
        QTest::newRow("cutter's presence") << Method::ReadModelParamValue << 0x37;
    }
    void failureAfterTheLinesIsShown()
    {
        QFETCH(Method, method);
        QFETCH(int, code);
        registerNow();
        TestWizardHost host;
        TfmFiscalizationInfo page;
        host.showPage(&page);
        // Only the named step after the lines fails; every line before it prints.
        Driver().injectResult(method, code);
        Driver().clearJournal();
        page.btnPrintReceipt->click();
        QCOMPARE(m_errors.size(), 1);
        const QString prefix = QStringLiteral("Ошибка %1,").arg(code);
        QVERIFY2(m_errors.value(0).startsWith(prefix), qPrintable(m_errors.value(0)));
        // The feed was sent, so all lines were printed before the failure. The cut is never sent
        // after it.
        QVERIFY(WizardJournal::methods().contains(QStringLiteral("FeedDocument")));
        QVERIFY(!WizardJournal::methods().contains(QStringLiteral("CutCheck")));
        QVERIFY(!Driver().Connected());
    }

    void noCutterNoCut()
    {
        // Replaces m_device with a register of the model whose parameter 35 is off, with a fresh
        // storage.
        useModelWithoutCutter();
        registerNow();
        TestWizardHost host;
        TfmFiscalizationInfo page;
        host.showPage(&page);
        Driver().clearJournal();
        page.PrintMemo();
        // The parameter is still read, and its off value is what stops the cut.
        QVERIFY(WizardJournal::methods().contains(QStringLiteral("ReadModelParamValue")));
        QVERIFY(!WizardJournal::methods().contains(QStringLiteral("CutCheck")));
    }

    void lineWidth_data()
    {
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("width");
        QTest::newRow("font 1") << 1 << 48;
        QTest::newRow("font 5") << 5 << 72;
        // A font for which no character width is known gives 40 columns.
        QTest::newRow("no character width") << 7 << 40;
    }
    void lineWidth()
    {
        QFETCH(int, font);
        QFETCH(int, width);
        QCOMPARE(TfmFiscalizationInfo::LineWidth(font), width);
    }

    void savesTextAndCustomerReport()
    {
        Controller().J4Mode = true;
        // The factory code becomes part of the suggested J4 file name.
        Controller().RegParams.J4FactoryCode = QStringLiteral("F7");
        registerNow();
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmFiscalizationInfo page;
        host.showPage(&page);
        QVERIFY(page.btnSaveJ4->isVisibleTo(&page));

        const QString text = m_dir.filePath(QStringLiteral("Fiscalization.txt"));
        // Queues the path the next file dialog returns.
        prompts.files << text;
        page.btnSave->click();
        // The text save suggests "Fiscalization" with suffix txt.
        QCOMPARE(prompts.fileRequests.value(0).directory, QStringLiteral("Fiscalization"));
        QCOMPARE(prompts.fileRequests.value(0).defaultSuffix, QStringLiteral("txt"));
        // The saved text is the memo's lines in windows-1251, each ending with CRLF.
        QCOMPARE(fileBytes(text), cp1251Lines(memoLines(page.Memo)));

        const TRegParams &p = Controller().RegParams;
        const QString j4 = m_dir.filePath(QStringLiteral("report.txt"));
        prompts.files << j4;
        page.btnSaveJ4->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        // The J4 name is built from the document's date as yyyyMMdd, then "_01_", the factory code
        // and the register's serial number.
        QCOMPARE(prompts.fileRequests.value(1).directory,
                 p.DateTime.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_01_F7_0000000000012345.txt"));
        const QStringList lines = LoadTextLines(j4);
        // The J4 report has 39 lines, with values taken from the data read back.
        QCOMPARE(lines.size(), 39);
        QVERIFY(lines.contains(QStringLiteral("рег. номер ККТ: ") + p.RNM));
        QVERIFY(lines.contains(QStringLiteral("Тип документа: 1")));
        QVERIFY(lines.contains(QStringLiteral("адрес сайта ФНС: www.nalog.gov.ru")));
        QVERIFY(lines.contains(QStringLiteral("адрес электронной почты отправителя чека: cheki@romashka.test")));
        QVERIFY(lines.contains(QStringLiteral("ФП документа: ") + p.FiscalSign));

        // Cancelled dialogs write nothing and say nothing.
        QFile::remove(text);
        QFile::remove(j4);
        page.btnSave->click();
        page.btnSaveJ4->click();
        QVERIFY(!QFile::exists(text));
        QVERIFY(!QFile::exists(j4));
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        // Restores the default, although init sets it again for the next slot.
        Controller().J4Mode = false;
    }

    // Each button, found by its name, shows its caption and does what the caption says; the report itself
    // takes no typing.
    void buttonsDoWhatTheySay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prompt"); // empty: the report is printed
        QTest::newRow("print") << "btnPrintReceipt" << "Распечатать чек для регистрации в ЛК ОФД" << "";
        QTest::newRow("save") << "btnSave" << "Сохранить..." << "Save: Сохранить отчет";
        QTest::newRow("save J4") << "btnSaveJ4" << "Сохранить в формате J4..." << "Save: Сохранить в формате J4";
    }
    void buttonsDoWhatTheySay()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, prompt);
        Controller().J4Mode = true;
        registerNow();
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmFiscalizationInfo page;
        host.showPage(&page);
        const QStringList report = memoLines(page.Memo);
        // Typing into the report leaves it unchanged.
        QTest::keyClicks(page.Memo, QStringLiteral("X"));
        QCOMPARE(memoLines(page.Memo), report);

        auto *button = page.findChild<QPushButton *>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        const int paper = m_device->paper.size();
        button->click();
        // Each save button logs one file dialog, "Save: " plus its title; printing logs none.
        QCOMPARE(prompts.log, prompt.isEmpty() ? QStringList() : QStringList{prompt});
        // Paper grows only for the print button.
        QCOMPARE(m_device->paper.size() > paper, prompt.isEmpty());
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    }

    void finalPage()
    {
        TfmFinalMessage page;
        QCOMPARE(page.windowTitle(), QStringLiteral("Завершение"));
        QCOMPARE(page.lblInfo->text(), QStringLiteral("Все шаги выполнены. \r\nНажмите \"Далее\" для возврата в начало"));
        // From the final page, Next leads back to the connection page, which starts the wizard
        // over.
        page.Next();
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmConnectDevice"));
    }

    // ---- the whole road ----

    void wholeRoad()
    {
        // A register on COM3 without a factory serial number, with a storage just set up; one OFD template.
        SimWorld &world = SimWorld::instance();
        // The world is emptied so the device search finds only this one register.
        world.clear();
        m_device = world.placeSerial(3, 6);
        // A serial number of all zeros is what sends the first run through the serial number page.
        m_device->serialNumber = QStringLiteral("0000000000");
        freshStorage(*m_device);
        // The port list the wizard sees is replaced with this single entry; cleanup restores the
        // default source.
        TSerialPorts::SetPortSource([] { return QList<TSystemSerialPort>{{QStringLiteral("ttyS2"), QString(), QString()}}; });
        // Clears the stored settings so no earlier choice preselects a page.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vendra"), QStringLiteral("Orvelle")).clear();
        QDir().mkpath(TfmOFDParams::TemplateFolder());
        {
            // The one OFD template, which fills the OFD page when picked and the sender email on
            // the user page.
            QFile t(QDir(TfmOFDParams::TemplateFolder()).filePath(QStringLiteral("Такт.xml")));
            QVERIFY(t.open(QIODevice::WriteOnly));
            t.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<OFDParams><OFDServer>ofd.takt.test</OFDServer>"
                    "<OFDPort>7790</OFDPort><OFDName>ООО \"Такт\"</OFDName><OFDUrl>takt.test</OFDUrl><INNOFD>7704211201</INNOFD>"
                    "<TaxOfficeURL>www.nalog.gov.ru</TaxOfficeURL><ServerKM>km.takt.test</ServerKM><PortKM>2020</PortKM>"
                    "<SenderEmail>cheki@romashka.test</SenderEmail></OFDParams>\n");
        }
        // The driver from init is freed, so the wizard makes its own connection through the
        // search.
        FreeDriver();
        tessarin::TTestPrompts prompts;
        // Every message box is answered Ok.
        prompts.defaultButton = [](const tessarin::TMessageRequest &) { return QMessageBox::Ok; };

        TfmMain w;
        auto page = [&w](const char *cls) { return w.Pages()->PageByClass(TPageClass(cls)); };
        // Clicks Next, then requires no new error and the expected current page.
        auto next = [&](const char *expected) {
            w.btnNext->click();
            QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
            QCOMPARE(Controller().CurrentPage, page(expected));
        };
        w.show();

        // Run 0 is a first registration; run 1 is a re-registration of the same register with a
        // new storage.
        for (int run = 0; run < 2; ++run) {
            const bool first = run == 0;
            // Each run starts on the first page; the second run gets there from the connection
            // page that the first run ends on.
            QCOMPARE(w.PageIndex(), 0);
            next("TfmSelectPortType");
            next("TfmSearchDevice");
            auto *search = static_cast<TfmSearchDevice *>(page("TfmSearchDevice"));
            // The search runs asynchronously, so QTRY waits for the one register and the end of
            // the search.
            QTRY_COMPARE(search->lvDevices->topLevelItemCount(), 1);
            QTRY_COMPARE(search->lblStatus->text(), QStringLiteral("Поиск завершен"));
            search->lvDevices->topLevelItem(0)->setSelected(true);
            next("TfmSelectWorkType");
            // Row 0 of the work list leads to registration and row 2 to re-registration, as the
            // expected next pages show.
            static_cast<TfmSelectWorkType *>(page("TfmSelectWorkType"))->listBox->setCurrentRow(first ? 0 : 2);
            next(first ? "TFmCheckStatusBeforeRegistration" : "TFmCheckStatusBeforeReRegistration");
            QVERIFY(w.btnNext->isEnabled()); // shift closed, nothing unsent
            if (first) {
                // Only the first run enters the serial number; the register keeps it, as the check
                // after the loop shows.
                next("TfmEnterSerial");
                static_cast<TfmEnterSerial *>(page("TfmEnterSerial"))->edtSerial->setText(QStringLiteral("0000000077001"));
            }
            next("TfmSelectClientType");
            next("TfmFFD");
            static_cast<TfmFFD *>(page("TfmFFD"))->cbbFFD->setCurrentIndex(1); // FFD 1.2 (firmware C.1: asked, OK)
            next("TfmOFDParams");
            auto *ofd = static_cast<TfmOFDParams *>(page("TfmOFDParams"));
            // Index 1 picks the template, which fills the OFD's INN.
            ofd->cbTemplate->setCurrentIndex(1);
            QCOMPARE(ofd->edtINNOFD->text(), kOFDINN);
            next("TfmUserParams");
            auto *user = static_cast<TfmUserParams *>(page("TfmUserParams"));
            QCOMPARE(user->edtSenderEmail->text(), QStringLiteral("cheki@romashka.test"));
            user->edtUser->setText(first ? QStringLiteral("ООО \"Ромашка\"") : QStringLiteral("ООО \"Ромашка плюс\""));
            user->edtCashierINN->setText(QStringLiteral("500100732259"));
            next("TfmINN");
            auto *inn = static_cast<TfmINN *>(page("TfmINN"));
            // The RNM is built from the serial number entered in the first run.
            const QString rnm = MakeRNM(QStringLiteral("1008723"), kINN, QStringLiteral("0000000077001"));
            if (first) {
                // Typed key by key, so the page reacts as it would to a user.
                QTest::keyClicks(inn->edtINN, kINN);
                inn->edtRNM->setText(rnm);
            } else {
                QCOMPARE(inn->edtINN->text(), kINN); // the registered values, editable with a new storage
                QCOMPARE(inn->edtRNM->text(), rnm);
                QVERIFY(inn->edtINN->isEnabled());
            }
            next("TfmWorkMode");
            auto *mode = static_cast<TfmWorkMode *>(page("TfmWorkMode"));
            mode->chkTax0->setChecked(true);
            mode->chkWorkMode[5]->setChecked(true);
            mode->cbTimeZone->setCurrentIndex(first ? 2 : 3);
            if (!first)
                mode->edtReasonCodes->setText(QStringLiteral("1"));
            next("TfmFiscalizationBefore");
            // The table value written follows the time zone choice: index 2 gives 3, and index 3
            // gives 4.
            QCOMPARE(m_device->tableValue(17, 1, 66).toInt(), first ? 3 : 4);
            auto *before = static_cast<TfmFiscalizationBefore *>(page("TfmFiscalizationBefore"));
            // The preview shows the serial number entered, not the zeros the register started
            // with.
            QVERIFY(before->Memo->toPlainText().contains(QStringLiteral("0000000077001")));
            next("TfmFiscalizationInfo");

            auto *info = static_cast<TfmFiscalizationInfo *>(page("TfmFiscalizationInfo"));
            const TRegParams &p = Controller().RegParams;
            // One document per run, since each run starts on a fresh storage.
            QCOMPARE(m_device->fn.documents.size(), 1);
            QCOMPARE(p.DocType, first ? 1 : 2);
            QCOMPARE(p.RNM, rnm);
            QCOMPARE(p.User, user->edtUser->text());
            QCOMPARE(p.KKTSerial, QStringLiteral("0000000077001"));
            QCOMPARE(p.FNSerial, m_device->fn.serial);
            // The re-registration reads back the reason code entered on the work mode page.
            QCOMPARE(p.ReasonCode, first ? 0 : 1);
            QVERIFY(info->lbl1->text().contains(first ? QStringLiteral("фискализация") : QStringLiteral("перерегистрация")));
            const QStringList report = memoLines(info->Memo);
            QVERIFY(report.contains(pair(QStringLiteral("РНМ ККТ:"), rnm)));
            QVERIFY(report.contains(pair(QStringLiteral("ЗН ФН:"), m_device->fn.serial)));

            const int paper = m_device->paper.size();
            info->btnPrintReceipt->click();
            // The printed paper starts with the report exactly; feed lines follow it.
            QCOMPARE(m_device->paper.mid(paper, report.size()), report);
            const QString saved = m_dir.filePath(QStringLiteral("road%1.txt").arg(run));
            prompts.files << saved;
            info->btnSave->click();
            // The saved file matches the report, in windows-1251 with CRLF line ends.
            QCOMPARE(fileBytes(saved), cp1251Lines(report));
            QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));

            next("TfmFinalMessage");
            next("TfmConnectDevice");

            // The same register with a new storage for the second run.
            freshStorage(*m_device, QStringLiteral("9999078900054321"));
        }
        // The serial number entered in the first run stays in the register.
        QCOMPARE(m_device->serialNumber, QStringLiteral("0000000077001"));
        // The serial number message is shown once, and the FFD message once per run.
        QCOMPARE(prompts.log.filter(QStringLiteral("Заводской номер успешно введен")).size(), 1);
        QCOMPARE(prompts.log.filter(QStringLiteral("несовместима ФФД 1.2")).size(), 2);
        // One save dialog per run.
        QCOMPARE(prompts.log.filter(QStringLiteral("Save:")).size(), 2);
    }

private:
    // Puts a register of the model without parameter 35 on port 1 and makes it m_device, with a
    // fresh storage.
    void useModelWithoutCutter()
    {
        m_device = SimWorld::instance().placeSerial(1, 6, std::make_shared<SimDevice>(modelWithoutCutter()));
        freshStorage(*m_device);
    }
};

// Creates the application the widgets need and runs every private slot, with init before each and
// cleanup after it.
QTEST_MAIN(tst_RegistrationRun)
#include "tst_RegistrationRun.moc"
