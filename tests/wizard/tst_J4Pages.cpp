// The customer edition's pages on the simulated register: the device parameters saved to a file (or the
// save cancelled), the customer's registration parameter file opened, and the registration parameters
// page with its checks, its format codes and its reason.
#include "Exceptions.h"
#include "J4File.h"
#include "J4RegParams.h"
#include "Prompts.h"
#include "RNMUtil.h"
#include "TestEnvironment.h"
#include "WizardJournal.h"
#include "WizardPageHost.h"
#include "fmuKKTParamsJ4.h"
#include "fmuOpenRegParamsJ4.h"
#include "fmuReasonCodes.h"
#include "fmuRegParamsJ4.h"
#include "untDriver.h"
#include "untUtils.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

using namespace orvelle;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

// A registration parameter file with the four extended-mode signs given (excise, games, lottery, printer)
// and the registration number given.
QStringList paramFile(bool excise, bool games, bool lottery, bool printer, const QString &rnm)
{
    // Each sign is written as the text "1" or "0", the only values the page accepts for a sign;
    // openBadRegistrationFile shows "1x" and "2" refused.
    auto flag = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
    // The order of these lines is relied on elsewhere: the tests replace or remove lines by index
    // (2 is the user's INN, 3 the registration number, 11 the encryption sign, 20 the printer
    // sign, 25 the port), and the refusal messages give 1-based line numbers, so INN is "строка
    // 3". Reordering or adding lines breaks those rows.
    return {
        QStringLiteral("наименование пользователя: ООО \"Василек\""),
        QStringLiteral("адрес: г. Псков, ул. Садовая, 2"),
        QStringLiteral("ИНН пользователя: 7707083893"),
        QStringLiteral("рег. номер ККТ: ") + rnm,
        QStringLiteral("системы налогообложения: 1"),
        QStringLiteral("признак банковского агента: 0"),
        QStringLiteral("признак банковского субагента: 0"),
        QStringLiteral("признак платежного агента: 0"),
        QStringLiteral("признак платежного субагента: 0"),
        QStringLiteral("автономный режим: 0"),
        QStringLiteral("признак АС БСО: 0"),
        QStringLiteral("признак шифрования: 1"),
        QStringLiteral("автоматический режим: 0"),
        QStringLiteral("признак услуги: 0"),
        QStringLiteral("признак расчетов в интернете: 0"),
        QStringLiteral("признак лотереи: ") + flag(lottery),
        QStringLiteral("признак развозной торговли: 0"),
        QStringLiteral("признак продажи подакцизных товаров: ") + flag(excise),
        QStringLiteral("признак проведения игр: ") + flag(games),
        QStringLiteral("признак платежный терминал: 0"),
        QStringLiteral("признак установки принтера в автомате: ") + flag(printer),
        QStringLiteral("место расчетов: Касса 1"),
        QStringLiteral("наименование ОФД: ООО \"Такт\""),
        QStringLiteral("ИНН ОФД: 7704211201"),
        QStringLiteral("Сервер ОФД: ofd.takt.test"),
        QStringLiteral("Порт: 7790"),
    };
}

} // namespace

// Each test starts with the simulated default register, a newly created global driver, the
// customer edition switched on, cleared registration parameters and no next page chosen. Cleanup
// frees the driver before the device and the simulated world are dropped.
class tst_J4Pages : public QObject
{
    Q_OBJECT

    std::shared_ptr<SimDevice> m_device;
    // Holds every file the tests write or have the page save. It is emptied when the test object
    // is destroyed, so files from one test can still be overwritten by the next.
    QTemporaryDir m_dir;

    // Writes the lines with SaveAnsiLines, the encoding the page reads by default, and returns the
    // path so a test can queue it as the open dialog's answer. The name is always params.txt, so
    // each call overwrites the last file.
    QString writeParamFile(const QStringList &lines)
    {
        const QString name = m_dir.filePath(QStringLiteral("params.txt"));
        SaveAnsiLines(name, lines);
        return name;
    }

    // The registration number of the file's INN for the register under test.
    QString rnm() const { return MakeRNM(QStringLiteral("2"), QStringLiteral("7707083893"), m_device->serialNumber); }

private Q_SLOTS:
    // The registration parameters are cleared and NextPageClass is reset so that a value set by
    // one test cannot make another pass. Several tests preset NextPageClass to the page itself to
    // prove that a refused Next leaves it unchanged.
    void init()
    {
        TestEnvironment::init();
        m_device = SimWorld::instance().defaultDevice();
        CreateDriver();
        // The pages under test belong to the customer edition, so the mode is on for every test
        // and switched off again in cleanup.
        Controller().J4Mode = true;
        Controller().ClearRegParams();
        Controller().NextPageClass = TPageClass();
    }

    // The driver is freed first, then this test's hold on the device is released, then the
    // simulated world is reset.
    void cleanup()
    {
        FreeDriver();
        Controller().J4Mode = false;
        m_device.reset();
        SimWorld::instance().reset();
    }

