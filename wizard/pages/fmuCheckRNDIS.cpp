/*
 * Reuses TCheckLANPage with the RNDIS page's name and caption.
 */
#include "fmuCheckRNDIS.h"

namespace orvelle {

TfmCheckRNDIS::TfmCheckRNDIS(QWidget *parent) : TCheckLANPage("fmCheckRNDIS", tr("Проверка связи по RNDIS"), parent) {}

} // namespace orvelle
