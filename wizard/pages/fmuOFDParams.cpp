/*
 * Collects the OFD connection settings, the tax office site, the marking-code server and the
 * sender e-mail, and keeps them in the controller's registration data; in the OFD setting mode it
 * also writes them into the register's tables. FillPage takes each value from RegParams where it
 * is set, else from the register, then snapshots the edits in FDefRegParams. FormShow rebuilds the
 * template list and enables fields by OFDEnabled and the FFD. Choosing the combo's first item
 * restores that snapshot, and any other item loads an XML template. Next runs Validate,
 * CheckINNOFD and SaveToKKT in that order, then writes to the device or moves on to the user
 * parameters page.
 */
#include "fmuOFDParams.h"

#include "Exceptions.h"
#include "FileUtils.h"
#include "FormKit.h"
#include "Prompts.h"
#include "StepTask.h"
#include "untController.h"
#include "untConvert.h"
#include "untDriver.h"
#include "untUtils.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStyle>

#include <utility>

namespace orvelle {

namespace kit = tessarin::kit;

const QString TaxServiceURL = QStringLiteral("www.nalog.gov.ru");

namespace {

// Templates whose path holds this operator's name are listed first.
const QString kPreferredOperator = QStringLiteral("Vendra");
// Data of the placeholder item at position 0; the code tells that item apart by its position,
// never by this value.
constexpr int kFirstItemData = 1000;
// The FFD value for which the marking-code server fields are enabled, read, validated and written.
constexpr int kFFD12 = 4;

// Returns the value only when the check passes. For example, a register INN that IsValidINN
// refuses becomes an empty text, so the field is shown empty.
QString ValidOrEmpty(const QString &value, bool (*valid)(const QString &))
{
    return valid(value) ? value : QString();
}

// Any text that is not a base-10 int, the empty text included, counts as 0: "" or "12a" gives 0,
// and "443" gives 443.
int IntOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// Texts found for the edits in a step, shown afterwards in order.
using TEditTexts = QList<std::pair<QLineEdit *, QString>>;

// Sets the edits in the order the pairs were appended; an edit listed twice ends with its last
// text.
void ShowTexts(const TEditTexts &texts)
{
    for (const auto &[edit, text] : texts)
        edit->setText(text);
}

// The marking-code server's edits, as the other fields: the server chosen before (on this road, or kept
// from an earlier work), else the register's. Runs inside a step.
void AddKMServerTexts(const TRegParams &p, QLineEdit *server, QLineEdit *port, TEditTexts &texts)
{
    // A text read from the register is trimmed; the registration data's text is used as it stands.
    texts.append({server, !p.ServerKM.isEmpty() ? p.ServerKM : ReadTableStr(19, 1, 5).trimmed()});
    const int number = p.PortKM != 0 ? p.PortKM : ReadTableInt(19, 1, 6);
    // A port of 0 or less leaves the edit empty. For example, PortKM 0 with a register value of 0
    // gives an empty text.
    texts.append({port, number > 0 ? QString::number(number) : QString()});
}

} // namespace

TfmOFDParams::TfmOFDParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmOFDParams"));
    setWindowTitle(tr("Настройки ОФД"));

    edtOFDServer = kit::Edit(this, "edtOFDServer");
    edtOFDPort = kit::Edit(this, "edtOFDPort");
    edtOFDName = kit::Edit(this, "edtOFDName");
    edtOFDUrl = kit::Edit(this, "edtOFDUrl");
    edtINNOFD = kit::Edit(this, "edtINNOFD");
    edtTaxOfficeURL = kit::Edit(this, "edtTaxOfficeURL");
    lblServerKM = kit::Label(this, "lblServerKM", tr("Сервер КМ:"));
    edtServerKM = kit::Edit(this, "edtServerKM", {.maxLength = 64});
    lblPortKM = kit::Label(this, "lblPortKM", tr("Порт сервера КМ:"));
    edtPortKM = kit::Edit(this, "edtPortKM", {.filter = kit::Digits});
    edtSenderEmail = kit::Edit(this, "edtSenderEmail", {.maxLength = 64});
    cbTemplate = kit::Combo(this, "cbTemplate");
    btnOpenFile = kit::Button(this, "btnOpenFile", tr("Открыть шаблон..."));
    btnOpenFile->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    btnOpenFile->setAutoDefault(false);
    btnSaveFile = kit::Button(this, "btnSaveFile", tr("Сохранить шаблон..."));
    btnSaveFile->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    btnSaveFile->setAutoDefault(false);
    lbl1 = kit::Label(this, "lbl1", tr("Введите нужные настройки и нажмите  \"Далее\""));
    QFont bold = lbl1->font();
    bold.setBold(true);
    lbl1->setFont(bold);

