#pragma once
// Item-code page: the product code of format 1.05 for the current position, typed or pasted as text or as
// its bytes in hex, with the GTIN beside the serial number for a GS1 DataMatrix code.

#include "untPages.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace tessarin {

class TfmFNKTN : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNKTN(QWidget *AOwner = nullptr);

    void cbMarkingTypeChange();
    void GTINEnable(bool Value);
    void btnFNSendItemCodeDataClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QComboBox *cbMarkingType;
    QLabel *lblDataInfo;
    QPlainTextEdit *memBarcode;
    QRadioButton *rbASCII, *rbHEX;
    QLineEdit *edtGTIN;
};

} // namespace tessarin
