// The OFD parameters page on the simulated register: where each edit comes from, the values of the show
// brought back, XML templates listed, loaded and saved, the checks of Next, a register without OFD
// settings, and the OFD connection setup that writes the settings into the register.
#include "Exceptions.h"
#include "Prompts.h"
#include "TestEnvironment.h"
#include "WizardJournal.h"
#include "WizardPageHost.h"
#include "fmuOFDParams.h"
#include "untDriver.h"

#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace orvelle;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

// Builds a template file in memory: the root element (OFDParams unless given), the server and port
// passed in, and fixed values for the other fields. Example: templateXml("b.test", "1002") gives
// an OFDParams root with OFDServer b.test, OFDPort 1002 and PortKM 2020. It never writes a
// SenderEmail element, so loading such a template leaves the sender e-mail edit empty. Passing
// root "Other" gives a file that the page lists but does not load.
QByteArray templateXml(const QString &server, const QString &port, bool withPortKM = true, const char *root = "OFDParams")
{
    // The root name comes in as a plain C string, so it is wrapped in QByteArray and the + joins
    // bytes rather than pointers.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + QByteArray(root) + ">\n";
    // Server and port go through toUtf8, so the bytes match the encoding that the prolog declares.
    xml += "  <OFDServer>" + server.toUtf8() + "</OFDServer>\n  <OFDPort>" + port.toUtf8() + "</OFDPort>\n";
    xml += "  <OFDName>ООО \"Такт\"</OFDName>\n  <OFDUrl>takt.test</OFDUrl>\n  <INNOFD>7704211201</INNOFD>\n";
    xml += "  <TaxOfficeURL>www.nalog.gov.ru</TaxOfficeURL>\n  <ServerKM>km.takt.test</ServerKM>\n";
    // Leaving PortKM out shows that loading a template empties an edit whose element is missing,
    // as the test for template "A" checks.
    if (withPortKM)
        xml += "  <PortKM>2020</PortKM>\n";
    xml += "</" + QByteArray(root) + ">\n";
    return xml;
}

} // namespace

// Qt Test runs each private slot as one test, calls init before it and cleanup after it, and runs
// each *_data slot first to feed its rows to the slot of the same name.
class tst_OFDParamsPage : public QObject
{
    Q_OBJECT

    std::shared_ptr<SimDevice> m_device;
    // Messages collected by the ErrorCapture. Tests compare them whole, by count or by prefix, so
    // a stray message fails a test.
    QStringList m_errors;
    // Held in an optional so that init can build a fresh capture over m_errors for each test and
    // cleanup can drop it before the device is released.
    std::optional<ErrorCapture> m_errorCapture;

