#pragma once
// "Сохранить параметры ФР (J4)", customer edition: the factory code, automat number and fiscal storage
// model with the register's identity, saved as the device parameters file for the customer.

#include "ParamPage.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace orvelle {

class TfmKKTParamsJ4 : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmKKTParamsJ4(QWidget *parent = nullptr);

    QLineEdit *edtFactoryCode = nullptr;
    QLineEdit *edtAutomatNumber = nullptr;
    QComboBox *cbbModelFN = nullptr;
    QLabel *lbl1 = nullptr;

    // The model text of the file for an item of the fiscal storage model list.
    static QString FNModelText(int index);

    void Next() override;
};

} // namespace orvelle
