/*
 * Reuses TCheckLANPage with the Ethernet page's name and caption.
 */
#include "fmuCheckEthernet.h"

namespace orvelle {

TfmCheckEthernet::TfmCheckEthernet(QWidget *parent)
    : TCheckLANPage("fmCheckEthernet", tr("Проверка связи по Ethernet"), parent)
{
}

} // namespace orvelle