    // Next reads the register's identity, asks where to save with a suggested file name, writes
    // the device parameters file and moves the wizard to the registration file page.
    void deviceParametersSaved()
    {
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmKKTParamsJ4 page;
        host.showPage(&page);
        // The list offers three storage models, with the first one selected when the page opens.
        QCOMPARE(page.cbbModelFN->count(), 3);
        QCOMPARE(page.cbbModelFN->currentIndex(), 0);
        page.edtFactoryCode->setText(QStringLiteral("F7"));
        page.edtAutomatNumber->setText(QStringLiteral("A-17"));
        // Index 1 is the "1.05" item, so the saved model line ends in "ФН-1.05", as fnModelText
        // confirms.
        page.cbbModelFN->setCurrentIndex(1);
        const QString file = m_dir.filePath(QStringLiteral("kkt.txt"));
        // TTestPrompts answers the next file dialog with this queued path, and it records the
        // request it received.
        prompts.files << file;
        page.Next();
        // The request's directory field holds the suggested name: today's date as yyyyMMdd, then
        // "_04_", the factory code typed above, an underscore, the register's serial and ".txt".
        QCOMPARE(prompts.fileRequests.value(0).directory,
                 QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_04_F7_") + m_device->serialNumber
                     + QStringLiteral(".txt"));
        // The file has a title, a rule of 36 '=' and then "key: value" lines. The serials and the
        // model name come from the register, the factory code and automat number from the edits,
        // and "Версия модели" is the model's numeric id.
        QCOMPARE(LoadTextLines(file),
                 (QStringList{QStringLiteral("Параметры ФР"), QString(36, QLatin1Char('=')), QStringLiteral("Код завода: F7"),
                              QStringLiteral("зав. номер ККТ: ") + m_device->serialNumber,
                              QStringLiteral("Модель ККТ: ") + m_device->model.name,
                              QStringLiteral("зав. номер ФН: ") + m_device->fn.serial,
                              QStringLiteral("Модель ФН: ФН Шифровальное (криптографическое) средство защиты фискальных данных "
                                             "фискальный накопитель ФН-1.05"),
                              QStringLiteral("Версия модели: %1").arg(m_device->model.id),
                              QStringLiteral("Номер автомата: A-17"), QStringLiteral("Производитель: КОРВАНА")}));
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmOpenRegParamsJ4"));
        // After the save, Next leaves the global driver disconnected.
        QVERIFY(!Driver().Connected());
    }

    // The item of "Модель ФН" the user sees and the model line it puts in the parameters file (the first
    // item reads "1.0" but names the storage "ФН-1").
    void fnModelText_data()
    {
        // An index with its expected combo text and the storage name that FNModelText should
        // append. An empty suffix means no text is expected at all.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("1.0") << 0 << "1.0" << "ФН-1";
        QTest::newRow("1.05") << 1 << "1.05" << "ФН-1.05";
        QTest::newRow("1.1") << 2 << "1.1" << "ФН-1.1";
        // Index 3 is past the three items. QComboBox::itemText gives an empty string there, and
        // FNModelText is expected to give an empty string too.
        QTest::newRow("past the list") << 3 << "" << "";
    }
    void fnModelText()
    {
        QFETCH(int, index);
        QFETCH(QString, item);
        QFETCH(QString, suffix);
        TfmKKTParamsJ4 page;
        QCOMPARE(page.cbbModelFN->itemText(index), item);
        // FNModelText is static, so the model line can be built from an index alone; the page
        // instance above only supplies the combo items.
        const QString text = TfmKKTParamsJ4::FNModelText(index);
        if (suffix.isEmpty()) {
            QCOMPARE(text, QString());
            return;
        }
        QCOMPARE(text, QStringLiteral("ФН Шифровальное (криптографическое) средство защиты фискальных данных фискальный накопитель ")
                           + suffix);
    }

    // A refused read of the register's identity stops "Далее >" before the save dialog.
    void deviceIdentityRefused_data()
    {
        // Each row refuses a different identity read with its own code. The decimal code in the
        // message then shows which read stopped Next.
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("code");
        QTest::newRow("serial") << int(Method::ReadSerialNumber) << 0x33;
        QTest::newRow("metrics") << int(Method::GetDeviceMetrics) << 0x34;
        QTest::newRow("FN serial") << int(Method::FNGetSerial) << 0x35;
    }
    void deviceIdentityRefused()
    {
        QFETCH(int, method);
        QFETCH(int, code);
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmKKTParamsJ4 page;
        host.showPage(&page);
        // The refusal is injected after the page is shown, so it applies to the reads that Next
        // makes.
        Driver().injectResult(Method(method), code);
        const QString error = failure([&] { page.Next(); });
        // The driver's code appears in decimal, so 0x33 reads "Ошибка 51, ".
        QVERIFY2(error.startsWith(QStringLiteral("Ошибка %1, ").arg(code)), qPrintable(error));
        // With no file request recorded, the save dialog was never opened.
        QVERIFY(prompts.fileRequests.isEmpty());
        QVERIFY(!Driver().Connected());
    }

    // With no file queued, the save dialog is cancelled. NextPageClass is preset to this page to
    // show that a cancel leaves it as it was.
    void deviceParametersCancelledOrUnread()
    {
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmKKTParamsJ4 page;
        host.showPage(&page);
        page.edtFactoryCode->setText(QStringLiteral("F8"));
        page.edtAutomatNumber->setText(QStringLiteral("B-2"));
        Controller().NextPageClass = TPageClass::of<TfmKKTParamsJ4>();
        page.Next(); // the dialog is cancelled
        QCOMPARE(Controller().NextPageClass, TPageClass::of<TfmKKTParamsJ4>());
        // The typed automat number and factory code are kept in the registration parameters even
        // though the save was cancelled.
        QCOMPARE(Controller().RegParams.AutomatNumber, QStringLiteral("B-2"));
        QCOMPARE(Controller().RegParams.J4FactoryCode, QStringLiteral("F8"));

        // A refused read stops before the dialog.
        Driver().injectResult(Method::GetDeviceMetrics, 0x02);
        QVERIFY(failure([&] { page.Next(); }).startsWith(QStringLiteral("Ошибка 2, ")));
        // The count stays at 1, the cancelled dialog from above, so the refused read stopped Next
        // before any second dialog.
        QCOMPARE(prompts.fileRequests.size(), 1);
    }

