// The fiscal storage: its state, serial, life time, resources, documents and their search, the
// settlement-state report, closing the fiscal mode and the OKP key update.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

namespace {

// The limit of registration reports a storage takes; FNGetExpirationTime reports what is left of
// it, counting the first registration and every change of its parameters.
constexpr int kRegistrationsTotal = 30;

// The fixed date put under a time-only value, so a time travels as a QDateTime with this date and
// only its time part matters.
const QDate kTimeBase(1899, 12, 30);

// Splits one moment into the two properties the driver uses: the date as the start of that day,
// and the time on kTimeBase. An invalid value gives a null QDateTime for the date and midnight for
// the time, so no stale time is left behind.
void setDateTime(CallContext &c, Prop date, Prop time, const QDateTime &value)
{
    c.set(date, value.isValid() ? value.date().startOfDay() : QDateTime());
    c.set(time, value.isValid() ? QDateTime(kTimeBase, value.time()) : QDateTime(kTimeBase, QTime(0, 0)));
}

// The code of the open document in the storage's status (bit-like values, not the archive's types): an open
// receipt is 04h, an open correction receipt 14h.
int currentDocumentCode(const SimDevice &d)
{
    // An open receipt in the register takes precedence over whatever code the storage keeps in
    // currentDocument.
    if (d.receipt.open)
        return d.receipt.correction ? 0x14 : 0x04;
    return d.fn.currentDocument;
}

// Counts registration reports: type 11 always, type 1 only with withFirst. With one registration
// and two changes, false gives 2 and true gives 3, so 27 of kRegistrationsTotal remain free.
int registrationReports(const SimDevice &d, bool withFirst)
{
    int n = 0;
    for (const FNDocument &doc : d.fn.documents)
        if (doc.type == 11 || (withFirst && doc.type == 1))
            ++n;
    return n;
}

// The registration data the register works with now: taken from the last registration report.
const FNDocument *lastRegistration(const SimDevice &d)
{
    // Walks back from the newest document, so the latest of type 1 or 11 wins; nullptr when the
    // storage has none.
    for (auto it = d.fn.documents.crbegin(); it != d.fn.documents.crend(); ++it)
        if (it->type == 1 || it->type == 11)
            return &*it;
    return nullptr;
}

// Fills the properties of a found document: first the fields every document has, then those its
// type carries. Types not listed get only the common part.
void putFound(CallContext &c, const FNDocument &doc)
{
    c.set(Prop::DocumentType, doc.type);
    c.set(Prop::OFDTicketReceived, doc.sentToOFD);
    setDateTime(c, Prop::Date, Prop::Time, doc.dateTime);
    c.set(Prop::DocumentNumber, int(doc.number));
    c.set(Prop::FiscalSign, int(doc.fiscalSign));
    c.set(Prop::FiscalSignAsString, QString::number(doc.fiscalSign));
    switch (doc.type) {
    case 1:
    case 6:
    case 11:
        putRegistrationData(c, doc);
        break;
    case 2:
    case 5:
        c.set(Prop::SessionNumber, doc.sessionNumber);
        break;
    case 3:
    case 4:
    case 31:
    case 41:
        c.set(Prop::OperationType, doc.operation);
        c.set(Prop::Summ1, QVariant::fromValue(doc.summ));
        break;
    case 21:
        c.set(Prop::DocumentCount, doc.unconfirmedCount);
        setDateTime(c, Prop::Date2, Prop::Time2, doc.firstUnconfirmed);
        break;
    default:
        break;
    }
}

// The QR text of a receipt: date and time, amount, storage, document number, fiscal sign, operation.
QString fiscalBarcode(const SimDevice &d, const FNDocument &doc)
{
    // Every field comes from the document except fn, the storage serial; the amount is printed
    // with two decimals, e.g. 150.5 as "150.50".
    return QStringLiteral("t=%1&s=%2&fn=%3&i=%4&fp=%5&n=%6")
        .arg(doc.dateTime.toString(QStringLiteral("yyyyMMddTHHmm")))
        .arg(doc.summ.toDouble(), 0, 'f', 2)
        .arg(d.fn.serial)
        .arg(doc.number)
        .arg(doc.fiscalSign)
        .arg(doc.operation);
}

// Answer bytes of the OKP key update: the number of keys updated, 254 when none was needed.
int updateOKPKeys(CallContext &c, const QByteArray &command, QByteArray &answer)
{
    // The command must be six bytes whose last four, after the two command bytes, match the
    // storage's okpGuard; anything else is refused before any state changes.
    FNState &fn = c.device->fn;
    if (command.size() != 6 || command.mid(2) != fn.okpGuard)
        return Code::FNInvalidParams;
    // With zero or fewer pending keys the answer is 254 and the device is left untouched.
    if (fn.okpKeysPending <= 0) {
        answer.append(char(254));
        return Code::Ok;
    }
    answer.append(char(fn.okpKeysPending));
    // The status keeps the count shifted left by two: three pending keys give 12. The pending
    // count is then cleared, so a second call answers 254.
    c.device->updateKeysStatus = fn.okpKeysPending << 2;
    c.device->updateKeysResultCode = 0;
    fn.okpKeysPending = 0;
    return Code::Ok;
}

} // namespace

