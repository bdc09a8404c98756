/*
 * Runs a firmware update of the register from a chosen file with the DFU or XMODEM method, and
 * polls its status. Before it starts, btnUpdateFirmwareClick checks in turn the connection port,
 * the fiscal storage version and the shift state. Read decides how a refused or unanswered query
 * is handled, and Confirm ends the command through EAbort when the user cancels a warning. Once
 * the driver starts the update, Timer polls UpdateFirmwareStatus every 300 ms and shows the code
 * and message for as long as the status stays in progress. The cancel button asks the driver to
 * stop the update.
 */
#include "fmuFirmwareUpdate.h"

#include "FormKit.h"
#include "Prompts.h"
#include "untDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace tessarin {

namespace {

// Ports 0 and 3 each lead to a warning that the connection does not support a DFU update.
constexpr int kPortSerial = 0;
constexpr int kPortWiFi = 3;
// The ECR mode of a closed shift; any other mode asks the user to confirm.
constexpr int kModeSessionClosed = 4;
// The status that means still running; polling goes on only while it is returned.
constexpr int kStatusInProgress = 1;

} // namespace

TfmFirmwareUpdate::TfmFirmwareUpdate(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmFirmwareUpdate"));
    setWindowTitle(tr("Прошивка"));

    // The limit bounds typing only: a longer path chosen in the file dialog or restored is kept whole.
    edtFileName = kit::Edit(this, "edtFileName", {.typingLimit = 100});
    auto *btnOpenFile = kit::Button(this, "btnOpenFile", QStringLiteral("..."));
    cbUpdateMethod =
        kit::Combo(this, "cbUpdateMethod", {tr("DFU (подключение по USB)"), tr("XMODEM (подключение по RS-232)")});
    auto *btnUpdateFirmware = kit::Button(this, "btnUpdateFirmware", tr("Начать обновление прошивки"));
    auto *btnCancelFirmwareUpdate = kit::Button(this, "btnCancelFirmwareUpdate", tr("Прервать обновление прошивки"));
    edtFWUpdateStatus = kit::Edit(this, "edtFWUpdateStatus", {.readOnly = true});
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(300);

    kit::Row{
        kit::Column{
            kit::Form{
                {"lblFileName", tr("Файл прошивки:"), kit::Row{kit::Stretched(edtFileName), btnOpenFile}.noMargins()},
                {"lblUpdateMethod", tr("Метод обновления прошивки:"), cbUpdateMethod},
                {"lblFWUpdateStatus", tr("Состояние обновления:"), edtFWUpdateStatus},
            },
            kit::Stretch{},
        },
        kit::Buttons{btnUpdateFirmware, btnCancelFirmwareUpdate},
    }.attachTo(this);

    BindClick(btnOpenFile, this, &TfmFirmwareUpdate::btnOpenFileClick);
    BindClick(btnUpdateFirmware, this, &TfmFirmwareUpdate::btnUpdateFirmwareClick);
    BindClick(btnCancelFirmwareUpdate, this, &TfmFirmwareUpdate::btnCancelFirmwareUpdateClick);
    BindEvent(Timer, &QTimer::timeout, this, &TfmFirmwareUpdate::TimerTimer);
}

bool TfmFirmwareUpdate::IsFNCompatibleToFFD12(const QString &Version)
{
    // A case-sensitive substring test: a version containing "fn 1.2" or "fn_v_1_2" counts, one
    // with only "FN 1.2" does not.
    return Version.contains(QLatin1String("fn 1.2")) || Version.contains(QLatin1String("fn_v_1_2"));
}

void TfmFirmwareUpdate::Confirm(const QString &Text)
{
    // Cancel is the default button, and any answer but Ok aborts the whole command.
    if (Prompts::Message(this, QMessageBox::Warning, tr("Внимание!"), Text, QMessageBox::Ok | QMessageBox::Cancel,
                         QMessageBox::Cancel)
        != QMessageBox::Ok)
        throw EAbort();
}

// A register that refuses a query (a positive code: it answered, with an error) is not judged on it, but
// the update never goes on past an unread check by itself: the user is asked, "Нет" the default. A query
// that gets no answer at all (a negative code) ends the command.
bool TfmFirmwareUpdate::Read(int Code, const QString &What, const QString &Unchecked)
{
    // Only negative codes go to Check; a positive code is left for the user to decide.
    if (Code < 0)
        Check(Code);
    if (Code == 0)
        return true;
    if (!Prompts::Question(this, tr("Внимание!"),
                           tr("Не удалось прочитать %1:\r\n(%2) %3\r\n%4\r\nВсе равно продолжить?")
                               .arg(What)
                               .arg(Code)
                               .arg(Driver().ResultCodeDescription(), Unchecked),
                           true))
        throw EAbort();
    // false means the user chose to go on without the check, so the caller skips the test that
    // depended on it.
    return false;
}

