/*
 * Sets up the extended payment dialog for sums 3 to 13, each edit named "edtSumm" followed by the
 * sum's number.
 */
#include "fmuExpayments.h"

namespace tessarin {

TfmExPayments *fmExPayments = nullptr;

TfmExPayments::TfmExPayments(QWidget *parent)
    : TExPaymentsForm(QStringLiteral("fmExPayments"), 3, 13,
                      [](int i) { return QStringLiteral("edtSumm%1").arg(i); }, parent)
{
}

} // namespace tessarin
