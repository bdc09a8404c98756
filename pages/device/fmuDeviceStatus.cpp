#include "fmuDeviceStatus.h"

#include "LangUtils.h"
#include "PrinterTypes.h"
#include "untDriver.h"
#include "untTypes.h"
#include "untUtil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace tessarin {

namespace {

QPushButton *newButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QString hex2(int value) { return QStringLiteral("%1").arg(uint(value), 2, 16, QLatin1Char('0')).toUpper(); }
QString hex4(int value) { return QStringLiteral("%1").arg(uint(value), 4, 16, QLatin1Char('0')).toUpper(); }

// The memo is repainted once, when the report is complete.
auto holdUpdates(QPlainTextEdit *memo)
{
    memo->setUpdatesEnabled(false);
    return qScopeGuard([memo] { memo->setUpdatesEnabled(true); });
}

} // namespace

TfmDeviceStatus::TfmDeviceStatus(QWidget *AOwner)
    : TPage(AOwner), Memo(new QPlainTextEdit(this)), FLines(Memo, 26, 33)
{
    setObjectName(QStringLiteral("fmDeviceStatus"));
    setWindowTitle(GetRes(QT_TRANSLATE_NOOP("Res", "Запросы")));
    Memo->setObjectName(QStringLiteral("Memo"));
    SetupReportMemo(Memo);

    struct ButtonDef
    {
        const char *name;
        QString caption;
        void (TfmDeviceStatus::*handler)();
    };
    const ButtonDef defs[] = {
        {"btnEcrStatus", GetRes(QT_TRANSLATE_NOOP("Res", "Длинный запрос")), &TfmDeviceStatus::btnEcrStatusClick},
        {"btnShortEcrStatus", GetRes(QT_TRANSLATE_NOOP("Res", "Краткий запрос")), &TfmDeviceStatus::btnShortEcrStatusClick},
        {"btnDeviceMetrics", GetRes(QT_TRANSLATE_NOOP("Res", "Параметры устройства")), &TfmDeviceStatus::btnDeviceMetricsClick},
        {"btnResetPrinter", GetRes(QT_TRANSLATE_NOOP("Res", "Сбросить состояние")), &TfmDeviceStatus::btnResetPrinterClick},
        {"btnGetModelParams", GetRes(QT_TRANSLATE_NOOP("Res", "Параметры модели")), &TfmDeviceStatus::btnGetModelParamsClick},
        {"btnDriverVersion", GetRes(QT_TRANSLATE_NOOP("Res", "Версия драйвера")), &TfmDeviceStatus::btnDriverVersionClick},
        {"btnTables", GetRes(QT_TRANSLATE_NOOP("Res", "Таблицы...")), &TfmDeviceStatus::btnTablesClick},
        {"btnErrorList", GetRes(QT_TRANSLATE_NOOP("Res", "Описания ошибок")), &TfmDeviceStatus::btnErrorListClick},
        {"btnSerial", GetRes(QT_TRANSLATE_NOOP("Res", "Заводской номер")), &TfmDeviceStatus::btnSerialClick},
    };
    auto *buttons = new QVBoxLayout;
    for (const ButtonDef &def : defs) {
        QPushButton *button = newButton(this, def.name, def.caption);
        BindClick(button, this, def.handler);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto *main = new QHBoxLayout(this);
    main->addWidget(Memo, 1);
    main->addLayout(buttons);
}

QString TfmDeviceStatus::PortNumToStr(int PortNumber)
{
    switch (PortNumber) {
    case 0: return QStringLiteral("RS-232");
    case 1: return QStringLiteral("USB vCOM");
    case 2: return QStringLiteral("TCP сокет (RNDIS, Ethernet, WI-FI, ppp)");
    case 3: return QStringLiteral("I2C (Основная плата)");
    default: return QStringLiteral("неизвестный тип");
    }
}

QString TfmDeviceStatus::FMRecordTypeToStr(int Value)
{
    if (Value == 0)
        return GetRes(QT_TRANSLATE_NOOP("Res", "Фиск./активиз. ЭКЛЗ"));
    return GetRes(QT_TRANSLATE_NOOP("Res", "Сменный итог"));
}

QString TfmDeviceStatus::UpdateKeysErrorCodeToStr(int Code, int Status)
{
    switch (Code) {
    case 0: return QStringLiteral("ОБНОВЛЕНО КЛЮЧЕЙ: %1, ОШИБОК НЕТ").arg(GetKeysCount(Status));
    case 254: return QStringLiteral("Обновление не производилось, потому что не требуется");
    case 255: return QStringLiteral("Нет связи с сервером АС ОКП");
    default: return GetFNErrorDescription(Code);
    }
}

QString TfmDeviceStatus::UpdateKeysStatusToStr(int Status)
{
    if (Status & 0x02)
        return QStringLiteral("Требуется срочное обновление");
    if (Status & 0x01)
        return QStringLiteral("Требуется обновление");
    return QString();
}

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
    FLines.AddDirect(GetRes(QT_TRANSLATE_NOOP("Res", " Режим: ")));
    FLines.AddDirect(ModeLine);
    FLines.AddSeparator();
}

