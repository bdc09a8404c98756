#pragma once
// "Открыть файл с параметрами (J4)", customer edition: loads the customer's registration parameter file
// into the registration data.

#include "ParamPage.h"

class QLabel;

namespace orvelle {

class TfmOpenRegParamsJ4 : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmOpenRegParamsJ4(QWidget *parent = nullptr);

    QLabel *lbl2 = nullptr;

    void Next() override;
};

} // namespace orvelle
