#pragma once
// "Проверка связи по RNDIS": checks that the register answers over its network on the USB cable at the
// address and port entered on the RNDIS page.

#include "CheckLANPage.h"

namespace orvelle {

class TfmCheckRNDIS : public TCheckLANPage
{
    Q_OBJECT

public:
    explicit TfmCheckRNDIS(QWidget *parent = nullptr);
};

} // namespace orvelle
