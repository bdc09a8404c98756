/*
 * Declares the registers page: a register-number spin box, two read-only result edits and three
 * query buttons, each connected to its own click handler.
 */
#pragma once
// "Регистры": one operation register or cash register by its number.

#include "untPages.h"

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmTotalizers : public TPage
{
    Q_OBJECT
public:
    explicit TfmTotalizers(QWidget *AOwner = nullptr);

private:
    void btnGetOperationRegClick();
    void btnGetCashRegClick();
    void btnGetCashRegExClick();
    void ShowRegister(int ResultCode, const QString &Name, const QString &Contents);

    QSpinBox *seRegisterNumber;
    QLineEdit *edtRegName;
    QLineEdit *edtRegContent;
    QPushButton *btnGetOperationReg;
    QPushButton *btnGetCashReg;
    QPushButton *btnGetCashRegEx;
};

} // namespace tessarin
