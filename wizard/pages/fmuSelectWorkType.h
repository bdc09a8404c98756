#pragma once
// "Выберите тип работы": the job the wizard does next (registration, re-registration with or without a new
// fiscal storage, the settlement-state report, closing the fiscal storage archive, OFD connection setup).

#include "ParamPage.h"

class QLabel;
class QListWidget;

namespace orvelle {

class TfmSelectWorkType : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmSelectWorkType(QWidget *parent = nullptr);

    QLabel *lblDevice = nullptr;
    QListWidget *listBox = nullptr;

    void Next() override;

protected:
    void FormShow() override;
};

} // namespace orvelle