void TfmFirmwareUpdate::btnUpdateFirmwareClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    const bool statusRead =
        Read(d.GetECRStatus(), tr("состояние ККТ"), tr("Тип подключения не проверен."));
    // -1 matches neither port, so an unread status skips the connection warning.
    const int port = statusRead ? d.PortNumber() : -1;
    if (port == kPortSerial) {
        Confirm(tr("Данный тип подключения не поддерживает прошивку по dfu.\r\nВыберите xmodem или подключите "
                   "аппарат по USB.\r\nВсе равно продолжить?"));
    } else if (port == kPortWiFi) {
        d.setTableNumber(14);
        d.setRowNumber(1);
        d.setFieldNumber(1);
        // Table 14, row 1, field 1 is read; a refusal (positive rc) leads to the first warning, as
        // a nonzero value does.
        const int rc = d.ReadTable();
        if (rc < 0)
            Check(rc);
        if (rc > 0 || d.ValueOfFieldInteger() != 0)
            Confirm(tr("Данный тип подключения не поддерживает прошивку по dfu.\r\nСледует подключиться к УМ "
                       "напрямую по MicroUSB\r\nили установите карту памяти\r\nи прошейте через меню \"10. Сервис - "
                       "SD-Карта\".\r\nВсе равно продолжить?"));
        else
            Confirm(tr("Данный тип подключения не поддерживает прошивку по dfu.\r\nПрошейте через меню \"10. "
                       "Сервис - SD-Карта\r\nили подключите напрямую к УМ кабель MicroUSB\r\nВсе равно продолжить?"));
    }
    if (Read(d.FNGetVersion(), tr("версию ФН"), tr("Совместимость ФН с прошивкой для ФФД 1.2 не проверена."))
        && !IsFNCompatibleToFFD12(d.FNSoftVersion()))
        Confirm(tr("Установленная в ККТ версия ФН скорее всего\r\nнесовместима c прошивкой для ФФД 1.2.\r\nЕсли вы "
                   "пытаетесь установить прошивку \r\nдля ФФД 1.2, то это может привести к \r\nблокировке ККТ.\r\nВы "
                   "уверены, что хотите продолжить?"));
    // The status is queried again here, after the FN query, to get the current mode.
    if (Read(d.GetECRStatus(), tr("режим ККТ"), tr("Не проверено, закрыта ли смена."))
        && d.ECRMode() != kModeSessionClosed)
        Confirm(tr("Смена не закрыта. Продолжить?"));
    // The combo index is the method: 0 for DFU and 1 for XMODEM, in the list's order.
    d.setUpdateFirmwareMethod(cbUpdateMethod->currentIndex());
    d.setFileName(edtFileName->text());
    d.UpdateFirmware();
    // Polling starts only after each check has passed, been confirmed or been skipped by the user.
    Timer->start();
}

void TfmFirmwareUpdate::btnCancelFirmwareUpdateClick()
{
    const TButtonsDisabled frame(this);
    Driver().CancelFirmwareUpdate();
}

void TfmFirmwareUpdate::btnOpenFileClick()
{
    // An empty path opens the dialog at "upd_app.bin".
    const QString start = edtFileName->text().isEmpty() ? QStringLiteral("upd_app.bin") : edtFileName->text();
    const QString file = Prompts::OpenFileName(this, QString(), start, QStringLiteral("*.bin (*.bin)"));
    if (!file.isEmpty())
        edtFileName->setText(file);
}

void TfmFirmwareUpdate::TimerTimer()
{
    // Stopped first: a tick that fails (no driver object) does not repeat its error every 300 ms.
    Timer->stop();
    TDriver &d = Driver();
    const int status = d.UpdateFirmwareStatus();
    edtFWUpdateStatus->setText(QStringLiteral("%1, %2").arg(status).arg(d.UpdateFirmwareStatusMessage()));
    // Any status other than 1 is final, so the timer stays stopped and the last status stays
    // shown.
    if (status == kStatusInProgress)
        Timer->start();
}

} // namespace tessarin
