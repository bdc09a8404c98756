// Device status: long and short status, device metrics, serial number.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

namespace {

const char *const kModeTexts[] = {
    "Принтер в рабочем режиме",
    "Выдача данных",
    "Открытая смена, 24 часа не кончились",
    "Открытая смена, 24 часа кончились",
    "Закрытая смена",
    "Блокировка по неправильному паролю налогового инспектора",
    "Ожидание подтверждения ввода даты",
    "Разрешение изменения положения десятичной точки",
    "Открытый документ",
    "Режим разрешения технологического обнуления",
    "Тестовый прогон",
    "Печать полного фиск. отчета",
    "Печать длинного отчета ЭКЛЗ",
    "Работа с фискальным подкладным документом",
    "Печать подкладного документа",
    "Фискальный подкладной документ сформирован",
};

const char *const kAdvancedModeTexts[] = {
    "Бумага есть",
    "Пассивное отсутствие бумаги",
    "Активное отсутствие бумаги",
    "После активного отсутствия бумаги",
    "Фаза печати операции полных фискальных отчетов",
    "Фаза печати операции",
};

// The mode follows the session and receipt state.
int currentMode(const SimDevice &d)
{
    if (d.receipt.open)
        return 8;
    if (d.sessionOpen)
        return d.sessionOpened.secsTo(d.now()) > 24 * 3600 ? 3 : 2;
    return d.ecrMode;
}

void fillModes(CallContext &c)
{
    const SimDevice &d = *c.device;
    const int mode = currentMode(d);
    c.set(Prop::ECRMode, mode);
    c.set(Prop::ECRModeDescription, QString::fromUtf8(kModeTexts[mode & 0x0F]));
    c.set(Prop::ECRModeStatus, 0);
    c.set(Prop::ECRAdvancedMode, d.ecrAdvancedMode);
    c.set(Prop::ECRAdvancedModeDescription, QString::fromUtf8(kAdvancedModeTexts[qBound(0, d.ecrAdvancedMode, 5)]));
    c.set(Prop::ReceiptRibbonIsPresent, d.ecrAdvancedMode == 0);
    c.set(Prop::JournalRibbonIsPresent, false);
    c.set(Prop::ReceiptRibbonOpticalSensor, d.ecrAdvancedMode == 0);
    c.set(Prop::JournalRibbonOpticalSensor, false);
    c.set(Prop::ReceiptRibbonLever, true);
    c.set(Prop::JournalRibbonLever, false);
    c.set(Prop::LidPositionSensor, false);
    c.set(Prop::IsDrawerOpen, d.drawerOpen);
    c.set(Prop::QuantityOfOperations, d.receipt.positions);
    c.set(Prop::PointPosition, d.pointPosition);
}

} // namespace

void registerStatus(HandlerTable &t)
{
    t.add(Method::GetShortECRStatus, 0x10, [](CallContext &c) {
        fillModes(c);
        c.set(Prop::BatteryVoltage, 3.05);
        c.set(Prop::PowerSourceVoltage, 24.1);
        c.set(Prop::PrinterHeadTemperature, 32);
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
        c.set(Prop::OpenDocumentNumber, int(d.fn.lastDocumentNumber()));
        c.set(Prop::PortNumber, 0);
        c.set(Prop::Date, now.date().startOfDay());
        c.set(Prop::Time, QDateTime(QDate(1899, 12, 30), now.time()));
        c.set(Prop::SerialNumber, d.serialNumber);
        c.set(Prop::INN, d.inn);
        c.set(Prop::SessionNumber, d.sessionNumber);
        c.set(Prop::IsFMSessionOpen, d.sessionOpen);
        c.set(Prop::RegistrationNumber, d.registrationNumber);
        c.set(Prop::FreeRegistration, 0);
        c.set(Prop::FreeRecordInFM, 0);
        c.set(Prop::FMSoftVersion, QString());
        c.set(Prop::FMBuild, 0);
        c.set(Prop::FMFlags, 0);
        c.set(Prop::ECRFlags, 0x0002 | (d.pointPosition ? 0x0010 : 0));
        c.received.append(char(c.getInt(Prop::ECRMode)));
        return Code::Ok;
    });
    t.add(Method::GetDeviceMetrics, 0xFC, [](CallContext &c) {
        c.set(Prop::UMajorType, 0);
        c.set(Prop::UMinorType, 0);
        c.set(Prop::UMajorProtocolVersion, 1);
        c.set(Prop::UMinorProtocolVersion, 0);
        c.set(Prop::UModel, c.device->model.id);
        c.set(Prop::UDescription, c.device->model.name);
        return Code::Ok;
    });
    t.add(Method::ReadSerialNumber, 0x0F, [](CallContext &c) {
        c.set(Prop::SerialNumber, c.device->serialNumber);
        return Code::Ok;
    });
}

} // namespace Tambrel::Sim
