#pragma once
// The reboot page: restarts the register.

#include "untPages.h"

class QPushButton;

namespace tessarin {

class TfmReboot : public TPage
{
    Q_OBJECT
public:
    explicit TfmReboot(QWidget *AOwner = nullptr);

private:
    void btnRebootClick();

    QPushButton *btnReboot;
};

} // namespace tessarin
