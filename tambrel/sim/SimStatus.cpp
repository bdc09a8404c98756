// Device status: long and short status, device metrics, serial number.
#include "SimHandlers.h"

#include "../DriverText.h"

#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

namespace {

// Sixteen texts, one per mode 0 to 15, indexed by the mode that fillModes reports; entry 8 is the
// open-document text that currentMode returns while a receipt is open.
const char *const kModeTexts[] = {
    QT_TRANSLATE_NOOP("Tambrel", "Принтер в рабочем режиме"),
    QT_TRANSLATE_NOOP("Tambrel", "Выдача данных"),
    QT_TRANSLATE_NOOP("Tambrel", "Открытая смена, 24 часа не кончились"),
    QT_TRANSLATE_NOOP("Tambrel", "Открытая смена, 24 часа кончились"),
    QT_TRANSLATE_NOOP("Tambrel", "Закрытая смена"),
    QT_TRANSLATE_NOOP("Tambrel", "Блокировка по неправильному паролю налогового инспектора"),
    QT_TRANSLATE_NOOP("Tambrel", "Ожидание подтверждения ввода даты"),
    QT_TRANSLATE_NOOP("Tambrel", "Разрешение изменения положения десятичной точки"),
    QT_TRANSLATE_NOOP("Tambrel", "Открытый документ"),
    QT_TRANSLATE_NOOP("Tambrel", "Режим разрешения технологического обнуления"),
    QT_TRANSLATE_NOOP("Tambrel", "Тестовый прогон"),
    QT_TRANSLATE_NOOP("Tambrel", "Печать полного фиск. отчета"),
    QT_TRANSLATE_NOOP("Tambrel", "Печать длинного отчета ЭКЛЗ"),
    QT_TRANSLATE_NOOP("Tambrel", "Работа с фискальным подкладным документом"),
    QT_TRANSLATE_NOOP("Tambrel", "Печать подкладного документа"),
    QT_TRANSLATE_NOOP("Tambrel", "Фискальный подкладной документ сформирован"),
};

// Indexed by the advanced mode clamped to 0..5; index 0 is the only value fillModes reads as paper
// being present.
const char *const kAdvancedModeTexts[] = {
    QT_TRANSLATE_NOOP("Tambrel", "Бумага есть"),
    QT_TRANSLATE_NOOP("Tambrel", "Пассивное отсутствие бумаги"),
    QT_TRANSLATE_NOOP("Tambrel", "Активное отсутствие бумаги"),
    QT_TRANSLATE_NOOP("Tambrel", "После активного отсутствия бумаги"),
    QT_TRANSLATE_NOOP("Tambrel", "Фаза печати операции полных фискальных отчетов"),
    QT_TRANSLATE_NOOP("Tambrel", "Фаза печати операции"),
};

// The mode follows the session and receipt state.
int currentMode(const SimDevice &d)
{
    // An open receipt outranks the session, so mode 8 is reported whatever the session state.
    if (d.receipt.open)
        return 8;
    if (d.sessionOpen)
        return d.sessionOpened.secsTo(d.now()) > 24 * 3600 ? 3 : 2;
    // With no receipt and no open session, the stored mode is reported unchanged and could lie
    // outside 0..15.
    return d.ecrMode;
}

// Modes and sensors of the printer, shared by the long and short status. ECRFlags is built from the same
// sensors, so the flags word and the single flags always agree.
void fillModes(CallContext &c)
{
    SimDevice &d = *c.device;
    const int mode = currentMode(d);
    // previousMode moves only when the mode actually changes, so repeated status calls in one mode
    // keep the mode before it for the short status to report.
    if (mode != d.lastMode) {
        d.previousMode = d.lastMode;
        d.lastMode = mode;
    }
    // Both receipt-ribbon paper sensors follow this, so any advanced mode other than 0 shows no
    // paper.
    const bool paper = d.ecrAdvancedMode == 0;
    struct Flag
    {
        Prop prop;
        int bit;
        bool value;
    };
    // Each bit is the flag's position in ECRFlags, and the value is its default, used only when no
    // sensor word is set.
    const Flag flags[] = {
        {Prop::JournalRibbonIsPresent, 0, false},
        {Prop::ReceiptRibbonIsPresent, 1, paper},
        {Prop::SlipDocumentIsMoving, 2, false},
        {Prop::SlipDocumentIsPresent, 3, false},
        {Prop::PointPosition, 4, d.pointPosition},
        {Prop::EKLZIsPresent, 5, false},
        {Prop::JournalRibbonOpticalSensor, 6, false},
        {Prop::ReceiptRibbonOpticalSensor, 7, paper},
        {Prop::JournalRibbonLever, 8, false},
        {Prop::ReceiptRibbonLever, 9, true},
        {Prop::LidPositionSensor, 10, false},
        {Prop::IsDrawerOpen, 11, d.drawerOpen},
        {Prop::PresenterOut, 12, d.service.presenterOut},
        {Prop::PresenterIn, 13, d.service.presenterIn},
        {Prop::IsEKLZOverflow, 14, false},
        {Prop::QuantityPointPosition, 15, false},
    };
    int ecrFlags = 0;
    for (const Flag &f : flags) {
        // A non-negative sensor word overrides every default: sensorFlags 0x0802 sets
        // ReceiptRibbonIsPresent (bit 1) and IsDrawerOpen (bit 11) and clears the rest. The 16
        // flags cover bits 0..15, so ECRFlags then equals the word's low 16 bits.
        const bool value = d.sensorFlags >= 0 ? (d.sensorFlags >> f.bit & 1) != 0 : f.value;
        c.set(f.prop, value);
        if (value)
            ecrFlags |= 1 << f.bit;
    }
    c.set(Prop::ECRFlags, ecrFlags);
    c.set(Prop::ECRMode, mode);
    // Masking with 0x0F keeps the index inside the sixteen texts when the stored mode is out of
    // range.
    c.set(Prop::ECRModeDescription, driverText(kModeTexts[mode & 0x0F]));
    c.set(Prop::ECRModeStatus, 0);
    c.set(Prop::ECRAdvancedMode, d.ecrAdvancedMode);
    // Clamping keeps the lookup in the table: advanced mode 9 shows entry 5's text, while
    // ECRAdvancedMode itself still reports 9.
    c.set(Prop::ECRAdvancedModeDescription, driverText(kAdvancedModeTexts[qBound(0, d.ecrAdvancedMode, 5)]));
    c.set(Prop::QuantityOfOperations, d.receipt.positions);
}


// A model without parameter 71 counts as having a fiscal storage; with the parameter, its value
// decides.
bool hasFiscalStorage(const SimDevice &d)
{
    const ModelParam *p = d.model.param(71);
    return !p || p->value.toBool();
}

// The fiscal memory's part of the long status: a register with a fiscal storage has no fiscal memory, and its
// fiscal-memory fields stay empty.
void putFiscalMemory(CallContext &c)
{
    const SimDevice &d = *c.device;
    const bool present = !hasFiscalStorage(d);
    // With a fiscal storage, the fields are read from this blank state instead of d.fm, so the
    // numbers and every flag bit come out zero or false.
    const FiscalMemoryState none{.flags = 0, .softVersion = QString(), .softBuild = 0, .softDate = QDate(),
                                 .registrations = 0, .freeRegistrations = 0, .freeRecords = 0, .lastRecordType = 0};
    const FiscalMemoryState &fm = present ? d.fm : none;
    // Bit n of the fiscal-memory flags word; bit 2 is not reported as a single flag.
    const auto bit = [&fm](int n) { return (fm.flags >> n & 1) != 0; };
    c.set(Prop::FMFlags, fm.flags);
    c.set(Prop::FMFlagsEx, fm.flagsEx);
    c.set(Prop::FM1IsPresent, bit(0));
    c.set(Prop::FM2IsPresent, bit(1));
    c.set(Prop::FMOverflow, bit(3));
    c.set(Prop::IsBatteryLow, bit(4));
    c.set(Prop::IsLastFMRecordCorrupted, bit(5));
    c.set(Prop::IsFMSessionOpen, bit(6));
    c.set(Prop::IsFM24HoursOver, bit(7));
    c.set(Prop::FMSoftVersion, fm.softVersion);
    c.set(Prop::FMBuild, fm.softBuild);
    c.set(Prop::FMSoftDate, fm.softDate.isValid() ? fm.softDate.startOfDay() : QDateTime());
    c.set(Prop::RegistrationNumber, fm.registrations);
    c.set(Prop::FreeRegistration, fm.freeRegistrations);
    c.set(Prop::FreeRecordInFM, fm.freeRecords);
    c.set(Prop::IsCorruptedFMRecords, fm.corruptedRecords);
    c.set(Prop::IsCorruptedFiscalizationInfo, fm.corruptedFiscalization);
    c.set(Prop::LastFMRecordType, fm.lastRecordType);
}

} // namespace