    // mkpath creates the template folder when it is missing and does nothing when it exists. If
    // the open fails, QVERIFY returns from this helper only; the calling test is already marked
    // failed and goes on.
    void writeTemplate(const QString &name, const QByteArray &data)
    {
        QDir().mkpath(TfmOFDParams::TemplateFolder());
        QFile f(QDir(TfmOFDParams::TemplateFolder()).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    // Item texts in list order, so a whole listing, including the first item, can be compared in
    // one QCOMPARE.
    QStringList items(const QComboBox *box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }

    // Edits that pass every check of Next.
    void fillValid(TfmOFDParams &page)
    {
        page.edtOFDServer->setText(QStringLiteral("ofd.takt.test"));
        page.edtOFDPort->setText(QStringLiteral("7790"));
        page.edtOFDName->setText(QStringLiteral("ООО \"Такт\""));
        page.edtOFDUrl->setText(QStringLiteral("takt.test"));
        page.edtINNOFD->setText(QStringLiteral("7704211201"));
        // TaxServiceURL is the address that Next compares against, so with this value Next asks no
        // question about the tax office.
        page.edtTaxOfficeURL->setText(TaxServiceURL);
        page.edtServerKM->setText(QStringLiteral("km.takt.test"));
        page.edtPortKM->setText(QStringLiteral("2020"));
        page.edtSenderEmail->setText(QStringLiteral("cheki@takt.test"));
    }

private Q_SLOTS:
    // Each test starts from the same baseline: no stored wizard settings, no data folder, a fresh
    // error capture, a new driver and first-time registration data.
    void init()
    {
        TestEnvironment::init();
        // Clears the wizard's stored user settings, so the DataFolder value written by
        // dataFolderFromTheSetting does not carry over into later tests.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vendra"), QStringLiteral("Orvelle")).clear();
        // Removes the whole data folder, templates included. templateSavedAndOpened depends on the
        // template folder being absent at first show.
        QDir(TfmOFDParams::GetDataFolder()).removeRecursively();
        m_device = SimWorld::instance().defaultDevice();
        // The capture is in place before the driver is created, so every message raised from here
        // on ends up in m_errors.
        m_errorCapture.emplace(m_errors);
        CreateDriver();
        // In this baseline the tests take FFD 2 as format 1.05, where the marking-code server is
        // out of use, and FFD 4 as 1.2. IsOFDSettingMode false selects the registration road
        // rather than the OFD connection setup.
        Controller().ClearRegParams();
        Controller().IsOFDSettingMode = false;
        Controller().RegParams.FirstTime = true;
        Controller().RegParams.OFDEnabled = true;
        Controller().RegParams.FFD = 2;
        // An empty next page lets each test tell, through isNull, whether Next moved on.
        Controller().NextPageClass = TPageClass();
    }

    // The driver is freed before the capture and the device are let go. Resetting the simulated
    // world means the next init takes its default device from a reset world.
    void cleanup()
    {
        FreeDriver();
        m_errorCapture.reset();
        m_device.reset();
        SimWorld::instance().reset();
    }

    void editsFromDataOrRegister()
    {
        // p aliases the controller's registration data, so the assignments below are what the page
        // sees when it is shown.
        TRegParams &p = Controller().RegParams;
        // Name and port are set in the data, so the page must show these and not read fields 18.10
        // and 19.2. The INN is set only in the register.
        p.OFDName = QStringLiteral("Выбранный ОФД");
        p.OFDPort = 7001;
        m_device->setTableValue(18, 1, 12, QStringLiteral("7704211201"));
        TestWizardHost host;
        TfmOFDParams page;
        // Of the four reads the page makes, the fourth (18.15 in the journal below) is given this
        // result. The page treats it as an absent field: no message, and the e-mail edit stays
        // empty.
        Driver().injectSequence(Method::ReadTable, {0, 0, 0, 93}); // the sender e-mail field is not there
        host.showPage(&page);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        // Only fields with no value in the data are read: server, OFD URL, INN and e-mail. The tax
        // office edit is not read from the register, and under FFD 2 neither marking-code field is
        // read.
        QCOMPARE(WizardJournal::tableReads(), (QStringList{"19.1", "18.11", "18.12", "18.15"}));
        // With nothing in the data, the server and URL come from the simulated device's own fields
        // 19.1 and 18.11.
        QCOMPARE(page.edtOFDServer->text(), QStringLiteral("ofd.example.test"));
        QCOMPARE(page.edtOFDPort->text(), QStringLiteral("7001"));
        QCOMPARE(page.edtOFDName->text(), QStringLiteral("Выбранный ОФД"));
        QCOMPARE(page.edtOFDUrl->text(), QStringLiteral("www.ofd.example.test"));
        QCOMPARE(page.edtINNOFD->text(), QStringLiteral("7704211201"));
        QCOMPARE(page.edtTaxOfficeURL->text(), TaxServiceURL);
        QCOMPARE(page.edtSenderEmail->text(), QString());
        // FFD 1.05: the marking-code server is not in use.
        QVERIFY(!page.edtServerKM->isEnabled());
        QVERIFY(!page.lblPortKM->isEnabled());
        QVERIFY(page.edtOFDPort->isEnabled());
        // DefRegParams keeps the values of the show. It is what selecting the template list's
        // first item brings back.
        QCOMPARE(page.DefRegParams().OFDPort, 7001);
        QCOMPARE(page.DefRegParams().OFDUrl, QStringLiteral("www.ofd.example.test"));
        QVERIFY(!Driver().Connected());

        // FFD 1.2 chosen since (back on the FFD page, in the same work): the marking-code server is read
        // too, and nothing else is read again.
        p.FFD = 4;
        m_device->setTableValue(19, 1, 5, QStringLiteral("km.example.test"));
        m_device->setTableValue(19, 1, 6, QVariant(qlonglong(2021)));
        // A name typed into the edit must survive the second show; it is not overwritten from the
        // data or the register.
        page.edtOFDName->setText(QStringLiteral("Набранный ОФД"));
        page.hide();
        // Clearing the journal first means the comparison below counts only the reads made by the
        // second show.
        Driver().clearJournal();
        host.showPage(&page);
        QCOMPARE(WizardJournal::tableReads(), (QStringList{"19.5", "19.6"}));
        QVERIFY(page.edtServerKM->isEnabled());
        QCOMPARE(page.edtServerKM->text(), QStringLiteral("km.example.test"));
        QCOMPARE(page.edtPortKM->text(), QStringLiteral("2021"));
        QCOMPARE(page.edtOFDName->text(), QStringLiteral("Набранный ОФД"));
        // A server chosen before (kept from an earlier work) is shown in a new work, not left out.
        Controller().ClearRegParams();
        p.FFD = 4;
        p.ServerKM = QStringLiteral("km.chosen.test");
        p.PortKM = 2022;
        page.hide();
        // Both edits are emptied, so any text found afterwards was put there by this show and not
        // left over from the one before.
        page.edtServerKM->clear();
        page.edtPortKM->clear();
        host.showPage(&page);
        QCOMPARE(page.edtServerKM->text(), QStringLiteral("km.chosen.test"));
        QCOMPARE(page.edtPortKM->text(), QStringLiteral("2022"));

        // A failing read stops the fill with the register's message.
        Controller().ClearRegParams();
        page.hide();
        // Every table read now fails. The first captured message is the register's text for that
        // result, and the driver is not left connected.
        Driver().injectResult(Method::ReadTable, 0x5E);
        host.showPage(&page);
        QCOMPARE(m_errors.value(0), QStringLiteral("Ошибка 94, Некорректная операция"));
        QVERIFY(!Driver().Connected());
    }

    // Registration data without values: every edit shows its own field of the register.
    void editsFromTheRegisterOnly()
    {
        Controller().RegParams.FFD = 4;
        // PortKM is cleared for the same reason, so both marking-code edits fall back to the
        // register.
        Controller().RegParams.ServerKM.clear(); // kept from an earlier work otherwise
        Controller().RegParams.PortKM = 0;
        m_device->setTableValue(19, 1, 1, QStringLiteral("srv.reg.test"));
        m_device->setTableValue(19, 1, 2, QVariant(qlonglong(7702)));
        // Field 19.3 gets a different number to prove that the OFD port edit takes 19.2 and not a
        // neighbouring field.
        m_device->setTableValue(19, 1, 3, QVariant(qlonglong(7703)));
        m_device->setTableValue(19, 1, 5, QStringLiteral("km.reg.test"));
        m_device->setTableValue(19, 1, 6, QVariant(qlonglong(7706)));
        m_device->setTableValue(18, 1, 10, QStringLiteral("ОФД регистра"));
        m_device->setTableValue(18, 1, 11, QStringLiteral("url.reg.test"));
        m_device->setTableValue(18, 1, 12, QStringLiteral("7704211201"));
        // Field 18.13 is set but is not expected in the edit: the tax office edit shows
        // TaxServiceURL whatever the register holds.
        m_device->setTableValue(18, 1, 13, QStringLiteral("nalog.reg.test"));
        m_device->setTableValue(18, 1, 15, QStringLiteral("mail@reg.test"));
        TestWizardHost host;
        TfmOFDParams page;
        host.showPage(&page);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QStringList texts;
        // The edits are listed in the same order as the expected texts below.
        for (const QLineEdit *e : {page.edtOFDServer, page.edtOFDPort, page.edtOFDName, page.edtOFDUrl, page.edtINNOFD,
                                   page.edtTaxOfficeURL, page.edtServerKM, page.edtPortKM, page.edtSenderEmail})
            texts << e->text();
        QCOMPARE(texts, (QStringList{"srv.reg.test", "7702", "ОФД регистра", "url.reg.test", "7704211201", TaxServiceURL,
                                     "km.reg.test", "7706", "mail@reg.test"}));
    }

    // A value of the register that the page's own check would refuse is not offered: the field stays empty,
    // the caret waits in it, and Next names it.
    void registerValuesThatFailTheirCheckAreNotOffered_data()
    {
        // Each row names one edit and the register field that feeds it, the value stored there,
        // the text the edit should show after the show, and the message Next should give. Rows
        // with an empty message are control cases, where the value is shown and Next passes.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("OFD INN, wrong check digit") << "edtINNOFD" << 18 << 12 << QVariant("7700000001") << ""
                                                    << "Введите значение \"ИНН ОФД\"!";
        QTest::newRow("OFD INN") << "edtINNOFD" << 18 << 12 << QVariant("7704211201") << "7704211201" << "";
        QTest::newRow("e-mail without @") << "edtSenderEmail" << 18 << 15 << QVariant("cheki.takt.test") << ""
                                          << "Введите значение \"E-mail отправителя\"!";
        QTest::newRow("e-mail") << "edtSenderEmail" << 18 << 15 << QVariant("cheki@takt.test") << "cheki@takt.test" << "";
        QTest::newRow("no marking-code server") << "edtServerKM" << 19 << 5 << QVariant("") << ""
                                                << "Введите значение \"Сервер KM\"!";
        QTest::newRow("marking-code port 0") << "edtPortKM" << 19 << 6 << QVariant(qlonglong(0)) << ""
                                             << "Введите значение \"Порт сервера KM\"!";
    }
    void registerValuesThatFailTheirCheckAreNotOffered()
    {
        QFETCH(QString, edit);
        QFETCH(int, table);
        QFETCH(int, field);
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        Controller().RegParams.FFD = 4;
        Controller().RegParams.ServerKM.clear(); // nothing chosen yet: the register's server is offered
        Controller().RegParams.PortKM = 0;
        // Every other value of the register passes its check.
        m_device->setTableValue(18, 1, 12, QStringLiteral("7704211201"));
        m_device->setTableValue(18, 1, 15, QStringLiteral("cheki@takt.test"));
        m_device->setTableValue(19, 1, 5, QStringLiteral("km.takt.test"));
        m_device->setTableValue(19, 1, 6, QVariant(qlonglong(2020)));
        m_device->setTableValue(table, 1, field, value);
        TestWizardHost host;
        TfmOFDParams page;
        host.showPage(&page);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        auto *target = page.findChild<QLineEdit *>(edit);
        QVERIFY(target);
        QCOMPARE(target->text(), shown);
        // When a register value is refused, the page leaves focus in that edit after the show.
        if (!message.isEmpty())
            QCOMPARE(page.focusWidget(), target);
        // Moving focus away makes the later focus check prove that Next itself puts the caret back
        // in the refused edit.
        page.edtOFDName->setFocus();
        // failure gives the message that the call raised, or an empty string when it raised none.
        // That is why the control rows expect "".
        QCOMPARE(failure([&] { page.Next(); }), message);
        if (!message.isEmpty())
            QCOMPARE(page.focusWidget(), target);
    }

    // The OFD connection setup reads the register's format first; when that read fails, the error is shown
    // and the rest of the page is still set up from the register.
    void failedFormatReadStillSetsUpThePage()
    {
        // In the OFD connection setup an unchosen FFD makes the page read the format from the
        // register. That read fails here.
        Controller().IsOFDSettingMode = true;
        Controller().RegParams.FFD = NotChosen;
        Driver().injectResult(Method::GetDeviceMetrics, 0x5E);
        TestWizardHost host;
        TfmOFDParams page;
        host.showPage(&page);
        // Exactly one message: the failure is reported once, and the filling that follows raises
        // nothing further.
        QCOMPARE(m_errors, QStringList{QStringLiteral("Ошибка 94, Некорректная операция")});
        QCOMPARE(page.edtOFDServer->text(), QStringLiteral("ofd.example.test"));
        QCOMPARE(page.edtOFDUrl->text(), QStringLiteral("www.ofd.example.test"));
        QCOMPARE(page.DefRegParams().OFDUrl, QStringLiteral("www.ofd.example.test"));
        // With the format unknown, the marking-code server stays disabled.
        QVERIFY(!page.edtServerKM->isEnabled());
        QVERIFY(!Driver().Connected());
    }

    // The wizard's setting names the data folder, which is made when it is missing; the templates lie in
    // its subfolder.
    void dataFolderFromTheSetting()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // A path with a non-ASCII component shows that the folder is created from the setting as
        // given.
        const QString folder = root.filePath(QStringLiteral("данные/Quorin"));
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vendra"), QStringLiteral("Orvelle"))
            .setValue(QStringLiteral("DataFolder"), folder + QLatin1Char('/'));
        QCOMPARE(TfmOFDParams::GetDataFolder(), folder);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(TfmOFDParams::TemplateFolder(), folder + QStringLiteral("/Orvelle/Templates"));
    }

    void templatesListedLoadedAndRestored()
    {
        // The folder holds six .xml files, one with an uppercase suffix, plus a text file and a
        // directory whose name ends in .xml. Only the six files are listed.
        writeTemplate(QStringLiteral("b.xml"), templateXml(QStringLiteral("b.test"), QStringLiteral("1002")));
        writeTemplate(QStringLiteral("A.XML"), templateXml(QStringLiteral("a.test"), QStringLiteral("1001"), false));
        writeTemplate(QStringLiteral("Vendra-ОФД.xml"), templateXml(QStringLiteral("v.test"), QStringLiteral("1003")));
        // Of two templates of the preferred operator the one listed last leads.
        writeTemplate(QStringLiteral("Vendra-Альфа.xml"), templateXml(QStringLiteral("va.test"), QStringLiteral("1004")));
        // A well-formed file whose root is not OFDParams: listed, but never loaded.
        writeTemplate(QStringLiteral("other.xml"), templateXml(QStringLiteral("o.test"), QStringLiteral("1"), true, "Other"));
        // An unclosed element, so parsing fails and a message is shown.
        writeTemplate(QStringLiteral("broken.xml"), "<OFDParams><OFDServer>x</OFDParams>");
        writeTemplate(QStringLiteral("notes.txt"), "not a template");
        // A directory named like a template must not be listed or opened.
        QDir().mkpath(QDir(TfmOFDParams::TemplateFolder()).filePath(QStringLiteral("sub.xml")));

        Controller().RegParams.FFD = 4;
        // Values of the show that differ from every value of the templates.
        Controller().RegParams.TaxOfficeURL = QStringLiteral("nalog.shown.test");
        // Every value of the show is set to differ from every template value, so the check below
        // can prove that each edit changed on load.
        m_device->setTableValue(18, 1, 10, QStringLiteral("ОФД показа"));
        m_device->setTableValue(18, 1, 12, QStringLiteral("7709876545"));
        m_device->setTableValue(18, 1, 15, QStringLiteral("shown@ofd.test"));
        m_device->setTableValue(19, 1, 5, QStringLiteral("km.shown.test"));
        m_device->setTableValue(19, 1, 6, QVariant(qlonglong(2031)));
        TestWizardHost host;
        TfmOFDParams page;
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        // After the preferred template, the order A, b, broken, other, Vendra-Альфа ignores case:
        // in byte order a capital V would come before o.
        const QStringList listed{"--Выбрать шаблон--", "Vendra-ОФД", "A", "b", "broken", "other", "Vendra-Альфа"};
        // The preferred operator's template first, then the folder's templates by name.
        QCOMPARE(items(page.cbTemplate), listed);
        QCOMPARE(page.cbTemplate->currentIndex(), 0);
        QCOMPARE(page.cbTemplate->itemData(0).toInt(), 1000);
        // Six files plus the first item make seven entries. maxVisibleItems equals that count, so
        // the whole list shows without scrolling.
        QCOMPARE(page.FileList().size(), 6);
        QCOMPARE(page.cbTemplate->maxVisibleItems(), 7);
        // Each visit lists the folder afresh, once.
        page.hide();
        host.showPage(&page);
        QCOMPARE(items(page.cbTemplate), listed);
        QCOMPARE(page.FileList().size(), 6);
        const auto edits = [&] {
            QStringList texts;
            for (const QLineEdit *e : page.findChildren<QLineEdit *>())
                texts << e->objectName() + QLatin1Char('=') + e->text();
            return texts;
        };
        const QStringList shown = edits();
        // Nine edits, in findChildren order, which stays the same between calls on the same page.
        QCOMPARE(shown.size(), 9);
        // A file of another root, chosen first, leaves every edit as shown.
        page.cbTemplate->setCurrentIndex(5);
        QCOMPARE(edits(), shown);

        page.cbTemplate->setCurrentIndex(1);
        QCOMPARE(page.edtOFDServer->text(), QStringLiteral("v.test"));
        // Every edit takes the template's value.
        const QStringList loaded = edits();
        // Every edit differs, e-mail included: a template has no SenderEmail element, so loading
        // one empties the e-mail edit.
        for (int i = 0; i < shown.size(); ++i)
            QVERIFY2(loaded.at(i) != shown.at(i), qPrintable(shown.at(i)));
        // Index 2 is "A". Its missing PortKM empties that edit instead of keeping the previous
        // template's 2020.
        page.cbTemplate->setCurrentIndex(2); // "A": no PortKM element
        QCOMPARE(edits(), (QStringList{"edtOFDServer=a.test", "edtOFDPort=1001", "edtOFDName=ООО \"Такт\"", "edtOFDUrl=takt.test",
                                       "edtINNOFD=7704211201", "edtTaxOfficeURL=www.nalog.gov.ru",
                                       "edtServerKM=km.takt.test", "edtPortKM=", "edtSenderEmail="}));

        // Another root changes nothing; a broken file is reported and changes nothing.
        page.cbTemplate->setCurrentIndex(5);
        QCOMPARE(page.edtOFDServer->text(), QStringLiteral("a.test"));
        QVERIFY(m_errors.isEmpty());
        // Index 4 is "broken". Exactly one message is added and the edits keep "A"'s values.
        page.cbTemplate->setCurrentIndex(4);
        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors.at(0).startsWith(QStringLiteral("Ошибка в шаблоне")), qPrintable(m_errors.at(0)));
        QCOMPARE(page.edtOFDServer->text(), QStringLiteral("a.test"));

        // The first item brings back the values of the show, those the template emptied too.
        page.cbTemplate->setCurrentIndex(0);
        QCOMPARE(edits(), shown);
    }

