#pragma once
// The programming page: the register's factory serial number, the decimal point position and the service
// centre's password.

#include "untPages.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tessarin {

class TfmWriteSerial : public TPage
{
    Q_OBJECT
public:
    explicit TfmWriteSerial(QWidget *AOwner = nullptr);

private:
    void btnSetSerialNumberClick();
    void btnSetPointPositionClick();
    void btnSetSCPasswordClick();

    QLineEdit *edtSerialNumber;
    QPushButton *btnSetSerialNumber;
    QComboBox *cbPointPosition;
    QPushButton *btnSetPointPosition;
    QLineEdit *edtSCPassword;
    QLineEdit *edtNewSCPassword;
    QPushButton *btnSetSCPassword;
};

} // namespace tessarin
