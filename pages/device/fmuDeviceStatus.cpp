/*
 * Runs device queries and writes each result as a text report into one read-only memo through
 * FLines. Most buttons clear FLines, run one driver query, and on a zero result read the driver's
 * properties into labelled lines. The two status reports also run capability commands, pumping the
 * page's loop between the commands. The model-parameter and error-text listings run through
 * RunListing with btnStop and read one item per driver call. The reset and tables buttons only
 * call the driver and leave the memo's text as it was.
 */
#include "fmuDeviceStatus.h"

#include "DeviceFlags.h"
#include "FormKit.h"
#include "LangUtils.h"
#include "Listing.h"
#include "PrinterTypes.h"
#include "untDriver.h"
#include "untTypes.h"
#include "untUtil.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace tessarin {

// Members are initialized in declaration order and Memo is declared before FLines, so FLines is
// built over a memo that already exists.
TfmDeviceStatus::TfmDeviceStatus(QWidget *AOwner)
    : TPage(AOwner), Memo(kit::Memo(this, "Memo", {.readOnly = true})), FLines(Memo, 26, 33)
{
    setObjectName(QStringLiteral("fmDeviceStatus"));
    setWindowTitle(tr("Запросы"));
    // Both scroll bars always show, so the memo's width does not change as reports of different
    // lengths appear.
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // However narrow the window, the memo shows 40 characters of a line.
    Memo->setMinimumWidth(Memo->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('0')))
                          + Memo->verticalScrollBar()->sizeHint().width() + 2 * Memo->frameWidth() + 4);

    QPushButton *btnEcrStatus = kit::Button(this, "btnEcrStatus", tr("Длинный запрос"));
    QPushButton *btnShortEcrStatus = kit::Button(this, "btnShortEcrStatus", tr("Краткий запрос"));
    QPushButton *btnDeviceMetrics = kit::Button(this, "btnDeviceMetrics", tr("Параметры устройства"));
    QPushButton *btnResetPrinter = kit::Button(this, "btnResetPrinter", tr("Сбросить состояние"));
    QPushButton *btnGetModelParams = kit::Button(this, "btnGetModelParams", tr("Параметры модели"));
    QPushButton *btnDriverVersion = kit::Button(this, "btnDriverVersion", tr("Версия драйвера"));
    QPushButton *btnTables = kit::Button(this, "btnTables", tr("Таблицы..."));
    QPushButton *btnErrorList = kit::Button(this, "btnErrorList", tr("Описания ошибок"));
    QPushButton *btnSerial = kit::Button(this, "btnSerial", tr("Заводской номер"));
    // Stops the reports that take a call per line (model parameters, error texts).
    btnStop = kit::Button(this, "btnStop", tr("Прервать"));
    // btnStop starts disabled and is handed to RunListing by the two listing buttons.
    btnStop->setEnabled(false);

    kit::Row{
        kit::Stretched(Memo),
        kit::Buttons{btnEcrStatus, btnShortEcrStatus, btnDeviceMetrics, btnResetPrinter, btnGetModelParams,
                     btnDriverVersion, btnTables, btnErrorList, btnSerial, btnStop},
    }.attachTo(this);

    BindClick(btnEcrStatus, this, &TfmDeviceStatus::btnEcrStatusClick);
    BindClick(btnShortEcrStatus, this, &TfmDeviceStatus::btnShortEcrStatusClick);
    BindClick(btnDeviceMetrics, this, &TfmDeviceStatus::btnDeviceMetricsClick);
    BindClick(btnResetPrinter, this, &TfmDeviceStatus::btnResetPrinterClick);
    BindClick(btnGetModelParams, this, &TfmDeviceStatus::btnGetModelParamsClick);
    BindClick(btnDriverVersion, this, &TfmDeviceStatus::btnDriverVersionClick);
    BindClick(btnTables, this, &TfmDeviceStatus::btnTablesClick);
    BindClick(btnErrorList, this, &TfmDeviceStatus::btnErrorListClick);
    BindClick(btnSerial, this, &TfmDeviceStatus::btnSerialClick);
}

