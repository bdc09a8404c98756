// The registration road's data pages on the simulated register: serial number, client type, FFD version,
// user, INN and RNM, work modes with the reason codes and the time zone.
#include "Exceptions.h"
#include "FormKit.h"
#include "Prompts.h"
#include "RNMUtil.h"
#include "TestEnvironment.h"
#include "WizardJournal.h"
#include "WizardPageHost.h"
#include "fmuFFD.h"
#include "fmuINN.h"
#include "fmuReasonCodes.h"
#include "fmuSelectClientType.h"
#include "fmuSerial.h"
#include "fmuUserParams.h"
#include "fmuWorkMode.h"
#include "slip.h"
#include "untDriver.h"
#include "untRegParams.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace orvelle;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

// Expected number wherever a page shows or keeps a register's existing serial. It is also the
// serial part given to MakeRNM. serialReadFailuresAndFoundNumber writes it back into the device so
// that a number appears between the read and the write.
const QString kSerial = QStringLiteral("0000000000012345"); // the simulated register's serial number
// An INN the INN page accepts. innAndRnmChecks contrasts it with "7707083894", which differs only
// in the last digit and is refused, and combines it with kSerial in MakeRNM to build the one RNM
// that passes without a question.
const QString kINN = QStringLiteral("7707083893");

} // namespace

// Each private slot drives one wizard page or the reason-codes dialog against the simulated
// register. It then checks the widgets, Controller().RegParams, the next page class, the driver's
// journal and the prompts shown. Slots share no state, because init builds the driver and clears
// the registration data and cleanup frees them again.
class tst_RegistrationPages : public QObject
{
    Q_OBJECT

    std::shared_ptr<SimDevice> m_device;
    // Messages that reached the error window while m_errorCapture lives. Tests check it is empty
    // after showPage to prove showing reported nothing, or count its entries when a read is made
    // to fail.
    QStringList m_errors;
    // Kept in an optional so that init can bind a new capture to m_errors for every test and
    // cleanup can end it with reset.
    std::optional<ErrorCapture> m_errorCapture;

    // Swaps the register a test works with. The device is placed in the simulated world and also
    // kept in m_device, so the page (through the driver) and the test's own settings and checks
    // reach the same object. Call it before the page is shown, since showing reads the register.
    void useDevice(const std::shared_ptr<SimDevice> &device)
    {
        SimWorld::instance().placeSerial(1, 6, device);
        m_device = device;
    }

    // The register's last registration, with its tax systems and work modes.
    void addRegistration(int taxType, int workMode)
    {
        // Appended as a document of type 1, numbered one past the storage's last document: with a
        // last number of 5 it becomes 6. Its taxType and workMode are what the work-mode page
        // reads back as the last registration when re-registering.
        Tambrel::Sim::FNDocument doc;
        doc.number = m_device->fn.lastDocumentNumber() + 1;
        doc.type = 1;
        doc.dateTime = QDateTime::currentDateTime();
        doc.taxType = taxType;
        doc.workMode = workMode;
        m_device->fn.documents.append(doc);
    }

private Q_SLOTS:
    // Runs before each test function and before each data row. The order matters: the environment
    // comes first, then the default device and a fresh error capture, then the driver. Only then
    // is the controller reset: first registration, no new storage, OFD enabled, J4Mode off and no
    // next page chosen. A later NextPageClass.isNull() check therefore sees only what the test's
    // own Next set.
    void init()
    {
        TestEnvironment::init();
        m_device = SimWorld::instance().defaultDevice();
        m_errorCapture.emplace(m_errors);
        CreateDriver();
        Controller().J4Mode = false;
        Controller().ClearRegParams();
        Controller().RegParams.FirstTime = true;
        Controller().RegParams.NewFN = false;
        Controller().RegParams.OFDEnabled = true;
        Controller().NextPageClass = TPageClass();
    }

    // Undoes init in reverse. The driver is freed while the capture still lives, then the capture
    // and the device pointer are dropped and the simulated world is reset. This keeps a device
    // swapped in by useDevice, or values set in its tables, from reaching the next test.
    void cleanup()
    {
        FreeDriver();
        m_errorCapture.reset();
        m_device.reset();
        SimWorld::instance().reset();
    }

    // ---- serial number ----

    void serialShownOrOffered_data()
    {
        // Three kinds of stored number: a real one, all zeros and empty. Only the first counts as
        // entered.
        QTest::addColumn<QString>("deviceSerial");
        QTest::addColumn<bool>("entered");
        QTest::newRow("has one") << kSerial << true;
        QTest::newRow("zeros") << "0000000000" << false;
        QTest::newRow("empty") << "" << false;
    }
    // A stored number replaces the text typed before showPage, appears in a disabled edit and
    // shows the entered label. Zeros or an empty number leave "typed" editable with the label
    // hidden. In every row the driver ends disconnected.
    void serialShownOrOffered()
    {
        QFETCH(QString, deviceSerial);
        QFETCH(bool, entered);
        m_device->serialNumber = deviceSerial;
        TestWizardHost host;
        TfmEnterSerial page;
        page.edtSerial->setText(QStringLiteral("typed"));
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(page.lblSerialEntered->isVisibleTo(&page), entered);
        QCOMPARE(page.edtSerial->isEnabled(), !entered);
        QCOMPARE(page.edtSerial->text(), entered ? kSerial : QStringLiteral("typed"));
        QVERIFY(!Driver().Connected());
    }

    void serialWrittenOnlyWhenNone()
    {
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmEnterSerial page;

        // A register with a number: nothing is written, nothing asked, the wizard goes on.
        host.showPage(&page);
        // Cleared after showPage so the journal holds only Next's calls. With the default number
        // present these are one read and a disconnect, with no write.
        Driver().clearJournal();
        page.Next();
        QCOMPARE(WizardJournal::methods(), (QStringList{"ReadSerialNumber", "Disconnect"}));
        QVERIFY(prompts.log.isEmpty());
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmSelectClientType"));

        // A register of zeros takes the third field of a scanned code.
        m_device->serialNumber = QStringLiteral("0000000000");
        page.edtSerial->setEnabled(true);
        // This text has 17 characters, so it fits the edit whole. Next writes its third field,
        // 0000000077001, which then appears as the device's serial and as the table value read
        // with (18, 1, 1).
        page.edtSerial->setText(QStringLiteral("K;1;0000000077001")); // the edit holds 20 characters
        Driver().clearJournal();
        page.Next();
        QCOMPARE(m_device->serialNumber, QStringLiteral("0000000077001"));
        QCOMPARE(m_device->tableValue(18, 1, 1).toString(), QStringLiteral("0000000077001"));
        QCOMPARE(WizardJournal::text().filter(QStringLiteral("SetSerialNumber")),
                 QStringList{QStringLiteral("SerialNumber=0000000077001 SetSerialNumber")});
        // Success is reported by one information prompt that also asks for a restart. The text is
        // compared whole, CR LF included.
        QCOMPARE(prompts.log, QStringList{QStringLiteral("Information: Введите заводской номер: Заводской номер успешно "
                                                         "введен!\r\nПерезагрузите устройство")});
        QVERIFY(!Driver().Connected());

        // The customer edition goes to its device parameters page.
        Controller().J4Mode = true;
        page.Next();
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmKKTParamsJ4"));
        // Put back at once so any step added after this one runs with J4Mode off; init would reset
        // it only for the next test.
        Controller().J4Mode = false;
    }

    void emptyEditAndRefusedNumber()
    {
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmEnterSerial page;
        m_device->serialNumber = QString();
        host.showPage(&page);
        // An empty edit is no error: nothing is written, nothing is asked and the wizard moves on
        // to the client type page.
        page.edtSerial->clear();
        Driver().clearJournal();
        page.Next();
        QVERIFY(!WizardJournal::methods().contains(QStringLiteral("SetSerialNumber")));
        QVERIFY(prompts.log.isEmpty());
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmSelectClientType"));

        // The register refuses the number: the page stays with the register's message.
        Controller().NextPageClass = TPageClass();
        page.edtSerial->setText(QStringLiteral("12"));
        // 0x33 is 51, so the refusal surfaces as a message starting "Ошибка 51". Only the first
        // nine characters are compared, which leaves the register's text after the code free.
        Driver().injectResult(Method::SetSerialNumber, 0x33);
        QCOMPARE(failure([&] { page.Next(); }).left(9), QStringLiteral("Ошибка 51"));
        QVERIFY(Controller().NextPageClass.isNull());
        QVERIFY(!Driver().Connected());
    }

