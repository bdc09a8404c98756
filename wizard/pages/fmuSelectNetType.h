#pragma once
// "Выберите тип подключения к ОФД": how the register reaches the OFD (Ethernet, Wi-Fi, or RNDIS over the
// USB cable); the OFD connection setup goes on to the chosen link's parameter page.

#include "ParamPage.h"

class QListWidget;

namespace orvelle {

class TfmSelectNetType : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmSelectNetType(QWidget *parent = nullptr);

    QListWidget *listBox = nullptr;

    void Next() override;

protected:
    void FillPage() override;
    void FormShow() override;
};

} // namespace orvelle
