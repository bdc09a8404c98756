#pragma once
// The printer-barcode page: a barcode drawn by the printer's own barcode command, in one chosen symbology
// or as a sample of every symbology.

#include "untPages.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TPageLoop;

// A symbology of the printer: its code for BarcodeType and its name.
struct TBarcode
{
    int Code;
    const char *Name;
};

// A sample barcode: the caption printed above it, its data and its symbology.
struct TBarcodeParams
{
    const char *Text;
    const char *Data;
    int BarcodeType;
};

// The printer's symbologies in list order, and the samples in print order.
const QList<TBarcode> &PrinterBarcodes();
const QList<TBarcodeParams> &SampleBarcodes();

class TfmPrintBarcodePrinter : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintBarcodePrinter(QWidget *AOwner = nullptr);

    void Initialize() override;

private:
    void btnPrintBarcodeClick();
    void btnPrintAllBarcodesClick();

    void PrintBarcode(const TBarcodeParams &Barcode);
    // The paper steps the boxes ask for, the window's messages run before and between their calls.
    void PrintMaxWidthLine(TPageLoop &Loop);
    void CutPaper(TPageLoop &Loop);
    void WriteCommonParams();

    QLineEdit *edtBarcode;
    QSpinBox *seBarWidth, *seLineNumber, *seFontType, *seHRIPosition;
    QComboBox *cbBarcodeType;
    QCheckBox *chbCutPaper, *chbPrintMaxWidth;
    QPushButton *btnPrintBarcode, *btnPrintAllBarcodes;
    QPushButton *btnStop; // while every sample barcode is printed
};

} // namespace tessarin