// The device's metrics; the driver reads them also when it connects.
void putDeviceMetrics(CallContext &c)
{
    c.set(Prop::UMajorType, 0);
    c.set(Prop::UMinorType, 0);
    c.set(Prop::UMajorProtocolVersion, 1);
    c.set(Prop::UMinorProtocolVersion, 0);
    c.set(Prop::UModel, c.device->model.id);
    c.set(Prop::UDescription, c.device->model.name);
    c.set(Prop::UCodePage, 2);
    c.set(Prop::UCodePageText, driverText(QT_TRANSLATE_NOOP("Tambrel", "Русский")));
    // The count of parameters the model defines, including those parameter lookups elsewhere find
    // missing.
    c.set(Prop::ModelParamCount, int(c.device->model.params.size()));
}

void registerStatus(HandlerTable &t)
{
    // fillModes must run first: the reply bytes below read ECRMode and ECRAdvancedMode back from
    // the properties it sets.
    t.add(Method::GetShortECRStatus, 0x10, [](CallContext &c) {
        const SimDevice &d = *c.device;
        fillModes(c);
        c.set(Prop::PreviousECRMode, d.previousMode);
        c.set(Prop::BatteryVoltage, 3.05);
        c.set(Prop::PowerSourceVoltage, 24.1);
        c.set(Prop::PrinterHeadTemperature, 32);
        c.set(Prop::LastPrintResult, 0);
        c.set(Prop::UpdateKeysResultCode, d.updateKeysResultCode);
        c.set(Prop::UpdateKeysStatus, d.updateKeysStatus);
        // The fiscal-memory and EKLZ result codes come from d.fm only for a register without a
        // fiscal storage; otherwise they are zero.
        const bool fm = !hasFiscalStorage(d);
        c.set(Prop::FMResultCode, fm ? d.fm.resultCode : 0);
        c.set(Prop::EKLZResultCode, fm ? d.fm.eklzResultCode : 0);
        // The reply carries two bytes: the mode, then the advanced mode.
        c.received.append(char(c.getInt(Prop::ECRMode))).append(char(c.getInt(Prop::ECRAdvancedMode)));
        return Code::Ok;
    });
    t.add(Method::GetECRStatus, 0x11, [](CallContext &c) {
        const SimDevice &d = *c.device;
        fillModes(c);
        const QDateTime now = d.now();
        c.set(Prop::ECRSoftVersion, d.softVersion);
        c.set(Prop::ECRBuild, d.softBuild);
        c.set(Prop::ECRSoftDate, d.softDate.startOfDay());
        c.set(Prop::LogicalNumber, d.logicalNumber);
        // The fiscal storage's last document number.
        c.set(Prop::OpenDocumentNumber, int(d.fn.lastDocumentNumber()));
        // The interface the driver reaches the register through: as set, else the TCP socket (2) or the
        // serial port (0) of the driver's connection.
        c.set(Prop::PortNumber, d.reportedPort >= 0 ? d.reportedPort : c.getInt(Prop::ConnectionType) == 6 ? 2 : 0);
        c.set(Prop::Date, now.date().startOfDay());
        // Time is a date-time whose day is 1899-12-30 and whose time of day is the register's; the
        // day itself goes in Date.
        c.set(Prop::Time, QDateTime(QDate(1899, 12, 30), now.time()));
        c.set(Prop::SerialNumber, d.serialNumber);
        c.set(Prop::INN, d.inn);
        c.set(Prop::SessionNumber, d.sessionNumber);
        putFiscalMemory(c);
        c.set(Prop::IsASPDMode, d.aspdMode);
        c.set(Prop::IsBlockedByWrongTaxPassword, d.blockedByTaxPassword);
        // The SKNO status is reported only when model parameter 57 exists and is true; otherwise
        // it is 0.
        c.set(Prop::SKNOStatus, d.model.param(57) && d.model.param(57)->value.toBool() ? d.sknoStatus : 0);
        // The long status reply carries only the mode byte.
        c.received.append(char(c.getInt(Prop::ECRMode)));
        return Code::Ok;
    });
    t.add(Method::GetDeviceMetrics, 0xFC, [](CallContext &c) {
        putDeviceMetrics(c);
        return Code::Ok;
    });
    t.add(Method::ReadSerialNumber, 0x0F, [](CallContext &c) {
        c.set(Prop::SerialNumber, c.device->serialNumber);
        return Code::Ok;
    });
    // The register describes every error code it can return.
    t.add(Method::ReadErrorDescription, 0, [](CallContext &c) {
        // Codes outside 0..255 are refused with InvalidCommandParam, and no description is set.
        const int code = c.getInt(Prop::ErrorCode);
        if (code < 0 || code > 255)
            return Code::InvalidCommandParam;
        c.set(Prop::ErrorDescription, resultCodeDescription(code));
        return Code::Ok;
    });
    // Leaves the state after an active lack of paper and cancels a printing that was stopped.
    t.add(Method::ResetECR, 0x10, [](CallContext &c) {
        // Only advanced mode 3 returns to 0, so paper counts as present again; every other
        // advanced mode, and the session and receipt state, is left as it was.
        if (c.device->ecrAdvancedMode == 3)
            c.device->ecrAdvancedMode = 0;
        return Code::Ok;
    });
}

} // namespace Tambrel::Sim
