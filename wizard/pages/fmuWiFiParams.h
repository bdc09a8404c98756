#pragma once
// "Настройки подключения WiFi": the register's Wi-Fi access point and password, DHCP or a static address
// (address, mask, gateway, DNS server as dotted texts) and its TCP port, read from its tables and written
// back. The password stays masked unless the user asks to see it.

#include "ParamPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace orvelle {

class TIPAddressEdit;

class TfmWiFiParams : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmWiFiParams(QWidget *parent = nullptr);

    QLineEdit *edtWiFiSSID = nullptr;
    QLineEdit *edtWiFiPass = nullptr;
    QCheckBox *chkShowPass = nullptr;
    QCheckBox *chkDHCP = nullptr;
    QLabel *lbl1 = nullptr;
    QLabel *lbl2 = nullptr;
    QLabel *lbl3 = nullptr;
    QLabel *lbl4 = nullptr;
    QLabel *lbl6 = nullptr;
    TIPAddressEdit *ipStatic = nullptr;
    TIPAddressEdit *ipMask = nullptr;
    TIPAddressEdit *ipGateway = nullptr;
    TIPAddressEdit *ipDNS = nullptr;
    QLineEdit *edtTCPPort = nullptr;

    void Next() override;
    // The address edits and their labels are enabled exactly when DHCP is off.
    void UpdateAddressEdits();

protected:
    void FillPage() override;
    void FormShow() override;
};

} // namespace orvelle