void TfmDeviceStatus::AddDeviceFlags(bool CapFN)
{
    TDriver &d = Driver();
    FLines.AddSeparator();
    const int flags = d.ECRFlags();
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Флаги")) + QStringLiteral("кассовой техники"),
                   QStringLiteral("%1h, %2").arg(hex4(flags)).arg(flags));
    FLines.AddSeparator();
    FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Увеличенная точность количества")), d.QuantityPointPosition());
    FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Бумага на выходе из накопителя")), d.PresenterOut());
    FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Бумага на входе в накопитель")), d.PresenterIn());
    if (!CapFN)
        FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "ЭКЛЗ почти заполнена")), d.IsEKLZOverflow());
    FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Денежный ящик открыт")), d.IsDrawerOpen());
    FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Крышка корпуса поднята")), d.LidPositionSensor());
    FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Рычаг термоголовки чека опущен")), d.ReceiptRibbonLever());
    FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Рычаг термоголовки журнала опущен")), d.JournalRibbonLever());
    FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Оптический датчик чека")), d.ReceiptRibbonOpticalSensor());
    FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Оптический датчик журнала")), d.JournalRibbonOpticalSensor());
    if (!CapFN)
        FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "ЭКЛЗ есть")), d.EKLZIsPresent());
    FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "2 знака после запятой в цене")), d.PointPosition());
    FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Нижний датчик ПД")), d.SlipDocumentIsPresent());
    FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Верхний датчик ПД")), d.SlipDocumentIsMoving());
    FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Рулон чековой ленты")), d.ReceiptRibbonIsPresent());
    FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Рулон контрольной ленты")), d.JournalRibbonIsPresent());
}

void TfmDeviceStatus::AddSKNOStatus(int Status)
{
    const QString labels[] = {
        GetRes(QT_TRANSLATE_NOOP("Res", "Занят")),
        GetRes(QT_TRANSLATE_NOOP("Res", "СКЗИ")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Соединение с сервером")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Запрет обслуживания по окончанию сертификата СКЗИ")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Запрет обслуживания по не переданным суточным (сменным) отчетам (Z-отчетам)")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Запрет обслуживания по переполнению памяти СКНО")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Идентификация прошла успешно")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Смена открыта")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Не завершена процедура по переданному документу")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Наличие в памяти СКНО не переданных документов")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Превышен максимальный размер электронного кассового документа")),
        GetRes(QT_TRANSLATE_NOOP("Res", "СКНО исправно")),
    };
    FLines.AddDirect(GetRes(QT_TRANSLATE_NOOP("Res", "Статус СКНО:")) + QStringLiteral(" %1h").arg(hex4(Status)));
    for (int bit = 0; bit < 12; ++bit)
        FLines.AddDirect(labels[bit] + QStringLiteral(": ") + GetBitStr(Status, bit));
}