// Binds each driver method to its handler and the command code it goes under; the OKP update is
// bound by its raw command bytes instead.
void registerFN(HandlerTable &t)
{
    // Exchange with the OFD: the documents not yet sent, the first of them.
    t.add(Method::FNGetInfoExchangeStatus, 0xFF39, [](CallContext &c) {
        const FNState &fn = c.device->fn;
        // The first unsent document in storage order is the one whose number and date are
        // reported.
        const FNDocument *first = nullptr;
        for (const FNDocument &d : fn.documents)
            if (!d.sentToOFD) {
                first = &d;
                break;
            }
        // Counted once and used for bit 1 and the message count: two unsent documents with link
        // bits 0x05 give 0x07, and with none unsent bit 1 is cleared even when the link sets it.
        const int count = fn.unsentCount();
        // Bit 1: a message for the OFD is waiting; the other bits come from the link.
        c.set(Prop::InfoExchangeStatus, (count > 0 ? 0x02 : 0) | (c.device->ofdLink.statusBits & ~0x02));
        c.set(Prop::MessageState, c.device->ofdLink.messageState);
        c.set(Prop::MessageCount, count);
        c.set(Prop::DocumentNumber, first ? int(first->number) : 0);
        // With nothing unsent, the date comes out null and the time as midnight.
        setDateTime(c, Prop::Date, Prop::Time, first ? first->dateTime : QDateTime());
        return Code::Ok;
    });
    t.add(Method::FNGetSerial, 0xFF02, [](CallContext &c) {
        c.set(Prop::SerialNumber, c.device->fn.serial);
        return Code::Ok;
    });
    t.add(Method::FNGetExpirationTime, 0xFF03, [](CallContext &c) {
        const SimDevice &d = *c.device;
        c.set(Prop::Date, d.fn.expiration);
        // RegistrationNumber counts only the changes of registration parameters (type 11), not the
        // first registration.
        c.set(Prop::RegistrationNumber, registrationReports(d, false));
        // Free registrations are the limit less all registration reports, e.g. 30 − 3 = 27.
        c.set(Prop::FreeRegistration, kRegistrationsTotal - registrationReports(d, true));
        return Code::Ok;
    });
    t.add(Method::FNGetVersion, 0xFF04, [](CallContext &c) {
        c.set(Prop::FNSoftVersion, c.device->fn.softVersion);
        c.set(Prop::FNSoftType, c.device->fn.softType);
        return Code::Ok;
    });
    t.add(Method::FNGetStatus, 0xFF01, [](CallContext &c) {
        const SimDevice &d = *c.device;
        // Last document in storage order; with an empty storage the date and time reported are the
        // register's current time.
        const FNDocument *last = d.fn.documents.isEmpty() ? nullptr : &d.fn.documents.last();
        c.set(Prop::FNLifeState, d.fn.lifeState);
        c.set(Prop::FNCurrentDocument, currentDocumentCode(d));
        c.set(Prop::FNDocumentData, d.fn.documentDataReceived ? 1 : 0);
        c.set(Prop::FNSessionState, d.sessionOpen ? 1 : 0);
        c.set(Prop::FNWarningFlags, d.fn.warningFlags);
        c.set(Prop::SerialNumber, d.fn.serial);
        c.set(Prop::DocumentNumber, int(d.fn.lastDocumentNumber()));
        setDateTime(c, Prop::Date, Prop::Time, last ? last->dateTime : d.now());
        return Code::Ok;
    });
    t.add(Method::FNGetImplementation, 0xFF05, [](CallContext &c) {
        c.set(Prop::FNImplementation, c.device->fn.implementation);
        return Code::Ok;
    });
    t.add(Method::FNGetDocumentSize, 0xFF06, [](CallContext &c) {
        // The size counts positions only: an open receipt with three positions reports 120 + 3 ×
        // 96 = 408.
        const SimDevice &d = *c.device;
        // An open receipt grows with its positions; nothing open, nothing to send.
        c.set(Prop::DocumentSize, d.receipt.open ? 120 + 96 * d.receipt.positions : 0);
        c.set(Prop::NotificationSize, d.fn.notificationSize);
        return Code::Ok;
    });
    t.add(Method::FNGetOSUSupportStatus, 0xFF3F, [](CallContext &c) {
        c.set(Prop::FNOSUSupportStatus, c.device->fn.osuSupportStatus);
        return Code::Ok;
    });
    t.add(Method::FNGetFreeMemoryResource, 0xFF3E, [](CallContext &c) {
        const FNState &fn = c.device->fn;
        // The five-year resource shrinks by one for each stored document and stops at 0, e.g.
        // 250000 with 10 documents gives 249990.
        c.set(Prop::FN5YearResource, qMax(0, fn.resource5Year - int(fn.documents.size())));
        c.set(Prop::FN30DayResource, fn.resource30Day);
        c.set(Prop::FNMarkingFillPercentage, fn.markingFillPercentage);
        return Code::Ok;
    });
    t.add(Method::FNCountersSync, 0xFF09, {});
    t.add(Method::FNGetCurrentSessionParams, 0xFF40, [](CallContext &c) {
        const SimDevice &d = *c.device;
        int receipts = 0;
        // Counts receipts and correction receipts (types 3 and 31) stamped with the current
        // session number; BSO types are not counted.
        for (const FNDocument &doc : d.fn.documents)
            if ((doc.type == 3 || doc.type == 31) && doc.sessionNumber == d.sessionNumber)
                ++receipts;
        c.set(Prop::SessionNumber, d.sessionNumber);
        c.set(Prop::FNSessionState, d.sessionOpen ? 1 : 0);
        // An open session reports the number the next receipt will take, so four receipts so far
        // give 5; a closed session reports the count itself.
        c.set(Prop::ReceiptNumber, d.sessionOpen ? receipts + 1 : receipts);
        return Code::Ok;
    });
    // Resets the storage's exchange state: request 0 forgets the current document, 1 also its data.
    t.add(Method::FNResetState, 0xFF10, [](CallContext &c) {
        const int request = c.getInt(Prop::RequestType);
        // Only 0 and 1 are accepted; any other value is refused with the state left as it was.
        if (request < 0 || request > 1)
            return Code::FNInvalidParams;
        c.device->fn.currentDocument = 0;
        if (request == 1)
            c.device->fn.documentDataReceived = false;
        return Code::Ok;
    });
    t.add(Method::FNCancelDocument, 0xFF08, [](CallContext &c) {
        SimDevice &d = *c.device;
        // Drops the whole open receipt with its positions and tags, and clears the storage's
        // document and data flags, whatever was open.
        d.receipt = ReceiptState{};
        d.fn.currentDocument = 0;
        d.fn.documentDataReceived = false;
        return Code::Ok;
    });

    t.add(Method::FNFindDocument, 0xFF0A, [](CallContext &c) {
        // The number is read as an int and cast to quint32 for the search; no document with it
        // gives FNNoData.
        const FNDocument *doc = c.device->fn.find(quint32(c.getInt(Prop::DocumentNumber)));
        if (!doc)
            return Code::FNNoData;
        putFound(c, *doc);
        return Code::Ok;
    });
    t.add(Method::FNReadFiscalBarcode, 0xFF0B, [](CallContext &c) {
        const SimDevice &d = *c.device;
        const FNDocument *doc = d.fn.find(quint32(c.getInt(Prop::DocumentNumber)));
        // Only receipts and correction receipts have a barcode; BSO and reports give FNNoData just
        // like a missing number.
        if (!doc || (doc->type != 3 && doc->type != 31))
            return Code::FNNoData;
        c.set(Prop::BarCode, fiscalBarcode(d, *doc));
        return Code::Ok;
    });

    // Settlement-state report: how many documents the OFD has not confirmed, since when.
    t.add(Method::FNBeginCalculationStateReport, 0xFF38, [](CallContext &c) {
        // Only the fiscal-mode bit of lifeState is tested; the other bits do not matter here.
        return (c.device->fn.lifeState & FNState::LifeFiscalMode) ? Code::Ok : Code::FNWrongState;
    });
    t.add(Method::FNBuildCalculationStateReport, 0xFF39, [](CallContext &c) {
        SimDevice &d = *c.device;
        if (!(d.fn.lifeState & FNState::LifeFiscalMode))
            return Code::FNWrongState;
        // A nonzero code from documentRoom is returned as it is, and nothing is added or printed.
        if (const int rc = documentRoom(d))
            return rc;
        // Counted before the report is added, so the report does not count itself; with none
        // unsent the first date is left invalid.
        const int unsent = d.fn.unsentCount();
        const QDateTime first = unsent ? d.fn.firstUnsentDate : QDateTime();
        // addDocument hands back the new type-21 document, which is filled in before the answer is
        // built from it.
        FNDocument &doc = addDocument(d, 21);
        doc.unconfirmedCount = unsent;
        doc.firstUnconfirmed = first;
        c.set(Prop::DocumentNumber, int(doc.number));
        c.set(Prop::FiscalSign, int(doc.fiscalSign));
        c.set(Prop::DocumentCount, unsent);
        setDateTime(c, Prop::Date, Prop::Time, first);
        d.paper.append(QStringLiteral("ОТЧЕТ О ТЕКУЩЕМ СОСТОЯНИИ РАСЧЕТОВ"));
        return Code::Ok;
    });

    // Closing the fiscal mode: only in fiscal mode and with the session closed.
    t.add(Method::FNBeginCloseFiscalMode, 0xFF34, [](CallContext &c) {
        const SimDevice &d = *c.device;
        // Both checks are repeated in FNCloseFiscalMode, so closing is refused in the same states
        // even when this step is skipped.
        if (!(d.fn.lifeState & FNState::LifeFiscalMode) || d.sessionOpen)
            return Code::FNWrongState;
        return Code::Ok;
    });
    t.add(Method::FNCloseFiscalMode, 0xFF35, [](CallContext &c) {
        SimDevice &d = *c.device;
        if (!(d.fn.lifeState & FNState::LifeFiscalMode) || d.sessionOpen)
            return Code::FNWrongState;
        if (const int rc = documentRoom(d))
            return rc;
        // With no registration report, closing stays default-constructed and the closing report
        // gets default INN and RNM fields.
        const FNDocument *reg = lastRegistration(d);
        // A copy of the registration is taken before addDocument adds to the storage, and the
        // report's fields come from that copy.
        FNDocument closing;
        if (reg)
            closing = *reg;
        FNDocument &doc = addDocument(d, 6);
        doc.inn = closing.inn;
        doc.innOFD = closing.innOFD;
        doc.rnm = closing.rnm;
        // Clears the fiscal-mode bit and sets the set-up and post-fiscal bits; every other bit is
        // kept.
        d.fn.lifeState = (d.fn.lifeState & ~FNState::LifeFiscalMode) | FNState::LifeSetUp | FNState::LifePostFiscal;
        c.set(Prop::DocumentNumber, int(doc.number));
        c.set(Prop::FiscalSign, int(doc.fiscalSign));
        c.set(Prop::FiscalSignAsString, QString::number(doc.fiscalSign));
        d.paper.append(QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ ФН"));
        return Code::Ok;
    });

    // Matched by the raw command bytes FE E1 rather than a driver method; updateOKPKeys checks the
    // bytes that follow them.
    t.addRaw(QByteArray::fromHex("FEE1"), &updateOKPKeys);
}

} // namespace Tambrel::Sim