    // A failed read reaches the window and changes nothing; a number found at writing time is kept.
    void serialReadFailuresAndFoundNumber()
    {
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmEnterSerial page;
        page.edtSerial->setText(QStringLiteral("5501"));
        // 0x4F is 79. The failed read during showPage reaches the error window once; the page
        // keeps the typed "5501" and leaves the edit open, as for a register without a number.
        Driver().injectResult(Method::ReadSerialNumber, 0x4F);
        host.showPage(&page);
        QCOMPARE(m_errors.size(), 1);
        QCOMPARE(m_errors.first().left(9), QStringLiteral("Ошибка 79"));
        QVERIFY(!page.lblSerialEntered->isVisibleTo(&page));
        QVERIFY(page.edtSerial->isEnabled());
        QCOMPARE(page.edtSerial->text(), QStringLiteral("5501"));
        QVERIFY(!Driver().Connected());

        // The second read, the one before writing, fails.
        m_device->serialNumber = QString();
        // The first read of Next succeeds with the empty number, so the page goes on toward
        // writing. The second read, just before the write, returns 0x4F, so SetSerialNumber is
        // never sent and no page is chosen.
        Driver().injectSequence(Method::ReadSerialNumber, {0, 0x4F});
        Driver().clearJournal();
        QCOMPARE(failure([&] { page.Next(); }).left(9), QStringLiteral("Ошибка 79"));
        QVERIFY(!WizardJournal::methods().contains(QStringLiteral("SetSerialNumber")));
        QVERIFY(Controller().NextPageClass.isNull());
        QVERIFY(!Driver().Connected());

        // The register has a number by the time of writing: it stays, and the user is told.
        m_device->serialNumber = kSerial;
        Driver().clearJournal();
        // Called directly, skipping Next's first read, so the write step itself meets the number
        // set just above. It keeps that number, writes nothing and reports it in one critical
        // prompt.
        page.WriteSerial();
        QVERIFY(!WizardJournal::methods().contains(QStringLiteral("SetSerialNumber")));
        QCOMPARE(m_device->serialNumber, kSerial);
        QCOMPARE(prompts.log, QStringList{QStringLiteral("Critical: Внимание: Заводской номер уже введен!\r\n") + kSerial});
        QVERIFY(!Driver().Connected());
    }

