#pragma once
// "Введите ИНН и РНМ ККТ": the user's INN and the register's registration number with their checks.

#include "ParamPage.h"

class QLabel;
class QLineEdit;

namespace orvelle {

class TfmINN : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmINN(QWidget *parent = nullptr);

    QLineEdit *edtINN = nullptr;
    QLineEdit *edtRNM = nullptr;
    QLabel *lblNext = nullptr;
    QLabel *lblInfo = nullptr;

    void Next() override;

protected:
    void FillPage() override;
    void FormShow() override;

private:
    // False when the registration number does not fit the INN and the register's serial number and the
    // user chose not to go on.
    bool CheckRNMForDevice();
};

} // namespace orvelle
