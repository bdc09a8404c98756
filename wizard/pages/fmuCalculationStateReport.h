#pragma once
// "Отчет о текущем состоянии расчетов": prints the settlement-state report of the fiscal storage.

#include "ParamPage.h"

class QLabel;

namespace orvelle {

class TfmCalculationStateReport : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmCalculationStateReport(QWidget *parent = nullptr);

    QLabel *lblSerialEntered = nullptr;

    void Next() override;
};

} // namespace orvelle
