#include "fmuExpayments2.h"

namespace tessarin {

TfmExPayments2 *fmExPayments2 = nullptr;

// Sum 16 lives in the edit named edtSumm17 (there is no edtSumm16); stored settings use that name.
TfmExPayments2::TfmExPayments2(QWidget *parent)
    : TExPaymentsForm(QStringLiteral("fmExPayments2"), 5, 16,
                      [](int i) { return QStringLiteral("edtSumm%1").arg(i == 16 ? 17 : i); }, parent)
{
}

} // namespace tessarin
