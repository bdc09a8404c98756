#pragma once
// "Проверка связи по Ethernet": checks that the register answers over the wired network at the address its
// network table holds (waiting for a DHCP address when it takes one).

#include "CheckLANPage.h"

namespace orvelle {

class TfmCheckEthernet : public TCheckLANPage
{
    Q_OBJECT

public:
    explicit TfmCheckEthernet(QWidget *parent = nullptr);
};

} // namespace orvelle