    void openRegistrationFile_data()
    {
        // The signs are given in paramFile's argument order.
        QTest::addColumn<QList<bool>>("signs"); // excise, games, lottery, printer
        QTest::addColumn<int>("workModeEx");
        QTest::addColumn<bool>("utf8"); // saved in UTF-8 without a mark, as a Linux editor saves it
        // The expected extended mode follows from the signs in these rows. Excise alone gives
        // 0x01, and excise with lottery gives 0x05, so lottery adds 0x04. Games and printer
        // together give 0x0A.
        QTest::newRow("none") << QList<bool>{false, false, false, false} << 0x00 << false;
        QTest::newRow("excise and lottery") << QList<bool>{true, false, true, false} << 0x05 << false;
        QTest::newRow("games and printer") << QList<bool>{false, true, false, true} << 0x0A << false;
        QTest::newRow("utf-8") << QList<bool>{true, false, false, false} << 0x01 << true;
    }
    void openRegistrationFile()
    {
        QFETCH(QList<bool>, signs);
        QFETCH(int, workModeEx);
        QFETCH(bool, utf8);
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmOpenRegParamsJ4 page;
        host.showPage(&page);
        // Cancelled: nothing read.
        Controller().NextPageClass = TPageClass::of<TfmOpenRegParamsJ4>();
        page.Next();
        QCOMPARE(Controller().NextPageClass, TPageClass::of<TfmOpenRegParamsJ4>());
        QVERIFY(WizardJournal::methods().isEmpty());

        {
            // The device's tables are written under its mutex. The block's scope releases the lock
            // before Next reads the register.
            std::lock_guard lock(m_device->mutex);
            m_device->setTableValue(18, 1, 11, QStringLiteral("site.takt.test"));
            m_device->setTableValue(19, 1, 5, QStringLiteral("km.takt.test"));
            m_device->setTableValue(19, 1, 6, 7791);
        }
        const QStringList lines = paramFile(signs[0], signs[1], signs[2], signs[3], rnm());
        if (utf8) {
            // The UTF-8 variant is written by hand with '\n' endings and no byte-order mark, so
            // the page has to detect the encoding from the content alone.
            const QString name = m_dir.filePath(QStringLiteral("params-utf8.txt"));
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(lines.join(QLatin1Char('\n')).toUtf8() + "\n");
            file.close();
            prompts.files << name;
        } else {
            // The other rows use SaveAnsiLines.
            prompts.files << writeParamFile(lines);
        }
        page.Next();
        const TRegParams &p = Controller().RegParams;
        QCOMPARE(p.User, QStringLiteral("ООО \"Василек\""));
        // The file's "системы налогообложения: 1" ends up as 0x02 in TaxSystem, so the file's
        // number is converted rather than copied as is.
        QCOMPARE(p.TaxSystem, quint8(0x02));
        QCOMPARE(p.OFDPort, 7790);
        // What the file does not carry is taken from the register, so that the registration keeps it.
        QCOMPARE(p.OFDUrl, QStringLiteral("site.takt.test"));
        QCOMPARE(p.ServerKM, QStringLiteral("km.takt.test"));
        QCOMPARE(p.PortKM, 7791);
        // The extended modes come from the file's signs, never all switched on.
        QCOMPARE(p.WorkModeEx, quint8(workModeEx));
        // The two serials come from the register's reads, not from the file.
        // openRegistrationFileSerialReadFails covers a failure of those reads.
        QCOMPARE(p.FNSerial, m_device->fn.serial);
        QCOMPARE(p.KKTSerial, m_device->serialNumber);
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmRegParamsJ4"));
        QVERIFY(!Driver().Connected());
    }

    // A failed read of a serial number stops the page with the driver's error: the wizard stays, and no
    // serial number left from an earlier read goes on.
    void openRegistrationFileSerialReadFails_data()
    {
        // Each row fails one of the two serial reads that Next makes after parsing the file.
        QTest::addColumn<int>("method");
        QTest::newRow("storage serial") << int(Method::FNGetSerial);
        QTest::newRow("register serial") << int(Method::ReadSerialNumber);
    }
    void openRegistrationFileSerialReadFails()
    {
        QFETCH(int, method);
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmOpenRegParamsJ4 page;
        host.showPage(&page);
        prompts.files << writeParamFile(paramFile(false, false, false, false, rnm()));
        // Presetting NextPageClass lets the test show that the refusal keeps the wizard on this
        // page.
        Controller().NextPageClass = TPageClass::of<TfmOpenRegParamsJ4>();
        Driver().injectResult(Method(method), 0x33);
        // 0x33 is 51 in decimal, which is the number the driver's message shows.
        QVERIFY(failure([&] { page.Next(); }).startsWith(QStringLiteral("Ошибка 51, ")));
        QCOMPARE(Controller().NextPageClass, TPageClass::of<TfmOpenRegParamsJ4>());
        QVERIFY(!Driver().Connected());
    }

