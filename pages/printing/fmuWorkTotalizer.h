#pragma once
// "Операционные регистры": all operation registers, with the counters that the register keeps as two 16-bit
// halves joined into one total.

#include "ListingPage.h"

namespace tessarin {

class TfmWorkTotalizer : public TListingPage
{
    Q_OBJECT
public:
    explicit TfmWorkTotalizer(QWidget *AOwner = nullptr);

    // The total of a counter kept as two 16-bit halves: (high << 16) | low, as a signed 32-bit integer.
    static int JoinHalves(int Low, int High);

private:
    void btnReadAllClick();

    QPushButton *btnReadAll;
};

} // namespace tessarin
