// The profiles a program's simulated register starts from. A profile is built as the register lived it: a
// register fresh from the factory is given its settings, then the commands of its history (registration,
// sessions with receipts, the storage's closing) through its own handlers, on a clock set back to when they
// happened; at the end every document is with the OFD.
#include "SimProfiles.h"

#include "SimHandlers.h"

#include "../QuorinPrivate.h"

#include <cmath>
#include <functional>

namespace Tambrel::Sim {

namespace {

const ProfileIdentity kIdentity{
    QStringLiteral("0012003400005678"),
    QStringLiteral("7701234560"),
    QStringLiteral("0000321007049895"),
    QStringLiteral("7709876545"),
    QStringLiteral("9999078902004567"),
    QStringLiteral("9999078902004568"),
};

const QString kNoSerial = QStringLiteral("0000000000000000");

constexpr int kFNTable = 18;  // the default model's numbers of the storage's and the OFD's tables
constexpr int kOFDTable = 19;
constexpr int kCashierTable = 2;
constexpr int kSysAdminRow = 30;

struct Cell
{
    int table, row, field;
    QVariant value;
};

// What a service engineer sets before a registration: the OFD the register reports to.
const QList<Cell> &ofdSettings()
{
    static const QList<Cell> cells{
        {kFNTable, 1, 10, QStringLiteral("ООО \"ОФД-Пример\"")},
        {kFNTable, 1, 11, QStringLiteral("www.ofd-primer.example")},
        {kFNTable, 1, 12, kIdentity.ofdINN},
        {kFNTable, 1, 13, QStringLiteral("www.nalog.gov.ru")},
        {kFNTable, 1, 15, QStringLiteral("cheki@romashka.example")},
        {kOFDTable, 1, 1, QStringLiteral("ofd.ofd-primer.example")},
        {kOFDTable, 1, 2, qlonglong(7777)},
        {kOFDTable, 1, 5, QStringLiteral("km.ofd-primer.example")},
        {kOFDTable, 1, 6, qlonglong(7790)},
    };
    return cells;
}

// The user's details of the registration.
const QList<Cell> &userSettings()
{
    static const QList<Cell> cells{
        {kFNTable, 1, 7, QStringLiteral("ООО \"Ромашка\"")},
        {kFNTable, 1, 8, QStringLiteral("Иванова А. П.")},
        {kFNTable, 1, 9, QStringLiteral("г. Тверь, ул. Лесная, д. 5")},
        {kFNTable, 1, 14, QStringLiteral("Торговый зал, касса 1")},
    };
    return cells;
}

// A receipt of the history: one item, paid in cash or by card.
struct Sale
{
    const char *item;
    qint64 priceKopecks;
    double quantity;
    bool byCard;
    bool isReturn;
};

struct Session
{
    int daysAgo;
    QList<Sale> sales;
};

const QList<Session> &history()
{
    static const QList<Session> sessions{
        {3, {{"Хлеб пшеничный", 4590, 2, false, false},
             {"Молоко 3,2% 1 л", 8990, 1, true, false},
             {"Сыр российский, кг", 38900, 0.75, false, false}}},
        {2, {{"Кофе молотый 250 г", 34500, 1, true, false},
             {"Яблоки, кг", 12900, 1.2, false, false},
             {"Молоко 3,2% 1 л", 8990, 1, false, true}}},
        {1, {{"Чай черный 100 пак.", 27900, 1, false, false},
             {"Сахар 1 кг", 7490, 3, true, false}}},
    };
    return sessions;
}

constexpr int kTaxSystem = 0x02;  // simplified, income
constexpr int kNoVAT = 4;         // the tax table's row "БЕЗ НДС"
constexpr int kFullPayment = 4;   // payment type sign: full payment
constexpr int kGoods = 1;         // payment item sign: goods
const Currency kCashAtOpening = Currency::fromUnits(2000);

// Commands given to the register as a program gives them: properties written, then the method.
class History
{
public:
    explicit History(const std::shared_ptr<SimDevice> &device) : d(*device)
    {
        q.resetToDefaults();
        q.device = device;
    }