// Port numbers 0 to 3 have names; any other number gives "неизвестный тип".
QString TfmDeviceStatus::PortNumToStr(int PortNumber)
{
    switch (PortNumber) {
    case 0: return QStringLiteral("RS-232");
    case 1: return QStringLiteral("USB vCOM");
    case 2: return tr("TCP сокет (RNDIS, Ethernet, WI-FI, ppp)");
    case 3: return tr("I2C (Основная плата)");
    default: return tr("неизвестный тип");
    }
}

// Only 0 means the fiscalization record, and every other value reads as a shift total.
QString TfmDeviceStatus::FMRecordTypeToStr(int Value)
{
    if (Value == 0)
        return tr("Фиск./активиз. ЭКЛЗ");
    return tr("Сменный итог");
}

// Example: code 0 with status 0x0D gives "ОБНОВЛЕНО КЛЮЧЕЙ: 3" because 0x0D >> 2 is 3. Codes 254
// and 255 have fixed texts, and any other code goes to GetFNErrorDescription.
QString TfmDeviceStatus::UpdateKeysErrorCodeToStr(int Code, int Status)
{
    switch (Code) {
    case 0: return tr("ОБНОВЛЕНО КЛЮЧЕЙ: %1, ОШИБОК НЕТ").arg(GetKeysCount(Status));
    case 254: return tr("Обновление не производилось, потому что не требуется");
    case 255: return tr("Нет связи с сервером АС ОКП");
    default: return GetFNErrorDescription(Code);
    }
}

// Bit 1 is tested before bit 0, so status 0x03 reads as urgent. Status 0x0D has bit 0 set and bit
// 1 clear, so it reads as "Требуется обновление". With neither bit set, the text is empty.
QString TfmDeviceStatus::UpdateKeysStatusToStr(int Status)
{
    if (Status & 0x02)
        return tr("Требуется срочное обновление");
    if (Status & 0x01)
        return tr("Требуется обновление");
    return QString();
}

// Every heading starts with an empty line, which sets it apart from anything written before it.
void TfmDeviceStatus::AddHeading(const QString &Title)
{
    FLines.AddDirect(QString());
    FLines.AddSeparator();
    FLines.AddDirect(Title);
    FLines.AddSeparator();
}

// The heading of a status report, then " Режим: " and the mode line as each report forms it.
void TfmDeviceStatus::AddModeHeading(const QString &Title, const QString &ModeLine)
{
    AddHeading(Title);
    FLines.AddDirect(tr(" Режим: "));
    FLines.AddDirect(ModeLine);
    FLines.AddSeparator();
}

// The labels follow bits 0 to 11 in order. Higher bits appear only in the hex value: for example,
// 0x0801 marks bit 0 ("Занят") and bit 11 ("СКНО исправно").
void TfmDeviceStatus::AddSKNOStatus(int Status)
{
    const QString labels[] = {
        tr("Занят"),
        tr("СКЗИ"),
        tr("Соединение с сервером"),
        tr("Запрет обслуживания по окончанию сертификата СКЗИ"),
        tr("Запрет обслуживания по не переданным суточным (сменным) отчетам (Z-отчетам)"),
        tr("Запрет обслуживания по переполнению памяти СКНО"),
        tr("Идентификация прошла успешно"),
        tr("Смена открыта"),
        tr("Не завершена процедура по переданному документу"),
        tr("Наличие в памяти СКНО не переданных документов"),
        tr("Превышен максимальный размер электронного кассового документа"),
        tr("СКНО исправно"),
    };
    FLines.AddDirect(tr("Статус СКНО:") + QStringLiteral(" %1h").arg(IntToHex(Status, 4)));
    for (int bit = 0; bit < 12; ++bit)
        FLines.AddDirect(labels[bit] + QStringLiteral(": ") + GetBitStr(Status, bit));
}