    kit::Column{
        lbl1,
        kit::Form{
            {"lblTemplate", tr("Шаблоны:"), kit::Row{kit::Stretched(cbTemplate), btnOpenFile, btnSaveFile}.noMargins()},
            {"lblOFDServer", tr("Сервер ОФД (URL):"), edtOFDServer},
            {"lblOFDPort", tr("Порт сервера ОФД:"), edtOFDPort},
            {"lblOFDName", tr("Имя ОФД:"), edtOFDName},
            {"lblOFDUrl", tr("URL ОФД:"), edtOFDUrl},
            {"lblINNOFD", tr("ИНН ОФД:"), edtINNOFD},
            {"lblTaxOfficeURL", tr("URL налог. органа:"), edtTaxOfficeURL},
            {lblServerKM, edtServerKM},
            {lblPortKM, edtPortKM},
            {"lblSenderEmail", tr("E-mail отправителя:"), edtSenderEmail},
        },
        kit::Stretch{},
    }.attachScrolled(this);

    // Each handler runs through CallHandler. FormShow blocks cbTemplate's signals while it refills
    // the list, so rebuilding the list neither loads a template nor restores the snapshot.
    connect(cbTemplate, &QComboBox::currentIndexChanged, this, [this] { CallHandler([this] { cbTemplateChange(); }); });
    connect(btnOpenFile, &QPushButton::clicked, this, [this] { CallHandler([this] { btnOpenFileClick(); }); });
    connect(btnSaveFile, &QPushButton::clicked, this, [this] { CallHandler([this] { btnSaveFileClick(); }); });
}

// ---------------------------------------------------------------------------------------------------------
// Folders

QString TfmOFDParams::GetDataFolder()
{
    // Used only when the setting is missing or empty.
    const QString byDefault =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("TestQuorin"));
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vendra"), QStringLiteral("Orvelle"));
    QString folder = settings.value(QStringLiteral("DataFolder")).toString();
    if (folder.isEmpty())
        folder = byDefault;
    // Made, with any missing parents, before it is returned; the template subfolder itself is not
    // made here.
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}

QString TfmOFDParams::TemplateFolder()
{
    return QDir(GetDataFolder()).filePath(QStringLiteral("Orvelle/Templates"));
}

// ---------------------------------------------------------------------------------------------------------
// Show

void TfmOFDParams::FillTemplateList()
{
    // The template chosen stays chosen (the list is read again, as templates may have been saved since).
    const int chosenIndex = cbTemplate->currentIndex() > 0 ? cbTemplate->currentData().toInt() : -1;
    // The path is taken from the old list before both lists are cleared, so the same file can be
    // found again in the new list.
    const QString chosen = chosenIndex >= 0 && chosenIndex < FFileList.size() ? FFileList.at(chosenIndex) : QString();
    cbTemplate->clear();
    FFileList.clear();
    cbTemplate->addItem(tr("--Выбрать шаблон--"), kFirstItemData);

    // A folder that is not there yet holds no templates.
    const QDir folder(TemplateFolder());
    // Lists only readable files ending in .xml, sorted by name with case ignored.
    const QStringList names =
        folder.exists() ? folder.entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase)
                        : QStringList();
    // Keeps the last match, so when several files name the operator, only the last one in sort
    // order moves to the front. With a, b-Vendra and c, the list becomes b-Vendra, a, c; a match
    // already at 0 moves nothing.
    int preferred = -1;
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        if (path.contains(kPreferredOperator))
            preferred = int(FFileList.size());
        FFileList.append(path);
    }
    if (preferred > 0)
        FFileList.move(preferred, 0);
    for (int i = 0; i < FFileList.size(); ++i)
        cbTemplate->addItem(QFileInfo(FFileList.at(i)).completeBaseName(), i);
    // A file removed since the last fill gives indexOf -1, which matches no item's data, so the
    // placeholder is chosen.
    const int index = chosen.isEmpty() ? -1 : cbTemplate->findData(int(FFileList.indexOf(chosen)));
    cbTemplate->setCurrentIndex(index > 0 ? index : 0);
}

