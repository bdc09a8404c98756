// The tax inspector's functions of registers with a fiscal memory and an EKLZ journal: fiscalization, its
// parameters, the range of shifts in the fiscal memory, full and short fiscal-memory reports, the
// operational report and the EKLZ activation parameters. The register answers them from its storage: the
// shifts are those it closed, their totals its receipts, its registrations the first fiscalizations and the
// first of them the EKLZ activation.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

#include "RNMUtil.h"

#include <QtNumeric>

#include <functional>

namespace Tambrel::Sim {

namespace {

QDateTime dayOf(const QDate &date) { return QDateTime(date, QTime(0, 0)); }

bool allDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar ch : text)
        if (!ch.isDigit())
            return false;
    return true;
}

// Every tax-inspector command leaves the password it was entered with.
Handler taxCommand(Handler inner)
{
    return [inner = std::move(inner)](CallContext &c) {
        const int rc = inner(c);
        if (rc == Code::Ok)
            c.set(Prop::EnteredTaxPassword, c.getInt(Prop::Password));
        return rc;
    };
}

void putRange(CallContext &c, int first, int last, const QDate &firstDate, const QDate &lastDate)
{
    c.set(Prop::FirstSessionNumber, first);
    c.set(Prop::LastSessionNumber, last);
    c.set(Prop::FirstSessionDate, dayOf(firstDate));
    c.set(Prop::LastSessionDate, dayOf(lastDate));
}

constexpr int kDocRegistration = 1;
constexpr int kDocReregistration = 11;
constexpr int kDocCloseSession = 5;
constexpr int kDocReceipt = 3;

// A shift of the fiscal memory: one the register closed, with the date of its closing report.
struct ClosedShift
{
    int number = 0;
    QDate date;
};

// The shifts closed in the register's storage, in the order they were closed.
QList<ClosedShift> closedShifts(const SimDevice &d)
{
    QList<ClosedShift> shifts;
    for (const FNDocument &doc : d.fn.documents)
        if (doc.type == kDocCloseSession)
            shifts.append({doc.sessionNumber, doc.dateTime.date()});
    return shifts;
}

// The closed shifts between two numbers, or between two dates: the first and the last of them; false when
// none is.
using ShiftFilter = std::function<bool(const ClosedShift &)>;
bool shiftsWhere(const SimDevice &d, const ShiftFilter &take, ClosedShift &first, ClosedShift &last)
{
    bool found = false;
    for (const ClosedShift &shift : closedShifts(d)) {
        if (!take(shift))
            continue;
        if (!found)
            first = shift;
        last = shift;
        found = true;
    }
    return found;
}

bool shiftsInRange(const SimDevice &d, int from, int to, ClosedShift &first, ClosedShift &last)
{
    return from <= to && shiftsWhere(d, [=](const ClosedShift &s) { return s.number >= from && s.number <= to; }, first, last);
}

bool shiftsInDates(const SimDevice &d, const QDate &from, const QDate &to, ClosedShift &first, ClosedShift &last)
{
    if (!from.isValid() || !to.isValid() || from > to)
        return false;
    return shiftsWhere(d, [=](const ClosedShift &s) { return s.date >= from && s.date <= to; }, first, last);
}

int fullReport(CallContext &c, const ClosedShift &first, const ClosedShift &last)
{
    SimDevice &d = *c.device;
    d.paper.append(c.getBool(Prop::ReportType) ? QStringLiteral("ПОЛНЫЙ ФИСКАЛЬНЫЙ ОТЧЕТ (ДЛИННЫЙ)")
                                                : QStringLiteral("ПОЛНЫЙ ФИСКАЛЬНЫЙ ОТЧЕТ (КОРОТКИЙ)"));
    d.paper.append(QStringLiteral("СМЕНЫ %1-%2").arg(first.number).arg(last.number));
    putRange(c, first.number, last.number, first.date, last.date);
    return Code::Ok;
}

// The receipts of the shifts in the range, totalled by operation: sale, purchase, return of sale, return of
// purchase (Summ1 to Summ4).
int shortReport(CallContext &c, const ClosedShift &first, const ClosedShift &last)
{
    qint64 totals[4] = {0, 0, 0, 0};
    for (const FNDocument &doc : c.device->fn.documents) {
        if (doc.type != kDocReceipt || doc.sessionNumber < first.number || doc.sessionNumber > last.number)
            continue;
        // Operations: 1 sale, 2 return of sale, 3 purchase, 4 return of purchase.
        const int index = doc.operation == 1 ? 0 : doc.operation == 3 ? 1 : doc.operation == 2 ? 2 : doc.operation == 4 ? 3 : -1;
        if (index >= 0 && qAddOverflow(totals[index], doc.summ.raw(), &totals[index]))
            return Code::ValueOutOfRange;
    }
    const Prop summs[4] = {Prop::Summ1, Prop::Summ2, Prop::Summ3, Prop::Summ4};
    for (int i = 0; i < 4; ++i)
        c.set(summs[i], QVariant::fromValue(Currency::fromRaw(totals[i])));
    putRange(c, first.number, last.number, first.date, last.date);
    return Code::Ok;
}

// The register's fiscalizations by number: its registrations in the storage first, then those the tax
// inspector made.
QList<TaxFiscalization> fiscalizations(const SimDevice &d)
{
    QList<TaxFiscalization> all;
    const int defaultPassword = d.model.param(36) ? d.model.param(36)->value.toInt() : 0;
    for (const FNDocument &doc : d.fn.documents) {
        if (doc.type != kDocRegistration && doc.type != kDocReregistration)
            continue;
        TaxFiscalization f;
        f.number = int(all.size()) + 1;
        f.password = defaultPassword;
        f.rnm = doc.rnm;
        f.inn = doc.inn;
        f.sessionNumber = doc.sessionNumber;
        f.date = doc.dateTime.date();
        all.append(f);
    }
    for (TaxFiscalization f : d.maintenance.tax.fiscalizations) {
        f.number = int(all.size()) + 1;
        all.append(f);
    }
    return all;
}

} // namespace