    // A template nested deeper than any real one, or larger, is refused with a message, quickly, and the
    // edits keep what they held.
    void hostileTemplatesRefused()
    {
        // 20000 nested elements, far deeper than the depth limit named in the message below.
        QByteArray deep;
        for (int i = 0; i < 20000; ++i)
            deep += "<a>";
        // Values before the fault are not taken either.
        writeTemplate(QStringLiteral("deep.xml"), "<OFDParams><OFDPort>9</OFDPort><OFDName>d</OFDName><OFDServer>" + deep);
        // The padding alone is kMaxTemplateSize bytes, so the file is over the limit even though
        // the template in it is well formed.
        writeTemplate(QStringLiteral("large.xml"),
                      templateXml(QStringLiteral("l.test"), QStringLiteral("1")) + QByteArray(kMaxTemplateSize, ' '));

        TestWizardHost host;
        TfmOFDParams page;
        host.showPage(&page);
        QCOMPARE(items(page.cbTemplate), (QStringList{"--Выбрать шаблон--", "deep", "large"}));
        const auto edits = [&] {
            QStringList texts;
            for (const QLineEdit *e : page.findChildren<QLineEdit *>())
                texts << e->objectName() + QLatin1Char('=') + e->text();
            return texts;
        };
        const QStringList shown = edits();
        // The shown values are the simulated device's, so the comparisons below prove that neither
        // template changed anything.
        QVERIFY(shown.contains(QStringLiteral("edtOFDServer=ofd.example.test")));
        page.cbTemplate->setCurrentIndex(1);
        QCOMPARE(edits(), shown);
        page.cbTemplate->setCurrentIndex(2);
        // Both refusals report, in the order chosen: the depth message first, then the size
        // message, which also names the file.
        QCOMPARE(m_errors.size(), 2);
        QVERIFY2(m_errors.at(0).contains(QStringLiteral("не прочитан: элементы вложены глубже 32 уровней")),
                 qPrintable(m_errors.at(0)));
        QVERIFY2(m_errors.at(1).contains(QStringLiteral("не прочитан: файл больше 64 КБ")), qPrintable(m_errors.at(1)));
        QVERIFY(m_errors.at(1).contains(QStringLiteral("large.xml")));
        QCOMPARE(edits(), shown);
    }

