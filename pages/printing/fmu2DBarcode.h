#pragma once
// The 2D-barcode page: a barcode of five kinds whose five numeric parameters change meaning with the kind;
// the data come from a text in one command, or from a file loaded into the device in numbered 64-byte
// blocks and printed by a separate command.

#include "untPages.h"

#include <QByteArray>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class Tfm2DBarcode : public TPage
{
    Q_OBJECT
public:
    explicit Tfm2DBarcode(QWidget *AOwner = nullptr);

    void UpdatePage() override;

    // The captions of the five parameters of the kind at the list index (nothing above the last kind).
    void SetParams(int ItemIndex);

private:
    void CreateParameters();
    void SetBarcodeParams();
    void CutPaper();
    void cbBarcodeTypeChange();
    void btnOpenFileClick();
    void btnLoadBlockDataClick();
    void btnPrint2DBarcodeClick();
    void btnLoadAndPrintClick();

    QByteArray FData; // the file's bytes
    QList<QStringList> FParameters; // per kind, the five captions

    QComboBox *cbBarcodeType;
    QSpinBox *seBarcodeDataLength, *seStartBlockNumber;
    QLabel *lblBarcodeParameter[5];
    QSpinBox *seBarcodeParameter[5];
    QComboBox *cbBarcodeAlignment;
    QCheckBox *chbCutPaper, *chkDelayedPrint;
    QPushButton *btnOpenFile, *btnLoadData, *btnPrint2DBarcode;
    QLineEdit *edtStatus;
    QLineEdit *edtBarcode;
    QPushButton *btnLoadAndPrint;
};

} // namespace tessarin
