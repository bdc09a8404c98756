#pragma once
// "Закрытие архива ФН", first step: the cashier who closes the fiscal storage's archive, written into the
// register's cashier table.

#include "ParamPage.h"

class QLabel;
class QLineEdit;

namespace orvelle {

class TfmBeforeCloseFN : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmBeforeCloseFN(QWidget *parent = nullptr);

    QLabel *lblSerialEntered = nullptr;
    QLabel *lblCashier = nullptr;
    QLineEdit *edtCashier = nullptr;

    void Next() override;
};

} // namespace orvelle