// The status and the three capabilities are four commands: the window's messages run between them.
void TfmDeviceStatus::btnEcrStatusClick()
{
    TPageLoop loop(this);
    // Kept in a local so the hold lasts until the handler returns.
    auto updates = HoldUpdates(Memo);
    FLines.Clear();
    TDriver &d = Driver();
    // When the status query fails, the memo stays cleared and the capability commands are never
    // sent.
    if (d.GetECRStatus() != 0)
        return;
    loop.Pump();
    // The capabilities are read into locals before any line is written, and decide which sections
    // appear below.
    const bool capFN = d.CapFN();
    loop.Pump();
    const bool capCashCore = d.CapCashCore();
    loop.Pump();
    const bool capSKNO = d.CapSKNO();

    AddModeHeading(tr(" Запрос состояния:"),
                   QStringLiteral("  %1, %2").arg(d.ECRMode()).arg(d.ECRModeDescription()));
    FLines.AddLine(tr("Версия ПО"), d.ECRSoftVersion());
    FLines.AddLine(tr("Сборка ПО"), QString::number(d.ECRBuild()));
    FLines.AddLine(tr("Дата ПО"), DateToStr(d.ECRSoftDate()));
    // The fiscal-memory (ФП) lines appear only when the device lacks the FN capability; with it
    // they are left out.
    if (!capFN) {
        FLines.AddSeparator();
        FLines.AddLine(tr("Версия ПО ФП"), d.FMSoftVersion());
        FLines.AddLine(tr("Сборка ПО ФП"), QString::number(d.FMBuild()));
        FLines.AddLine(tr("Дата ПО ФП"), DateToStr(d.FMSoftDate()));
    }
    FLines.AddSeparator();
    FLines.AddLine(tr("Подрежим"),
                   QStringLiteral("%1, %2").arg(d.ECRAdvancedMode()).arg(d.ECRAdvancedModeDescription()));
    FLines.AddLine(tr("Статус режима"), QString::number(d.ECRModeStatus()));
    FLines.AddLine(tr("Номер ККМ в зале"), QString::number(d.LogicalNumber()));
    FLines.AddLine(tr("Номер документа"), QString::number(d.OpenDocumentNumber()));
    FLines.AddLine(tr("Интерфейс подключения"),
                   QStringLiteral("%1, %2").arg(d.PortNumber()).arg(PortNumToStr(d.PortNumber())));
    if (!capFN) {
        FLines.AddLine(tr("Количество фискализаций"), QString::number(d.RegistrationNumber()));
        FLines.AddLine(tr("Осталось фискализаций"), QString::number(d.FreeRegistration()));
    }
    FLines.AddLine(tr("Последняя закрытая смена"), QString::number(d.SessionNumber()));
    if (!capFN)
        FLines.AddLine(tr("Свободных записей в ФП"), QString::number(d.FreeRecordInFM()));
    FLines.AddLine(tr("Дата"), DateToStr(d.Date()));
    FLines.AddLine(tr("Время"), TimeToStr(d.Time()));
    FLines.AddLine(tr("Заводской номер"), GetSerialNumber(d.SerialNumber()));
    FLines.AddLine(tr("ИНН"), GetINN(d.INN()));
    AddDeviceFlags(FLines, d, capFN, tr("Флаги кассовой техники"));
    if (!capFN) {
        FLines.AddSeparator();
        const int fmFlags = d.FMFlags();
        FLines.AddLine(tr("Флаги ФП"),
                       QStringLiteral("%1h, %2").arg(IntToHex(fmFlags, 2)).arg(fmFlags));
        FLines.AddSeparator();
        FLines.AddBool(tr("24 часа в ФП кончились"), d.IsFM24HoursOver());
        FLines.AddBool(tr("Смена в ФП открыта"), d.IsFMSessionOpen());
        FLines.AddBool(tr("Последняя запись в ФП повреждена"), d.IsLastFMRecordCorrupted());
        // Inverted: the line reads true when the battery is not low.
        FLines.AddBool(tr("Батарея ФП заряжена более 80 %"), !d.IsBatteryLow());
        FLines.AddBool(tr("Переполнение ФП"), d.FMOverflow());
        FLines.AddBool(tr("ФП2 есть"), d.FM2IsPresent());
        FLines.AddBool(tr("ФП1 есть"), d.FM1IsPresent());
    }
    if (capCashCore) {
        FLines.AddSeparator();
        FLines.AddBool(tr("Режим АСПД"), d.IsASPDMode());
        FLines.AddBool(tr("Блокировка ККТ по неверному паролю НИ"),
                       d.IsBlockedByWrongTaxPassword());
        // These three lines need both the cash-core capability and the absence of the FN
        // capability.
        if (!capFN) {
            FLines.AddBool(tr("Повреждены 3 или более записей"), d.IsCorruptedFMRecords());
            FLines.AddBool(tr("Повреждена запись фискализации"),
                           d.IsCorruptedFiscalizationInfo());
            FLines.AddLine(tr("Тип последней записи ФП"),
                           FMRecordTypeToStr(d.LastFMRecordType()));
        }
    }
    FLines.AddSeparator();
    // The separator is always written, while the SKNO block follows only with the SKNO capability.
    if (capSKNO)
        AddSKNOStatus(d.SKNOStatus());
    // The view returns to the report's first line after it is written.
    FLines.ToTop();
}

