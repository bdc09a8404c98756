// Receipts with fiscal tags: opening, positions, tags, payments, closing; cash in and out; cancellation;
// the fiscal storage's non-clearable totals.
#include "SimHandlers.h"

#include "../AnsiText.h"
#include "../QuorinPrivate.h"

#include <cmath>
#include <limits>

namespace Tambrel::Sim {

namespace {

// Fiscal storage codes of the open document while a receipt is being built.
constexpr int kFNDocReceipt = 0x04;
// The code the fiscal storage reports as its open document while a correction receipt is built;
// openReceipt sets it or kFNDocReceipt, closeReceipt puts 0 back, and documentOpen treats any
// nonzero code as an open document.
constexpr int kFNDocCorrection = 0x14;
// Archive types of the documents a closed receipt becomes.
constexpr int kDocReceipt = 3;
// The archive type addDocument is given when a correction receipt closes; an ordinary receipt
// closes as kDocReceipt.
constexpr int kDocCorrection = 31;

// addPosition cuts StringForPrinting to this many characters, so the paper and the stored position
// both carry only the cut name.
constexpr int kMaxNameLength = 128; // the register keeps this much of an item's name
// The largest amount the register counts: five bytes of kopecks.
const Currency kMaxAmount = Currency::fromRaw(0xFFFFFFFFFFLL * 100);

// The only MeasureUnit values addPosition accepts; any other value refuses the position with
// InvalidCommandParam.
const QList<int> kMeasureUnits = {0, 10, 11, 12, 20, 21, 22, 30, 31, 32, 40, 41, 42,
                                  50, 51, 70, 71, 72, 73, 80, 81, 82, 83, 255};
// The only ProductAssignedStatus values addPosition accepts.
const QList<int> kAssignedStatuses = {0, 1, 2, 3, 4, 5, 6, 255};
// The TaxType values closeReceiptEx accepts: 0 or a single bit, so a combination such as 3 is
// refused.
const QList<int> kTaxSystems = {0, 1, 2, 4, 8, 16, 32};

// Index 0 (Summ1) is the cash payment and 1..15 are non-cash in closeReceiptEx; the non-clearable
// queries reuse these properties as their outputs.
const Prop kPaymentProps[16] = {Prop::Summ1,  Prop::Summ2,  Prop::Summ3,  Prop::Summ4,  Prop::Summ5,  Prop::Summ6,
                                Prop::Summ7,  Prop::Summ8,  Prop::Summ9,  Prop::Summ10, Prop::Summ11, Prop::Summ12,
                                Prop::Summ13, Prop::Summ14, Prop::Summ15, Prop::Summ16};
// closeReceiptEx checks the first six, or all ten when AddTaxesEnabled is set, only for being
// negative; their values are not otherwise used.
const Prop kTaxProps[10] = {Prop::TaxValue1, Prop::TaxValue2, Prop::TaxValue3, Prop::TaxValue4, Prop::TaxValue5,
                            Prop::TaxValue6, Prop::TaxValue7, Prop::TaxValue8, Prop::TaxValue9, Prop::TaxValue10};

// Rounds half away from zero to whole kopecks, then scales to Currency's raw unit (a hundredth of
// a kopeck, as kMaxAmount shows): 291.75 becomes 29175 kopecks, raw 2917500.
Currency roundToCents(double value)
{
    return Currency::fromRaw(qint64(std::llround(value * 100.0)) * 100);
}

// Two decimals, as on every amount line of the paper.
QString amountText(Currency value)
{
    return value.toString(2);
}

// VAT included in an amount at the rate of a tax number (1..10); 0 for the rates without VAT.
Currency includedTax(Currency summ, int tax)
{
    // The rate is r/(100+r) because the VAT is already inside the gross amount: 120.00 at tax 1
    // gives 120 * 20/120 = 20.00; taxes 3 and 4 give 0.
    double rate = 0;
    switch (tax) {
    case 1: case 5: rate = 20.0 / 120.0; break;
    case 2: case 6: rate = 10.0 / 110.0; break;
    case 7: case 9: rate = 5.0 / 105.0; break;
    case 8: case 10: rate = 7.0 / 107.0; break;
    default: break;
    }
    return roundToCents(summ.toDouble() * rate);
}

} // namespace

// Shared by openReceipt and cashOperation: with the storage in fiscal mode (bit 0x02), an open
// session is used as it is, and otherwise one is opened on the spot, which prints its opening
// report.
int ensureSession(SimDevice &d)
{
    if ((d.fn.lifeState & 0x02) == 0)
        return Code::FNWrongState; // not in fiscal mode
    if (d.sessionOpen)
        return d.sessionOpened.secsTo(d.now()) > 24 * 3600 ? Code::SessionOver24h : Code::Ok;
    // Room for the session is checked before anything changes, so a refusal leaves the session
    // closed and its number unchanged.
    if (const int rc = sessionRoom(d))
        return rc;
    d.sessionOpen = true;
    // The number is raised and the opening time set before addDocument, so the opening report is
    // made with the new session already in place.
    ++d.sessionNumber;
    d.sessionOpened = d.now();
    addDocument(d, 2);
    d.paper.append(QStringLiteral("ОТЧЕТ ОБ ОТКРЫТИИ СМЕНЫ"));
    return Code::Ok;
}

// Checked by closeReceiptEx before it prints or counts anything: the archive must have room, and
// every counter the receipt will add to must take its amount, so that a refusal changes nothing.
int receiptRoom(const SimDevice &d, int index, bool correction, Currency cash, Currency due, const Currency *payments,
                int paymentCount)
{
    if (const int rc = documentRoom(d))
        return rc;
    // A receipt that sold marked goods adds a notification: its number too must be left.
    if (!d.marking.savedCodes.isEmpty() && d.marking.nextNotification == std::numeric_limits<int>::max())
        return Code::FNArchiveFull;
    // cash is the drawer's signed change; payments 1 up to paymentCount go to their own counters,
    // and index 0 is covered by cash.
    bool fits = counterTakes(d.cashInDrawer, cash);
    if (correction) {
        fits = fits && counterTakes(d.fn.nonClearableCorrection[index], due);
    } else {
        fits = fits && counterTakes(d.fn.nonClearable[index], due) && counterTakes(d.fn.nonClearablePayments[index][0], cash);
        for (int i = 1; i < paymentCount; ++i)
            fits = fits && counterTakes(d.fn.nonClearablePayments[index][i], payments[i]);
    }
    return fits ? Code::Ok : Code::ValueOutOfRange;
}

// currentDocument is cleared only when a receipt was open, so a call without a receipt leaves a
// document the storage has open for something else in place; the receipt state is reset in either
// case.
void closeReceipt(SimDevice &d)
{
    if (d.receipt.open)
        d.fn.currentDocument = 0;
    d.receipt = ReceiptState();
}

namespace {

// Receipt types of OpenCheck: 0 sale, 1 purchase, 2 return of sale, 3 return of purchase.
Handler openReceipt(bool correction)
{
    // Checks run before ensureSession, so a wrong type or an open receipt never opens a session;
    // addPosition then compares each position's type with r.operation() of the type kept here.
    return [correction](CallContext &c) {
        SimDevice &d = *c.device;
        const int type = c.getInt(Prop::CheckType);
        if (d.receipt.open)
            return Code::ReceiptOpen;
        if (type < 0 || type > 3)
            return Code::InvalidCommandParam;
        if (const int rc = ensureSession(d))
            return rc;
        // A fresh state drops positions, tags and totals a former receipt may have left.
        d.receipt = ReceiptState();
        d.receipt.open = true;
        d.receipt.type = type;
        d.receipt.correction = correction;
        d.fn.currentDocument = correction ? kFNDocCorrection : kFNDocReceipt;
        d.paper.append(correction ? QStringLiteral("КАССОВЫЙ ЧЕК КОРРЕКЦИИ") : QStringLiteral("КАССОВЫЙ ЧЕК"));
        return Code::Ok;
    };
}

// An item position; the receipt types of this command are 1 sale, 2 return of sale, 3 purchase, 4 return
// of purchase.
int addPosition(CallContext &c)
{
    SimDevice &d = *c.device;
    ReceiptState &r = d.receipt;
    if (!r.open)
        return Code::WrongMode;
    // Every property is read first; nothing reaches the receipt until all checks pass, so a
    // refused position leaves the receipt as it was.
    ReceiptPosition p;
    p.operation = c.getInt(Prop::CheckType);
    p.name = c.getString(Prop::StringForPrinting).left(kMaxNameLength);
    p.price = c.getCurrency(Prop::Price);
    p.quantity = c.get(Prop::Quantity).toDouble();
    p.tax = c.getInt(Prop::Tax1);
    p.department = c.getInt(Prop::Department);
    p.paymentTypeSign = c.getInt(Prop::PaymentTypeSign);
    p.paymentItemSign = c.getInt(Prop::PaymentItemSign);
    p.measureUnit = c.getInt(Prop::MeasureUnit);
    p.productAssignedStatus = c.getInt(Prop::ProductAssignedStatus);
    p.divisional = c.getBool(Prop::DivisionalQuantity);
    p.numerator = c.getString(Prop::Numerator);
    p.denominator = c.getString(Prop::Denominator);

    if (p.operation != r.operation())
        return Code::InvalidCommandParam; // the position's type must be the receipt's
    // Accepted ranges: tax 1..10, payment type sign 1..7, payment item sign 1..33, department
    // 0..16, and a nonnegative price.
    if (p.price < Currency() || p.tax < 1 || p.tax > 10 || p.paymentTypeSign < 1 || p.paymentTypeSign > 7
        || p.paymentItemSign < 1 || p.paymentItemSign > 33 || p.department < 0 || p.department > 16
        || !kMeasureUnits.contains(p.measureUnit) || !kAssignedStatuses.contains(p.productAssignedStatus))
        return Code::InvalidCommandParam;

    double quantity = p.quantity;
    // A divisional quantity must be a proper fraction 0 < n < m: 1/3 gives 0.333..., while 2/2 or
    // 0/5 is refused; Quantity is ignored then.
    if (p.divisional) {
        bool okN = false, okD = false;
        const qint64 n = p.numerator.trimmed().toLongLong(&okN);
        const qint64 m = p.denominator.trimmed().toLongLong(&okD);
        if (!okN || !okD || n <= 0 || m <= 0 || n >= m)
            return Code::InvalidCommandParam;
        quantity = double(n) / double(m);
    } else if (!(quantity > 0) || !std::isfinite(quantity)) {
        return Code::InvalidCommandParam;
    }

    // With Summ1Enabled the caller's sum replaces price times quantity; only its sign and the
    // maximum are checked then.
    if (c.getBool(Prop::Summ1Enabled)) {
        p.summ = c.getCurrency(Prop::Summ1);
    } else {
        // The sum must fit the register's amounts before it is rounded into one.
        const double summ = p.price.toDouble() * quantity;
        if (!(summ <= kMaxAmount.toDouble()))
            return Code::ValueOutOfRange;
        p.summ = roundToCents(summ);
    }
    if (p.summ < Currency())
        return Code::InvalidCommandParam;
    // The receipt's running total is held to the same five-byte maximum as each position.
    if (p.summ > kMaxAmount || r.total + p.summ > kMaxAmount)
        return Code::ValueOutOfRange;
    // A caller's TaxValue takes precedence; otherwise the VAT is derived from the rounded sum.
    p.taxValue = c.getBool(Prop::TaxValueEnabled) ? c.getCurrency(Prop::TaxValue) : includedTax(p.summ, p.tax);

    r.total += p.summ;
    ++r.positions;
    d.paper.append(p.name);
    // A divisional quantity prints as the numerator and denominator text as written, otherwise as
    // the number: "0.75 X 389.00".
    d.paper.append(QStringLiteral("%1 X %2").arg(p.divisional ? p.numerator + QLatin1Char('/') + p.denominator
                                                             : QString::number(quantity),
                                                 amountText(p.price)));
    d.paper.append(QStringLiteral("=%1").arg(amountText(p.summ)));
    r.items.append(p);
    return Code::Ok;
}

// ---- tags -----------------------------------------------------------------------------------------------

// The tag that the properties describe; InvalidParameter when its value does not fit its type.
int readTag(CallContext &c, SimTag &tag)
{
    // Reset first, so a refused read leaves no value of an earlier tag behind.
    tag = SimTag();
    tag.number = c.getInt(Prop::TagNumber);
    tag.type = c.getInt(Prop::TagType);
    if (tag.number < 1 || tag.number > 65535)
        return Code::InvalidParameter;
    // A VLN or bit-field value may come as its bytes (TagValueBin, least significant first, TagValueLength
    // of them) instead of as a number, when those were written for this call.
    if ((tag.type == 3 || tag.type == 5) && c.lastWrite(Prop::TagValueBin) >= 0) {
        const QByteArray bytes = textToAnsi(c.getString(Prop::TagValueBin));
        const int length = c.getInt(Prop::TagValueLength);
        // One to eight bytes; TagValueLength, when written for this call, must equal the byte
        // count.
        if (bytes.isEmpty() || bytes.size() > 8 || (c.lastWrite(Prop::TagValueLength) >= 0 && length != bytes.size()))
            return Code::InvalidParameter;
        quint64 v = 0;
        // Least significant byte first: bytes 0x34, 0x12 assemble to 0x1234.
        for (qsizetype i = bytes.size() - 1; i >= 0; --i)
            v = (v << 8) | quint8(bytes.at(i));
        tag.value = v;
        return Code::Ok;
    }
    switch (tag.type) {
    // Types 0 and 1 are held to 0..255 and 0..65535; type 2 keeps the low 32 bits, so -1 becomes
    // 4294967295; type 5 takes the number unchecked.
    case 0: case 1: case 2: case 5: {
        qint64 v = c.get(Prop::TagValueInt).toLongLong();
        if (tag.type == 2)
            v = qint64(quint32(v)); // the 32-bit property carries the unsigned value's bit pattern
        const qint64 limit = tag.type == 0 ? 0xFF : tag.type == 1 ? 0xFFFF : 0xFFFFFFFFLL;
        if (tag.type != 2 && tag.type != 5 && (v < 0 || v > limit))
            return Code::InvalidParameter;
        tag.value = v;
        return Code::Ok;
    }
    // A VLN given as decimal text; empty or non-digit text is refused.
    case 3: {
        bool ok = false;
        const QString text = c.getString(Prop::TagValueVLN).trimmed();
        const qulonglong v = text.toULongLong(&ok);
        if (!ok)
            return Code::InvalidParameter;
        tag.value = v;
        return Code::Ok;
    }
    case 6: {
        const QDateTime t = c.get(Prop::TagValueDateTime).toDateTime();
        if (!t.isValid())
            return Code::InvalidParameter;
        tag.value = t;
        return Code::Ok;
    }
    // Strings, binary data and FVLN values are taken without checks.
    case 7:
        tag.value = c.getString(Prop::TagValueStr);
        return Code::Ok;
    case 9:
        tag.value = c.getString(Prop::TagValueBin);
        return Code::Ok;
    case 11:
        tag.value = c.get(Prop::TagValueFVLND).toDouble();
        return Code::Ok;
    // Any other type, the structured type 8 included, is refused here.
    default:
        return Code::InvalidParameter;
    }
}

// Where tags of the whole document go: the open receipt, or another document the fiscal storage has open.
bool documentOpen(const SimDevice &d)
{
    // True also when no receipt is open but the storage has another document open.
    return d.receipt.open || d.fn.currentDocument != 0;
}

// The tag is read before the document check, so a malformed tag reports InvalidParameter even with
// no document open; with only a storage document open the tag is accepted but not stored.
int sendTag(CallContext &c)
{
    SimDevice &d = *c.device;
    SimTag tag;
    if (const int rc = readTag(c, tag))
        return rc;
    if (!documentOpen(d))
        return Code::FNWrongState;
    if (d.receipt.open)
        d.receipt.tags.append(tag);
    return Code::Ok;
}

// Binds to the position added last, so the tag must follow the FNOperation it belongs to.
int sendTagOperation(CallContext &c)
{
    SimDevice &d = *c.device;
    SimTag tag;
    if (const int rc = readTag(c, tag))
        return rc;
    if (!d.receipt.open || d.receipt.items.isEmpty())
        return Code::FNWrongState; // there is no position to bind the tag to
    d.receipt.items.last().tags.append(tag);
    return Code::Ok;
}

// Starting again replaces a structured tag begun and not yet sent, without error; type 8 marks it
// structured.
int beginStlv(CallContext &c)
{
    SimDevice &d = *c.device;
    const int number = c.getInt(Prop::TagNumber);
    if (number < 1 || number > 65535)
        return Code::InvalidParameter;
    d.stlvOpen = true;
    d.stlv = SimTag{number, 8, {}, {}};
    return Code::Ok;
}

// Children are read before the begun check, so a malformed child reports InvalidParameter first.
int addStlvChild(CallContext &c)
{
    SimDevice &d = *c.device;
    SimTag tag;
    if (const int rc = readTag(c, tag))
        return rc;
    if (!d.stlvOpen)
        return Code::FNInvalidParams; // no structured tag begun
    d.stlv.children.append(tag);
    return Code::Ok;
}

// Sends the structured tag begun; it keeps the number it was begun with.
Handler sendStlv(bool toPosition)
{
    // The begun tag is cleared only on success; when refused for lack of a document or position it
    // stays begun and can be sent later.
    return [toPosition](CallContext &c) {
        SimDevice &d = *c.device;
        if (!d.stlvOpen)
            return Code::FNInvalidParams;
        if (toPosition) {
            if (!d.receipt.open || d.receipt.items.isEmpty())
                return Code::FNWrongState;
            d.receipt.items.last().tags.append(d.stlv);
        } else {
            if (!documentOpen(d))
                return Code::FNWrongState;
            if (d.receipt.open)
                d.receipt.tags.append(d.stlv);
        }
        d.stlvOpen = false;
        d.stlv = SimTag();
        return Code::Ok;
    };
}

// ---- closing --------------------------------------------------------------------------------------------

int closeReceiptEx(CallContext &c)
{
    // Order matters: every input is validated and receiptRoom checked before any paper or counter
    // changes, so a refusal leaves the receipt open and the register unchanged.
    SimDevice &d = *c.device;
    ReceiptState &r = d.receipt;
    if (!r.open)
        return Code::WrongMode;

    Currency payments[16];
    Currency paid, nonCash;
    for (int i = 0; i < 16; ++i) {
        payments[i] = c.getCurrency(kPaymentProps[i]);
        if (payments[i] < Currency())
            return Code::InvalidCommandParam;
        if (payments[i] > kMaxAmount)
            return Code::ValueOutOfRange;
        paid += payments[i];
        if (i > 0)
            nonCash += payments[i];
    }
    const int rounding = c.getInt(Prop::RoundingSumm);
    if (rounding < 0 || rounding > 99)
        return Code::InvalidCommandParam;
    if (!kTaxSystems.contains(c.getInt(Prop::TaxType)))
        return Code::InvalidCommandParam;
    const int taxCount = c.getBool(Prop::AddTaxesEnabled) ? 10 : 6;
    for (int i = 0; i < taxCount; ++i)
        if (c.getCurrency(kTaxProps[i]) < Currency())
            return Code::InvalidCommandParam;

    // Rounding is in kopecks: a total of 100.37 with RoundingSumm 37 is due as 100.00; a due below
    // zero is held at zero.
    Currency due = r.total - Currency::fromRaw(qint64(rounding) * 100);
    if (due < Currency())
        due = Currency();
    // Non-cash payments cannot exceed the due amount, since change comes only out of cash.
    if (nonCash > due)
        return Code::NonCashTooLarge;
    if (paid < due)
        return Code::PaymentTooSmall;
    // Change comes out of the cash payment: due 291.75 with Summ1 300.00 gives change 8.25 and
    // cash 291.75 counted.
    const Currency change = paid - due;
    const Currency cash = payments[0] - change;
    const int operation = r.operation();
    // For purchase and return of sale cash leaves the drawer, which must hold it.
    const bool cashIn = operation == 1 || operation == 4; // sale and return of purchase take cash in
    if (!cashIn && cash > d.cashInDrawer)
        return Code::OverflowCash;
    // Operations 1..4 index the non-clearable counters 0..3.
    const int index = operation - 1;
    if (const int rc = receiptRoom(d, index, r.correction, cashIn ? cash : -cash, due, payments))
        return rc;

    const QString text = c.getString(Prop::StringForPrinting);
    if (!text.isEmpty())
        d.paper.append(text);
    d.paper.append(QStringLiteral("ИТОГ =%1").arg(amountText(due)));
    if (change > Currency())
        d.paper.append(QStringLiteral("СДАЧА =%1").arg(amountText(change)));

    d.cashInDrawer += cashIn ? cash : -cash;
    if (r.correction) {
        d.fn.nonClearableCorrection[index] += due;
    } else {
        d.fn.nonClearable[index] += due;
        d.fn.nonClearablePayments[index][0] += cash;
        for (int i = 1; i < 16; ++i)
            d.fn.nonClearablePayments[index][i] += payments[i];
    }

    // The document is made only after counting, and its number and fiscal sign go back to the
    // caller before closeReceipt resets the receipt.
    FNDocument &doc = addDocument(d, r.correction ? kDocCorrection : kDocReceipt);
    doc.operation = operation;
    doc.summ = due;
    markingReceiptClosed(d, doc);
    d.paper.append(QStringLiteral("ФД:%1 ФП:%2").arg(doc.number).arg(doc.fiscalSign));
    c.set(Prop::Change, QVariant::fromValue(change));
    c.set(Prop::DocumentNumber, int(doc.number));
    c.set(Prop::FiscalSign, int(doc.fiscalSign));
    closeReceipt(d);
    return Code::Ok;
}

// The total of the positions so far, before RoundingSumm is applied.
int subtotal(CallContext &c)
{
    const SimDevice &d = *c.device;
    if (!d.receipt.open)
        return Code::WrongMode;
    c.set(Prop::Summ1, QVariant::fromValue(d.receipt.total));
    return Code::Ok;
}

// No document is made and no counter changes; the positions are simply discarded.
int cancelReceipt(CallContext &c)
{
    SimDevice &d = *c.device;
    if (!d.receipt.open)
        return Code::WrongMode;
    closeReceipt(d);
    d.paper.append(QStringLiteral("ЧЕК АННУЛИРОВАН"));
    return Code::Ok;
}

// ---- cash in and out ------------------------------------------------------------------------------------

Handler cashOperation(bool income)
{
    // Amount checks come before ensureSession, so a refused amount never opens a session.
    return [income](CallContext &c) {
        SimDevice &d = *c.device;
        const Currency summ = c.getCurrency(Prop::Summ1);
        if (d.receipt.open)
            return Code::ReceiptOpen;
        if (summ <= Currency())
            return Code::InvalidCommandParam;
        if (summ > kMaxAmount)
            return Code::ValueOutOfRange;
        if (!income && summ > d.cashInDrawer)
            return Code::OverflowCash;
        if (!counterTakes(d.cashInDrawer, income ? summ : -summ))
            return Code::ValueOutOfRange;
        // Cash in or out needs a session and opens one when none is open.
        if (const int rc = ensureSession(d))
            return rc;
        d.cashInDrawer += income ? summ : -summ;
        d.paper.append(QStringLiteral("%1 =%2").arg(income ? QStringLiteral("ВНЕСЕНИЕ") : QStringLiteral("ВЫПЛАТА"),
                                                    amountText(summ)));
        return Code::Ok;
    };
}

// Prints only the number and sign of the storage's last document, whatever its type.
int repeatDocument(CallContext &c)
{
    SimDevice &d = *c.device;
    if (d.receipt.open)
        return Code::ReceiptOpen;
    if (d.fn.documents.isEmpty())
        return Code::NoData;
    const FNDocument &last = d.fn.documents.last();
    d.paper.append(QStringLiteral("КОПИЯ"));
    d.paper.append(QStringLiteral("ФД:%1 ФП:%2").arg(last.number).arg(last.fiscalSign));
    return Code::Ok;
}

// ---- non-clearable totals -------------------------------------------------------------------------------

int nonClearableSumm(CallContext &c)
{
    // Summ1..Summ4 receive the totals of operations 1..4 in order: sale, return of sale, purchase,
    // return of purchase.
    const FNState &fn = c.device->fn;
    for (int i = 0; i < 4; ++i)
        c.set(kPaymentProps[i], QVariant::fromValue(fn.nonClearable[i]));
    return Code::Ok;
}

// By receipt type 1..4: the sixteen payment totals; type 5: the correction totals per operation.
int nonClearableSummEx(CallContext &c)
{
    // For types 1..4 Summ1 is the cash total and Summ2..Summ16 the non-cash ones of that
    // operation; type 5 puts the four correction totals in Summ1..Summ4.
    const FNState &fn = c.device->fn;
    const int type = c.getInt(Prop::CheckType);
    if (type == 5) {
        for (int i = 0; i < 4; ++i)
            c.set(kPaymentProps[i], QVariant::fromValue(fn.nonClearableCorrection[i]));
        return Code::Ok;
    }
    if (type < 1 || type > 4)
        return Code::InvalidCommandParam;
    for (int i = 0; i < 16; ++i)
        c.set(kPaymentProps[i], QVariant::fromValue(fn.nonClearablePayments[type - 1][i]));
    return Code::Ok;
}

} // namespace

// Exposes readTag to other handlers with the same rules.
int readFiscalTag(CallContext &c, SimTag &tag)
{
    return readTag(c, tag);
}

void registerReceipts(HandlerTable &t)
{
    t.add(Method::OpenCheck, 0x8D, openReceipt(false));
    t.add(Method::FNOpenCheckCorrection, 0xFF35, openReceipt(true));
    t.add(Method::FNOperation, 0xFF46, &addPosition);
    t.add(Method::CheckSubTotal, 0x89, &subtotal);
    t.add(Method::FNCloseCheckEx, 0xFF45, &closeReceiptEx);
    t.add(Method::SysAdminCancelCheck, 0x88, &cancelReceipt);
    // Both cancel methods end the receipt the same way.
    t.add(Method::CancelCheck, 0x88, &cancelReceipt);
    t.add(Method::CashIncome, 0x50, cashOperation(true));
    t.add(Method::CashOutcome, 0x51, cashOperation(false));
    t.add(Method::RepeatDocument, 0x8C, &repeatDocument);

    t.add(Method::FNSendTag, 0xFF0C, &sendTag);
    t.add(Method::FNSendTagOperation, 0xFF4D, &sendTagOperation);
    // A structured tag is composed by the driver and goes to the register when it is sent.
    t.add(Method::FNBeginSTLVTag, 0, &beginStlv);
    t.add(Method::FNAddTag, 0, &addStlvChild);
    // The structured sends share the codes of the plain tag sends, as they reach the register the
    // same way.
    t.add(Method::FNSendSTLVTag, 0xFF0C, sendStlv(false));
    t.add(Method::FNSendSTLVTagOperation, 0xFF4D, sendStlv(true));

    // Both queries read the counters closeReceiptEx adds to.
    t.add(Method::FNGetNonClearableSumm, 0xFEF4, &nonClearableSumm);
    t.add(Method::FNGetNonClearableSummEx, 0xFEF4, &nonClearableSummEx);
}

} // namespace Tambrel::Sim
