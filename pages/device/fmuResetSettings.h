#pragma once
// The reset page: the technological reset, the general clearing and the EEPROM initialization.

#include "untPages.h"

namespace Tambrel { class TQuorin; }

class QPushButton;

namespace tessarin {

class TfmResetSettings : public TPage
{
    Q_OBJECT
public:
    explicit TfmResetSettings(QWidget *AOwner = nullptr);

private:
    void btnResetSettingsClick();
    void btnResetSummaryClick();
    void btnInitEEPROMClick();
    // One driver method inside the page frame.
    void Run(int (Tambrel::TQuorin::*Method)());

    QPushButton *btnResetSettings;
    QPushButton *btnResetSummary;
    QPushButton *btnInitEEPROM;
};

} // namespace tessarin
