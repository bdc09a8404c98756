#pragma once
// The sums of a receipt of format 1.0 beyond its lines: storno, discounts and surcharges.

#include "../Currency.h"

namespace Tambrel::Sim {

struct LegacyReceiptTotals
{
    Currency sales;      // lines registered (sale, purchase, returns, excise operations)
    Currency storno;     // lines cancelled
    Currency discounts;  // discounts less their storno
    Currency charges;    // surcharges less their storno
};

} // namespace Tambrel::Sim
