// Registration and re-registration of the register with its fiscal storage; closing the fiscal mode.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

void registerFiscalization(HandlerTable &t)
{
    Q_UNUSED(t);
}

} // namespace Tambrel::Sim