void TfmDeviceStatus::btnEcrStatusClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    auto updates = holdUpdates(Memo);
    FLines.Clear();
    TDriver &d = Driver();
    if (d.GetECRStatus() != 0)
        return;
    const bool capFN = d.CapFN();
    const bool capCashCore = d.CapCashCore();
    const bool capSKNO = d.CapSKNO();

    AddModeHeading(GetRes(QT_TRANSLATE_NOOP("Res", " Запрос состояния:")),
                   QStringLiteral("  %1, %2").arg(d.ECRMode()).arg(d.ECRModeDescription()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Версия ПО")), d.ECRSoftVersion());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Сборка ПО")), QString::number(d.ECRBuild()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Дата ПО")), DateToStr(d.ECRSoftDate()));
    if (!capFN) {
        FLines.AddSeparator();
        FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Версия ПО ФП")), d.FMSoftVersion());
        FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Сборка ПО ФП")), QString::number(d.FMBuild()));
        FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Дата ПО ФП")), DateToStr(d.FMSoftDate()));
    }
    FLines.AddSeparator();
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Подрежим")),
                   QStringLiteral("%1, %2").arg(d.ECRAdvancedMode()).arg(d.ECRAdvancedModeDescription()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Статус режима")), QString::number(d.ECRModeStatus()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Номер ККМ в зале")), QString::number(d.LogicalNumber()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Номер документа")), QString::number(d.OpenDocumentNumber()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Интерфейс подключения")),
                   QStringLiteral("%1, %2").arg(d.PortNumber()).arg(PortNumToStr(d.PortNumber())));
    if (!capFN) {
        FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Количество фискализаций")), QString::number(d.RegistrationNumber()));
        FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Осталось фискализаций")), QString::number(d.FreeRegistration()));
    }
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Последняя закрытая смена")), QString::number(d.SessionNumber()));
    if (!capFN)
        FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Свободных записей в ФП")), QString::number(d.FreeRecordInFM()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Дата")), DateToStr(d.Date()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Время")), TimeToStr(d.Time()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Заводской номер")), GetSerialNumber(d.SerialNumber()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "ИНН")), GetINN(d.INN()));
    AddDeviceFlags(capFN);
    if (!capFN) {
        FLines.AddSeparator();
        const int fmFlags = d.FMFlags();
        FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Флаги ФП")),
                       QStringLiteral("%1h, %2").arg(hex2(fmFlags)).arg(fmFlags));
        FLines.AddSeparator();
        FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "24 часа в ФП кончились")), d.IsFM24HoursOver());
        FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Смена в ФП открыта")), d.IsFMSessionOpen());
        FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Последняя запись в ФП повреждена")), d.IsLastFMRecordCorrupted());
        FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Батарея ФП заряжена более 80 %")), !d.IsBatteryLow());
        FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Переполнение ФП")), d.FMOverflow());
        FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "ФП2 есть")), d.FM2IsPresent());
        FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "ФП1 есть")), d.FM1IsPresent());
    }
    if (capCashCore) {
        FLines.AddSeparator();
        FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Режим АСПД")), d.IsASPDMode());
        FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Блокировка ККТ по неверному паролю НИ")),
                       d.IsBlockedByWrongTaxPassword());
        if (!capFN) {
            FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Повреждены 3 или более записей")), d.IsCorruptedFMRecords());
            FLines.AddBool(GetRes(QT_TRANSLATE_NOOP("Res", "Повреждена запись фискализации")),
                           d.IsCorruptedFiscalizationInfo());
            FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Тип последней записи ФП")),
                           FMRecordTypeToStr(d.LastFMRecordType()));
        }
    }
    FLines.AddSeparator();
    if (capSKNO)
        AddSKNOStatus(d.SKNOStatus());
    FLines.ToTop();
}

void TfmDeviceStatus::btnShortEcrStatusClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    auto updates = holdUpdates(Memo);
    FLines.Clear();
    TDriver &d = Driver();
    if (d.GetShortECRStatus() != 0)
        return;
    const bool capFN = d.CapFN();
    const int modelID = d.GetModelID();
    const bool capLastPrintResult = d.CapLastPrintResult();

    AddModeHeading(GetRes(QT_TRANSLATE_NOOP("Res", " Краткий запрос состояния:")),
                   QStringLiteral(" %1, %2").arg(d.ECRMode()).arg(d.ECRModeDescription()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Подрежим")),
                   QStringLiteral("%1, %2").arg(d.ECRAdvancedMode()).arg(d.ECRAdvancedModeDescription()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Статус режима")), QString::number(d.ECRModeStatus()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Количество операций в чеке")), QString::number(d.QuantityOfOperations()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Напряжение батареи, В")), FloatToStr2(d.BatteryVoltage()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Напряжение источника, В")),
                   FloatToStr2(d.PowerSourceVoltage()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Предыдущий режим ККТ")), QString::number(d.PreviousECRMode()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Температура ТПГ")), QString::number(d.PrinterHeadTemperature()));
    if (modelID == 254) {
        const int code = d.UpdateKeysResultCode();
        const int status = d.UpdateKeysStatus();
        FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Код ошибки при обновлении ключей")),
                       QStringLiteral("%1, %2").arg(code).arg(UpdateKeysErrorCodeToStr(code, status)));
        FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Статус обновления ключей")),
                       QStringLiteral("%1, %2").arg(status).arg(UpdateKeysStatusToStr(status)));
        FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Кол-во обновленных ключей")), QString::number(GetKeysCount(status)));
    }
    if (capLastPrintResult)
        FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Результат последней печати")), QString::number(d.LastPrintResult()));
    AddDeviceFlags(capFN);
    FLines.AddSeparator();
    FLines.ToTop();
}

