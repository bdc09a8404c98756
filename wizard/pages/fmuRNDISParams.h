#pragma once
// "Настройки подключения RNDIS": the static address of the register's network over the USB cable (address,
// mask, gateway, DNS server) and its TCP port, read from its tables and written back.

#include "NetworkAddressFields.h"
#include "ParamPage.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace orvelle {

class TIPAddressEdit;

class TfmRNDISParams : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmRNDISParams(QWidget *parent = nullptr);

    QLabel *lbl5 = nullptr;
    TIPAddressEdit *ipStatic = nullptr;
    TIPAddressEdit *ipMask = nullptr;
    TIPAddressEdit *ipGateway = nullptr;
    TIPAddressEdit *ipDNS = nullptr;
    QLineEdit *edtTCPPort = nullptr;

    void Next() override;

protected:
    void FillPage() override;
    void FormShow() override;

private:
    std::optional<TNetworkAddressFields> FAddress; // the four address edits above
};

} // namespace orvelle