// The short status, two capabilities and the model are four commands: the window's messages run between them.
void TfmDeviceStatus::btnShortEcrStatusClick()
{
    TPageLoop loop(this);
    auto updates = HoldUpdates(Memo);
    FLines.Clear();
    TDriver &d = Driver();
    if (d.GetShortECRStatus() != 0)
        return;
    loop.Pump();
    const bool capFN = d.CapFN();
    loop.Pump();
    const int modelID = d.GetModelID();
    loop.Pump();
    const bool capLastPrintResult = d.CapLastPrintResult();

    // The short report's mode line has one leading space, and the long report's has two.
    AddModeHeading(tr(" Краткий запрос состояния:"),
                   QStringLiteral(" %1, %2").arg(d.ECRMode()).arg(d.ECRModeDescription()));
    FLines.AddLine(tr("Подрежим"),
                   QStringLiteral("%1, %2").arg(d.ECRAdvancedMode()).arg(d.ECRAdvancedModeDescription()));
    FLines.AddLine(tr("Статус режима"), QString::number(d.ECRModeStatus()));
    FLines.AddLine(tr("Количество операций в чеке"), QString::number(d.QuantityOfOperations()));
    FLines.AddLine(tr("Напряжение батареи, В"), FloatToStr2(d.BatteryVoltage()));
    FLines.AddLine(tr("Напряжение источника, В"),
                   FloatToStr2(d.PowerSourceVoltage()));
    FLines.AddLine(tr("Предыдущий режим ККТ"), QString::number(d.PreviousECRMode()));
    FLines.AddLine(tr("Температура ТПГ"), QString::number(d.PrinterHeadTemperature()));
    // The key-update lines appear only for model ID 254; the key count is the status shifted right
    // by two.
    if (modelID == 254) {
        const int code = d.UpdateKeysResultCode();
        const int status = d.UpdateKeysStatus();
        FLines.AddLine(tr("Код ошибки при обновлении ключей"),
                       QStringLiteral("%1, %2").arg(code).arg(UpdateKeysErrorCodeToStr(code, status)));
        FLines.AddLine(tr("Статус обновления ключей"),
                       QStringLiteral("%1, %2").arg(status).arg(UpdateKeysStatusToStr(status)));
        FLines.AddLine(tr("Кол-во обновленных ключей"), QString::number(GetKeysCount(status)));
    }
    // The last print result appears only when the device reports that capability.
    if (capLastPrintResult)
        FLines.AddLine(tr("Результат последней печати"), QString::number(d.LastPrintResult()));
    AddDeviceFlags(FLines, d, capFN, tr("Флаги кассовой техники"));
    FLines.AddSeparator();
    FLines.ToTop();
}

void TfmDeviceStatus::btnDeviceMetricsClick()
{
    // This report uses a single driver command, so it runs without a TPageLoop.
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    // A failed metrics query leaves the memo empty.
    if (d.GetDeviceMetrics() != 0)
        return;
    AddHeading(tr(" Параметры принтера:"));
    // The labels are padded so their colons line up in one column.
    FLines.AddDirect(tr(" Кодовая страница    : ")
                     + QStringLiteral("%1, %2").arg(d.UCodePage()).arg(d.UCodePageText()));
    FLines.AddDirect(tr(" Описание устройства : ") + d.UDescription());
    FLines.AddDirect(tr(" Версия протокола    : ") + QString::number(d.UMajorProtocolVersion()));
    FLines.AddDirect(tr(" Подверсия протокола : ") + QString::number(d.UMinorProtocolVersion()));
    FLines.AddDirect(tr(" Тип устройства      : ") + QString::number(d.UMajorType()));
    FLines.AddDirect(tr(" Подтип устройства   : ") + QString::number(d.UMinorType()));
    FLines.AddDirect(tr(" Модель устройства   : ") + QString::number(d.UModel()));
}