    void templateSavedAndOpened()
    {
        // TTestPrompts answers the dialogs. files queues the paths that file dialogs return; log
        // and fileRequests record what was asked.
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmOFDParams page;
        host.showPage(&page);
        // No template folder yet: only the first item, and the rest of the show ran.
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(page.cbTemplate->count(), 1);
        // The show lists nothing when the template folder is missing, and does not create it.
        QVERIFY(!QDir(TfmOFDParams::TemplateFolder()).exists());
        QCOMPARE(page.edtOFDServer->text(), QStringLiteral("ofd.example.test"));
        QCOMPARE(page.DefRegParams().OFDServer, QStringLiteral("ofd.example.test"));

        fillValid(page);
        const QString file = QDir(TfmOFDParams::TemplateFolder()).filePath(QStringLiteral("Такт.xml"));
        // The path is queued for the save dialog. Saving writes into the template folder, which is
        // created for it.
        prompts.files << file;
        page.btnSaveFile->click();
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(prompts.log, QStringList{QStringLiteral("Save: Сохранить шаблон")});
        // A name typed without a suffix is saved as an XML template.
        QCOMPARE(prompts.fileRequests.at(0).filter, QStringLiteral("*.xml (*.xml);;Все файлы (*)"));
        // The filter and default suffix passed to the dialog are what give a typed name without a
        // suffix its .xml ending.
        QCOMPARE(prompts.fileRequests.at(0).defaultSuffix, QStringLiteral("xml"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        QVERIFY(data.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QDomDocument doc;
        QVERIFY(doc.setContent(data));
        QStringList elements;
        // Child elements in file order, so the comparison checks both the order and the values.
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            elements << e.tagName() + QLatin1Char('=') + e.text();
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("OFDParams"));
        // Unlike templateXml's files, a saved template includes SenderEmail, so reopening it
        // restores the e-mail.
        QCOMPARE(elements, (QStringList{"OFDServer=ofd.takt.test", "OFDPort=7790", "OFDName=ООО \"Такт\"", "OFDUrl=takt.test",
                                        "INNOFD=7704211201", "TaxOfficeURL=www.nalog.gov.ru", "ServerKM=km.takt.test",
                                        "PortKM=2020", "SenderEmail=cheki@takt.test"}));

        // Opened again through the open dialog; the list has it on the next show.
        for (QLineEdit *e : page.findChildren<QLineEdit *>())
            e->clear();
        // The second queued path answers the open dialog.
        prompts.files << file;
        page.btnOpenFile->click();
        QCOMPARE(page.edtSenderEmail->text(), QStringLiteral("cheki@takt.test"));
        QCOMPARE(page.edtOFDPort->text(), QStringLiteral("7790"));
        page.hide();
        host.showPage(&page);
        QCOMPARE(items(page.cbTemplate), (QStringList{"--Выбрать шаблон--", "Такт"}));
        // The one template of the list is loaded when chosen.
        page.cbTemplate->setCurrentIndex(1);
        QCOMPARE(page.edtOFDServer->text(), QStringLiteral("ofd.takt.test"));
    }

    // Each row breaks one edit of fillValid and gives the message expected. An empty message means
    // Next passes. The FFD column decides whether the marking-code edits are checked.
    void nextChecks_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("ffd");
        QTest::addColumn<QString>("message");
        QTest::newRow("server") << "edtOFDServer" << "" << 2 << "Введите значение \"Сервер ОФД\"!";
        QTest::newRow("port") << "edtOFDPort" << "" << 2 << "Введите значение \"Порт сервера ОФД\"!";
        QTest::newRow("name") << "edtOFDName" << "" << 2 << "Введите значение \"Имя ОФД\"!";
        QTest::newRow("url") << "edtOFDUrl" << "" << 2 << "Введите значение \"URL ОФД\"!";
        QTest::newRow("inn") << "edtINNOFD" << "" << 2 << "Введите значение \"ИНН ОФД\"!";
        QTest::newRow("tax office") << "edtTaxOfficeURL" << "" << 2 << "Введите значение \"URL налог. органа\"!";
        QTest::newRow("tax office differs") << "edtTaxOfficeURL" << "nalog.test" << 2 << "Исправьте URL налогового органа";
        QTest::newRow("km server, FFD 1.2") << "edtServerKM" << "" << 4 << "Введите значение \"Сервер KM\"!";
        QTest::newRow("km port, FFD 1.2") << "edtPortKM" << "" << 4 << "Введите значение \"Порт сервера KM\"!";
        // Under FFD 2 an empty marking-code server is accepted.
        QTest::newRow("km server, FFD 1.05") << "edtServerKM" << "" << 2 << "";
        QTest::newRow("e-mail") << "edtSenderEmail" << "" << 2 << "Введите значение \"E-mail отправителя\"!";
        QTest::newRow("e-mail without @") << "edtSenderEmail" << "cheki.test" << 2 << "Введен некорректный E-mail отправителя";
        QTest::newRow("e-mail starting with @") << "edtSenderEmail" << "@takt.test" << 2 << "Введен некорректный E-mail отправителя";
        QTest::newRow("e-mail ending with @") << "edtSenderEmail" << "cheki@" << 2 << "Введен некорректный E-mail отправителя";
        QTest::newRow("INN of 9 digits") << "edtINNOFD" << "770421120" << 2 << "ИНН ОФД не валидный!";
        QTest::newRow("INN check digit") << "edtINNOFD" << "7704211202" << 2 << "ИНН ОФД не валидный!";
        QTest::newRow("INN with a letter") << "edtINNOFD" << "77042112O1" << 2 << "Ошибка в ИНН ОФД";
        // A port that is not a number gets a conversion message, not the range message tested in
        // portRange.
        QTest::newRow("port not a number") << "edtOFDPort" << "77x" << 2 << "'77x' - недопустимое целое значение";
    }
    void nextChecks()
    {
        QFETCH(QString, edit);
        QFETCH(QString, value);
        QFETCH(int, ffd);
        QFETCH(QString, message);
        Controller().RegParams.FFD = ffd;
        tessarin::TTestPrompts prompts; // the tax office question is answered Cancel
        // The page is never shown, so Next works only on the typed values.
        TfmOFDParams page;
        fillValid(page);
        page.findChild<QLineEdit *>(edit)->setText(value);
        QCOMPARE(failure([&] { page.Next(); }), message);
        // On success Next goes on to the user parameters page and stores the port as a number. On
        // failure it stores nothing, so the server is still empty: data is stored only after every
        // check passes.
        if (message.isEmpty()) {
            QCOMPARE(Controller().NextPageClass, TPageClass("TfmUserParams"));
            QCOMPARE(Controller().RegParams.OFDPort, 7790);
        } else {
            QVERIFY(Controller().NextPageClass.isNull());
            QCOMPARE(Controller().RegParams.OFDServer, QString());
        }
        // In the "differs" row, the message comes after the question that lists the expected
        // address is answered Cancel.
        if (value == QLatin1String("nalog.test"))
            QCOMPARE(prompts.messages.at(0).text,
                     QStringLiteral("URL налогового органа отличается от \r\n\"www.nalog.gov.ru\"\r\nПродолжить?"));
    }

    // Each edit's label names what the edit holds, and an edit takes no more than its register field.
    void editsLabelledAndBounded()
    {
        const std::pair<const char *, const char *> captions[] = {
            {"edtOFDServer", "Сервер ОФД (URL):"}, {"edtOFDPort", "Порт сервера ОФД:"}, {"edtOFDName", "Имя ОФД:"},
            {"edtOFDUrl", "URL ОФД:"},           {"edtINNOFD", "ИНН ОФД:"},            {"edtTaxOfficeURL", "URL налог. органа:"},
            {"edtServerKM", "Сервер КМ:"},        {"edtPortKM", "Порт сервера КМ:"},     {"edtSenderEmail", "E-mail отправителя:"}};
        TfmOFDParams page;
        const QList<QLabel *> labels = page.findChildren<QLabel *>();
        // Each edit must have exactly one label whose buddy it is, with exactly this caption.
        for (const auto &[control, caption] : captions) {
            QStringList texts;
            for (const QLabel *label : labels)
                if (label->buddy() && label->buddy()->objectName() == QLatin1String(control))
                    texts << label->text();
            QVERIFY2(texts == QStringList{QString::fromUtf8(caption)}, control);
        }
        // The register's fields for the marking-code server and the sender e-mail take 64 characters.
        for (QLineEdit *edit : {page.edtServerKM, page.edtSenderEmail}) {
            // Seventy characters are typed; the edit stops at 64.
            QTest::keyClicks(edit, QString(70, QLatin1Char('m')));
            QCOMPARE(edit->text().size(), 64);
        }
    }

    // A port the register cannot take is refused before it reaches the registration data: the message names
    // the field and the caret waits in it. The marking-code port may be 0 (no server), and is not checked
    // while FFD 1.05 leaves it out of use.
    void portRange_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("ffd");
        QTest::addColumn<QString>("message");
        const QString ofd = QStringLiteral("Недопустимое значение \"Порт сервера ОФД\": %1 (допустимо от 1 до 65535)");
        const QString km = QStringLiteral("Недопустимое значение \"Порт сервера KM\": %1 (допустимо от 0 до 65535)");
        QTest::newRow("OFD 70000") << "edtOFDPort" << "70000" << 2 << ofd.arg("70000");
        QTest::newRow("OFD 65536") << "edtOFDPort" << "65536" << 2 << ofd.arg("65536");
        QTest::newRow("OFD 0") << "edtOFDPort" << "0" << 2 << ofd.arg("0");
        QTest::newRow("OFD negative") << "edtOFDPort" << "-7" << 2 << ofd.arg("-7");
        QTest::newRow("OFD 20 digits") << "edtOFDPort" << "99999999999999999999" << 2 << ofd.arg("99999999999999999999");
        QTest::newRow("OFD 1") << "edtOFDPort" << "1" << 2 << "";
        QTest::newRow("OFD 65535") << "edtOFDPort" << "65535" << 2 << "";
        QTest::newRow("KM 70000") << "edtPortKM" << "70000" << 4 << km.arg("70000");
        QTest::newRow("KM 65536") << "edtPortKM" << "65536" << 4 << km.arg("65536");
        QTest::newRow("KM 20 digits") << "edtPortKM" << "99999999999999999999" << 4 << km.arg("99999999999999999999");
        QTest::newRow("KM 0, no server") << "edtPortKM" << "0" << 4 << "";
        QTest::newRow("KM 65535") << "edtPortKM" << "65535" << 4 << "";
        QTest::newRow("KM 70000, FFD 1.05") << "edtPortKM" << "70000" << 2 << "";
    }
    void portRange()
    {
        QFETCH(QString, edit);
        QFETCH(QString, value);
        QFETCH(int, ffd);
        QFETCH(QString, message);
        Controller().RegParams.FFD = ffd;
        // A port left over in the data would otherwise break the failure case's check that PortKM
        // stays 0.
        Controller().RegParams.PortKM = 0; // kept from an earlier work otherwise
        TestWizardHost host;
        TfmOFDParams page;
        host.showPage(&page);
        fillValid(page);
        auto *target = page.findChild<QLineEdit *>(edit);
        target->setText(value);
        page.edtOFDName->setFocus();
        // Next goes through the host here, which is the route a user's Next takes.
        QCOMPARE(failure([&] { host.Next(); }), message);
        const TRegParams &p = Controller().RegParams;
        if (message.isEmpty()) {
            QCOMPARE(Controller().NextPageClass, TPageClass("TfmUserParams"));
            // Under FFD 2 the marking-code port is not stored, so its value is compared only under
            // FFD 4.
            if (edit == QLatin1String("edtOFDPort"))
                QCOMPARE(p.OFDPort, value.toInt());
            else if (ffd == 4)
                QCOMPARE(p.PortKM, value.toInt());
        } else {
            // A refused port stores nothing: server, OFD port and marking-code port all keep their
            // cleared values.
            QCOMPARE(page.focusWidget(), target);
            QVERIFY(Controller().NextPageClass.isNull());
            QCOMPARE(p.OFDServer, QString());
            QCOMPARE(p.OFDPort, 0);
            QCOMPARE(p.PortKM, 0);
        }
    }