    // A file the page refuses: its error names what is wrong, the register is not touched, the wizard stays.
    void openBadRegistrationFile_data()
    {
        // Each row gives an index into paramFile's lines, a replacement text (empty means the line
        // is removed) and the exact error that Next must raise.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("message");
        // Index 25 is the "Порт" line, so removing it leaves the key missing. The other rows keep
        // the key but give it a value out of range or one that is not 0 or 1.
        QTest::newRow("no port") << 25 << "" << "Не найден атрибут файла: Порт";
        QTest::newRow("port 70000") << 25 << "Порт: 70000" << "Некорректное значение атрибута файла\"Порт\": 70000";
        QTest::newRow("port -1") << 25 << "Порт: -1" << "Некорректное значение атрибута файла\"Порт\": -1";
        QTest::newRow("flag 1x") << 11 << "признак шифрования: 1x"
                                 << "Некорректное значение атрибута файла\"признак шифрования\": 1x";
        QTest::newRow("flag 2") << 20 << "признак установки принтера в автомате: 2"
                                << "Некорректное значение атрибута файла\"признак установки принтера в автомате\": 2";
    }
    void openBadRegistrationFile()
    {
        QFETCH(int, line);
        QFETCH(QString, replacement);
        QFETCH(QString, message);
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmOpenRegParamsJ4 page;
        host.showPage(&page);
        QStringList lines = paramFile(false, false, false, false, rnm());
        // An empty replacement deletes the line, which shifts every later index down by one. Only
        // the last line is removed here, so nothing after it moves.
        if (replacement.isEmpty())
            lines.removeAt(line);
        else
            lines[line] = replacement;
        prompts.files << writeParamFile(lines);
        Controller().NextPageClass = TPageClass::of<TfmOpenRegParamsJ4>();
        QCOMPARE(failure([&] { page.Next(); }), message);
        QCOMPARE(Controller().NextPageClass, TPageClass::of<TfmOpenRegParamsJ4>());
        // The file is refused before any driver call, so the register's journal stays empty.
        QVERIFY(WizardJournal::methods().isEmpty()); // the register is not read
        // The user's name parsed before the bad key is still set in the registration parameters,
        // which init had cleared, so a refused file is not all-or-nothing.
        QCOMPARE(Controller().RegParams.User, QStringLiteral("ООО \"Василек\""));
    }

    // The file's values are checked as the ordinary road checks its fields, before the register is read or
    // written: a wrong INN, a registration number that is no number (letters, 5000 digits) or none at all is
    // refused naming its key; a well-formed number that does not fit the register is asked about (Cancel
    // first) and taken only when the user confirms it.
    void registrationFileINNAndRNMChecked_data()
    {
        // Each row gives the INN and registration number put into the file, the answer to the fit
        // question (0 means no question is expected) and the message that Next must raise, or ""
        // for success.
        QTest::addColumn<QString>("inn");
        // "*" stands for the number computed for this register by rnm(), which fits without a
        // question.
        QTest::addColumn<QString>("rnm"); // "*": the number that fits
        QTest::addColumn<int>("answer");  // the answer to the question, when one is asked
        QTest::addColumn<QString>("message");
        const QString refused = QStringLiteral("Некорректное значение атрибута файла \"%1\" (строка %2): ");
        const QString innRefused = refused.arg(QStringLiteral("ИНН пользователя")).arg(3)
                                   + QStringLiteral("ИНН состоит из 10 или 12 цифр, последние из них контрольные: \"%1\" не ИНН");
        const QString rnmRefused = refused.arg(QStringLiteral("рег. номер ККТ")).arg(4)
                                   + QStringLiteral("рег. номер ККТ состоит из 16 цифр: \"%1\" не рег. номер");
        // "7701234561" has ten digits but a wrong last check digit; "77070838931" has eleven
        // digits, a length that is neither 10 nor 12.
        QTest::newRow("wrong check digit") << "7701234561" << "*" << 0 << innRefused.arg("7701234561");
        QTest::newRow("eleven digits") << "77070838931" << "*" << 0 << innRefused.arg("77070838931");
        // A number of only a blank is refused as "not given", which shows the value is trimmed
        // before it is checked.
        QTest::newRow("no number") << "7707083893" << " " << 0
                                   << refused.arg(QStringLiteral("рег. номер ККТ")).arg(4) + QStringLiteral("значение не указано");
        QTest::newRow("number of letters") << "7707083893" << "ABCDEFGHIJKLMNOP" << 0 << rnmRefused.arg("ABCDEFGHIJKLMNOP");
        // For a 5000-digit value, the message quotes only the first 24 digits followed by the
        // ellipsis character U+2026, which keeps the error short.
        QTest::newRow("number of 5000 digits") << "7707083893" << QStringLiteral("7").repeated(5000) << 0
                                               << rnmRefused.arg(QStringLiteral("7").repeated(24) + QChar(0x2026));
        // This is 16 digits, so it is well formed but does not fit this register. It is the only
        // case that reaches the question: Cancel is expected to give "<abort>" from failure, and
        // Ok lets Next succeed.
        QTest::newRow("another register's number, cancelled")
            << "7707083893" << "0000000002008723" << int(QMessageBox::Cancel) << "<abort>";
        QTest::newRow("another register's number, confirmed")
            << "7707083893" << "0000000002008723" << int(QMessageBox::Ok) << "";
        QTest::newRow("blanks around both") << " 7707083893 " << "*" << 0 << "";
    }
    void registrationFileINNAndRNMChecked()
    {
        QFETCH(QString, inn);
        QFETCH(QString, rnm);
        QFETCH(int, answer);
        QFETCH(QString, message);
        // "*" is replaced by the number that fits this register's serial.
        const QString number = rnm == QStringLiteral("*") ? this->rnm() : rnm;
        tessarin::TTestPrompts prompts;
        // A button is queued only for rows that expect the question.
        if (answer)
            prompts.buttons << QMessageBox::StandardButton(answer);
        TestWizardHost host;
        TfmOpenRegParamsJ4 page;
        host.showPage(&page);
        QStringList lines = paramFile(false, false, false, false, number);
        // Index 2 is the user's INN line, which this row replaces.
        lines[2] = QStringLiteral("ИНН пользователя: ") + inn;
        prompts.files << writeParamFile(lines);
        Controller().NextPageClass = TPageClass::of<TfmOpenRegParamsJ4>();
        QCOMPARE(failure([&] { page.Next(); }), message);
        // Exactly one question is asked when an answer is given, and none for the other rows.
        QCOMPARE(prompts.messages.size(), answer ? 1 : 0);
        if (answer) {
            QCOMPARE(prompts.messages.first().text,
                     QStringLiteral("Рег. номер ККТ из файла параметров (%1) некорректен для данной ККТ\r\nВсе равно продолжить?").arg(number));
            // Cancel is the question's default button, so just confirming the dialog does not
            // accept a number that does not fit.
            QCOMPARE(prompts.messages.first().defaultButton, QMessageBox::Cancel);
        }
        if (message.isEmpty()) {
            QCOMPARE(Controller().NextPageClass, TPageClass("TfmRegParamsJ4"));
            QCOMPARE(Controller().RegParams.INN, inn.trimmed());
            QCOMPARE(Controller().RegParams.RNM, number.trimmed());
        } else {
            QCOMPARE(Controller().NextPageClass, TPageClass::of<TfmOpenRegParamsJ4>());
        }
        // Refused before the register is read.
        if (!answer && !message.isEmpty())
            QVERIFY(WizardJournal::methods().isEmpty());
        QVERIFY(!Driver().Connected());
    }

