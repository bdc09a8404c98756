#pragma once
// The barcode page: a barcode printed by the driver as an EAN-13 command, as a graphics line or as loaded
// graphics, each optionally followed by a full-width reference bar and a cut.

#include "untPages.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmPrintBarcode : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintBarcode(QWidget *AOwner = nullptr);

    void Initialize() override;

private:
    void btnPrintBarcodeClick();
    void btnPrintBarcodeLineClick();
    void btnPrintBarcodeGraphClick();

    // The reference bar as a graphics line, or as ten loaded graphics lines; then the feed and cut. Each
    // runs only when its box is set.
    void PrintMaxWidthLine();
    void PrintMaxWidthGraph();
    void CutPaper();
    void WriteBarcodeParams();

    QLineEdit *edtBarcode;
    QSpinBox *seBarWidth, *seLineNumber, *seFirstLineNumber;
    QComboBox *cbBarcodeType, *cbBarcodeAlignment, *cbPrintBarcodeText;
    QCheckBox *chbLineSwapBytes, *chbCutPaper, *chbPrintMaxWidth;
    QPushButton *btnPrintBarcode, *btnPrintBarcodeLine, *btnPrintBarcodeGraph;
};

} // namespace tessarin