    void nextStoresWithoutWriting()
    {
        tessarin::TTestPrompts prompts;
        // Ok answers the tax office question, so Next goes on with the differing address.
        prompts.buttons << QMessageBox::Ok;
        Controller().RegParams.FFD = 4;
        TfmOFDParams page;
        fillValid(page);
        page.edtTaxOfficeURL->setText(QStringLiteral("nalog.example"));
        page.edtPortKM->setText(QStringLiteral("20x"));
        // The journal is cleared so that the check at the end covers only what Next did.
        Driver().clearJournal();
        page.Next();
        const TRegParams &p = Controller().RegParams;
        QCOMPARE(p.OFDServer, QStringLiteral("ofd.takt.test"));
        QCOMPARE(p.OFDPort, 7790);
        QCOMPARE(p.OFDName, QStringLiteral("ООО \"Такт\""));
        QCOMPARE(p.OFDUrl, QStringLiteral("takt.test"));
        QCOMPARE(p.OFDINN, QStringLiteral("7704211201"));
        QCOMPARE(p.TaxOfficeURL, QStringLiteral("nalog.example"));
        QCOMPARE(p.ServerKM, QStringLiteral("km.takt.test"));
        QCOMPARE(p.PortKM, 0);
        QCOMPARE(p.SenderEmail, QStringLiteral("cheki@takt.test"));
        // On the registration road Next only fills the registration data; it makes no call to the
        // register.
        QVERIFY(Driver().journal().isEmpty());
    }

