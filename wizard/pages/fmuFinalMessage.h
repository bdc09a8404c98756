#pragma once
// "Завершение": the last page of every road; "Далее >" starts the wizard over.

#include "ParamPage.h"

class QLabel;

namespace orvelle {

class TfmFinalMessage : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmFinalMessage(QWidget *parent = nullptr);

    QLabel *lblInfo = nullptr;

    void Next() override;
};

} // namespace orvelle