    // The register's clock at a moment of a day before today.
    void at(int daysAgo, QTime time)
    {
        d.clockOffsetMs = QDateTime::currentDateTime().msecsTo(QDateTime(QDate::currentDate().addDays(-daysAgo), time));
    }

    void call(Method method, std::initializer_list<std::pair<Prop, QVariant>> writes = {})
    {
        if (!error.isEmpty())
            return;
        for (const auto &[prop, value] : writes)
            q.write(prop, value);
        if (const int code = q.call(method))
            error = QStringLiteral("%1: (%2) %3").arg(QLatin1String(methodName(method))).arg(code).arg(resultCodeDescription(code));
    }

    SimDevice &d;
    QString error;

private:
    QuorinPrivate q;
};

void setCells(SimDevice &d, const QList<Cell> &cells)
{
    for (const Cell &c : cells)
        d.setTableValue(c.table, c.row, c.field, c.value);
}

// Out of the factory: no serial number, no registration data, a storage set up and empty.
void factoryNew(History &h)
{
    SimDevice &d = h.d;
    d.softVersion = QStringLiteral("C.4"); // firmware that knows the FFD 1.2 its table is set to
    d.serialNumber = kNoSerial;
    d.inn.clear();
    d.registrationNumber.clear();
    for (int field : {7, 8, 9, 14})
        d.setTableValue(kFNTable, 1, field, QString());
    setCells(d, ofdSettings());
    d.fn.serial = kIdentity.fnSerial;
    d.fn.lifeState = FNState::LifeSetUp;
    d.fn.documents.clear();
    d.fn.firstUnsentDate = QDateTime();
    d.marking.notifications.clear();
    d.sessionNumber = 0;
}

void registration(History &h)
{
    SimDevice &d = h.d;
    d.serialNumber = kIdentity.serialNumber;
    setCells(d, userSettings());
    h.at(40, QTime(10, 0));
    h.call(Method::FNBeginRegistrationReport, {{Prop::ReportTypeInt, 0}});
    h.call(Method::FNBuildRegistrationReport,
           {{Prop::INN, kIdentity.inn}, {Prop::KKTRegistrationNumber, kIdentity.registrationNumber},
            {Prop::TaxType, kTaxSystem}, {Prop::WorkMode, 0}, {Prop::RegistrationReasonCode, 0}});
}

void sessions(History &h)
{
    for (const Session &session : history()) {
        h.at(session.daysAgo, QTime(9, 0));
        h.call(Method::OpenSession);
        h.call(Method::CashIncome, {{Prop::Summ1, QVariant::fromValue(kCashAtOpening)}});
        QTime time(10, 0);
        for (const Sale &sale : session.sales) {
            h.at(session.daysAgo, time);
            time = time.addSecs(50 * 60);
            const Currency price = Currency::fromRaw(sale.priceKopecks * 100);
            const Currency total = Currency::fromRaw(std::llround(double(sale.priceKopecks) * sale.quantity) * 100);
            h.call(Method::OpenCheck, {{Prop::CheckType, sale.isReturn ? 2 : 0}});
            h.call(Method::FNOperation,
                   {{Prop::CheckType, sale.isReturn ? 2 : 1}, {Prop::Price, QVariant::fromValue(price)},
                    {Prop::Quantity, sale.quantity}, {Prop::Tax1, kNoVAT}, {Prop::Department, 1},
                    {Prop::PaymentTypeSign, kFullPayment}, {Prop::PaymentItemSign, kGoods}, {Prop::MeasureUnit, 0},
                    {Prop::StringForPrinting, QString::fromUtf8(sale.item)}});
            h.call(Method::FNCloseCheckEx,
                   {{Prop::Summ1, QVariant::fromValue(sale.byCard ? Currency() : total)},
                    {Prop::Summ2, QVariant::fromValue(sale.byCard ? total : Currency())},
                    {Prop::TaxType, kTaxSystem}, {Prop::StringForPrinting, QString()}});
        }
        h.at(session.daysAgo, QTime(21, 0));
        h.call(Method::PrintReportWithCleaning);
    }
}

void closeFiscalMode(History &h)
{
    h.d.setTableValue(kCashierTable, kSysAdminRow, 2, QStringLiteral("Петрова Е. С."));
    h.at(1, QTime(21, 30));
    h.call(Method::FNCloseFiscalMode);
}

// The closed storage taken out, a new one put in: set up, empty, its sessions counted from the start.
void installNewStorage(History &h)
{
    SimDevice &d = h.d;
    d.fn = FNState();
    d.fn.serial = kIdentity.newFnSerial;
    d.fn.lifeState = FNState::LifeSetUp;
    d.fn.documents.clear();
    d.fn.expiration = QDateTime(QDate::currentDate().addMonths(15), QTime(0, 0));
    d.marking = MarkingState();
    d.marking.notifications.clear();
    d.sessionNumber = 0;
}

struct Profile
{
    ProfileInfo info;
    QList<std::function<void(History &)>> stages;
};

const QList<Profile> &profileTable()
{
    static const QList<Profile> table{
        {{kFactoryNew, QT_TRANSLATE_NOOP("Tambrel::Profiles", "Новая ККТ (заводской номер не введен, ФН готов к регистрации)")},
         {factoryNew}},
        {{kRegistered, QT_TRANSLATE_NOOP("Tambrel::Profiles", "Зарегистрированная ККТ (смены, чеки, документы)")},
         {factoryNew, registration, sessions}},
        {{kFiscalClosed, QT_TRANSLATE_NOOP("Tambrel::Profiles", "Фискальный режим ФН закрыт")},
         {factoryNew, registration, sessions, closeFiscalMode}},
        {{kNewStorage, QT_TRANSLATE_NOOP("Tambrel::Profiles", "Новый ФН установлен после закрытого")},
         {factoryNew, registration, sessions, closeFiscalMode, installNewStorage}},
    };
    return table;
}

const QList<ProfileInfo> &profileInfos()
{
    static const QList<ProfileInfo> infos = [] {
        QList<ProfileInfo> list;
        for (const Profile &p : profileTable())
            list.append(p.info);
        return list;
    }();
    return infos;
}

} // namespace

const ProfileIdentity &profileIdentity() { return kIdentity; }

std::span<const ProfileInfo> profiles()
{
    return {profileInfos().constData(), size_t(profileInfos().size())};
}

const ProfileInfo *findProfile(const QString &name)
{
    for (const ProfileInfo &p : profiles())
        if (name == QLatin1String(p.name))
            return &p;
    return nullptr;
}

QString profileTitle(const ProfileInfo &profile)
{
    return QCoreApplication::translate("Tambrel::Profiles", profile.title);
}

QString profileNames()
{
    QStringList names;
    for (const ProfileInfo &p : profiles())
        names.append(QLatin1String(p.name));
    return names.join(QStringLiteral(", "));
}

std::shared_ptr<SimDevice> makeProfileDevice(const QString &name, QString *error)
{
    const Profile *profile = nullptr;
    for (const Profile &p : profileTable())
        if (name == QLatin1String(p.info.name))
            profile = &p;
    if (!profile)
        return nullptr;
    auto device = std::make_shared<SimDevice>();
    // The history is written at once: no command latency, no exchange with the OFD on the way.
    const int latency = device->internals.latencyUs.exchange(0);
    const int delay = std::exchange(device->ofdLink.sendDelayMs, OFDLink::kNever);
    History h(device);
    for (const auto &stage : profile->stages)
        stage(h);
    device->internals.latencyUs = latency;
    device->ofdLink.sendDelayMs = delay;
    device->clockOffsetMs = 0;
    device->paper.clear();
    device->lastMode = device->previousMode = 4;
    for (FNDocument &doc : device->fn.documents) {
        doc.sentToOFD = true;
        doc.madeAtMs = 0;
    }
    if (error)
        *error = h.error;
    return device;
}

} // namespace Tambrel::Sim
