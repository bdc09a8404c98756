#pragma once
// "Завершение": the last page of every road; "Далее >" starts the wizard over. After the check of the OFD
// exchange it says when documents remain unsent (or the register did not say).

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

protected:
    void FormShow() override;
};

} // namespace orvelle
