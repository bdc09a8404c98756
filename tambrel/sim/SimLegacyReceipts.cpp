// Receipts of format 1.0: lines of sale, purchase and returns (a line opens the receipt of its type when
// none is open), storno of lines, discounts and surcharges with their storno, excise operations and the
// four closings (plain, with the control code, with sixteen payment types, and with absolute discount and
// surcharge on the models of that variant).
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

#include <cmath>

namespace Tambrel::Sim {

namespace {

// Local code: on these commands, the register reports with it any step that would take the
// receipt's total below zero.
constexpr int NegativeTotal = 0x5F; // the receipt's total would become negative
// Archive type of the document a closed receipt becomes.
constexpr int kDocReceipt = 3;
// Fiscal storage code of the open document while a receipt is being built.
constexpr int kFNDocReceipt = 0x04;
// Names and printed texts are cut to this many characters with left(), not refused.
constexpr int kMaxNameLength = 128;
// The tax properties are accepted from 0 to this value; anything outside gives
// InvalidCommandParam.
constexpr int kTaxGroups = 6;
// Department numbers 0 to 16 are accepted.
constexpr int kDepartments = 16;
// Model parameter 31: the variant of the register; variant 3 closes receipts with absolute discounts.
constexpr int kVariantParam = 31;
// Compared with the value of model parameter kVariantParam; a model without that parameter does
// not support the absolute closing.
constexpr int kVariantAbsolute = 3;
// The largest amount the register counts: five bytes of kopecks.
const Currency kMaxAmount = Currency::fromRaw(0xFFFFFFFFFFLL * 100);

// Index 0 is the cash payment. The closings read the first 4 of these, and the extended closing
// reads all 16.
const Prop kPaymentProps[16] = {Prop::Summ1,  Prop::Summ2,  Prop::Summ3,  Prop::Summ4,  Prop::Summ5,  Prop::Summ6,
                                Prop::Summ7,  Prop::Summ8,  Prop::Summ9,  Prop::Summ10, Prop::Summ11, Prop::Summ12,
                                Prop::Summ13, Prop::Summ14, Prop::Summ15, Prop::Summ16};
// All four are checked, but a receipt line stores only Tax1.
const Prop kTaxGroupProps[4] = {Prop::Tax1, Prop::Tax2, Prop::Tax3, Prop::Tax4};

QString amountText(Currency value)
{
    return value.toString(2);
}

// Rounds to whole kopecks and returns the raw value, kopecks times 100. For example, 3 × 33.333 =
// 99.999 gives llround(9999.9) = 10000 kopecks, that is 100.00.
Currency roundToCents(double value)
{
    return Currency::fromRaw(qint64(std::llround(value * 100.0)) * 100);
}

int checkTaxGroups(const CallContext &c)
{
    // Stops at the first tax group out of range.
    for (Prop p : kTaxGroupProps)
        if (c.getInt(p) < 0 || c.getInt(p) > kTaxGroups)
            return Code::InvalidCommandParam;
    return Code::Ok;
}

// The receipt a line of that type goes into: the open one when its type matches, else a new one.
int receiptFor(SimDevice &d, int type)
{
    // A line of another type, or any line while a correction receipt is open, is refused with
    // ReceiptOpen. The open receipt is left as it is.
    if (d.receipt.open)
        return d.receipt.type == type && !d.receipt.correction ? Code::Ok : Code::ReceiptOpen;
    if (d.print.nonfiscalOpen)
        return Code::WrongMode;
    // This may open the session by itself; if it cannot, its code is returned and no receipt is
    // opened.
    if (const int rc = ensureSession(d))
        return rc;
    // A new receipt starts from an empty ReceiptState, so nothing of the previous receipt's lines
    // or totals carries over.
    d.receipt = ReceiptState();
    d.receipt.open = true;
    d.receipt.type = type;
    d.fn.currentDocument = kFNDocReceipt;
    d.paper.append(QStringLiteral("КАССОВЫЙ ЧЕК"));
    return Code::Ok;
}

// The line's sum from the line properties; the properties' checks first.
int lineSumm(const CallContext &c, Currency &summ)
{
    const Currency price = c.getCurrency(Prop::Price);
    const double quantity = c.get(Prop::Quantity).toDouble();
    const int department = c.getInt(Prop::Department);
    // The test !(quantity > 0) also refuses NaN; isfinite refuses infinity.
    if (price < Currency() || !(quantity > 0) || !std::isfinite(quantity) || department < 0
        || department > kDepartments)
        return Code::InvalidCommandParam;
    if (const int rc = checkTaxGroups(c))
        return rc;
    const double value = price.toDouble() * quantity;
    // Written as !(value <= max) so that a NaN product is refused as well.
    if (!(value <= kMaxAmount.toDouble()))
        return Code::ValueOutOfRange;
    // Price 10.50 times quantity 2.5 gives 26.25.
    summ = roundToCents(value);
    return Code::Ok;
}

// Sale, purchase, return of sale, return of purchase (receipt types 0, 1, 2, 3).
Handler registerLine(int type)
{
    return [type](CallContext &c) {
        SimDevice &d = *c.device;
        Currency summ;
        // The sum and its limit are checked before receiptFor, so a refused line never opens a
        // receipt.
        if (const int rc = lineSumm(c, summ))
            return rc;
        // Only an open receipt needs this check. A new one starts at 0, and lineSumm has already
        // held the sum within kMaxAmount.
        if (d.receipt.open && d.receipt.total + summ > kMaxAmount)
            return Code::ValueOutOfRange;
        if (const int rc = receiptFor(d, type))
            return rc;
        ReceiptState &r = d.receipt;
        ReceiptPosition p;
        p.name = c.getString(Prop::StringForPrinting).left(kMaxNameLength);
        p.price = c.getCurrency(Prop::Price);
        p.quantity = c.get(Prop::Quantity).toDouble();
        p.summ = summ;
        p.operation = r.operation();
        p.tax = c.getInt(Prop::Tax1);
        p.department = c.getInt(Prop::Department);
        r.items.append(p);
        // positions counts the lines. Together with items it records each line; total is the
        // running amount.
        ++r.positions;
        r.total += summ;
        // legacy.sales keeps the gross sum of the lines. Storno, discounts and charges are counted
        // apart from it.
        r.legacy.sales += summ;
        d.paper.append(p.name);
        d.paper.append(QStringLiteral("%1 X %2").arg(p.quantity).arg(amountText(p.price)));
        d.paper.append(QStringLiteral("%1 =%2").arg(p.department).arg(amountText(summ)));
        return Code::Ok;
    };
}

int storno(CallContext &c)
{
    SimDevice &d = *c.device;
    ReceiptState &r = d.receipt;
    // Any receipt type is accepted. Only the total changes; items and positions keep the line.
    if (!r.open || r.correction)
        return Code::WrongMode;
    Currency summ;
    if (const int rc = lineSumm(c, summ))
        return rc;
    // With a total of 50.00, a storno of 60.00 gives NegativeTotal and leaves the total as it was.
    if (summ > r.total)
        return NegativeTotal;
    r.total -= summ;
    r.legacy.storno += summ;
    d.paper.append(QStringLiteral("СТОРНО"));
    d.paper.append(c.getString(Prop::StringForPrinting).left(kMaxNameLength));
    d.paper.append(QStringLiteral("=%1").arg(amountText(summ)));
    return Code::Ok;
}

// Discounts and surcharges on the receipt's subtotal (Summ1), and their storno.
enum class Adjustment { Discount, StornoDiscount, Charge, StornoCharge };

Handler adjust(Adjustment kind)
{
    return [kind](CallContext &c) {
        SimDevice &d = *c.device;
        ReceiptState &r = d.receipt;
        if (!r.open || r.correction)
            return Code::WrongMode;
        const Currency summ = c.getCurrency(Prop::Summ1);
        // Zero and negative amounts are refused; the kind of step alone sets the direction.
        if (summ <= Currency())
            return Code::InvalidCommandParam;
        if (const int rc = checkTaxGroups(c))
            return rc;
        QString caption;
        switch (kind) {
        case Adjustment::Discount:
            if (summ > r.total)
                return NegativeTotal;
            r.total -= summ;
            r.legacy.discounts += summ;
            caption = QStringLiteral("СКИДКА");
            break;
        case Adjustment::StornoDiscount:
            // With 5.00 of discounts given, a storno of 7.00 is refused and nothing changes.
            if (summ > r.legacy.discounts)
                return Code::InvalidCommandParam; // more than the discounts given
            r.total += summ;
            r.legacy.discounts -= summ;
            caption = QStringLiteral("СТОРНО СКИДКИ");
            break;
        case Adjustment::Charge:
            if (r.total + summ > kMaxAmount)
                return Code::ValueOutOfRange;
            r.total += summ;
            r.legacy.charges += summ;
            caption = QStringLiteral("НАДБАВКА");
            break;
        case Adjustment::StornoCharge:
            // A storno of a charge must fit both the charges given and the current total.
            if (summ > r.legacy.charges)
                return Code::InvalidCommandParam;
            if (summ > r.total)
                return NegativeTotal;
            r.total -= summ;
            r.legacy.charges -= summ;
            caption = QStringLiteral("СТОРНО НАДБАВКИ");
            break;
        }
        const QString text = c.getString(Prop::StringForPrinting);
        // The text line is printed only when it is not empty; the caption line is always printed.
        if (!text.isEmpty())
            d.paper.append(text.left(kMaxNameLength));
        d.paper.append(QStringLiteral("%1 =%2").arg(caption, amountText(summ)));
        return Code::Ok;
    };
}

// Operations with excisable goods: 0..3 a line of the receipt type, 16..19 its storno.
int excisableOperation(CallContext &c)
{
    SimDevice &d = *c.device;
    const int operation = c.getInt(Prop::OperationType);
    // Valid operations are 0-3 and 16-19, because the mask ~0x13 allows only bits 0, 1 and 4.
    // Operation 18, for example, is a storno of type 2.
    const int type = operation & 0x0F;
    const bool isStorno = operation & 0x10;
    if ((operation & ~0x13) != 0 || c.getInt(Prop::ExciseCode) < 1)
        return Code::InvalidCommandParam;
    // The price is the line's whole amount here: there is no quantity, so it is checked against
    // kMaxAmount directly.
    const Currency price = c.getCurrency(Prop::Price);
    const int department = c.getInt(Prop::Department);
    if (price < Currency() || price > kMaxAmount || department < 0 || department > kDepartments)
        return Code::InvalidCommandParam;
    if (const int rc = checkTaxGroups(c))
        return rc;
    ReceiptState &r = d.receipt;
    if (isStorno) {
        // Unlike storno(), the open receipt must be of the same type as the operation.
        if (!r.open || r.correction || r.type != type)
            return Code::WrongMode;
        if (price > r.total)
            return NegativeTotal;
        r.total -= price;
        r.legacy.storno += price;
    } else {
        // As in registerLine, the limit is checked before receiptFor can open a receipt.
        if (r.open && r.total + price > kMaxAmount)
            return Code::ValueOutOfRange;
        if (const int rc = receiptFor(d, type))
            return rc;
        r.total += price;
        r.legacy.sales += price;
    }
    d.paper.append(QStringLiteral("%1АКЦИЗ %2 %3").arg(isStorno ? QStringLiteral("СТОРНО ") : QString())
                       .arg(c.getInt(Prop::ExciseCode))
                       .arg(c.getString(Prop::BarCode)));
    d.paper.append(c.getString(Prop::StringForPrinting).left(kMaxNameLength));
    d.paper.append(QStringLiteral("=%1").arg(amountText(price)));
    return Code::Ok;
}

// ---- closing --------------------------------------------------------------------------------------------

enum class Closing { Plain, KPK, Extended, Absolute };

Handler closeCheck(Closing kind)
{
    return [kind](CallContext &c) {
        SimDevice &d = *c.device;
        ReceiptState &r = d.receipt;
        // Checked before the receipt state, so a model of another variant answers NotSupported
        // even when no receipt is open.
        if (kind == Closing::Absolute) {
            const ModelParam *variant = d.model.param(kVariantParam);
            if (!variant || variant->value.toInt() != kVariantAbsolute)
                return Code::NotSupported;
        }
        if (!r.open || r.correction)
            return Code::WrongMode;

        const double percent = c.get(Prop::DiscountOnCheck).toDouble();
        // Percent must be at least 0 and below 100; NaN fails both tests.
        if (!(percent >= 0) || !(percent < 100))
            return Code::InvalidCommandParam;
        // A total of 200.00 with 12.5 % gives a discount of 25.00, so 175.00 is due.
        Currency due = r.total - roundToCents(r.total.toDouble() * percent / 100.0);
        if (kind == Closing::Absolute) {
            const Currency discount = c.getCurrency(Prop::DiscountValue);
            const Currency charge = c.getCurrency(Prop::ChargeValue);
            if (discount < Currency() || charge < Currency() || charge > kMaxAmount)
                return Code::InvalidCommandParam;
            if (discount > due)
                return NegativeTotal;
            // For example, 175.00 due, less a discount of 10.00, plus a charge of 3.00, gives
            // 168.00.
            due = due - discount + charge;
            if (due > kMaxAmount)
                return Code::ValueOutOfRange;
        } else if (const int rc = checkTaxGroups(c)) {
            return rc;
        }

        const int count = kind == Closing::Extended ? 16 : 4;
        Currency payments[16];
        Currency paid, nonCash;
        for (int i = 0; i < count; ++i) {
            payments[i] = c.getCurrency(kPaymentProps[i]);
            if (payments[i] < Currency())
                return Code::InvalidCommandParam;
            if (payments[i] > kMaxAmount)
                return Code::ValueOutOfRange;
            paid += payments[i];
            if (i > 0)
                nonCash += payments[i];
        }
        // Since payments other than cash may not exceed what is due, change can only come out of
        // cash. This keeps cash below at zero or more.
        if (nonCash > due)
            return Code::NonCashTooLarge;
        if (paid < due)
            return Code::PaymentTooSmall;
        const Currency change = paid - due;
        // Cash is what stays in the drawer. With 168.00 due, 100.00 in cash and 100.00 by card,
        // paid is 200.00, change is 32.00 and cash is 68.00.
        const Currency cash = payments[0] - change;
        const int operation = r.operation();
        const bool cashIn = operation == 1 || operation == 4; // sale and return of purchase take cash in
        // A receipt that pays money out cannot take more than the drawer holds.
        if (!cashIn && cash > d.cashInDrawer)
            return Code::OverflowCash;
        // Every check, including the room for the new document, comes before the first change. A
        // refused closing leaves the receipt open and untouched.
        if (const int rc = receiptRoom(d, operation - 1, false, cashIn ? cash : -cash, due, payments, count))
            return rc;

        if (kind != Closing::Absolute) {
            const QString text = c.getString(Prop::StringForPrinting);
            if (!text.isEmpty())
                d.paper.append(text);
        }
        // The subtotal line is printed only when a discount or charge at closing changed the
        // amount.
        if (due != r.total)
            d.paper.append(QStringLiteral("ПОДЫТОГ =%1").arg(amountText(r.total)));
        d.paper.append(QStringLiteral("ИТОГ =%1").arg(amountText(due)));
        if (change > Currency())
            d.paper.append(QStringLiteral("СДАЧА =%1").arg(amountText(change)));

        d.cashInDrawer += cashIn ? cash : -cash;
        const int index = operation - 1;
        // The counters are indexed by operation - 1, from 0 to 3. Payment slot 0 gets the net cash
        // kept, not the cash handed over.
        d.fn.nonClearable[index] += due;
        d.fn.nonClearablePayments[index][0] += cash;
        for (int i = 1; i < count; ++i)
            d.fn.nonClearablePayments[index][i] += payments[i];

        // receiptRoom has already checked that a document number is left.
        FNDocument &doc = addDocument(d, kDocReceipt);
        doc.operation = operation;
        doc.summ = due;
        d.paper.append(QStringLiteral("ФД:%1 ФП:%2").arg(doc.number).arg(doc.fiscalSign));
        c.set(Prop::Change, QVariant::fromValue(change));
        c.set(Prop::DocumentNumber, int(doc.number));
        c.set(Prop::FiscalSign, int(doc.fiscalSign));
        if (kind == Closing::KPK) {
            // The control code of the document: its number and six digits of its check value.
            const QString kpk = QStringLiteral("%1 #%2").arg(doc.number, 8, 10, QLatin1Char('0'))
                                    .arg(doc.fiscalSign % 1000000, 6, 10, QLatin1Char('0'));
            c.set(Prop::KPKStr, kpk);
            d.paper.append(QStringLiteral("КПК ") + kpk);
        }
        // Runs last, after the document is stored and the output properties are set.
        closeReceipt(d);
        return Code::Ok;
    };
}

} // namespace

void registerLegacyReceipts(HandlerTable &t)
{
    // Several methods share one command code here, 0x80 and 0x85, because the code only labels the
    // exchange. Each method still gets its own handler.
    t.add(Method::Sale, 0x80, registerLine(0));
    t.add(Method::SaleEx, 0x80, registerLine(0));
    t.add(Method::Buy, 0x81, registerLine(1));
    t.add(Method::ReturnSale, 0x82, registerLine(2));
    t.add(Method::ReturnBuy, 0x83, registerLine(3));
    t.add(Method::Storno, 0x84, &storno);
    t.add(Method::Discount, 0x86, adjust(Adjustment::Discount));
    t.add(Method::Charge, 0x87, adjust(Adjustment::Charge));
    t.add(Method::StornoDiscount, 0x8A, adjust(Adjustment::StornoDiscount));
    t.add(Method::StornoCharge, 0x8B, adjust(Adjustment::StornoCharge));
    t.add(Method::ExcisableOperation, 0x8F, &excisableOperation);
    t.add(Method::CloseCheck, 0x85, closeCheck(Closing::Plain));
    t.add(Method::CloseCheckWithKPK, 0x85, closeCheck(Closing::KPK));
    t.add(Method::CloseCheckEx, 0x8E, closeCheck(Closing::Extended));
    t.add(Method::CloseCheckBel, 0x85, closeCheck(Closing::Absolute));
}

} // namespace Tambrel::Sim