void TfmDeviceStatus::btnDeviceMetricsClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    if (d.GetDeviceMetrics() != 0)
        return;
    AddHeading(GetRes(QT_TRANSLATE_NOOP("Res", " Параметры принтера:")));
    FLines.AddDirect(GetRes(QT_TRANSLATE_NOOP("Res", " Кодовая страница    : "))
                     + QStringLiteral("%1, %2").arg(d.UCodePage()).arg(d.UCodePageText()));
    FLines.AddDirect(GetRes(QT_TRANSLATE_NOOP("Res", " Описание устройства : ")) + d.UDescription());
    FLines.AddDirect(GetRes(QT_TRANSLATE_NOOP("Res", " Версия протокола    : ")) + QString::number(d.UMajorProtocolVersion()));
    FLines.AddDirect(GetRes(QT_TRANSLATE_NOOP("Res", " Подверсия протокола : ")) + QString::number(d.UMinorProtocolVersion()));
    FLines.AddDirect(GetRes(QT_TRANSLATE_NOOP("Res", " Тип устройства      : ")) + QString::number(d.UMajorType()));
    FLines.AddDirect(GetRes(QT_TRANSLATE_NOOP("Res", " Подтип устройства   : ")) + QString::number(d.UMinorType()));
    FLines.AddDirect(GetRes(QT_TRANSLATE_NOOP("Res", " Модель устройства   : ")) + QString::number(d.UModel()));
}

void TfmDeviceStatus::btnResetPrinterClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    Driver().ResetECR();
}

void TfmDeviceStatus::btnGetModelParamsClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    auto updates = holdUpdates(Memo);
    FLines.Clear();
    TDriver &d = Driver();
    if (d.GetDeviceMetrics() != 0)
        return;
    AddHeading(GetRes(QT_TRANSLATE_NOOP("Res", " Параметры Модели:")));
    const int count = d.ModelParamCount();
    for (int i = 0; i < count; ++i) {
        d.setModelParamIndex(i);
        if (d.ReadModelParam() != 0)
            break;
        const QVariant value = d.ModelParamValue();
        const QString text = value.typeId() == QMetaType::Bool ? BoolToYesNo(value.toBool()) : value.toString();
        FLines.AddLineWidth(QStringLiteral("%1. %2").arg(d.ModelParamNumber(), 4).arg(d.ModelParamDescription()), text, 44);
    }
}

void TfmDeviceStatus::btnDriverVersionClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    auto updates = holdUpdates(Memo);
    FLines.Clear();
    TDriver &d = Driver();
    AddHeading(GetRes(QT_TRANSLATE_NOOP("Res", " Версия драйвера:")));
    FLines.AddLineWidth(GetRes(QT_TRANSLATE_NOOP("Res", "Версия")), QString::number(d.DriverMajorVersion()), 14);
    FLines.AddLineWidth(GetRes(QT_TRANSLATE_NOOP("Res", "Подверсия")), QString::number(d.DriverMinorVersion()), 14);
    FLines.AddLineWidth(GetRes(QT_TRANSLATE_NOOP("Res", "Релиз")), QString::number(d.DriverRelease()), 14);
    FLines.AddLineWidth(GetRes(QT_TRANSLATE_NOOP("Res", "Сборка")), QString::number(d.DriverBuild()), 14);
    FLines.AddLineWidth(GetRes(QT_TRANSLATE_NOOP("Res", "Полная версия")), d.DriverVersion(), 14);
}

void TfmDeviceStatus::btnTablesClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    TDriver &d = Driver();
    // The handle of the window the page stands in: asking a child widget for its own would make it native.
    d.setParentWnd(int(window()->winId()));
    d.ShowTablesDlg();
}

void TfmDeviceStatus::btnErrorListClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    auto updates = holdUpdates(Memo);
    FLines.Clear();
    TDriver &d = Driver();
    if (d.GetDeviceMetrics() != 0)
        return;
    AddHeading(QLatin1Char(' ') + GetRes(QT_TRANSLATE_NOOP("Res", "Описания ошибок")));
    for (int code = 0; code <= 255; ++code) {
        d.setErrorCode(code);
        if (d.ReadErrorDescription() != 0)
            break;
        FLines.AddDirect(QStringLiteral(" %1: %2").arg(hex2(code), d.ErrorDescription()));
    }
}

// A failed read shows no serial: the driver's SerialNumber would still hold an older or typed value.
void TfmDeviceStatus::btnSerialClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    if (d.ReadSerialNumber() != 0)
        return;
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Заводской номер")), GetSerialNumber(d.SerialNumber()));
}

} // namespace tessarin