void TfmDeviceStatus::btnResetPrinterClick()
{
    const TButtonsDisabled frame(this);
    // No report is written, and the memo keeps whatever it showed before.
    Driver().ResetECR();
}

void TfmDeviceStatus::btnGetModelParamsClick()
{
    RunListing(this, btnStop, FLines, [this](TPageLoop &Loop) {
        TDriver &d = Driver();
        // The metrics query runs first; when it fails, the listing writes nothing at all.
        if (d.GetDeviceMetrics() != 0)
            return;
        AddHeading(tr(" Параметры Модели:"));
        // A count of 0 leaves only the heading.
        const int count = d.ModelParamCount();
        for (int i = 0; i < count; ++i) {
            Loop.Step();
            d.setModelParamIndex(i);
            // The first failed read ends the listing, and the lines already written stay.
            if (d.ReadModelParam() != 0)
                break;
            const QVariant value = d.ModelParamValue();
            // Boolean values read as yes or no words, and any other value uses QVariant's text
            // form.
            const QString text = value.typeId() == QMetaType::Bool ? BoolToYesNo(value.toBool()) : value.toString();
            // The parameter number is right-aligned in four places, so number 7 begins "   7. ",
            // and the value column is set at width 44.
            FLines.AddLineWidth(QStringLiteral("%1. %2").arg(d.ModelParamNumber(), 4).arg(d.ModelParamDescription()), text, 44);
        }
    });
}

void TfmDeviceStatus::btnDriverVersionClick()
{
    const TButtonsDisabled frame(this);
    // Only the driver's own properties are read here, and no device command is sent.
    auto updates = HoldUpdates(Memo);
    FLines.Clear();
    TDriver &d = Driver();
    AddHeading(tr(" Версия драйвера:"));
    // Every line uses width 14, so the five values start in one column.
    FLines.AddLineWidth(tr("Версия"), QString::number(d.DriverMajorVersion()), 14);
    FLines.AddLineWidth(tr("Подверсия"), QString::number(d.DriverMinorVersion()), 14);
    FLines.AddLineWidth(tr("Релиз"), QString::number(d.DriverRelease()), 14);
    FLines.AddLineWidth(tr("Сборка"), QString::number(d.DriverBuild()), 14);
    FLines.AddLineWidth(tr("Полная версия"), d.DriverVersion(), 14);
}

void TfmDeviceStatus::btnTablesClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // The handle of the window the page stands in: asking a child widget for its own would make it native.
    d.setParentWnd(int(window()->winId()));
    // No report is written for the dialog, and the memo keeps its earlier text.
    d.ShowTablesDlg();
}

void TfmDeviceStatus::btnErrorListClick()
{
    RunListing(this, btnStop, FLines, [this](TPageLoop &Loop) {
        TDriver &d = Driver();
        if (d.GetDeviceMetrics() != 0)
            return;
        AddHeading(QLatin1Char(' ') + tr("Описания ошибок"));
        // All codes from 0 to 255 are asked for in turn, each shown as two hex digits followed by
        // its text.
        for (int code = 0; code <= 255; ++code) {
            Loop.Step();
            d.setErrorCode(code);
            // The first failed read stops the list at that code.
            if (d.ReadErrorDescription() != 0)
                break;
            FLines.AddDirect(QStringLiteral(" %1: %2").arg(IntToHex(code, 2), d.ErrorDescription()));
        }
    });
}

// A failed read shows no serial: the driver's SerialNumber would still hold an older or typed value.
void TfmDeviceStatus::btnSerialClick()
{
    const TButtonsDisabled frame(this);
    // Cleared before the read, so nothing of an earlier report remains beside a failure.
    FLines.Clear();
    TDriver &d = Driver();
    if (d.ReadSerialNumber() != 0)
        return;
    FLines.AddLine(tr("Заводской номер"), GetSerialNumber(d.SerialNumber()));
}

} // namespace tessarin
