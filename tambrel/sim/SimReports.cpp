// The register's reports: the reports without closing (departments, taxes, cashiers, hours, wares, the
// operation registers) print and change nothing; the closing report taken into the buffer closes the session
// and waits there until it is printed.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

namespace {

// Registers the register's report handlers. Seven reports share printReport, which appends a title
// and a session line to the device's paper and changes nothing else. The closing report taken into
// the buffer closes the session, adds a document of type 5 and queues the session number in
// zBuffer. Printing from the buffer prints every queued session, oldest first, then empties it.
// Every printing path needs ecrAdvancedMode 0.
Handler printReport(const QString &title)
{
    return [title](CallContext &c) {
        SimDevice &d = *c.device;
        if (d.ecrAdvancedMode != 0)
            return Code::WrongMode; // no paper
        if (d.receipt.open)
            return Code::ReceiptOpen;
        d.paper.append(title);
        d.paper.append(QStringLiteral("СМЕНА %1").arg(d.sessionNumber));
        return Code::Ok;
    };
}

int zReportInBuffer(CallContext &c)
{
    SimDevice &d = *c.device;
    if (!d.sessionOpen || d.receipt.open)
        return Code::WrongMode;
    // A nonzero code from documentRoom is returned as it is, before the session is closed, so a
    // full storage leaves the session open.
    if (const int rc = documentRoom(d))
        return rc;
    d.sessionOpen = false;
    const FNDocument &doc = addDocument(d, 5);
    d.zBuffer.sessions.append(d.sessionNumber);
    c.set(Prop::DocumentNumber, int(doc.number));
    c.set(Prop::FiscalSign, int(doc.fiscalSign));
    c.set(Prop::SessionNumber, d.sessionNumber);
    return Code::Ok;
}

int zReportFromBuffer(CallContext &c)
{
    SimDevice &d = *c.device;
    // The empty buffer is tested before the mode, so it reports NoData even when printing is not
    // possible.
    if (d.zBuffer.sessions.isEmpty())
        return Code::NoData;
    if (d.ecrAdvancedMode != 0)
        return Code::WrongMode;
    // With sessions [3, 4] this appends two lines, for session 3 and then session 4, before the
    // buffer is cleared.
    for (int session : std::as_const(d.zBuffer.sessions))
        d.paper.append(QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ %1").arg(session));
    d.zBuffer.sessions.clear();
    return Code::Ok;
}

} // namespace

void registerReports(HandlerTable &t)
{
    t.add(Method::PrintReportWithoutCleaning, 0x40, printReport(QStringLiteral("СУТОЧНЫЙ ОТЧЕТ БЕЗ ГАШЕНИЯ")));
    t.add(Method::PrintDepartmentReport, 0x42, printReport(QStringLiteral("ОТЧЕТ ПО ОТДЕЛАМ")));
    t.add(Method::PrintTaxReport, 0x43, printReport(QStringLiteral("ОТЧЕТ ПО НАЛОГАМ")));
    t.add(Method::PrintCashierReport, 0x44, printReport(QStringLiteral("ОТЧЕТ ПО КАССИРАМ")));
    t.add(Method::PrintHourlyReport, 0x45, printReport(QStringLiteral("ПОЧАСОВОЙ ОТЧЕТ")));
    t.add(Method::PrintWareReport, 0x46, printReport(QStringLiteral("ОТЧЕТ ПО ТОВАРАМ")));
    t.add(Method::PrintOperationReg, 0x2E, printReport(QStringLiteral("ОПЕРАЦИОННЫЕ РЕГИСТРЫ")));
    // The two buffer handlers are plain functions, not printReport's closures, since they need no
    // title.
    t.add(Method::PrintZReportInBuffer, 0xC6, &zReportInBuffer);
    t.add(Method::PrintZReportFromBuffer, 0xC7, &zReportFromBuffer);
}

} // namespace Tambrel::Sim
