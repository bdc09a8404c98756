#pragma once
// Legacy receipt page: the register's receipt operations of format 1.0, one button each: lines of sale,
// purchase, returns and storno, surcharges and discounts, cash in and out, the subtotal, the four
// closings (plain, with the control code, with sums 5 to 16 of the second payment dialog, with absolute
// discount and surcharge), excise operations, cancelling, a copy, the beeper and continuing the print.

#include "Currency.h"
#include "Tambrel_TLB.h"
#include "untPages.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmReceipt : public TPage
{
    Q_OBJECT
public:
    explicit TfmReceipt(QWidget *AOwner = nullptr);

    // The page is shown: the storno and cancel buttons are captioned by the register's variant (model
    // parameter 31; 3 names them corrections).
    void UpdatePage() override;

    void SetParams();
    void UpdateExPayments();
    // The drop-down list as wide as its widest item + 10 pixels.
    static void SetComboDropDownWidth(QComboBox *Combo);

    void btnSaleClick();
    void btnBuyClick();
    void btnReturnSaleClick();
    void btnReturnBuyClick();
    void btnStornoClick();
    void btnChargeClick();
    void btnStornoChargeClick();
    void btnDiscountClick();
    void btnStornoDiscountClick();
    void btnSaleExClick();
    void btnCashIncomeClick();
    void btnCashOutcomeClick();
    void btnCheckSubTotalClick();
    void btnOpenCheckClick();
    void btnCloseCheckClick();
    void btnCloseCheckWithKPKClick();
    void btnCloseCheckExClick();
    void btnCloseCheckBelClick();
    void btnExcisableOperationClick();
    void btnSysAdminCancelCheckClick();
    void btnCancelCheckClick();
    void btnRepeatDocumentClick();
    void btnBeepClick();
    void btnContinuePrintClick();
    void btnSummExClick();
    void cbNumberChange();

private:
    void LineCommand(int (Tambrel::TQuorin::*Method)());
    void CashCommand(int (Tambrel::TQuorin::*Method)());
    void CheckClosingInput(bool AllSums);
    void SetTaxes();
    void SetSumms1To4();
    void ShowChange(int ResultCode);

    Tambrel::Currency FSumm[17]; // payment sums 5..16 of the second payment dialog

    QLineEdit *edtQuantity, *edtPrice, *edtName, *edtSumm1, *edtSumm2, *edtSumm3, *edtSumm4, *edtDiscountOnCheck,
        *edtStringForPrint, *edtCheckSubTotal, *edtChange, *edtKPKStr, *edtBarcode, *edtDiscountValue,
        *edtChargeValue;
    QSpinBox *seDepartment, *edtWareCode, *seExciseCode, *seNumber;
    QComboBox *cbTax1, *cbTax2, *cbTax3, *cbTax4, *cbCheckType, *cbOperationType, *cbNumber;
    QCheckBox *cbUseWareCode;
    QPushButton *btnStorno, *btnStornoCharge, *btnStornoDiscount, *btnCancelCheck;
};

} // namespace tessarin
