#pragma once
// Fiscal receipt operations page: receipts of the formats 1.05 to 1.2 built through the driver: opening,
// item positions with every position attribute (and the agent page's tags), subtotal, the extended closing
// with sixteen payment sums and ten tax sums, cash in and out, copies, cancellation, non-clearable sums.

#include "Currency.h"
#include "untPages.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tessarin {

// The 24 measure units of the format 1.2 (tag 2108): "<value>. <name>".
QStringList MeasureUnitItems();

class TfmFNOperation : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNOperation(QWidget *AOwner = nullptr);

    // Receipt type of OpenCheck for the chosen list item: 0 sale, 2 return of sale, 1 purchase, 3 return of
    // purchase (the position command numbers them 1 to 4 in list order instead).
    int GetCheckType() const;
    void UpdateForm();
    void UpdateExPayments();

    void btnOpenCheckClick();
    void btnFNOpenCorrectionReceiptClick();
    void btnFNOperationClick();
    void btnFNOperationAgentClick();
    void btnSubtotalClick();
    void btnFNCloseCheckExClick();
    void btnCashIncomeClick();
    void btnCashOutcomeClick();
    void btnContinuePrintClick();
    void btnRepeatDocumentClick();
    void btnCancelCheckClick();
    void btnFNGetClearableSummClick();
    void btnSummExClick();
    void cbPaymentItemSignChange();
    void chkDivisionalQuantityClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void AddLine(const QString &Line);
    void UpdateProductAssignedStatus();
    int PositionResult(); // the position sequence; returns the result of FNOperation
    void CashOperation(bool Income);

    Tambrel::Currency FSumm[14]; // payment sums 3..13 of the extended payment dialog

    // position
    QLineEdit *edtName, *edtPrice, *edtQuantity, *edtTaxValue, *edtSumm1Position, *edtNumerator, *edtDenominator;
    QCheckBox *chbTaxValue, *chkSumm1EnabledPosition, *chkDivisionalQuantity;
    QComboBox *cbPaymentTypeSign, *cbPaymentItemSign, *cbProductAssignedStatus, *cbMeasureUnit, *cbTax1,
        *cbCheckType, *cbDepartment;
    // closing
    QLineEdit *edtStringForPrint, *edtSumm1, *edtSumm2, *edtSumm14, *edtSumm15, *edtSumm16, *edtRoundingSumm;
    QLineEdit *FTaxValueEdits[11]; // edtTaxValue1..edtTaxValue10 at 1..10
    QCheckBox *chkAddTaxes;
    QComboBox *cbTaxSystem;
    QPlainTextEdit *memResult;
};

} // namespace tessarin
