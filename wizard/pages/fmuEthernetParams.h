#pragma once
// "Параметры Ethernet": the register's wired network settings (DHCP or a static address with mask,
// gateway and DNS server) and its TCP port, read from its tables and written back.

#include "NetworkAddressFields.h"
#include "ParamPage.h"

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace orvelle {

class TIPAddressEdit;

class TfmEthernetParams : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmEthernetParams(QWidget *parent = nullptr);

    QCheckBox *chkDHCP = nullptr;
    QLabel *lbl1 = nullptr;
    QLabel *lbl2 = nullptr;
    QLabel *lbl3 = nullptr;
    QLabel *lbl4 = nullptr;
    QLabel *lbl5 = nullptr;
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

private:
    std::optional<TNetworkAddressFields> FAddress; // the four address edits above
};

} // namespace orvelle
