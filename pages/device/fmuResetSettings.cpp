/*
 * Three buttons each run one driver method, ResetSettings, ResetSummary or InitEEPROM, through
 * Run, with no confirmation asked first. The EEPROM button carries a label naming the Belarusian
 * register.
 */
#include "fmuResetSettings.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QLabel>
#include <QPushButton>

namespace tessarin {

TfmResetSettings::TfmResetSettings(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmResetSettings"));
    setWindowTitle(tr("Обнуление"));

    btnResetSettings = kit::Button(this, "btnResetSettings", tr("Технологическое обнуление"));
    btnResetSummary = kit::Button(this, "btnResetSummary", tr("Общее гашение"));
    btnInitEEPROM = kit::Button(this, "btnInitEEPROM", tr("Инициализировать EEPROM"));
    QLabel *lblInitEEPROM = kit::Label(this, "lblInitEEPROM", tr("(для Белорусского ФР)"));

    kit::Column{
        kit::Row{btnResetSettings, kit::Stretch{}},
        kit::Row{btnResetSummary, kit::Stretch{}},
        kit::Row{btnInitEEPROM, lblInitEEPROM, kit::Stretch{}},
        kit::Stretch{},
    }.attachTo(this);

    BindClick(btnResetSettings, this, &TfmResetSettings::btnResetSettingsClick);
    BindClick(btnResetSummary, this, &TfmResetSettings::btnResetSummaryClick);
    BindClick(btnInitEEPROM, this, &TfmResetSettings::btnInitEEPROMClick);
}

// The pointer is to a TQuorin member but is applied to the TDriver reference, so TDriver must be
// TQuorin or derive from it. The int result is dropped.
void TfmResetSettings::Run(int (Tambrel::TQuorin::*Method)())
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    (d.*Method)();
}

void TfmResetSettings::btnResetSettingsClick() { Run(&Tambrel::TQuorin::ResetSettings); }
void TfmResetSettings::btnResetSummaryClick() { Run(&Tambrel::TQuorin::ResetSummary); }
void TfmResetSettings::btnInitEEPROMClick() { Run(&Tambrel::TQuorin::InitEEPROM); }

} // namespace tessarin
