#pragma once
// A legacy sale receipt of tiny sales with extra text lines, printed while the driver holds the port lock.

#include "untPages.h"

class QSpinBox;

namespace tessarin {

class TfmTestReceipt : public TPage
{
    Q_OBJECT
public:
    explicit TfmTestReceipt(QWidget *AOwner = nullptr);

private:
    void btnTestReceiptClick();

    QSpinBox *seSaleCount;
    QSpinBox *seLineCount;
};

} // namespace tessarin
