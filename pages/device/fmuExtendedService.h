#pragma once
// The extended service page: one-click service settings of the register (service table fields, two print
// layouts), raw service commands of the firmware board, and the fiscal storage's support of the update mode.

#include "untPages.h"

#include <QByteArray>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tessarin {

class TfmExtendedService : public TPage
{
    Q_OBJECT
public:
    explicit TfmExtendedService(QWidget *AOwner = nullptr);

    static QString OsuSupportValueToString(int Value);
    // The board's firmware version from the answer of its version command.
    static QString FwVersionText(const QByteArray &Answer);

    // The password of the service table's own fields and the four-byte field of each raw service command
    // are settings under the bench's key (value names below), with these defaults.
    static constexpr const char *kServicePasswordName = "ServicePassword";
    static constexpr int kServicePasswordDefault = 2408;
    static int ServicePassword();
    // The field of a raw service command (setting "ServiceCommandField<sub-command as two hex digits>").
    static QByteArray CommandField(int SubCommand, const char *Default);
    // The six bytes of the raw service command that formats the memory card (the SD card page sends it too).
    static QByteArray FormatSDCommand();

private:
    void SetServiceTableValue(int Table, int Field, int Value);
    int SetTableValue(int Table, int Field, int Value);
    void ServiceTableButton(int Field, int Value);
    static QByteArray ServiceCommand(int SubCommand, const char *DefaultField);
    void SendServiceCommand(int SubCommand, const char *DefaultField);
    void WritePreset(const int (&Values)[4], int Font8Main, int Font8_18, int Font8Tail);

    void btnSetDFUClick();
    void btnFormatSDClick();
    void SetLastFDDateClick();
    void btnEnableWorkaroundBugFNClick();
    void DisableWorkaroundBugFNClick();
    void btnEnable100MbitClick();
    void btnDisable100MbitClick();
    void btnSetNarrowTapeClick();
    void btnSetWideTapeClick();
    void btnSetFNTimeout2secClick();
    void btnSetFNTimeout30secClick();
    void btnSetLoggingClick();
    void btnGetFwVersionClick();
    void btnDecreaseReceiptSensorSensitiveClick();
    void btnResetReceiptSensorSensitiveClick();
    void btnFNOSUSupportClick();
    void bntEnableClassicPrintClick();
    void bntEnableCompactPrintClick();

    QComboBox *cbLogSettings;
    QLineEdit *edtFwVersion;
    QLineEdit *edtOSUSupport;
};

} // namespace tessarin
