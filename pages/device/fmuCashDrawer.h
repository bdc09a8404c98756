#pragma once
// The cash drawer page: opens a drawer by its number.

#include "untPages.h"

class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmCashDrawer : public TPage
{
    Q_OBJECT
public:
    explicit TfmCashDrawer(QWidget *AOwner = nullptr);

private:
    void btnOpenDrawerClick();

    QSpinBox *seDrawer;
    QPushButton *btnOpenDrawer;
};

} // namespace tessarin