    void thirdField_data()
    {
        // The rows pin ThirdField's rules. Semicolons and blanks both split items, and leading
        // blanks and tabs are skipped. Quotes group an item, and a doubled quote inside them
        // stands for one quote. An unclosed quote runs to the end. Text with fewer than three
        // items comes back whole ("a;b", a plain number), while an existing but empty third item
        // gives the empty string.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("scanned code") << "a;b;00001234" << "00001234";
        QTest::newRow("plain number") << "00001234" << "00001234";
        QTest::newRow("two fields") << "a;b" << "a;b";
        QTest::newRow("blanks separate") << "a b 77" << "77";
        QTest::newRow("quoted item") << "\"x;y\";b;\"7 7\";d" << "7 7";
        QTest::newRow("empty third") << "a;b;;d" << "";
        QTest::newRow("empty text") << "" << "";
        QTest::newRow("leading blanks") << " \ta;b;78" << "78";
        QTest::newRow("trailing delimiter") << "a;b;" << "";
        QTest::newRow("punctuation inside") << "a;b;79!1" << "79!1";
        QTest::newRow("doubled quote") << "a;b;\"7\"\"8\";d" << "7\"8";
        QTest::newRow("unclosed quote") << "a;b;\"7\"\"" << "7\"";
        // A NUL character ends the list, wherever it comes from.
        QTest::newRow("NUL ends") << QStringLiteral("a;b;76") + QChar(0) + QStringLiteral(";9") << "76";
    }
    void thirdField()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(ThirdField(text), result);
    }

    void serialKeys()
    {
        // Cleared so the edit is open for typing; the page is shown without a host because only
        // the edit's key handling is exercised.
        m_device->serialNumber = QString();
        TfmEnterSerial page;
        page.show();
        QLineEdit *edit = page.edtSerial;
        edit->setFocus();
        // Letters, the semicolon and the minus are dropped as they are typed, so "12a;B-3" leaves
        // only "123".
        QTest::keyClicks(edit, QStringLiteral("12a;B-3"));
        QCOMPARE(edit->text(), QStringLiteral("123"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("12"));
        // Shortcuts act: all selected, then replaced by the digit typed.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("9"));
        QCOMPARE(edit->text(), QStringLiteral("9"));
        // After "9", 23 digits are typed, but the edit stops at 20 characters: "9" followed by the
        // first 19 of them.
        QTest::keyClicks(edit, QStringLiteral("12345678901234567890123"));
        QCOMPARE(edit->text(), QStringLiteral("91234567890123456789"));
        // setText skips the key filter, so the separators arrive. Return then reduces the text to
        // its third field "456", with the cursor at the end and nothing selected.
        edit->setText(QStringLiteral("x;y;456")); // pasted
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), QStringLiteral("456"));
        QCOMPARE(edit->cursorPosition(), 3);
        QVERIFY(!edit->hasSelectedText());
    }

    // ---- client type ----

    void clientType()
    {
        TestWizardHost host;
        TfmSelectClientType page;
        // Preset to row 1 to show that showPage always selects row 0.
        page.listBox->setCurrentRow(1);
        host.showPage(&page);
        QCOMPARE(page.listBox->currentRow(), 0);
        QCOMPARE(page.listBox->item(1)->text(), QStringLiteral("Индивидуальный предприниматель"));
        // Row 0 sets Yur and leads to TfmFFD. Row 1 is the proprietor, whose caption is checked
        // above.
        page.Next();
        QVERIFY(Controller().Yur);
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmFFD"));
        page.listBox->setCurrentRow(1);
        // The counter is reset so the double-click must account for exactly one press of the
        // host's Next. That press applies row 1 and turns Yur false.
        host.nextPresses = 0;
        Q_EMIT page.listBox->itemDoubleClicked(page.listBox->item(1));
        QCOMPARE(host.nextPresses, 1);
        QVERIFY(!Controller().Yur);
    }

    // ---- FFD version ----

    void ffdSelectedFromTheRegister_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("item");
        // The code is written to the register before showing and the matching item is selected.
        // Code 3 has no item of its own, so the 1.05 item is chosen and the list keeps its two
        // entries.
        QTest::newRow("1.05") << 2 << "ФФД 1.05";
        QTest::newRow("1.2") << 4 << "ФФД 1.2";
        QTest::newRow("1.1: no item") << 3 << "ФФД 1.05";
    }
    void ffdSelectedFromTheRegister()
    {
        QFETCH(int, code);
        QFETCH(QString, item);
        m_device->setTableValue(17, 1, 17, QVariant(qlonglong(code)));
        TestWizardHost host;
        TfmFFD page;
        // Index 1 preselected to prove that showPage overrides it from the register.
        page.cbbFFD->setCurrentIndex(1);
        host.showPage(&page);
        QCOMPARE(page.cbbFFD->currentText(), item);
        QCOMPARE(page.cbbFFD->count(), 2);
    }

    void firmwareWarning_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("ffdIndex");
        QTest::addColumn<bool>("newModel");
        QTest::addColumn<bool>("warned");
        // Only firmware C.5 on the older model with the 1.2 item (index 1) draws the warning.
        // Other versions, the 1.05 item or a newer model pass without a question.
        QTest::newRow("C.5, FFD 1.2") << "C.5" << 1 << false << true;
        QTest::newRow("C.5, FFD 1.05") << "C.5" << 0 << false << false;
        QTest::newRow("C.4") << "C.4" << 1 << false << false;
        QTest::newRow("E.3") << "E.3" << 1 << false << false;
        QTest::newRow("C.3") << "C.3" << 1 << false << false;
        QTest::newRow("D.1") << "D.1" << 1 << false << false;
        QTest::newRow("newer generation") << "C.5" << 1 << true << false;
    }
    void firmwareWarning()
    {
        QFETCH(QString, version);
        QFETCH(int, ffdIndex);
        QFETCH(bool, newModel);
        QFETCH(bool, warned);
        if (newModel)
            useDevice(std::make_shared<SimDevice>(Tambrel::Sim::newGenerationModel()));
        m_device->softVersion = version;
        tessarin::TTestPrompts prompts; // Cancel, the default
        TestWizardHost host;
        TfmFFD page;
        host.showPage(&page);
        page.cbbFFD->setCurrentIndex(ffdIndex);
        // Preset to 2 to show that a cancelled warning leaves the earlier choice in place.
        Controller().RegParams.FFD = 2;
        Driver().clearJournal();
        const QString result = failure([&] { page.Next(); });
        QCOMPARE(prompts.log.size(), warned ? 1 : 0);
        QCOMPARE(WizardJournal::methods().contains(QStringLiteral("GetECRStatus")), !newModel);
        // Cancel, the default button, aborts Next. With Ok queued, the second Next goes through.
        // In both paths index 1 ends as FFD 4 and index 0 as FFD 2.
        if (warned) {
            QCOMPARE(result, QStringLiteral("<abort>"));
            QCOMPARE(prompts.messages.at(0).text,
                     QStringLiteral("Установленная в ККТ версия прошивки\r\nскорее всего несовместима ФФД 1.2\r\nВы "
                                    "уверены, что хотите продолжить?"));
            QCOMPARE(prompts.messages.at(0).defaultButton, QMessageBox::Cancel);
            QCOMPARE(Controller().RegParams.FFD, 2);
            prompts.buttons << QMessageBox::Ok;
            page.Next();
        }
        QCOMPARE(Controller().RegParams.FFD, ffdIndex == 1 ? 4 : 2);
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmOFDParams"));
    }

    // A failed read of the model or the firmware stops Next with the register's message; the format chosen
    // before stays.
    void ffdReadFailure_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        // The method goes through an int column and back via Method(method). 0x5E is 94, and a
        // result of -1 gives the no-connection message.
        QTest::newRow("model") << int(Method::GetDeviceMetrics) << 0x5E << "Ошибка 94, Некорректная операция";
        QTest::newRow("firmware") << int(Method::GetECRStatus) << -1 << "Ошибка -1, Нет связи";
    }
    void ffdReadFailure()
    {
        QFETCH(int, method);
        QFETCH(int, result);
        QFETCH(QString, message);
        TestWizardHost host;
        TfmFFD page;
        host.showPage(&page);
        page.cbbFFD->setCurrentIndex(1);
        Controller().RegParams.FFD = 2;
        Driver().injectResult(Method(method), result);
        QCOMPARE(failure([&] { page.Next(); }), message);
        // The preset FFD 2 stays although the 1.2 item was selected, so a failed read changes
        // nothing.
        QCOMPARE(Controller().RegParams.FFD, 2);
        QVERIFY(Controller().NextPageClass.isNull());
    }

    // ---- user ----

    void userValuesFromDataOrRegister()
    {
        // User and SenderEmail are already in the registration data, so the page skips the
        // organisation field. The journal shows reads of 18.8, 18.9 and 18.14 only. The operator
        // and address shown are the simulated device's own values, not set here.
        TRegParams &p = Controller().RegParams;
        p.FFD = 4;
        p.User = QStringLiteral("ИП Петров");
        p.SenderEmail = QStringLiteral("a@b.test");
        m_device->setTableValue(18, 1, 14, QStringLiteral("Зал 2"));
        TestWizardHost host;
        TfmUserParams page;
        // Typed before showing and not overwritten by showPage.
        page.edtCashierINN->setText(QStringLiteral("500100732259"));
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(page.edtUser->text(), QStringLiteral("ИП Петров"));
        QCOMPARE(page.edtOperator->text(), QStringLiteral("АДМИНИСТРАТОР"));
        QCOMPARE(page.edtAddress->text(), QStringLiteral("г. Москва, ул. Тестовая, д. 1"));
        QCOMPARE(page.edtPaymentPlace->text(), QStringLiteral("Зал 2"));
        QCOMPARE(page.edtSenderEmail->text(), QStringLiteral("a@b.test"));
        QCOMPARE(page.edtCashierINN->text(), QStringLiteral("500100732259"));
        QCOMPARE(WizardJournal::tableReads(), (QStringList{"18.8", "18.9", "18.14"}));
        QVERIFY(!Driver().Connected());

        // Next copies the shown operator, payment place and cashier INN into the registration data
        // and moves on to the INN page.
        page.Next();
        QCOMPARE(p.Cashier, QStringLiteral("АДМИНИСТРАТОР"));
        QCOMPARE(p.PayPlace, QStringLiteral("Зал 2"));
        QCOMPARE(p.CashierINN, QStringLiteral("500100732259"));
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmINN"));
    }

    void userValidation_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("cashierINN");
        QTest::addColumn<int>("ffd");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("questions");
        // Buttons travel as int because the column is int; the test casts them back to
        // StandardButton.
        const int ok = QMessageBox::Ok;
        const int cancel = QMessageBox::Cancel;
        QTest::newRow("both empty") << "" << "" << "a@b.c" << "" << 4 << cancel << "" << 0;
        // An empty place raises one question: Cancel turns it into the place message, OK goes on.
        // FFD 2 requires a sender e-mail and rejects one that starts or ends with '@', FFD 1 needs
        // none. The cashier INN row differs from the valid 500100732259 only in its last digit.
        QTest::newRow("place empty, Cancel") << "ул. 1" << "" << "a@b.c" << "" << 4 << cancel
                                             << "Введите значение \"Место расчетов\"!" << 1;
        QTest::newRow("place empty, OK") << "ул. 1" << "" << "a@b.c" << "" << 4 << ok << "" << 1;
        QTest::newRow("address empty") << "" << "Зал" << "a@b.c" << "" << 4 << ok << "Введите значение \"Адрес организации\"!" << 0;
        QTest::newRow("e-mail required") << "ул. 1" << "Зал" << "" << "" << 2 << ok << "Введите значение \"E-mail отправителя\"!" << 0;
        QTest::newRow("e-mail starts with @") << "ул. 1" << "Зал" << "@b.c" << "" << 2 << ok
                                              << "Введен некорректный E-mail отправителя" << 0;
        QTest::newRow("e-mail ends with @") << "ул. 1" << "Зал" << "ab@" << "" << 2 << ok
                                            << "Введен некорректный E-mail отправителя" << 0;
        QTest::newRow("FFD 1.0 needs no e-mail") << "ул. 1" << "" << "" << "" << 1 << ok << "" << 0;
        QTest::newRow("bad cashier INN") << "ул. 1" << "Зал" << "a@b.c" << "500100732250" << 4 << ok
                                         << "Введен невалидный \"ИНН кассира\" !" << 0;
    }
    void userValidation()
    {
        QFETCH(QString, address);
        QFETCH(QString, place);
        QFETCH(QString, email);
        QFETCH(QString, cashierINN);
        QFETCH(int, ffd);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(int, questions);
        Controller().RegParams.FFD = ffd;
        tessarin::TTestPrompts prompts;
        prompts.buttons << QMessageBox::StandardButton(answer);
        TfmUserParams page;
        page.edtUser->setText(QStringLiteral("ООО"));
        page.edtOperator->setText(QStringLiteral("Кассир"));
        page.edtAddress->setText(address);
        page.edtPaymentPlace->setText(place);
        page.edtSenderEmail->setText(email);
        page.edtCashierINN->setText(cashierINN);
        // ValidateUser is called without showPage, so only validation runs. questions counts the
        // prompts, and the only one ever expected is the place question.
        QCOMPARE(failure([&] { page.ValidateUser(); }), message);
        QCOMPARE(prompts.log.size(), questions);
        if (questions)
            QCOMPARE(prompts.messages.at(0).text, QStringLiteral("Не введено место расчета\r\nПродолжить?\r\n"));
    }

    // With no registration data yet, each field comes from its own register field, and Next keeps each
    // field in its own place of the registration data.
    void userValuesFromTheRegisterGoToTheirFields()
    {
        // No user in the registration data, so all four fields are read from the register, with
        // 18.7 coming first. Compare userValuesFromDataOrRegister, where 18.7 is skipped.
        TRegParams &p = Controller().RegParams;
        p.FFD = 4;
        m_device->setTableValue(18, 1, 7, QStringLiteral("ООО Ромашка"));
        m_device->setTableValue(18, 1, 8, QStringLiteral("Сидорова"));
        m_device->setTableValue(18, 1, 9, QStringLiteral("г. Тверь, ул. Речная, 5"));
        m_device->setTableValue(18, 1, 14, QStringLiteral("Киоск 7"));
        TestWizardHost host;
        TfmUserParams page;
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(WizardJournal::tableReads(), (QStringList{"18.7", "18.8", "18.9", "18.14"}));
        QCOMPARE(page.edtUser->text(), QStringLiteral("ООО Ромашка"));
        QCOMPARE(page.edtOperator->text(), QStringLiteral("Сидорова"));
        QCOMPARE(page.edtAddress->text(), QStringLiteral("г. Тверь, ул. Речная, 5"));
        QCOMPARE(page.edtPaymentPlace->text(), QStringLiteral("Киоск 7"));

        page.edtSenderEmail->setText(QStringLiteral("kassa@romashka.test"));
        page.edtCashierINN->setText(QStringLiteral("500100732259"));
        page.Next();
        QCOMPARE(p.User, QStringLiteral("ООО Ромашка"));
        QCOMPARE(p.Cashier, QStringLiteral("Сидорова"));
        QCOMPARE(p.Address, QStringLiteral("г. Тверь, ул. Речная, 5"));
        QCOMPARE(p.PayPlace, QStringLiteral("Киоск 7"));
        QCOMPARE(p.SenderEmail, QStringLiteral("kassa@romashka.test"));
        QCOMPARE(p.CashierINN, QStringLiteral("500100732259"));
    }

    // The organisation and the operator are both required, each with its own message; Next then keeps
    // nothing and stays.
    void userAndOperatorRequired_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("cashier");
        QTest::addColumn<QString>("message");
        QTest::newRow("no organisation") << "" << "Кассир" << "Введите значение \"Наименование организации\"!";
        QTest::newRow("no operator") << "ООО" << "" << "Введите значение \"Имя оператора\"!";
    }
    void userAndOperatorRequired()
    {
        QFETCH(QString, user);
        QFETCH(QString, cashier);
        QFETCH(QString, message);
        Controller().RegParams.FFD = 4;
        TfmUserParams page;
        page.edtUser->setText(user);
        page.edtOperator->setText(cashier);
        page.edtAddress->setText(QStringLiteral("ул. 1"));
        page.edtPaymentPlace->setText(QStringLiteral("Зал"));
        page.edtSenderEmail->setText(QStringLiteral("a@b.c"));
        // Both fields stay empty in the registration data after the failure, which shows that Next
        // validates before it copies anything.
        QCOMPARE(failure([&] { page.Next(); }), message);
        QVERIFY(Controller().RegParams.User.isEmpty());
        QVERIFY(Controller().RegParams.Cashier.isEmpty());
        QVERIFY(Controller().NextPageClass.isNull());
    }

    // Each field keeps as many characters as it may take and sits beside its own caption.
    void userFieldsLimitsAndCaptions_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("caption");
        // Each edit gets 300 characters. Those limited to 32767 keep all 300, the place keeps 256,
        // and the e-mail and cashier INN keep 64 each.
        QTest::newRow("organisation") << "edtUser" << 32767 << "Наименование организации:";
        QTest::newRow("operator") << "edtOperator" << 32767 << "Имя оператора:";
        QTest::newRow("address") << "edtAddress" << 32767 << "Адрес расчетов:";
        QTest::newRow("place") << "edtPaymentPlace" << 256 << "Место расчетов:";
        QTest::newRow("e-mail") << "edtSenderEmail" << 64 << "E-mail отправителя:";
        QTest::newRow("cashier INN") << "edtCashierINN" << 64 << "ИНН кассира*:";
    }
    void userFieldsLimitsAndCaptions()
    {
        QFETCH(QString, field);
        QFETCH(int, limit);
        QFETCH(QString, caption);
        TfmUserParams page;
        const QList<QLineEdit *> edits{page.edtUser, page.edtOperator, page.edtAddress,
                                       page.edtPaymentPlace, page.edtSenderEmail, page.edtCashierINN};
        QLineEdit *edit = nullptr;
        for (QLineEdit *e : edits)
            if (e->objectName() == field)
                edit = e;
        QVERIFY(edit);
        edit->setText(QString(300, QLatin1Char('7')));
        QCOMPARE(edit->text().size(), qMin(limit, 300));
        QLabel *label = nullptr;
        // The caption is the label whose buddy is this edit, so a label tied to the wrong edit
        // fails here.
        for (QLabel *l : page.findChildren<QLabel *>())
            if (l->buddy() == edit)
                label = l;
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
    }

    // ---- INN and RNM ----

    void innPageByWork_data()
    {
        QTest::addColumn<bool>("firstTime");
        QTest::addColumn<bool>("newFN");
        QTest::addColumn<bool>("yur");
        // Fields are editable on a first registration or with a new storage. Only a plain
        // re-registration shows the info label and locks them.
        QTest::newRow("first registration, legal entity") << true << false << true;
        QTest::newRow("first registration, proprietor") << true << false << false;
        QTest::newRow("new fiscal storage") << false << true << true;
        QTest::newRow("re-registration") << false << false << true;
    }
    void innPageByWork()
    {
        QFETCH(bool, firstTime);
        QFETCH(bool, newFN);
        QFETCH(bool, yur);
        Controller().RegParams.FirstTime = firstTime;
        Controller().RegParams.NewFN = newFN;
        Controller().Yur = yur;
        // The register holds a 12-digit INN: shown whole even for a legal entity.
        m_device->inn = QStringLiteral(" 500100732259 ");
        // The blanks around the stored INN and RNM are trimmed for display: " 500100732259 " shows
        // as 500100732259.
        m_device->registrationNumber = QStringLiteral("0000000001008723 ");
        TestWizardHost host;
        TfmINN page;
        // Typed before showing and then replaced: cleared on a first registration, filled from the
        // register otherwise.
        page.edtINN->setText(QStringLiteral("1"));
        page.edtRNM->setText(QStringLiteral("2"));
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        const bool editable = firstTime || newFN;
        QCOMPARE(page.lblInfo->isVisibleTo(&page), !firstTime && !newFN);
        QCOMPARE(page.edtINN->isEnabled(), editable);
        QCOMPARE(page.edtRNM->isEnabled(), editable);
        QCOMPARE(page.edtINN->text(), firstTime ? QString() : QStringLiteral("500100732259"));
        QCOMPARE(page.edtRNM->text(), firstTime ? QString() : QStringLiteral("0000000001008723"));
        // The INN limit (10 for a legal entity, 12 for a proprietor) is checked only on a first
        // registration. The RNM limit is always 20.
        if (firstTime)
            QCOMPARE(page.edtINN->maxLength(), yur ? 10 : 12);
        QCOMPARE(page.edtRNM->maxLength(), 20);
    }

    void innAndRnmChecks()
    {
        tessarin::TTestPrompts prompts;
        TfmINN page;
        // Built from the register part "1008723" with kINN and kSerial; it is the one RNM accepted
        // without a question.
        const QString rnm = MakeRNM(QStringLiteral("1008723"), kINN, kSerial);
        // The INN is checked before the RNM, so a bad INN is reported even while the RNM edit is
        // empty.
        page.edtINN->setText(QStringLiteral("7707083894"));
        QCOMPARE(failure([&] { page.Next(); }), QStringLiteral("Введен некорректный ИНН!"));
        page.edtINN->setText(kINN);
        page.edtRNM->clear();
        QCOMPARE(failure([&] { page.Next(); }), QStringLiteral("Введите РНМ!"));

        // A number that does not fit the INN and serial number: asked, Cancel keeps the page.
        page.edtRNM->setText(QStringLiteral("0000000001000000"));
        QCOMPARE(failure([&] { page.Next(); }), QStringLiteral("<abort>"));
        QCOMPARE(prompts.messages.at(0).text, QStringLiteral("Введен некорректный РНМ для данной ККТ\r\nВсе равно продолжить?"));
        QCOMPARE(prompts.messages.at(0).defaultButton, QMessageBox::Cancel);
        // Cancel leaves RNM empty in the registration data. After Ok, the mismatching number is
        // stored exactly as typed.
        QVERIFY(Controller().RegParams.RNM.isEmpty());
        prompts.buttons << QMessageBox::Ok;
        page.Next();
        QCOMPARE(Controller().RegParams.RNM, QStringLiteral("0000000001000000"));

        // The right number passes without a question.
        prompts.log.clear();
        page.edtRNM->setText(rnm);
        page.Next();
        QVERIFY(prompts.log.isEmpty());
        QCOMPARE(Controller().RegParams.INN, kINN);
        QCOMPARE(Controller().RegParams.RNM, rnm);
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmWorkMode"));
        QVERIFY(!Driver().Connected());

        // The RNM check reads the serial number from the register. Making that read fail with -1
        // surfaces the no-connection message from Next.
        Driver().injectResult(Method::ReadSerialNumber, -1);
        QCOMPARE(failure([&] { page.Next(); }), QStringLiteral("Ошибка -1, Нет связи"));
    }

    // ---- work modes ----

    void workModeShowsFirstRegistration()
    {
        TRegParams &p = Controller().RegParams;
        p.FFD = 2;
        // First registration with FFD 2. Reason codes are disabled and hidden, and extended box 4
        // and work-mode box 6 are disabled. Agent boxes are enabled and filled from the register's
        // value.
        m_device->setTableValue(18, 1, 16, QVariant(qlonglong(0x44))); // agent bits 2 and 6
        TestWizardHost host;
        TfmWorkMode page;
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        QVERIFY(!page.cbReasonCode->isEnabled());
        QVERIFY(!page.edtReasonCodes->isEnabled());
        QVERIFY(!page.btnSelectReasonCodes->isEnabled());
        QVERIFY(!page.cbReasonCode->isVisibleTo(&page));
        QVERIFY(page.chkAgent[0]->isEnabled());
        QVERIFY(!page.chkWorkModeEx[4]->isEnabled());
        QVERIFY(!page.chkWorkMode[6]->isEnabled());
        for (int bit = 0; bit < 7; ++bit)
            QCOMPARE(page.chkAgent[bit]->isChecked(), bit == 2 || bit == 6);
        QCOMPARE(page.TaxBits(), quint8(0));
        QVERIFY(!page.edtAutomatNumber->isEnabled());
        // Index 11 is the twelfth, empty item: no zone chosen.
        QCOMPARE(page.cbTimeZone->currentIndex(), 11);
        QCOMPARE(page.cbTimeZone->count(), 12);
        QCOMPARE(page.edtReasonCodes->text(), QStringLiteral("0"));
        QVERIFY(!Driver().Connected());

        // Nothing chosen: the tax system is required.
        QCOMPARE(failure([&] { page.Next(); }), QStringLiteral("Внимание!\r\nВыберите систему налогообложения"));
        // Tax boxes 1 and 5 give 0x22. Work modes 2 and 5 give 0x24, and extended box 1 gives
        // 0x02.
        page.chkTax1->setChecked(true);
        page.chkTax5->setChecked(true);
        // click rather than setChecked, so the toggle handling runs and enables the automat number
        // edit for the automatic mode.
        page.chkWorkMode[2]->click();
        QVERIFY(page.edtAutomatNumber->isEnabled());
        page.edtAutomatNumber->setText(QStringLiteral("A-17"));
        page.chkWorkMode[5]->setChecked(true);
        page.chkWorkModeEx[1]->setChecked(true);
        Driver().clearJournal();
        page.Next();
        // The empty zone writes nothing.
        QVERIFY(WizardJournal::tableWrites().isEmpty());
        QCOMPARE(p.TaxSystem, quint8(0x22));
        QCOMPARE(p.WorkMode, quint8(0x24));
        QCOMPARE(p.WorkModeEx, quint8(0x02));
        QCOMPARE(p.Agent, quint8(0x44));
        QCOMPARE(p.AutomatNumber, QStringLiteral("A-17"));
        QCOMPARE(p.ReasonCodesEx, quint32(0));
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmFiscalizationBefore"));
    }

    void workModeShowsReregistrationFromTheRegister()
    {
        TRegParams &p = Controller().RegParams;
        p.FirstTime = false;
        p.NewFN = false;
        p.FFD = 4;
        // Re-registration with FFD 1.2. The automat number comes from (24, 1, 1) and the extended
        // modes from 0x90. Taxes 0x11 and work modes 0x06 (bits 1 and 2) come from the last
        // registration.
        m_device->setTableValue(24, 1, 1, QStringLiteral("AV-9"));
        m_device->setTableValue(18, 1, 21, QVariant(qlonglong(0x90))); // bits 4 and 7
        // The last registration's modes fill the boxes that the data leave open.
        addRegistration(0x11, 0x06);

        TestWizardHost host;
        TfmWorkMode page;
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        // On re-registration the reason combo is shown and enabled, while the agent boxes are
        // locked.
        QVERIFY(page.cbReasonCode->isEnabled());
        QVERIFY(page.cbReasonCode->isVisibleTo(&page));
        QVERIFY(!page.chkAgent[0]->isEnabled());
        QVERIFY(page.chkWorkModeEx[7]->isEnabled());
        QCOMPARE(page.edtAutomatNumber->text(), QStringLiteral("AV-9"));
        QVERIFY(page.edtAutomatNumber->isEnabled());
        QCOMPARE(page.TaxBits(), quint8(0x11));
        for (int bit = 0; bit < 8; ++bit) {
            QCOMPARE(page.chkWorkMode[bit]->isChecked(), bit == 1 || bit == 2);
            QCOMPARE(page.chkWorkModeEx[bit]->isChecked(), bit == 4 || bit == 7);
        }
        QVERIFY(!Driver().Connected());

        // FFD 1.2 re-registration needs an extended reason.
        tessarin::TTestPrompts prompts;
        // Unticking bit 7 leaves extended bit 4, and Next then refuses for want of an extended
        // reason code.
        page.chkWorkModeEx[7]->setChecked(false);
        QCOMPARE(failure([&] { page.Next(); }),
                 QStringLiteral("Внимание!\r\nНе выбрана ни один из расширенных кодов\r\nпричин изменения сведений о ККТ.\r\n"
                                "Если причины нет в списке, укажите \"31. Иные причины\""));
        // A value beyond 32 bits is refused, not cut to its low bits (here: to 0).
        page.edtReasonCodes->setText(QStringLiteral("4294967296"));
        const QString tooLong = failure([&] { page.Next(); });
        QVERIFY2(tooLong.contains(QStringLiteral("32-битная")), qPrintable(tooLong));
        QCOMPARE(p.ReasonCodesEx, quint32(0));
        QVERIFY(failure([&] { page.btnSelectReasonCodesClick(); }).contains(QStringLiteral("32-битная")));

        page.edtReasonCodes->setText(QStringLiteral("2147483650")); // bits 1 and 31
        // Combo index 2 goes on as ReasonCode 4. Zone index 3 is written as 4, since a zone's
        // number is its index plus one.
        page.cbReasonCode->setCurrentIndex(2);
        page.cbTimeZone->setCurrentIndex(3);
        // Clicking the automatic mode keeps the chosen zone.
        page.chkWorkMode[2]->click();
        QCOMPARE(page.cbTimeZone->currentIndex(), 3);
        // Box 2 was ticked from the last registration, so the click unticks it and disables the
        // automat edit; WorkMode drops from 0x06 to 0x02. WorkModeEx is 0x10 after bit 7 was
        // cleared.
        QVERIFY(!page.edtAutomatNumber->isEnabled());
        Driver().clearJournal();
        page.Next();
        QVERIFY(prompts.log.isEmpty());
        // The zone is the only table write during Next.
        QCOMPARE(WizardJournal::tableWrites(), QStringList{QStringLiteral("17.66=4")});
        QCOMPARE(m_device->tableValue(17, 1, 66).toInt(), 4);
        QCOMPARE(p.ReasonCodesEx, quint32(0x80000002));
        QCOMPARE(p.ReasonCode, 4);
        QCOMPARE(p.WorkMode, quint8(0x02));
        QCOMPARE(p.WorkModeEx, quint8(0x10));
        QVERIFY(!Driver().Connected());
    }

    // Each box, found by the caption the user reads, ticks its own bit of its own registration field.
    void workModeBoxesByCaption_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("bits");
        QTest::addColumn<int>("field"); // 0 tax systems, 1 work modes, 2 extended modes, 3 agent
        // Each caption must match exactly one box. The tax list has no bit 3, so "ЕСХН" and "ПСН"
        // map to bits 4 and 5.
        QTest::newRow("tax") << QStringList{"ОСН", "УСН доход", "УСН доход минус расход", "ЕСХН", "ПСН"}
                             << QList<int>{0, 1, 2, 4, 5} << 0;
        QTest::newRow("work mode") << QStringList{"Шифрование", "Автономный режим", "Автоматический режим",
                                                  "Применение в сфере услуг", "Режим БСО", "Применение в Интернет",
                                                  "ККТ в общественном питании (ФФД 1.2 + ОСУ)",
                                                  "Опт. торговля с организациями и ИП (ФФД 1.2 + ОСУ)"}
                                   << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << 1;
        QTest::newRow("extended") << QStringList{"Продажа подакцизных товаров", "Проведение азартных игр", "Проведение лотереи",
                                                 "Установка принтера в автомате", "Торговля маркиров. товарами (ФФД 1.2)",
                                                 "Ломбардная деятельность (ФФД 1.2)", "Страховая деятельность (ФФД 1.2)",
                                                 "ККТ с торговым автоматом (ФФД 1.2 + ОСУ)"}
                                  << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << 2;
        QTest::newRow("agent") << QStringList{"Банк. плат. агент", "Банк. плат. субагент", "Плат. агент", "Плат. субагент",
                                              "Поверенный", "Комиссионер", "Агент"}
                               << QList<int>{0, 1, 2, 3, 4, 5, 6} << 3;
    }
    void workModeBoxesByCaption()
    {
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, bits);
        QFETCH(int, field);
        TRegParams &p = Controller().RegParams;
        p.FFD = 4;
        m_device->setTableValue(18, 1, 16, QVariant(qlonglong(0)));
        // Status 1 lets the FFD 1.2 + OSU boxes pass Next without the support question.
        m_device->fn.osuSupportStatus = 1;
        TestWizardHost host;
        TfmWorkMode page;
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        const QList<QCheckBox *> boxes = page.findChildren<QCheckBox *>();
        for (int i = 0; i < captions.size(); ++i) {
            QCheckBox *box = nullptr;
            for (QCheckBox *b : boxes)
                if (b->text() == captions.at(i)) {
                    QVERIFY2(!box, qPrintable(captions.at(i)));
                    box = b;
                }
            QVERIFY2(box, qPrintable(captions.at(i)));
            for (QCheckBox *b : boxes)
                b->setChecked(false);
            // Only this box stays ticked. For the other fields chkTax0 is added because a tax
            // system is required, so TaxSystem is expected as 1. Example: "ЕСХН" gives TaxSystem
            // 0x10 and zeros elsewhere; "Агент" gives Agent 0x40 with TaxSystem 1.
            box->setChecked(true);
            if (field != 0)
                page.chkTax0->setChecked(true);
            page.Next();
            QList<int> expected{field == 0 ? 0 : 1, 0, 0, 0};
            expected[field] = 1 << bits.at(i);
            QCOMPARE((QList<int>{p.TaxSystem, p.WorkMode, p.WorkModeEx, p.Agent}), expected);
        }
    }

    // The data chosen before come back on every visit and go on unchanged; the modes of FFD 1.2 are dropped
    // with FFD 1.05, also those ticked on an earlier visit with FFD 1.2.
    void workModeRevisits()
    {
        struct Visit {
            int ffd, tax, mode, modeEx, agent;
        };
        // 255: nothing chosen yet (a new work): every box of the field starts cleared.
        const Visit visits[] = {{4, 0x15, 0xA5, 0x96, 0x55}, {4, 0x22, 0x5A, 0x69, 0x2A},
                                {2, 0x15, 0xA5, 0x96, 0x55}, {4, 0x22, 0xDA, 0xF9, 0x2A},
                                {2, 0x22, 0x5A, 0x69, 0x2A}, {4, 0x22, 0xDA, 0xF9, 0x2A},
                                {4, 0x01, 255, 255, 0x55}};
        TRegParams &p = Controller().RegParams;
        m_device->fn.osuSupportStatus = 1;
        TestWizardHost host;
        TfmWorkMode page;
        for (const Visit &v : visits) {
            // Each visit reuses the same page object, hidden and shown again. The expected bytes
            // come only from the data set here, so boxes ticked on the previous visit must not
            // carry over.
            Controller().ClearRegParams(); // each visit a work of its own, with these data
            p.FFD = v.ffd;
            p.TaxSystem = v.tax;
            p.WorkMode = v.mode;
            p.WorkModeEx = v.modeEx;
            p.Agent = v.agent;
            page.hide();
            host.showPage(&page);
            QVERIFY(m_errors.isEmpty());
            page.Next();
            const bool ffd12 = v.ffd == 4;
            // With FFD 1.05 the work mode keeps bits 0–5 and the extended modes bits 0–3. Visit
            // three gives 0xA5 & 0x3F = 0x25 and 0x96 & 0x0F = 0x06; 255 counts as 0.
            const int mode = v.mode == 255 ? 0 : v.mode, modeEx = v.modeEx == 255 ? 0 : v.modeEx;
            QCOMPARE((QList<int>{p.TaxSystem, p.WorkMode, p.WorkModeEx, p.Agent}),
                     (QList<int>{v.tax, ffd12 ? mode : mode & 0x3F, ffd12 ? modeEx : modeEx & 0x0F, v.agent}));
        }
    }

    // Back on the page after its "Далее >" (from the preview, to look again): the choices stay as the user
    // made them and go on so; the register's extended modes and automat number fill the first visit only.
    void workModeRevisitKeepsTheChoices()
    {
        TRegParams &p = Controller().RegParams;
        p.FirstTime = false;
        p.FFD = 4;
        m_device->setTableValue(24, 1, 1, QStringLiteral("AV-9"));
        // First visit: the register's 0x11 becomes 0x14 once bit 0 is unticked and bit 2 ticked.
        // The last registration's 0x02 plus box 2 gives work mode 0x06.
        m_device->setTableValue(18, 1, 21, QVariant(qlonglong(0x11))); // excise goods, marked goods
        m_device->fn.osuSupportStatus = 1;
        addRegistration(0x04, 0x02);
        TestWizardHost host;
        TfmWorkMode page;
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(page.edtAutomatNumber->text(), QStringLiteral("AV-9"));
        page.chkWorkModeEx[0]->setChecked(false);
        page.chkWorkModeEx[2]->setChecked(true); // "Проведение лотереи"
        page.chkWorkMode[2]->setChecked(true);
        page.edtAutomatNumber->setText(QStringLiteral("AV-12"));
        // A nonzero reason code lets Next pass the extended-reason requirement of an FFD 1.2
        // re-registration.
        page.edtReasonCodes->setText(QStringLiteral("1"));
        page.Next();
        QCOMPARE(p.WorkModeEx, quint8(0x14));

        page.hide();
        host.showPage(&page);
        // On the second showing the register's extended modes and automat number must not
        // overwrite what the user left, so bits 2 and 4 and AV-12 remain.
        QVERIFY(m_errors.isEmpty());
        for (int bit = 0; bit < 8; ++bit)
            QVERIFY2(page.chkWorkModeEx[bit]->isChecked() == (bit == 2 || bit == 4), qPrintable(page.chkWorkModeEx[bit]->text()));
        QCOMPARE(page.edtAutomatNumber->text(), QStringLiteral("AV-12"));
        page.Next();
        QCOMPARE(p.WorkModeEx, quint8(0x14));
        QCOMPARE(p.AutomatNumber, QStringLiteral("AV-12"));
        QCOMPARE(p.WorkMode, quint8(0x06));
    }

    // A re-registration takes the extended modes from the register's table and the work modes from its last
    // registration; only FFD 1.2 offers and sends the modes of FFD 1.2.
    void workModeReregistrationByFFD_data()
    {
        QTest::addColumn<int>("ffd");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("modeEx");
        QTest::addColumn<bool>("ofdSettings");
        QTest::newRow("FFD 1.05, no OFD settings") << 2 << 0x06 << 0x01 << false;
        QTest::newRow("FFD 1.2") << 4 << 0xC6 << 0xF1 << true;
    }
    void workModeReregistrationByFFD()
    {
        QFETCH(int, ffd);
        QFETCH(int, mode);
        QFETCH(int, modeEx);
        QFETCH(bool, ofdSettings);
        TRegParams &p = Controller().RegParams;
        p.FirstTime = false;
        p.FFD = ffd;
        p.OFDEnabled = ofdSettings;
        // The automat number is read only where the register keeps OFD settings.
        m_device->setTableValue(24, 1, 1, QStringLiteral("AV-9"));
        // With FFD 2 these boxes are disabled and Next drops their bits: 0xC6 & 0x3F = 0x06 and
        // 0xF1 & 0x0F = 0x01. With OFD settings off, the automat edit stays empty.
        m_device->setTableValue(18, 1, 21, QVariant(qlonglong(0xF1))); // excise goods and the four modes of FFD 1.2
        m_device->fn.osuSupportStatus = 1;
        addRegistration(0x04, 0xC6);
        TestWizardHost host;
        TfmWorkMode page;
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        for (QCheckBox *box : {page.chkWorkModeEx[4], page.chkWorkModeEx[5], page.chkWorkModeEx[6], page.chkWorkModeEx[7],
                               page.chkWorkMode[6], page.chkWorkMode[7]})
            QVERIFY2(box->isEnabled() == (ffd == 4), qPrintable(box->objectName()));
        QCOMPARE(page.edtAutomatNumber->text(), ofdSettings ? QStringLiteral("AV-9") : QString());
        page.edtReasonCodes->setText(QStringLiteral("1"));
        page.Next();
        QCOMPARE(p.TaxSystem, quint8(0x04));
        QCOMPARE(p.WorkMode, quint8(mode));
        QCOMPARE(p.WorkModeEx, quint8(modeEx));
        // Each re-registration reason goes on as the code its caption names.
        for (int code : {2, 3, 4}) {
            // The combo is searched by caption, and each caption's leading number is the code
            // expected in ReasonCode.
            const QString caption = QStringList{"2. Замена ОФД", "3. Изменение реквизитов", "4. Изменение настроек ККТ"}.at(code - 2);
            page.cbReasonCode->setCurrentIndex(page.cbReasonCode->findText(caption));
            page.Next();
            QCOMPARE(p.ReasonCode, code);
        }
    }

    // Every control of the page lies in its scrolled content, where the user can reach it.
    void workModeControlsReachable()
    {
        TfmWorkMode page;
        auto *area = page.findChild<QScrollArea *>();
        QVERIFY(area && area->widget());
        const QList<QWidget *> controls = page.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^(chk|edt|cb|btn)")));
        // The prefix pattern finds 33 named controls (5 + 8 + 8 + 7 + 2 + 2 + 1), each of which
        // must sit inside the scroll area's content widget.
        QCOMPARE(controls.size(), 5 + 8 + 8 + 7 + 2 + 2 + 1);
        for (QWidget *control : controls)
            QVERIFY2(area->widget()->isAncestorOf(control), qPrintable(control->objectName()));
    }

    // Each zone of the list goes to the register as its own number.
    void timeZoneWritten()
    {
        const QStringList names{"1-я часовая зона (МСК-1, UTC+2)",   "2-я часовая зона (МСК, UTC+3)",
                                "3-я часовая зона (МСК+1, UTC+4)",   "4-я часовая зона (МСК+2, UTC+5)",
                                "5-я часовая зона (МСК+3, UTC+6)",   "6-я часовая зона (МСК+4, UTC+7)",
                                "7-я часовая зона (МСК+5, UTC+8)",   "8-я часовая зона (МСК+6, UTC+9)",
                                "9-я часовая зона (МСК+7, UTC+10)",  "10-я часовая зона (МСК+8, UTC+11)",
                                "11-я часовая зона (МСК+9, UTC+12)", ""};
        Controller().RegParams.FFD = 2;
        TestWizardHost host;
        TfmWorkMode page;
        host.showPage(&page);
        QStringList items;
        for (int i = 0; i < page.cbTimeZone->count(); ++i)
            items << page.cbTimeZone->itemText(i);
        QCOMPARE(items, names);
        page.chkTax2->setChecked(true);
        // Zone n is index n−1, and each Next writes 17.66=n. The tooltip must begin with the zone
        // number and contain the UTC part of the item: section after the last ", " gives "UTC+2)"
        // for zone 1.
        for (int zone = 1; zone <= 11; ++zone) {
            page.cbTimeZone->setCurrentIndex(zone - 1);
            const QString hint = page.cbTimeZone->toolTip();
            QVERIFY2(hint.startsWith(QStringLiteral("%1-я часовая зона").arg(zone))
                         && hint.contains(names.at(zone - 1).section(QStringLiteral(", "), -1)),
                     qPrintable(hint));
            Driver().clearJournal();
            page.Next();
            QCOMPARE(WizardJournal::tableWrites(), QStringList{QStringLiteral("17.66=%1").arg(zone)});
            QCOMPARE(m_device->tableValue(17, 1, 66).toInt(), zone);
        }
        // Back on the page in the same work: the zone chosen stays chosen, and goes to the register again.
        page.hide();
        host.showPage(&page);
        // Index 10 is zone 11, the last one chosen in the loop.
        QCOMPARE(page.cbTimeZone->currentIndex(), 10);
        Driver().clearJournal();
        page.Next();
        QCOMPARE(WizardJournal::tableWrites(), QStringList{QStringLiteral("17.66=11")});
        // A new work starts without a zone: nothing is written.
        Controller().ClearRegParams();
        Controller().RegParams.FFD = 2;
        page.hide();
        host.showPage(&page);
        page.chkTax2->setChecked(true);
        Driver().clearJournal();
        page.Next();
        QCOMPARE(WizardJournal::tableWrites(), QStringList());
    }

    // The automat number and the reason codes take no more than their fields hold.
    void workModeEditLengths()
    {
        TfmWorkMode page;
        for (QLineEdit *edit : {page.edtAutomatNumber, page.edtReasonCodes}) {
            edit->clear();
            // 25 digits typed into each edit leave 20.
            QTest::keyClicks(edit, QString(25, QLatin1Char('7')));
            QCOMPARE(edit->text().size(), 20);
        }
    }

    void timeZoneHints()
    {
        TfmWorkMode page;
        page.cbTimeZone->setCurrentIndex(4);
        // The tooltip carries the long hint for the current item, while item texts stay short.
        // TimeZoneHint takes the zero-based index, and its text puts CR LF before the regions. The
        // empty item's tooltip asks the user to choose a zone.
        QCOMPARE(page.cbTimeZone->toolTip(), QStringLiteral("5-я часовая зона (МСК+3, московское время плюс 3 часа, UTC+6): "
                                                            "Омская область"));
        QCOMPARE(page.cbTimeZone->itemText(10), QStringLiteral("11-я часовая зона (МСК+9, UTC+12)"));
        page.cbTimeZone->setCurrentIndex(11);
        QCOMPARE(page.cbTimeZone->toolTip(), QStringLiteral("Выберите часовой пояс, если необходимо"));
        QVERIFY(TfmWorkMode::TimeZoneHint(0).startsWith(QStringLiteral("1-я часовая зона (МСК-1, московское время минус 1 час, "
                                                                       "UTC+2):\r\nКалининградская")));
    }

    void osuSupportQuestion_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("box"); // the one mode of FFD 1.2 + OSU that is ticked
        // A nonzero result is injected into FNGetOSUSupportStatus; 55 and 51 both lead to the
        // firmware question. Otherwise the storage status answers: 255 draws the storage question
        // and 1 none. box is the object name of the one OSU mode ticked.
        QTest::newRow("firmware, catering") << 55 << 0 << "Текущая прошивка ККТ \r\nне поддерживает следующие параметры: \r\n"
                                            << "chkWorkMode6";
        QTest::newRow("firmware 51, vending") << 51 << 0
                                              << "Текущая прошивка ККТ \r\nне поддерживает следующие параметры: \r\n"
                                              << "chkWorkModeEx7";
        QTest::newRow("storage, wholesale") << 0 << 255 << "ФН не поддерживает ОСУ.\r\nСледующие параметры не поддерживаются:\r\n"
                                            << "chkWorkMode7";
        QTest::newRow("supported") << 0 << 1 << "" << "chkWorkMode6";
    }
    void osuSupportQuestion()
    {
        QFETCH(int, result);
        QFETCH(int, status);
        QFETCH(QString, question);
        QFETCH(QString, box);
        Controller().RegParams.FFD = 4;
        m_device->fn.osuSupportStatus = status;
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmWorkMode page;
        host.showPage(&page);
        page.chkTax0->setChecked(true);
        page.findChild<QCheckBox *>(box)->setChecked(true);
        if (result)
            Driver().injectResult(Method::FNGetOSUSupportStatus, result);
        // Cleared so that isNull after the abort shows Next chose no page.
        Controller().NextPageClass = TPageClass();
        const QString outcome = failure([&] { page.Next(); });
        if (question.isEmpty()) {
            QVERIFY(prompts.log.isEmpty());
            QCOMPARE(outcome, QString());
            return;
        }
        QCOMPARE(outcome, QStringLiteral("<abort>"));
        QVERIFY(prompts.messages.at(0).text.startsWith(question));
        QCOMPARE(prompts.messages.at(0).defaultButton, QMessageBox::Cancel);
        QVERIFY(Controller().NextPageClass.isNull());
        QVERIFY(!Driver().Connected());
        // The box ended with no answer (the program ends on a signal while it shows): no further either.
        prompts.buttons << QMessageBox::NoButton << QMessageBox::Ok;
        for (const QString &expected : {QStringLiteral("<abort>"), QString()}) {
            if (result)
                Driver().injectResult(Method::FNGetOSUSupportStatus, result);
            QCOMPARE(failure([&] { page.Next(); }), expected);
        }
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmFiscalizationBefore"));
    }

    void reasonCodesDialog()
    {
        TfmReasonCodes dialog;
        // fmReasonCodes() returns this dialog while it exists. A second dialog created and
        // destroyed at the end does not displace it.
        QCOMPARE(fmReasonCodes(), &dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Коды причин изменения сведений о ККТ"));
        // 0x80000000 is bit 31 alone. Box gives null for bits without a box, so the loop skips
        // them.
        dialog.SetCode(0x80000000u);
        for (int bit = 0; bit < 32; ++bit)
            if (QCheckBox *box = dialog.Box(bit))
                QCOMPARE(box->isChecked(), bit == 31);
        // Bits 0–21 sit in chk0 to chk21 and bit 31 in chk22; bit 22 has no box.
        QCOMPARE(dialog.Box(31)->objectName(), QStringLiteral("chk22"));
        QCOMPARE(tessarin::kit::CheckCaption(dialog.Box(31)), QStringLiteral("31. Иные причины"));
        QCOMPARE(tessarin::kit::CheckCaption(dialog.Box(3)),
                 QStringLiteral("3. Изменение адреса и (или) места установки (применения) контрольно-кассовой техники"));
        QVERIFY(!dialog.Box(22));
        // One numbering for the user: each box bears the number and the text under which the preview and the
        // report list its reason.
        QList<int> bits;
        for (int bit = 0; bit <= 21; ++bit)
            bits << bit;
        bits << 31;
        // For a slip holding a single bit, the check expects two lines, the second reading "  N
        // [text]". The caption must be "N. text": the part after '[' with its closing ']' chopped.
        for (const int bit : bits) {
            QVERIFY2(dialog.Box(bit), qPrintable(QString::number(bit)));
            QCOMPARE(dialog.Box(bit)->objectName(), QStringLiteral("chk%1").arg(bit == 31 ? 22 : bit));
            TSlip slip(1000); // wide enough for the longest reason on one line
            AddReasonCodes(slip, quint32(1) << bit);
            QCOMPARE(slip.Lines().size(), 2);
            const QString line = slip.Lines().at(1);
            QVERIFY2(line.startsWith(QStringLiteral("  %1 [").arg(bit)), qPrintable(line));
            QCOMPARE(tessarin::kit::CheckCaption(dialog.Box(bit)), QStringLiteral("%1. %2").arg(bit).arg(line.section(QLatin1Char('['), 1).chopped(1)));
        }

        // Through the work-mode page's button: the edit's bits checked, OK puts the chosen bits back.
        tessarin::TTestPrompts prompts;
        QList<quint32> shown;
        // First call: it records the code taken from the edit, 2147483648 = 0x80000000, replaces
        // it with bits 0 and 1 and presses OK, so the edit becomes 3.
        prompts.dialogs << [&](QDialog &d) {
            auto &rc = static_cast<TfmReasonCodes &>(d);
            shown << rc.GetCode();
            rc.SetCode(0);
            rc.findChild<QCheckBox *>(QStringLiteral("chk0"))->setChecked(true);
            rc.findChild<QCheckBox *>(QStringLiteral("chk1"))->setChecked(true);
            rc.btnOk->click();
            return int(d.result());
        };
        // Second call: it sets 0xFF but rejects, so the edit keeps 3.
        prompts.dialogs << [&](QDialog &d) {
            static_cast<TfmReasonCodes &>(d).SetCode(0xFF);
            return int(QDialog::Rejected);
        };
        dialog.SetCode(0x5); // left from an earlier use: the edit's value replaces it
        TfmWorkMode page;
        page.edtReasonCodes->setText(QStringLiteral("2147483648"));
        page.btnSelectReasonCodes->click();
        QCOMPARE(shown, QList<quint32>{0x80000000u});
        QCOMPARE(page.edtReasonCodes->text(), QStringLiteral("3"));
        page.btnSelectReasonCodesClick(); // closed without OK: the edit stays
        QCOMPARE(page.edtReasonCodes->text(), QStringLiteral("3"));
        QCOMPARE(prompts.log, (QStringList{QStringLiteral("Dialog: fmReasonCodes"), QStringLiteral("Dialog: fmReasonCodes")}));
        // Another dialog going leaves the program's one in place.
        { TfmReasonCodes other; }
        QCOMPARE(fmReasonCodes(), &dialog);
    }

    // The wheel over the list scrolls it up and down, with Shift sideways, as over the button panel.
    void reasonCodesWheel()
    {
        TfmReasonCodes dialog;
        dialog.resize(400, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QScrollBar *v = dialog.ScrollBox->verticalScrollBar();
        QScrollBar *h = dialog.ScrollBox->horizontalScrollBar();
        // Both bars must have room past the steps used, so that the scroll values below are not
        // clamped.
        QVERIFY(v->maximum() > 120 && h->maximum() > 60);
        auto wheel = [&](QWidget *over, int delta, Qt::KeyboardModifiers modifiers) {
            // Builds a wheel event carrying a vertical delta and the given modifiers, sent
            // straight to the widget under test.
            const QPoint at = over->rect().center();
            QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(over, &event);
        };
        QWidget *list = dialog.ScrollBox->viewport();
        // A delta of -120 over the list scrolls down by 120. With Shift, -60 moves sideways by 60
        // and the vertical value stays. Over the dialog itself, +60 with Shift moves back to 0.
        wheel(list, -120, Qt::NoModifier);
        QCOMPARE(v->value(), 120);
        QCOMPARE(h->value(), 0);
        wheel(list, -60, Qt::ShiftModifier);
        QCOMPARE(h->value(), 60);
        QCOMPARE(v->value(), 120);
        wheel(&dialog, 60, Qt::ShiftModifier); // over the dialog's own panel
        QCOMPARE(h->value(), 0);
        QCOMPARE(v->value(), 120);
    }
};

// Creates the QApplication the widgets need and runs each private slot, calling init and cleanup
// around every test function and every data row. The moc include supplies the Q_OBJECT code for
// this class.
QTEST_MAIN(tst_RegistrationPages)
#include "tst_RegistrationPages.moc"
