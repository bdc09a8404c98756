#pragma once
// The error-text page: the driver's description of an error code.

#include "untPages.h"

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmCashCore : public TPage
{
    Q_OBJECT
public:
    explicit TfmCashCore(QWidget *AOwner = nullptr);

private:
    void btnOpenDrawerClick();

    QSpinBox *edtErrorCode;
    QLineEdit *edtErrorDescription;
    QPushButton *btnOpenDrawer;
};

} // namespace tessarin