    void registerWithoutOFDSettings()
    {
        // No OFD table: the server and port stay empty and disabled, and the port is stored as 0.
        Controller().RegParams.OFDEnabled = false;
        TestWizardHost host;
        TfmOFDParams page;
        host.showPage(&page);
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QVERIFY(!page.edtOFDServer->isEnabled());
        QVERIFY(!page.edtOFDPort->isEnabled());
        QCOMPARE(page.edtOFDPort->text(), QString());
        QVERIFY(!WizardJournal::tableReads().contains(QStringLiteral("19.2")));
        QCOMPARE(page.DefRegParams().OFDPort, 0);
        page.edtSenderEmail->setText(QStringLiteral("cheki@takt.test"));
        page.edtINNOFD->setText(QStringLiteral("7704211201"));
        // A non-zero port is planted first, to prove that Next overwrites it with 0.
        Controller().RegParams.OFDPort = 5;
        page.Next();
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(Controller().RegParams.OFDPort, 0);
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmUserParams"));
    }

    void ofdSetupWritesTheRegister()
    {
        // The OFD connection setup: the register's own FFD (1.2) brings the marking-code server in, and Next
        // writes what was collected before the road goes on to the network.
        Controller().IsOFDSettingMode = true;
        // The format is unchosen, so the show reads it from the register. The simulated register
        // reports 4, which enables the marking-code server.
        Controller().RegParams.FFD = NotChosen;
        // Field 18.14 is not one of the page's edits; it must survive the writes untouched.
        m_device->setTableValue(18, 1, 14, QStringLiteral("Зал 2"));
        TestWizardHost host;
        TfmOFDParams page;
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(Controller().RegParams.FFD, 4);
        QVERIFY(page.edtServerKM->isEnabled());
        fillValid(page);
        Driver().clearJournal();
        page.Next();
        // Writes go in this order: OFD table 19 first (server, port, marking-code server and
        // port), then table 18. 18.14 is not among them.
        QCOMPARE(WizardJournal::tableWrites(),
                 (QStringList{"19.1=ofd.takt.test", "19.2=7790", "19.5=km.takt.test", "19.6=2020", "18.10=ООО \"Такт\"",
                              "18.11=takt.test", "18.12=7704211201", "18.13=www.nalog.gov.ru", "18.15=cheki@takt.test"}));
        QCOMPARE(m_device->tableValue(19, 1, 2).toInt(), 7790);
        QCOMPARE(m_device->tableValue(18, 1, 15).toString(), QStringLiteral("cheki@takt.test"));
        QCOMPARE(m_device->tableValue(18, 1, 14).toString(), QStringLiteral("Зал 2"));
        // After writing, the setup goes on to choosing the network. The driver is disconnected
        // again.
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmSelectNetType"));
        QVERIFY(!Driver().Connected());

        // A refused write keeps the page.
        Controller().NextPageClass = TPageClass();
        // The write is refused. The message starts with the register's error number, and the page
        // stays.
        Driver().injectResult(Method::WriteTable, 0x33);
        QVERIFY(failure([&] { page.Next(); }).startsWith(QStringLiteral("Ошибка 51")));
        QVERIFY(Controller().NextPageClass.isNull());
    }
};

// Creates the application object the widgets need and runs every test slot of the class.
QTEST_MAIN(tst_OFDParamsPage)
#include "tst_OFDParamsPage.moc"
