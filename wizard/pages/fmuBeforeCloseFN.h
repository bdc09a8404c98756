#pragma once
// "Закрытие архива ФН", first step: the cashier who closes the fiscal storage's archive, written into the
// register's cashier table. Back on it after the archive was closed in this work, it says so and leads on
// to the close's outcome without writing anything.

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

protected:
    void FormShow() override;

private:
    void ShowArchiveState(bool closed);
};

} // namespace orvelle
