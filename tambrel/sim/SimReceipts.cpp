// Receipts with fiscal tags: opening, positions, tags, payments, closing; cash in and out.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

void registerReceipts(HandlerTable &t)
{
    Q_UNUSED(t);
}

} // namespace Tambrel::Sim