void TfmOFDParams::FillPage()
{
    TRegParams &p = Controller().RegParams;
    // The OFD connection setup chose no format: the register's own tells whether the marking-code server
    // belongs to its settings.
    // A failed read is shown, and the page is filled all the same (without the marking-code server).
    if (Controller().IsOFDSettingMode && p.FFD == NotChosen) {
        CallHandler([&p] {
            int ffd = NotChosen;
            RunStep([&ffd] {
                const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
                ffd = ReadFFD();
            });
            // Reached only when the step returns; otherwise p.FFD stays NotChosen, and FormShow
            // keeps the marking-code fields disabled.
            p.FFD = ffd;
        });
    }
    // Reset so that FormShow can tell whether ReadFromKKT filled the marking-code edits;
    // ReadFromKKT sets it only for FFD 1.2.
    FKMServerFilled = false;
    // Not wrapped in CallHandler: an exception from it leaves FillPage before SaveDefParams, so
    // FDefRegParams keeps its earlier snapshot.
    ReadFromKKT();
    // The snapshot is taken after the edits are filled; choosing the template placeholder returns
    // the edits to it.
    SaveDefParams();
}

void TfmOFDParams::FormShow()
{
    // Blocked for the whole method, so refilling the list and setting its index never call
    // cbTemplateChange and never overwrite the edits.
    const QSignalBlocker detached(cbTemplate);
    const TRegParams &p = Controller().RegParams;

    FillTemplateList();

    edtOFDServer->setEnabled(p.OFDEnabled);
    edtOFDPort->setEnabled(p.OFDEnabled);
    const bool km = p.FFD == kFFD12;
    for (QWidget *w : {static_cast<QWidget *>(edtServerKM), static_cast<QWidget *>(edtPortKM),
                       static_cast<QWidget *>(lblServerKM), static_cast<QWidget *>(lblPortKM)})
        w->setEnabled(km);
    // FFD 1.2 was chosen after the page was filled: the marking-code server is offered now.
    if (km && !FKMServerFilled)
        CallHandler([this] { ReadKMServer(); });

    // Shows every item without scrolling, and never fewer than 1.
    cbTemplate->setMaxVisibleItems(qMax(1, cbTemplate->count()));
    FocusFirstEmpty();
}

void TfmOFDParams::ReadKMServer()
{
    TEditTexts texts;
    // The step only collects texts. The edits and the snapshot's marking-code fields are set after
    // it, and the snapshot's other fields stay as FillPage saved them.
    RunStep([&] {
        const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
        AddKMServerTexts(Controller().RegParams, edtServerKM, edtPortKM, texts);
    });
    ShowTexts(texts);
    // Reached only when the step returns, so a failed read is tried again on the next show.
    FKMServerFilled = true;
    FDefRegParams.ServerKM = edtServerKM->text();
    FDefRegParams.PortKM = IntOrZero(edtPortKM->text());
}

