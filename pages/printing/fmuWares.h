#pragma once
// The register's ware base: a record read, written or removed by its code, and the ware's money registers.

#include "untPages.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace tessarin {

class TfmWares : public TPage
{
    Q_OBJECT
public:
    explicit TfmWares(QWidget *AOwner = nullptr);

private:
    void btnReadWareClick();
    void btnUpdateWareClick();
    void btnDeleteWareClick();
    void btnGetWareBaseCashRegsClick();

    QSpinBox *edtWareCode;
    QLineEdit *edtPrice;
    QSpinBox *edtDepartment;
    QLineEdit *edtStringForPrinting;
    QComboBox *cbTax[4];
    QPlainTextEdit *memOut;
};

} // namespace tessarin
