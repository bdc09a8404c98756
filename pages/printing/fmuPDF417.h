#pragma once
// The PDF417 page: a PDF417 symbol of a file's bytes with named layout parameters, printed in one command,
// and a separate cut button.

#include "untPages.h"

#include <QByteArray>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmPDF417 : public TPage
{
    Q_OBJECT
public:
    explicit TfmPDF417(QWidget *AOwner = nullptr);

private:
    void CutPaper();
    void btnOpenFileClick();
    void btnPrintPDF417Click();
    void btnCutPaperClick();

    QByteArray FData; // the file's bytes

    QComboBox *cbColumnCount, *cbModuleWidth, *cbSymbolHeight, *cbBarcodeAlignment;
    QSpinBox *seRowCount, *seErrorCorrectionLevel;
    QCheckBox *chbCutPaper;
    QPushButton *btnPrintPDF417, *btnCutPaper, *btnOpenFile;
    QLineEdit *edtStatus;
};

} // namespace tessarin
