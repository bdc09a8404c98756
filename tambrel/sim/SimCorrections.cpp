// Correction receipts of format 1.05: begun in the fiscal storage, given their basis as tags, then formed
// with their sums (the current command with all sums, the older one with one sum).
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

namespace {

constexpr int kFNDocCorrection = 0x14;
constexpr int kDocCorrection = 31;
const Currency kMaxAmount = Currency::fromRaw(0xFFFFFFFFFFLL * 100);
const QList<int> kTaxSystems = {1, 2, 4, 8, 16, 32};

// Sums of the current command: 1 the correction's total, 2..6 its payments (cash, cashless, prepayment,
// credit, other), 7..12 and 17..20 the tax sums.
const Prop kSummProps[21] = {Prop::Summ1,  Prop::Summ1,  Prop::Summ2,  Prop::Summ3,  Prop::Summ4,  Prop::Summ5,
                             Prop::Summ6,  Prop::Summ7,  Prop::Summ8,  Prop::Summ9,  Prop::Summ10, Prop::Summ11,
                             Prop::Summ12, Prop::Summ13, Prop::Summ14, Prop::Summ15, Prop::Summ16, Prop::Summ17,
                             Prop::Summ18, Prop::Summ19, Prop::Summ20};

bool correctionBegun(const SimDevice &d)
{
    return d.receipt.open && d.receipt.correction && d.receipt.items.isEmpty();
}

// Calculation signs of a correction: 1 correction of income, 3 correction of expense.
bool validSign(int sign)
{
    return sign == 1 || sign == 3;
}

// The correction becomes a document of the archive; its numbers go into the driver's properties.
int formCorrection(CallContext &c, int sign, Currency summ)
{
    SimDevice &d = *c.device;
    const int operation = sign; // 1 income, 3 expense
    if (const int rc = documentRoom(d))
        return rc;
    if (!counterTakes(d.fn.nonClearableCorrection[operation - 1], summ))
        return Code::ValueOutOfRange;
    d.fn.nonClearableCorrection[operation - 1] += summ;
    d.paper.append(sign == 1 ? QStringLiteral("КОРРЕКЦИЯ ПРИХОДА") : QStringLiteral("КОРРЕКЦИЯ РАСХОДА"));
    d.paper.append(QStringLiteral("ИТОГ =%1").arg(summ.toString(2)));
    FNDocument &doc = addDocument(d, kDocCorrection);
    doc.operation = operation;
    doc.summ = summ;
    int receipts = 0;
    for (const FNDocument &other : std::as_const(d.fn.documents))
        if ((other.type == 3 || other.type == kDocCorrection) && other.sessionNumber == d.sessionNumber)
            ++receipts;
    d.paper.append(QStringLiteral("ЧЕК %1 ФД:%2 ФП:%3").arg(receipts).arg(doc.number).arg(doc.fiscalSign));
    c.set(Prop::ReceiptNumber, receipts);
    c.set(Prop::DocumentNumber, int(doc.number));
    c.set(Prop::FiscalSign, int(doc.fiscalSign));
    closeReceipt(d);
    return Code::Ok;
}

int beginCorrection(CallContext &c)
{
    SimDevice &d = *c.device;
    if (d.receipt.open)
        return Code::ReceiptOpen;
    if (const int rc = ensureSession(d))
        return rc;
    d.receipt = ReceiptState();
    d.receipt.open = true;
    d.receipt.correction = true;
    d.fn.currentDocument = kFNDocCorrection;
    d.paper.append(QStringLiteral("КАССОВЫЙ ЧЕК КОРРЕКЦИИ"));
    return Code::Ok;
}

int buildCorrection2(CallContext &c)
{
    SimDevice &d = *c.device;
    if (!correctionBegun(d))
        return Code::FNWrongState;
    const int type = c.getInt(Prop::CorrectionType);
    const int sign = c.getInt(Prop::CalculationSign);
    if ((type != 0 && type != 1) || !validSign(sign) || !kTaxSystems.contains(c.getInt(Prop::TaxType)))
        return Code::InvalidCommandParam;
    const bool addTaxes = c.getBool(Prop::AddTaxesEnabled);
    Currency summ[21];
    for (int i = 1; i <= 20; ++i) {
        if (i >= 13 && i <= 16)
            continue;
        if (i >= 17 && !addTaxes)
            continue;
        summ[i] = c.getCurrency(kSummProps[i]);
        if (summ[i] < Currency())
            return Code::InvalidCommandParam;
        if (summ[i] > kMaxAmount)
            return Code::ValueOutOfRange;
    }
    // The payments make up the correction's total.
    Currency payments;
    for (int i = 2; i <= 6; ++i)
        payments += summ[i];
    if (payments < summ[1])
        return Code::PaymentTooSmall;
    if (payments > summ[1])
        return Code::InvalidCommandParam;
    return formCorrection(c, sign, summ[1]);
}

// The older command: the receipt type (1 or 3) and one sum.
int buildCorrection(CallContext &c)
{
    SimDevice &d = *c.device;
    if (!correctionBegun(d))
        return Code::FNWrongState;
    const int sign = c.getInt(Prop::CheckType);
    const Currency summ = c.getCurrency(Prop::Summ1);
    if (!validSign(sign) || summ < Currency())
        return Code::InvalidCommandParam;
    if (summ > kMaxAmount)
        return Code::ValueOutOfRange;
    return formCorrection(c, sign, summ);
}

} // namespace

void registerCorrections(HandlerTable &t)
{
    t.add(Method::FNBeginCorrectionReceipt, 0xFF35, &beginCorrection);
    t.add(Method::FNBuildCorrectionReceipt2, 0xFF4A, &buildCorrection2);
    t.add(Method::FNBuildCorrectionReceipt, 0xFF36, &buildCorrection);
}

} // namespace Tambrel::Sim