void registerTaxOfficer(HandlerTable &t)
{
    t.add(Method::Fiscalization, 0x65, taxCommand([](CallContext &c) {
        SimDevice &d = *c.device;
        TaxOfficerState &s = d.maintenance.tax;
        if (d.sessionOpen)
            return Code::WrongMode;
        // The INN with its check digits, the registration number with its check value over the number, the
        // INN and the register's serial number.
        const QString rnm = c.getString(Prop::RNM).trimmed();
        const QString inn = c.getString(Prop::INN).trimmed();
        const int made = int(fiscalizations(d).size());
        if (!orvelle::INNCheckDigitsHold(inn) || !allDigits(rnm) || !orvelle::CheckRNM(rnm, inn, d.serialNumber)
            || made >= s.maxFiscalizations)
            return Code::InvalidCommandParam;
        TaxFiscalization f;
        f.number = made + 1;
        f.password = c.getInt(Prop::NewPasswordTI);
        f.rnm = rnm;
        f.inn = inn;
        f.sessionNumber = d.sessionNumber;
        f.date = d.now().date();
        s.fiscalizations.append(f);
        d.paper.append(QStringLiteral("ФИСКАЛИЗАЦИЯ %1").arg(f.number));
        c.set(Prop::RegistrationNumber, f.number);
        c.set(Prop::FreeRegistration, s.maxFiscalizations - f.number);
        c.set(Prop::SessionNumber, f.sessionNumber);
        c.set(Prop::Date, dayOf(f.date));
        return Code::Ok;
    }));
    t.add(Method::GetFiscalizationParameters, 0x69, taxCommand([](CallContext &c) {
        const QList<TaxFiscalization> all = fiscalizations(*c.device);
        const int number = c.getInt(Prop::RegistrationNumber);
        if (number < 1 || number > all.size())
            return Code::NoData;
        const TaxFiscalization &f = all.at(number - 1);
        c.set(Prop::NewPasswordTI, f.password);
        c.set(Prop::RNM, f.rnm);
        c.set(Prop::INN, f.inn);
        c.set(Prop::SessionNumber, f.sessionNumber);
        c.set(Prop::Date, dayOf(f.date));
        return Code::Ok;
    }));
    t.add(Method::GetRangeDatesAndSessions, 0x64, taxCommand([](CallContext &c) {
        const QList<ClosedShift> shifts = closedShifts(*c.device);
        if (shifts.isEmpty())
            return Code::NoData;
        putRange(c, shifts.first().number, shifts.last().number, shifts.first().date, shifts.last().date);
        return Code::Ok;
    }));
    t.add(Method::FiscalReportForDatesRange, 0x66, taxCommand([](CallContext &c) {
        ClosedShift first, last;
        if (!shiftsInDates(*c.device, c.get(Prop::FirstSessionDate).toDate(), c.get(Prop::LastSessionDate).toDate(),
                           first, last))
            return Code::NoData;
        return fullReport(c, first, last);
    }));
    t.add(Method::FiscalReportForSessionRange, 0x67, taxCommand([](CallContext &c) {
        ClosedShift first, last;
        if (!shiftsInRange(*c.device, c.getInt(Prop::FirstSessionNumber), c.getInt(Prop::LastSessionNumber), first, last))
            return Code::NoData;
        return fullReport(c, first, last);
    }));
    t.add(Method::InterruptFullReport, 0x68, taxCommand([](CallContext &) {
        return Code::Ok;
    }));
    t.add(Method::PrintOperationalTaxReport, 0x6A, taxCommand([](CallContext &c) {
        SimDevice &d = *c.device;
        if (d.ecrAdvancedMode != 0)
            return Code::WrongMode;
        d.paper.append(QStringLiteral("ОПЕРАТИВНЫЙ ОТЧЕТ НИ"));
        return Code::Ok;
    }));
    t.add(Method::GetShortReportInSessionRange, 0x6B, taxCommand([](CallContext &c) {
        ClosedShift first, last;
        if (!shiftsInRange(*c.device, c.getInt(Prop::FirstSessionNumber), c.getInt(Prop::LastSessionNumber), first, last))
            return Code::NoData;
        return shortReport(c, first, last);
    }));
    t.add(Method::GetShortReportInDatesRange, 0x6C, taxCommand([](CallContext &c) {
        ClosedShift first, last;
        if (!shiftsInDates(*c.device, c.get(Prop::FirstSessionDate).toDate(), c.get(Prop::LastSessionDate).toDate(),
                           first, last))
            return Code::NoData;
        return shortReport(c, first, last);
    }));
    t.add(Method::ReadEKLZActivizationParams, 0xA9, taxCommand([](CallContext &c) {
        // One activation: the register's first registration, under its registration number.
        const FNDocument *registration = nullptr;
        for (const FNDocument &doc : c.device->fn.documents)
            if (doc.type == kDocRegistration) {
                registration = &doc;
                break;
            }
        if (c.getInt(Prop::RegistrationNumber) != 1 || !registration)
            return Code::NoData;
        c.set(Prop::Date, dayOf(registration->dateTime.date()));
        c.set(Prop::SessionNumber, registration->sessionNumber);
        c.set(Prop::EKLZNumber, registration->rnm);
        return Code::Ok;
    }));
}

} // namespace Tambrel::Sim
