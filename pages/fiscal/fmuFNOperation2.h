#pragma once
// Correction receipts page (format 1.05): starting a correction receipt, forming it with all its sums (or
// with the older one-sum command), and the combined command that sends the number and date of the
// correction's basis document as tags in between.

#include "Currency.h"
#include "untPages.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace tessarin {

class TMemoLines;

class TfmFNOperation2 : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNOperation2(QWidget *AOwner = nullptr);
    ~TfmFNOperation2() override;

    using TSumms = std::array<Tambrel::Currency, 21>;
    // The sums of the edits (1..12 and 17..20), each through the amount check.
    TSumms ReadSumms() const;
    void BeginCorrection();
    void BuildCorrection2(const TSumms &Summs);
    void SendTags();

    void btnFNBeginCorrectionReceiptClick();
    void btnFNBuildCorrectionReceipt2Click();
    void btnFNBuildCorrectionReceiptClick();
    void btnCorrectionReceiptWithTagsClick();

private:
    void AddResultLines(); // receipt number, document number, fiscal sign
    void SetCalculationSign(bool AsCheckType);

    QComboBox *cbCorrectionType, *cbCalculationSign, *cbTaxSystem;
    QLineEdit *FSummEdits[21]; // edtSumm1..edtSumm12 and edtSumm17..edtSumm20 at their numbers
    QCheckBox *chkAddTaxes;
    QLineEdit *edtDocNumber;
    QDateEdit *dtpDate;
    QPlainTextEdit *Memo;
    std::unique_ptr<TMemoLines> FLines;
};

} // namespace tessarin
