#pragma once
// Paper operations page: feeding the document, continuing an interrupted print, the test run, cutting the
// receipt and the control-tape operations.

#include "untPages.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace tessarin {

class TfmPrintOperations : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintOperations(QWidget *AOwner = nullptr);

    void btnFeedDocumentClick();
    void btnContinuePrintClick();
    void btnStartTestClick();
    void btnInterruptTestClick();
    void btnCutCheckClick();
    void btnJournalOperationClick();

private:
    QCheckBox *chbUseReceiptRibbon2, *chbUseJournalRibbon2, *chkUseSlipDocument;
    QSpinBox *seStringQuantity, *sePeriod;
    QComboBox *cbCutType, *cbJrnOperationType;
};

} // namespace tessarin
