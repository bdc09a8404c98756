#pragma once
// "Денежные регистры": the cash registers 0-255, the extended registers 4096-4490 (some of which count
// operations rather than hold amounts), and the registers' synchronisation with the fiscal storage's counters.

#include "ListingPage.h"

namespace tessarin {

class TfmCashTotalizer : public TListingPage
{
    Q_OBJECT
public:
    explicit TfmCashTotalizer(QWidget *AOwner = nullptr);

    // Whether the extended register holds a count.
    static bool IsCountRegister(int Number);

private:
    void btnReadAllClick();
    void btnReadExCashRegClick();
    void btnReadFNCountersClick();

    QPushButton *btnReadAll;
    QPushButton *btnReadExCashReg;
    QPushButton *btnReadFNCounters;
};

} // namespace tessarin