    // A file that is no text in the encoding it is read in (here a UTF-8 file whose last letter is cut in
    // half) is named so, with its line, instead of a key being named missing; the register is not touched.
    void registrationFileThatIsNoText()
    {
        // A 27th line is written that holds only the byte the comment above calls half a letter,
        // after the 26 valid lines. The error must name that line and character 1, rather than
        // report a missing key.
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmOpenRegParamsJ4 page;
        host.showPage(&page);
        const QString name = m_dir.filePath(QStringLiteral("cut.txt"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(paramFile(false, false, false, false, rnm()).join(QLatin1Char('\n')).toUtf8() + "\n\xD0");
        file.close();
        prompts.files << name;
        Controller().NextPageClass = TPageClass::of<TfmOpenRegParamsJ4>();
        const QString error = failure([&] { page.Next(); });
        QVERIFY2(error.startsWith(QStringLiteral("Файл \"%1\" не прочитан: он не является текстом в кодировке UTF-8 (строка 27, символ 1,")
                                      .arg(name)),
                 qPrintable(error));
        QCOMPARE(Controller().NextPageClass, TPageClass::of<TfmOpenRegParamsJ4>());
        QVERIFY(WizardJournal::methods().isEmpty());
    }

    // The sample file of the repository registers the factory-new register with the serial number the README
    // gives: it loads, and its registration number fits without a question.
    void sampleFileFitsTheFirstRegistration()
    {
        // The serial is set before the page is shown, so the sample's registration number is
        // checked against it.
        m_device->serialNumber = QStringLiteral("0012003400005679");
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmOpenRegParamsJ4 page;
        host.showPage(&page);
        // SOURCE_ROOT points the test at the sample file in the source tree, so an edit to that
        // sample is caught here.
        prompts.files << QString::fromUtf8(SOURCE_ROOT "/wizard/samples/registration-params.txt");
        page.Next();
        // No message was raised, so the sample's number fits this serial without the fit question.
        QVERIFY(prompts.messages.isEmpty());
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmRegParamsJ4"));
        QCOMPARE(Controller().RegParams.RNM, QStringLiteral("0000321008028117"));
    }

    // The lengths the customer edition checks its values against are those of the register's fields.
    void fieldLengthsAreTheRegisters()
    {
        // Each entry is a table, a field and the length constant the customer edition checks
        // against. The loop asks the simulated register for that field's real size.
        const std::tuple<int, int, int> fields[] = {
            {18, 7, RegisterFieldLength::User},          {18, 8, RegisterFieldLength::Cashier},
            {18, 9, RegisterFieldLength::Address},       {18, 10, RegisterFieldLength::OFDName},
            {18, 13, RegisterFieldLength::TaxOfficeURL}, {18, 14, RegisterFieldLength::PayPlace},
            {18, 15, RegisterFieldLength::SenderEmail},  {19, 1, RegisterFieldLength::OFDServer},
            {24, 1, RegisterFieldLength::AutomatNumber},
        };
        Tambrel::TQuorin &d = Driver();
        for (const auto &[table, field, length] : fields) {
            // The table number is passed through CorrectTableNumber before the driver is pointed
            // at the field, as the page code does.
            d.setTableNumber(CorrectTableNumber(table));
            d.setRowNumber(1);
            d.setFieldNumber(field);
            Check(d.GetFieldStruct());
            // A zero field type fails the check, and the message names the field as "table.field".
            QVERIFY2(d.FieldType(), qPrintable(QStringLiteral("%1.%2").arg(table).arg(field)));
            QCOMPARE(d.FieldSize(), length);
        }
    }

    void registrationParameters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("inn");
        QTest::addColumn<QString>("message");
        // The cashier's name and position are required. The INN may be left empty, but a given INN
        // must be valid.
        QTest::newRow("no name") << "" << "кассир" << "" << "Введите ФИО кассира!";
        QTest::newRow("no position") << "Петрова А.В." << "" << "" << "Введите должность кассира!";
        // "500100732250" differs from the valid "500100732259" only in its last digit, so this row
        // tests the check digit. "5001" tests the length.
        QTest::newRow("bad INN") << "Петрова А.В." << "кассир" << "500100732250" << "Некорректный ИНН кассира!";
        QTest::newRow("short INN") << "Петрова А.В." << "кассир" << "5001" << "Некорректный ИНН кассира!";
        QTest::newRow("no INN") << "Петрова А.В." << "кассир" << "" << "";
        QTest::newRow("INN") << "Петрова А.В." << "кассир" << "500100732259" << "";
    }
    void registrationParameters()
    {
        QFETCH(QString, name);
        QFETCH(QString, position);
        QFETCH(QString, inn);
        QFETCH(QString, message);
        TestWizardHost host;
        TfmRegParamsJ4 page;
        host.showPage(&page);
        // When the page opens, the tax office site is filled in and the sender address is already
        // valid.
        QCOMPARE(page.edtFNSSite->text(), QStringLiteral("www.nalog.gov.ru"));
        QVERIFY(IsValidSenderEmail(page.edtSenderEmail->text()));
        QCOMPARE(page.edtCashierINN->maxLength(), 12);
        page.edtCashierName->setText(name);
        page.edtCashierPosition->setText(position);
        page.edtCashierINN->setText(inn);
        page.edtFNSSite->setText(QStringLiteral("www.nalog.example"));
        page.edtSenderEmail->setText(QStringLiteral("cheki@vasilek.test"));
        const TRegParams &p = Controller().RegParams;
        // failure gives "" when Next succeeds, so the rows with an empty message go on to check
        // the stored values.
        QCOMPARE(failure([&] { page.Next(); }), message);
        if (!message.isEmpty()) {
            // A refusal stores no cashier.
            QVERIFY(p.Cashier.isEmpty());
            return;
        }
        // The cashier is stored as the position, a space and the name.
        QCOMPARE(p.Cashier, QStringLiteral("кассир Петрова А.В."));
        QCOMPARE(p.CashierINN, inn);
        QCOMPARE(p.TaxOfficeURL, QStringLiteral("www.nalog.example"));
        QCOMPARE(p.SenderEmail, QStringLiteral("cheki@vasilek.test"));
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmFiscalizationBefore"));
    }

    // Each field stands beside the caption naming it, and no field takes more than the register's field it
    // goes into holds.
    void registrationFieldsCaptionsAndLimits()
    {
        TfmRegParamsJ4 page;
        // Each pair is a widget's object name and the text of the label beside it, as captionOf
        // finds it.
        const std::pair<const char *, QString> captions[] = {
            {"edtCashierName", QStringLiteral("ФИО кассира:")},   {"edtCashierPosition", QStringLiteral("Должность кассира:")},
            {"edtCashierINN", QStringLiteral("ИНН кассира:")},    {"edtFNSSite", QStringLiteral("Сайт ФНС:")},
            {"edtSenderEmail", QStringLiteral("Адрес отправителя:")}, {"cbbFFD", QStringLiteral("Версия ФФД:")},
            {"cbbReasonCode", QStringLiteral("Причина перерегистрации:")}, {"edtServerKM", QStringLiteral("Сервер КМ:")},
            {"edtPortKM", QStringLiteral("Порт сервера КМ:")}};
        for (const auto &[field, caption] : captions)
            QCOMPARE(captionOf(&page, field), caption);

        // FFD index 1 is chosen first because the marking-code server and port edits are enabled
        // only for FFD 1.2. Typing into them while they are disabled would leave them empty.
        page.cbbFFD->setCurrentIndex(1);
        TfmKKTParamsJ4 device;
        // These 70 digits are longer than every limit below, so each edit has to cut the typed
        // text.
        const QString digits = QStringLiteral("1234567890").repeated(7);
        const std::pair<QLineEdit *, int> limits[] = {
            {page.edtServerKM, 64},     {page.edtPortKM, 5},         {page.edtCashierName, 64},
            {page.edtCashierPosition, 64}, {page.edtFNSSite, 64},   {page.edtSenderEmail, 64},
            {device.edtAutomatNumber, 20}};
        // The text is typed with key clicks, as a user would type it, and each edit must keep
        // exactly its limit, for example 5 digits for the port.
        for (const auto &[edit, limit] : limits) {
            edit->clear();
            QTest::keyClicks(edit, digits);
            QCOMPARE(edit->text(), digits.left(limit));
        }
    }

    // The cashier's position and name share the register's field: together they must fit it.
    void cashierFitsTheRegister()
    {
        TestWizardHost host;
        TfmRegParamsJ4 page;
        host.showPage(&page);
        // 23 characters of position, a space and 41 letters make 65, one over the 64 the field
        // holds. With 40 letters the total is 64, which fits.
        page.edtCashierPosition->setText(QStringLiteral("старший кассир смены №2")); // 23 characters
        page.edtCashierName->setText(QStringLiteral("Ф").repeated(41));
        QCOMPARE(failure([&] { page.Next(); }),
                 QStringLiteral("Должность и ФИО кассира вместе слишком длинные: длина 65, а поле ККТ вмещает не более 64"));
        // The refusal moves focus to the name edit, which is the part the user is expected to
        // shorten.
        QCOMPARE(page.focusWidget(), page.edtCashierName);
        QVERIFY(Controller().RegParams.Cashier.isEmpty());
        page.edtCashierName->setText(QStringLiteral("Ф").repeated(40));
        page.Next();
        QCOMPARE(Controller().RegParams.Cashier, QStringLiteral("старший кассир смены №2 ") + QStringLiteral("Ф").repeated(40));
    }

    // Each reason of a re-registration has its code; the button beside the extended reasons opens their
    // dialog and puts the chosen ones into the edit.
    void reasonChoices()
    {
        // No first registration and no new storage means the same storage is re-registered, which
        // is the only case where the reason combo is shown (see formatCodesAndReason).
        TRegParams &p = Controller().RegParams;
        p.FirstTime = false;
        p.NewFN = false;
        // The register's marking-code server and port are set for when FFD 1.2 is chosen.
        m_device->setTableValue(19, 1, 5, QStringLiteral("km.register.test"));
        m_device->setTableValue(19, 1, 6, QVariant(qlonglong(2020)));
        tessarin::TTestPrompts prompts;
        // Ok answers every message, including any firmware question, so each Next in the loop can
        // complete.
        prompts.defaultButton = [](const tessarin::TMessageRequest &) { return QMessageBox::Ok; };
        TestWizardHost host;
        TfmRegParamsJ4 page;
        host.showPage(&page);
        page.edtCashierName->setText(QStringLiteral("Петрова А.В."));
        page.edtCashierPosition->setText(QStringLiteral("кассир"));
        const std::pair<QString, int> reasons[] = {{QStringLiteral("Замена ОФД"), 2},
                                                   {QStringLiteral("Изменение реквизитов"), 3},
                                                   {QStringLiteral("Изменение настроек ККТ"), 4}};
        // Each reason is chosen by its text, not its index, so the combo's order does not matter
        // here.
        for (const auto &[item, code] : reasons) {
            page.cbbReasonCode->setCurrentIndex(page.cbbReasonCode->findText(item));
            page.Next();
            QCOMPARE(p.ReasonCode, code);
        }

        page.cbbFFD->setCurrentIndex(1);
        page.edtReasonCodes->setText(QStringLiteral("1"));
        // The dialog handler sets code 6, confirms with Ok and returns the dialog's result, as the
        // page would receive it from a real run.
        prompts.dialogs << [](QDialog &d) {
            auto &rc = static_cast<TfmReasonCodes &>(d);
            rc.SetCode(0x6);
            rc.btnOk->click();
            return int(d.result());
        };
        page.btnSelectReasonCodes->click();
        // Exactly one dialog was opened, and its name is fmReasonCodes.
        QCOMPARE(prompts.log.filter(QStringLiteral("Dialog")), QStringList{QStringLiteral("Dialog: fmReasonCodes")});
        // The chosen codes replace the "1" typed before.
        QCOMPARE(page.edtReasonCodes->text(), QStringLiteral("6"));
    }

    // The register's marking-code server is offered for FFD 1.2 only, also to a page shown with FFD 1.2
    // already chosen, and never over what the user typed.
    void markingServerOffered()
    {
        m_device->setTableValue(19, 1, 5, QStringLiteral("km.register.test"));
        m_device->setTableValue(19, 1, 6, QVariant(qlonglong(2020)));
        TestWizardHost host;
        TfmRegParamsJ4 page;
        // FFD 1.2 is chosen before the page is shown, as on a return visit, so the offer has to
        // happen when the page is shown and not only when the format is changed.
        page.cbbFFD->setCurrentIndex(1); // chosen on an earlier visit
        host.showPage(&page);
        QCOMPARE(page.edtServerKM->text(), QStringLiteral("km.register.test"));
        QCOMPARE(page.edtPortKM->text(), QStringLiteral("2020"));

        // After the user has edited the values, switching the format away and back must leave the
        // typed server and the empty port as they are.
        page.edtServerKM->setText(QStringLiteral("km.typed.test"));
        page.edtPortKM->clear();
        page.cbbFFD->setCurrentIndex(0);
        page.cbbFFD->setCurrentIndex(1);
        QCOMPARE(page.edtServerKM->text(), QStringLiteral("km.typed.test"));
        QVERIFY(page.edtPortKM->text().isEmpty());

        // Leaving FFD 1.2 with the server empty reads nothing from the register and fills nothing
        // in.
        page.edtServerKM->clear();
        Driver().clearJournal();
        page.cbbFFD->setCurrentIndex(0);
        QVERIFY(WizardJournal::methods().isEmpty());
        QVERIFY(page.edtServerKM->text().isEmpty());
    }

    // The format list carries the codes the register's FFD field and the report's text agree on.
    void formatCodesAndReason_data()
    {
        QTest::addColumn<bool>("firstTime");
        QTest::addColumn<bool>("newFN");
        QTest::addColumn<bool>("reasonShown");
        QTest::addColumn<int>("reason");
        // For a first registration or a new storage the reason combo is hidden and a fixed reason
        // is expected (4 and 1). With the same storage the combo is shown, and its index 2 gives
        // 4.
        QTest::newRow("first registration") << true << false << false << 4;
        QTest::newRow("new storage") << false << true << false << 1;
        QTest::newRow("same storage") << false << false << true << 4;
    }
    void formatCodesAndReason()
    {
        QFETCH(bool, firstTime);
        QFETCH(bool, newFN);
        QFETCH(bool, reasonShown);
        QFETCH(int, reason);
        TRegParams &p = Controller().RegParams;
        p.FirstTime = firstTime;
        p.NewFN = newFN;
        // An extended reason left over from an earlier work. It must be replaced by the edit's
        // value or cleared, never carried along.
        p.ReasonCodesEx = 0x80000000u; // of an earlier work: not sent along
        TestWizardHost host;
        TfmRegParamsJ4 page;
        host.showPage(&page);
        QCOMPARE(page.cbbReasonCode->isVisibleTo(&page), reasonShown);
        QCOMPARE(page.lblReasonCode->isVisibleTo(&page), reasonShown);
        // The list has two formats. Each item's text with "ФФД " in front must match GetFFDText
        // for the code in its data, so the list and the report text agree.
        QCOMPARE(page.cbbFFD->count(), 2);
        for (int i = 0; i < page.cbbFFD->count(); ++i)
            QCOMPARE(QStringLiteral("ФФД ") + page.cbbFFD->itemText(i), GetFFDText(page.cbbFFD->itemData(i).toInt()));
        page.edtCashierName->setText(QStringLiteral("Петрова А.В."));
        page.edtCashierPosition->setText(QStringLiteral("кассир"));
        page.cbbReasonCode->setCurrentIndex(2);
        page.cbbFFD->setCurrentIndex(1);
        page.edtServerKM->setText(QStringLiteral("km.vasilek.test"));
        page.edtPortKM->setText(QStringLiteral("2021"));
        page.edtReasonCodes->setText(QStringLiteral("2"));
        tessarin::TTestPrompts prompts;
        prompts.defaultButton = [](const tessarin::TMessageRequest &) { return QMessageBox::Ok; };
        // Ok answers the firmware question that FFD 1.2 asks.
        page.Next();
        // Index 1 stores code 4. The extended reason "2" is kept only for a re-registration and is
        // 0 on a first registration.
        QCOMPARE(p.FFD, 4);
        QCOMPARE(p.ReasonCode, reason);
        QCOMPARE(p.ReasonCodesEx, firstTime ? 0u : 2u);
        // Going back to index 0 stores code 2 and clears the extended reasons, which only FFD 1.2
        // sends.
        page.cbbFFD->setCurrentIndex(0);
        page.Next();
        QCOMPARE(p.FFD, 2);
        QCOMPARE(p.ReasonCodesEx, 0u);
    }

    // FFD 1.2 in the customer edition asks what the ordinary road asks: the marking-code server (the
    // register's offered), at least one extended reason for a re-registration, and the firmware question.
    void ffd12AsOnTheOrdinaryRoad_data()
    {
        QTest::addColumn<bool>("firstTime");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("reasons");
        QTest::addColumn<int>("firmwareAnswer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        // Each row gives the server, the port, the extended reason text and the firmware answer,
        // together with the expected message and the edit that should then have focus. An empty
        // focus name means no field was refused.
        QTest::newRow("no server") << false << "" << "2021" << "1" << int(QMessageBox::Ok)
                                   << "Введите значение \"Сервер KM\"!" << "edtServerKM";
        QTest::newRow("no port") << false << "km.vasilek.test" << "" << "1" << int(QMessageBox::Ok)
                                 << "Введите значение \"Порт сервера KM\"!" << "edtPortKM";
        // 70000 is past 65535, the largest port the message allows.
        QTest::newRow("port past 65535") << false << "km.vasilek.test" << "70000" << "1" << int(QMessageBox::Ok)
                                         << "Недопустимое значение \"Порт сервера KM\": 70000 (допустимо от 0 до 65535)"
                                         << "edtPortKM";
        QTest::newRow("no reason") << false << "km.vasilek.test" << "2021" << "0" << int(QMessageBox::Ok)
                                   << TfmReasonCodes::NoCodeChosenText() << "edtReasonCodes";
        // Cancel on the firmware question aborts Next. It happens after every field check has
        // passed, so no edit is focused.
        QTest::newRow("firmware doubted") << false << "km.vasilek.test" << "2021" << "1" << int(QMessageBox::Cancel)
                                          << "<abort>" << "";
        QTest::newRow("re-registration") << false << "km.vasilek.test" << "2021" << "1" << int(QMessageBox::Ok) << "" << "";
        QTest::newRow("first registration") << true << "km.vasilek.test" << "2021" << "0" << int(QMessageBox::Ok) << "" << "";
    }
    void ffd12AsOnTheOrdinaryRoad()
    {
        QFETCH(bool, firstTime);
        QFETCH(QString, server);
        QFETCH(QString, port);
        QFETCH(QString, reasons);
        QFETCH(int, firmwareAnswer);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        TRegParams &p = Controller().RegParams;
        p.FirstTime = firstTime;
        p.NewFN = false;
        p.ServerKM = QStringLiteral("km.earlier.test"); // of an earlier work
        p.PortKM = 1;
        m_device->setTableValue(19, 1, 5, QStringLiteral("km.register.test"));
        m_device->setTableValue(19, 1, 6, QVariant(qlonglong(2020)));
        tessarin::TTestPrompts prompts;
        // A single answer is queued, for the firmware question.
        prompts.buttons << QMessageBox::StandardButton(firmwareAnswer);
        TestWizardHost host;
        TfmRegParamsJ4 page;
        host.showPage(&page);
        // The server edit stays disabled until FFD 1.2 is chosen.
        QVERIFY(!page.edtServerKM->isEnabled());
        QCOMPARE(page.edtReasonCodes->isVisibleTo(&page), !firstTime);
        page.cbbFFD->setCurrentIndex(1);
        QVERIFY(page.edtServerKM->isEnabled());
        QCOMPARE(page.edtServerKM->text(), QStringLiteral("km.register.test"));
        QCOMPARE(page.edtPortKM->text(), QStringLiteral("2020"));
        // Offering the register's server leaves the driver disconnected.
        QVERIFY(!Driver().Connected());
        page.edtCashierName->setText(QStringLiteral("Петрова А.В."));
        page.edtCashierPosition->setText(QStringLiteral("кассир"));
        page.edtServerKM->setText(server);
        page.edtPortKM->setText(port);
        page.edtReasonCodes->setText(reasons);
        // Focus is put on the name edit first, so a refusal has to move it to the field it names.
        page.edtCashierName->setFocus();
        QCOMPARE(failure([&] { page.Next(); }), message);
        if (!focused.isEmpty())
            QCOMPARE(page.focusWidget(), page.findChild<QLineEdit *>(focused));
        // The firmware question comes last, after the fields are complete.
        QCOMPARE(prompts.log.filter(QStringLiteral("несовместима ФФД 1.2")).size(), focused.isEmpty() ? 1 : 0);
        // On a refusal nothing is stored: the format stays NotChosen and the earlier server is
        // kept.
        if (!message.isEmpty()) {
            QCOMPARE(p.ServerKM, QStringLiteral("km.earlier.test"));
            QCOMPARE(p.FFD, int(NotChosen));
            return;
        }
        QCOMPARE(p.FFD, 4);
        QCOMPARE(p.ServerKM, server);
        QCOMPARE(p.PortKM, 2021);
        // The extended reasons are the edit's text read as a number, so "1" gives 1 and "0" gives
        // 0.
        QCOMPARE(p.ReasonCodesEx, reasons.toUInt());
        QVERIFY(!Driver().Connected());
    }
};

// QTEST_MAIN builds the test's main. Qt Test runs every private slot as a test function, with init
// before it and cleanup after it, and runs a _data slot's rows for the function of the same name.
QTEST_MAIN(tst_J4Pages)
#include "tst_J4Pages.moc"
