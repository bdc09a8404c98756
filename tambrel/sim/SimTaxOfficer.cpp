// The tax inspector's functions of registers with a fiscal memory and an EKLZ journal: fiscalization, its
// parameters, the range of shifts in the fiscal memory, full and short fiscal-memory reports, the
// operational report and the EKLZ activation parameters.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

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

// The shifts of the fiscal memory between two numbers (clamped to those written); false when none.
bool shiftsInRange(const TaxOfficerState &t, int first, int last, int &from, int &to)
{
    from = qMax(first, t.firstSession);
    to = qMin(last, t.lastSession);
    return first <= last && from <= to;
}

// The shift numbers whose dates (one shift a day from the first) fall between two dates.
bool shiftsInDates(const TaxOfficerState &t, const QDate &first, const QDate &last, int &from, int &to)
{
    if (!first.isValid() || !last.isValid() || first > last)
        return false;
    const int a = int(t.firstSessionDate.daysTo(first)) + t.firstSession;
    const int b = int(t.firstSessionDate.daysTo(last)) + t.firstSession;
    return shiftsInRange(t, a, b, from, to);
}

QDate shiftDate(const TaxOfficerState &t, int shift) { return t.firstSessionDate.addDays(shift - t.firstSession); }

int fullReport(CallContext &c, int from, int to)
{
    SimDevice &d = *c.device;
    TaxOfficerState &t = d.maintenance.tax;
    d.paper.append(c.getBool(Prop::ReportType) ? QStringLiteral("ПОЛНЫЙ ФИСКАЛЬНЫЙ ОТЧЕТ (ДЛИННЫЙ)")
                                                : QStringLiteral("ПОЛНЫЙ ФИСКАЛЬНЫЙ ОТЧЕТ (КОРОТКИЙ)"));
    d.paper.append(QStringLiteral("СМЕНЫ %1-%2").arg(from).arg(to));
    putRange(c, from, to, shiftDate(t, from), shiftDate(t, to));
    return Code::Ok;
}

int shortReport(CallContext &c, int from, int to)
{
    const TaxOfficerState &t = c.device->maintenance.tax;
    const int shifts = to - from + 1;
    const Prop summs[4] = {Prop::Summ1, Prop::Summ2, Prop::Summ3, Prop::Summ4};
    for (int i = 0; i < 4; ++i)
        c.set(summs[i], QVariant::fromValue(Currency::fromRaw(t.shiftSumms[i].raw() * shifts)));
    putRange(c, from, to, shiftDate(t, from), shiftDate(t, to));
    return Code::Ok;
}

} // namespace

void registerTaxOfficer(HandlerTable &t)
{
    t.add(Method::Fiscalization, 0x65, taxCommand([](CallContext &c) {
        SimDevice &d = *c.device;
        TaxOfficerState &s = d.maintenance.tax;
        if (d.sessionOpen)
            return Code::WrongMode;
        const QString rnm = c.getString(Prop::RNM).trimmed();
        const QString inn = c.getString(Prop::INN).trimmed();
        if (!allDigits(rnm) || !allDigits(inn) || int(s.fiscalizations.size()) >= s.maxFiscalizations)
            return Code::InvalidCommandParam;
        TaxFiscalization f;
        f.number = int(s.fiscalizations.size()) + 1;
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
        const TaxOfficerState &s = c.device->maintenance.tax;
        const int number = c.getInt(Prop::RegistrationNumber);
        if (number < 1 || number > s.fiscalizations.size())
            return Code::NoData;
        const TaxFiscalization &f = s.fiscalizations.at(number - 1);
        c.set(Prop::NewPasswordTI, f.password);
        c.set(Prop::RNM, f.rnm);
        c.set(Prop::INN, f.inn);
        c.set(Prop::SessionNumber, f.sessionNumber);
        c.set(Prop::Date, dayOf(f.date));
        return Code::Ok;
    }));
    t.add(Method::GetRangeDatesAndSessions, 0x64, taxCommand([](CallContext &c) {
        const TaxOfficerState &s = c.device->maintenance.tax;
        putRange(c, s.firstSession, s.lastSession, s.firstSessionDate, shiftDate(s, s.lastSession));
        return Code::Ok;
    }));
    t.add(Method::FiscalReportForDatesRange, 0x66, taxCommand([](CallContext &c) {
        int from = 0, to = 0;
        if (!shiftsInDates(c.device->maintenance.tax, c.get(Prop::FirstSessionDate).toDate(),
                           c.get(Prop::LastSessionDate).toDate(), from, to))
            return Code::NoData;
        return fullReport(c, from, to);
    }));
    t.add(Method::FiscalReportForSessionRange, 0x67, taxCommand([](CallContext &c) {
        int from = 0, to = 0;
        if (!shiftsInRange(c.device->maintenance.tax, c.getInt(Prop::FirstSessionNumber),
                           c.getInt(Prop::LastSessionNumber), from, to))
            return Code::NoData;
        return fullReport(c, from, to);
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
        int from = 0, to = 0;
        if (!shiftsInRange(c.device->maintenance.tax, c.getInt(Prop::FirstSessionNumber),
                           c.getInt(Prop::LastSessionNumber), from, to))
            return Code::NoData;
        return shortReport(c, from, to);
    }));
    t.add(Method::GetShortReportInDatesRange, 0x6C, taxCommand([](CallContext &c) {
        int from = 0, to = 0;
        if (!shiftsInDates(c.device->maintenance.tax, c.get(Prop::FirstSessionDate).toDate(),
                           c.get(Prop::LastSessionDate).toDate(), from, to))
            return Code::NoData;
        return shortReport(c, from, to);
    }));
    t.add(Method::ReadEKLZActivizationParams, 0xA9, taxCommand([](CallContext &c) {
        const TaxOfficerState &s = c.device->maintenance.tax;
        if (c.getInt(Prop::RegistrationNumber) != 1)
            return Code::NoData; // the register keeps one activation
        c.set(Prop::Date, dayOf(s.eklzDate));
        c.set(Prop::SessionNumber, s.eklzSession);
        c.set(Prop::EKLZNumber, s.eklzNumber);
        return Code::Ok;
    }));
}

} // namespace Tambrel::Sim
