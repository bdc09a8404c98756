#pragma once
// Cliche page: the document title (with the through number the register gives it), the cliche, the
// advertising text and the end of a document.

#include "untPages.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace tessarin {

class TfmPrintHeader : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintHeader(QWidget *AOwner = nullptr);

    void btnPrintDocumentTitleClick();
    void btnPrintClicheClick();
    void btnPrintTrailerClick();
    void btnFinishDocumentClick();

private:
    QLineEdit *edtDocumentName, *edtOpenDocumentNumber;
    QSpinBox *seDocumentNumber;
    QCheckBox *chkFinishDocumentMode;
};

} // namespace tessarin