void TfmOFDParams::FocusFirstEmpty()
{
    // Follows the form from top to bottom. Disabled edits (OFD server and port without OFD, the
    // marking-code fields outside FFD 1.2) are passed over; when no edit is blank, the focus stays
    // where it was.
    for (QLineEdit *edit : {edtOFDServer, edtOFDPort, edtOFDName, edtOFDUrl, edtINNOFD, edtTaxOfficeURL, edtServerKM,
                            edtPortKM, edtSenderEmail})
        if (edit->isEnabled() && IsBlank(edit->text())) {
            edit->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void TfmOFDParams::ReadFromKKT()
{
    const TRegParams &p = Controller().RegParams;
    // The texts are found in a step (the register's where the road chose none) and shown afterwards, in
    // order; a read that fails stops there, and the edits filled before it keep their texts.
    TEditTexts texts;
    // Read once before the step, so the step and the flag set afterwards agree.
    const bool km = p.FFD == kFFD12;
    try {
        RunStep([&] {
            const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
            if (p.OFDEnabled) {
                // A register text here is not trimmed, unlike the marking-code server, the INN and
                // the e-mail.
                texts.append({edtOFDServer, !p.OFDServer.isEmpty() ? p.OFDServer : ReadTableStr(19, 1, 1)});
                // The port is shown as a number even when both sources give 0, for example "0",
                // unlike the marking-code port.
                texts.append({edtOFDPort, QString::number(p.OFDPort != 0 ? p.OFDPort : ReadTableInt(19, 1, 2))});
            }
            texts.append({edtOFDName, !p.OFDName.isEmpty() ? p.OFDName : ReadTableStr(18, 1, 10)});
            texts.append({edtOFDUrl, !p.OFDUrl.isEmpty() ? p.OFDUrl : ReadTableStr(18, 1, 11)});
            // The register's values that this page's own checks would refuse are not offered: the field
            // stays empty, and the check of Next names it.
            texts.append({edtINNOFD, !p.OFDINN.isEmpty() ? p.OFDINN : ValidOrEmpty(ReadTableStr(18, 1, 12).trimmed(), IsValidINN)});
            // The tax office site never comes from the register; without a registration value, the
            // page offers TaxServiceURL.
            texts.append({edtTaxOfficeURL, !p.TaxOfficeURL.isEmpty() ? p.TaxOfficeURL : TaxServiceURL});
            if (km)
                AddKMServerTexts(p, edtServerKM, edtPortKM, texts);
            texts.append({edtSenderEmail, !p.SenderEmail.isEmpty()
                                              ? p.SenderEmail
                                              : ValidOrEmpty(ReadTableStrOpt(18, 1, 15).trimmed(), IsValidSenderEmail)});
        });
    } catch (...) {
        ShowTexts(texts);
        throw;
    }
    ShowTexts(texts);
    // Reached only without an exception. It is false for other formats, so a later switch to FFD
    // 1.2 makes FormShow read the marking-code server.
    FKMServerFilled = km;
}

void TfmOFDParams::SaveDefParams()
{
    TRegParams &d = FDefRegParams;
    d.OFDServer = edtOFDServer->text();
    // A register without OFD settings has no port: nothing to convert.
    d.OFDPort = Controller().RegParams.OFDEnabled ? StrToInt(edtOFDPort->text()) : 0;
    d.OFDName = edtOFDName->text();
    d.OFDUrl = edtOFDUrl->text();
    d.OFDINN = edtINNOFD->text();
    d.TaxOfficeURL = edtTaxOfficeURL->text();
    d.ServerKM = edtServerKM->text();
    // Converted with IntOrZero rather than StrToInt, so a non-number becomes 0.
    d.PortKM = IntOrZero(edtPortKM->text());
    d.SenderEmail = edtSenderEmail->text();
}

void TfmOFDParams::RestoreDefParams()
{
    const TRegParams &d = FDefRegParams;
    edtOFDServer->setText(d.OFDServer);
    // Without OFD the port edit is emptied, matching the 0 that SaveDefParams stores.
    edtOFDPort->setText(Controller().RegParams.OFDEnabled ? QString::number(d.OFDPort) : QString());
    edtOFDName->setText(d.OFDName);
    edtOFDUrl->setText(d.OFDUrl);
    edtINNOFD->setText(d.OFDINN);
    edtTaxOfficeURL->setText(d.TaxOfficeURL);
    edtServerKM->setText(d.ServerKM);
    // A saved 0 is shown empty, as AddKMServerTexts shows it.
    edtPortKM->setText(d.PortKM > 0 ? QString::number(d.PortKM) : QString());
    edtSenderEmail->setText(d.SenderEmail);
}

// ---------------------------------------------------------------------------------------------------------
// Templates

void TfmOFDParams::cbTemplateChange()
{
    // A list with no templates (count 0, or only the placeholder) changes nothing, even when the
    // placeholder is chosen.
    if (cbTemplate->count() <= 1)
        return;
    if (cbTemplate->currentIndex() == 0) {
        RestoreDefParams();
        return;
    }
    const int index = cbTemplate->currentData().toInt();
    // Item data is bounds-checked against the file list built with it.
    if (index >= 0 && index < FFileList.size())
        LoadTemplate(FFileList.at(index));
}

void TfmOFDParams::LoadTemplate(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw tessarin::Exception(tr("Не удалось открыть файл \"%1\": %2").arg(fileName, file.errorString()));
    // No more than the largest template is read: a larger file is refused whole.
    const std::optional<TOFDTemplate> values = ParseTemplate(file.read(kMaxTemplateSize + 1), fileName);
    // A refused template leaves every edit as it was.
    if (!values)
        return;
    // Every edit is set, disabled ones included, and ports are taken as text without conversion;
    // the checks of Next judge them later.
    edtOFDServer->setText(values->OFDServer);
    edtOFDPort->setText(values->OFDPort);
    edtOFDName->setText(values->OFDName);
    edtOFDUrl->setText(values->OFDUrl);
    edtINNOFD->setText(values->INNOFD);
    edtTaxOfficeURL->setText(values->TaxOfficeURL);
    edtServerKM->setText(values->ServerKM);
    edtPortKM->setText(values->PortKM);
    edtSenderEmail->setText(values->SenderEmail);
}

void TfmOFDParams::SaveTemplate(const QString &fileName)
{
    TOFDTemplate values;
    values.OFDServer = edtOFDServer->text();
    values.OFDPort = edtOFDPort->text();
    values.OFDName = edtOFDName->text();
    values.OFDUrl = edtOFDUrl->text();
    values.INNOFD = edtINNOFD->text();
    values.TaxOfficeURL = edtTaxOfficeURL->text();
    values.ServerKM = edtServerKM->text();
    // All values are stored as the edits' texts, so an empty or non-numeric port is saved as it
    // is.
    values.PortKM = edtPortKM->text();
    values.SenderEmail = edtSenderEmail->text();
    tessarin::WriteFileData(fileName, TemplateXml(values));
}

void TfmOFDParams::btnOpenFileClick()
{
    // The dialog starts in the template folder, which may not exist yet, since only the data
    // folder is made. A cancelled dialog gives an empty name, and nothing is loaded.
    const QString fileName = tessarin::Prompts::OpenFileName(this, tr("Открыть шаблон"), TemplateFolder() + QLatin1Char('/'),
                                                             QStringLiteral("*.xml (*.xml)"));
    if (!fileName.isEmpty())
        LoadTemplate(fileName);
}

void TfmOFDParams::btnSaveFileClick()
{
    const QString folder = TemplateFolder();
    // The folder is made before the save dialog opens, so the dialog starts inside it.
    QDir().mkpath(folder);
    const QString fileName = tessarin::Prompts::SaveFileName(this, tr("Сохранить шаблон"), folder + QLatin1Char('/'),
                                                             QStringLiteral("*.xml (*.xml)"), QStringLiteral("xml"));
    if (!fileName.isEmpty())
        SaveTemplate(fileName);
}

// ---------------------------------------------------------------------------------------------------------
// Next

void TfmOFDParams::Validate()
{
    const TRegParams &p = Controller().RegParams;
    if (p.OFDEnabled) {
        RequireInput(edtOFDServer, tr("Сервер ОФД"));
        RequirePort(edtOFDPort, tr("Порт сервера ОФД"), 1);
    }
    RequireInput(edtOFDName, tr("Имя ОФД"));
    RequireInput(edtOFDUrl, tr("URL ОФД"));
    RequireInput(edtINNOFD, tr("ИНН ОФД"));
    RequireInput(edtTaxOfficeURL, tr("URL налог. органа"));
    if (edtTaxOfficeURL->text() != TaxServiceURL) {
        const auto answer = tessarin::Prompts::Message(
            this, QMessageBox::Warning, tr("Внимание!"),
            tr("URL налогового органа отличается от \r\n") + QLatin1Char('"') + TaxServiceURL + QStringLiteral("\"\r\n")
                + tr("Продолжить?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Ok)
            RefuseInput(edtTaxOfficeURL, tr("Исправьте URL налогового органа"));
    }
    if (p.FFD == kFFD12) {
        RequireInput(edtServerKM, tr("Сервер KM"));
        RequirePort(edtPortKM, tr("Порт сервера KM"), 0); // 0 stands for no marking-code server
    }
    // An empty e-mail is reported as missing before its form is checked.
    RequireInput(edtSenderEmail, tr("E-mail отправителя"));
    if (!IsValidSenderEmail(edtSenderEmail->text()))
        RefuseInput(edtSenderEmail, tr("Введен некорректный E-mail отправителя"));
}

void TfmOFDParams::CheckINNOFD()
{
    // An exception from CheckINN and a false answer are reported with different texts. The text is
    // checked trimmed, although SaveToKKT stores it as typed.
    bool valid = false;
    try {
        valid = CheckINN(edtINNOFD->text().trimmed());
    } catch (const tessarin::Exception &) {
        RefuseInput(edtINNOFD, tr("Ошибка в ИНН ОФД"));
    }
    if (!valid)
        RefuseInput(edtINNOFD, tr("ИНН ОФД не валидный!"));
}

void TfmOFDParams::SaveToKKT()
{
    TRegParams &p = Controller().RegParams;
    // Converted first, so that a bad port changes nothing.
    const int port = p.OFDEnabled ? StrToInt(edtOFDPort->text()) : 0;
    p.OFDServer = edtOFDServer->text();
    p.OFDPort = port;
    p.OFDName = edtOFDName->text();
    p.OFDUrl = edtOFDUrl->text();
    p.OFDINN = edtINNOFD->text();
    p.TaxOfficeURL = edtTaxOfficeURL->text();
    // Stored whatever the format; WriteToDevice writes them to the register only for FFD 1.2.
    p.ServerKM = edtServerKM->text();
    p.PortKM = IntOrZero(edtPortKM->text());
    p.SenderEmail = edtSenderEmail->text();
}

void TfmOFDParams::WriteToDevice()
{
    const TRegParams &p = Controller().RegParams;
    // Values are written in the order shown. The guard disconnects even if a write fails part way,
    // and the writes made before it stay in the register.
    RunStep([&p] {
        const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
        if (p.OFDEnabled) {
            WriteTableStr(19, 1, 1, p.OFDServer);
            WriteTableValue(19, 1, 2, p.OFDPort);
        }
        if (p.FFD == kFFD12) {
            WriteTableStr(19, 1, 5, p.ServerKM);
            WriteTableValue(19, 1, 6, p.PortKM);
        }
        WriteTableStr(18, 1, 10, p.OFDName);
        WriteTableStr(18, 1, 11, p.OFDUrl);
        WriteTableStr(18, 1, 12, p.OFDINN);
        // Written to field 13, a field that ReadFromKKT never reads; on that side the page offers
        // TaxServiceURL instead.
        WriteTableStr(18, 1, 13, p.TaxOfficeURL);
        // The settlement place (field 14) belongs to the registration; this road does not collect it.
        WriteTableStr(18, 1, 15, p.SenderEmail);
    });
}

void TfmOFDParams::Next()
{
    // Every check runs before SaveToKKT, so a check that leaves by an exception leaves RegParams
    // untouched; RegParams is filled before WriteToDevice reads it.
    Validate();
    CheckINNOFD();
    SaveToKKT();
    if (Controller().IsOFDSettingMode) {
        // Only in the OFD setting mode does the data reach the register here, before the network
        // type page; otherwise it stays in RegParams.
        WriteToDevice();
        Controller().NextPageClass = TPageClass("TfmSelectNetType");
    } else {
        Controller().NextPageClass = TPageClass("TfmUserParams");
    }
}

} // namespace orvelle
