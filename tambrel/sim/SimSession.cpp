// Sessions: opening, the closing report, the date and time of the register.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

namespace {

// The sign is computed from the document number and the serial number's numeric value, reduced
// modulo a constant below 2^32 so the result fits in quint32. The same serial and number always
// give the same sign. A serial that does not parse as a number contributes 0.
quint32 nextFiscalSign(const SimDevice &d, quint32 number)
{
    return quint32((quint64(number) * 2654435761u + quint64(d.serialNumber.toULongLong())) % 4294967291u);
}

} // namespace

int documentRoom(const SimDevice &d, int documents)
{
    // Succeeds only while `documents` more numbers still fit under kMaxDocumentNumber. With one
    // document, a last number of kMaxDocumentNumber-1 passes and kMaxDocumentNumber gives
    // FNArchiveFull.
    return d.fn.lastDocumentNumber() <= kMaxDocumentNumber - quint32(documents) ? Code::Ok : Code::FNArchiveFull;
}

int sessionRoom(const SimDevice &d)
{
    // Checked before any state changes. openSession returns any nonzero result as its error and
    // leaves the register untouched.
    if (d.sessionNumber >= kMaxSessionNumber)
        return Code::ValueOutOfRange;
    return documentRoom(d);
}

// Stores a new fiscal document in the fiscal storage and returns it (number and fiscal sign assigned).
FNDocument &addDocument(SimDevice &d, int type)
{
    // Callers must have checked room with documentRoom or sessionRoom first.
    Q_ASSERT(d.fn.hasDocumentRoom());
    FNDocument doc;
    doc.number = d.fn.lastDocumentNumber() + 1;
    doc.type = type;
    doc.dateTime = d.now();
    doc.fiscalSign = nextFiscalSign(d, doc.number);
    doc.sessionNumber = d.sessionNumber;
    doc.madeAtMs = QDateTime::currentMSecsSinceEpoch();
    // Checked before the append, so unsentCount sees only earlier documents. When none were
    // waiting, this document's time becomes the date of the first unsent document.
    if (d.fn.firstUnsentDate.isNull() || d.fn.unsentCount() == 0)
        d.fn.firstUnsentDate = doc.dateTime;
    d.fn.documents.append(doc);
    // The reference points into the list and holds only until the list is next changed.
    return d.fn.documents.last();
}

int openSession(CallContext &c)
{
    SimDevice &d = *c.device;
    if (d.sessionOpen)
        return Code::WrongMode;
    if (const int rc = sessionRoom(d))
        return rc;
    d.sessionOpen = true;
    // The number is raised before addDocument, so the opening document carries the new session's
    // number.
    ++d.sessionNumber;
    d.sessionOpened = d.now();
    const FNDocument &doc = addDocument(d, 2);
    c.set(Prop::DocumentNumber, int(doc.number));
    c.set(Prop::FiscalSign, int(doc.fiscalSign));
    c.set(Prop::SessionNumber, d.sessionNumber);
    d.paper.append(QStringLiteral("ОТЧЕТ ОБ ОТКРЫТИИ СМЕНЫ"));
    return Code::Ok;
}

int closeSession(CallContext &c)
{
    SimDevice &d = *c.device;
    if (!d.sessionOpen)
        return Code::WrongMode;
    if (d.receipt.open)
        return Code::WrongMode;
    if (const int rc = documentRoom(d))
        return rc;
    // The number is not raised, so the closing document carries the number of the session it
    // closes.
    d.sessionOpen = false;
    const FNDocument &doc = addDocument(d, 5);
    c.set(Prop::DocumentNumber, int(doc.number));
    c.set(Prop::FiscalSign, int(doc.fiscalSign));
    c.set(Prop::SessionNumber, d.sessionNumber);
    d.paper.append(QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ"));
    return Code::Ok;
}

void registerSession(HandlerTable &t)
{
    t.add(Method::OpenSession, 0xE0, &openSession);
    t.add(Method::FNBeginOpenSession, 0xFF41, [](CallContext &c) {
        return c.device->sessionOpen ? Code::WrongMode : Code::Ok;
    });
    t.add(Method::PrintReportWithCleaning, 0x41, &closeSession);
    t.add(Method::FNBeginCloseSession, 0xFF42, [](CallContext &c) {
        return c.device->sessionOpen ? Code::Ok : Code::WrongMode;
    });
    t.add(Method::SetDate, 0x22, [](CallContext &c) {
        const QDate date = c.get(Prop::Date).toDateTime().date();
        if (!date.isValid())
            return Code::InvalidCommandParam;
        const QDateTime now = c.device->now();
        // Shifts the clock offset by whole days while keeping the time of day. With the clock at
        // 10 March 12:00, a date of 12 March adds 172800000 ms.
        c.device->clockOffsetMs += now.msecsTo(QDateTime(date, now.time()));
        return Code::Ok;
    });
    t.add(Method::ConfirmDate, 0x23, {});
    t.add(Method::SetTime, 0x21, [](CallContext &c) {
        const QTime time = c.get(Prop::Time).toDateTime().time();
        if (!time.isValid())
            return Code::InvalidCommandParam;
        const QDateTime now = c.device->now();
        // Keeps the date and moves the time of day. Going from 12:00 to 09:30 subtracts 9000000
        // ms.
        c.device->clockOffsetMs += now.msecsTo(QDateTime(now.date(), time));
        return Code::Ok;
    });
}

} // namespace Tambrel::Sim
