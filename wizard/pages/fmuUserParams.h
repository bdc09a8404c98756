#pragma once
// "Настройки места установки ККТ": the user's name, the operator, the settlement address and place, the
// sender e-mail and the cashier's INN.

#include "ParamPage.h"

class QLabel;
class QLineEdit;

namespace orvelle {

class TfmUserParams : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmUserParams(QWidget *parent = nullptr);

    QLineEdit *edtUser = nullptr;
    QLineEdit *edtOperator = nullptr;
    QLineEdit *edtAddress = nullptr;
    QLineEdit *edtPaymentPlace = nullptr;
    QLineEdit *edtSenderEmail = nullptr;
    QLineEdit *edtCashierINN = nullptr;
    QLabel *lblNote = nullptr;

    void Next() override;
    void LoadUserValues();
    void ValidateUser();

protected:
    void FillPage() override;
    void FormShow() override;
};

} // namespace orvelle
