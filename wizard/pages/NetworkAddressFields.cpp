#include "NetworkAddressFields.h"

#include "FormKit.h"
#include "IPAddressEdit.h"
#include "untDriver.h"

namespace orvelle {

namespace kit = tessarin::kit;

namespace {

constexpr int kTable = 16;
constexpr int kAddressField = 3;
constexpr int kGatewayField = 7;
constexpr int kMaskField = 11;
constexpr int kDNSField = 15;

} // namespace

TNetworkAddressFields::TNetworkAddressFields(QWidget *page)
    : ipStatic(kit::Named<TIPAddressEdit>(page, "ipStatic")), ipMask(kit::Named<TIPAddressEdit>(page, "ipMask")),
      ipGateway(kit::Named<TIPAddressEdit>(page, "ipGateway")), ipDNS(kit::Named<TIPAddressEdit>(page, "ipDNS"))
{
}

void TNetworkAddressFields::Read()
{
    ipStatic->setText(ReadAddressFields(kTable, kAddressField));
    ipGateway->setText(ReadAddressFields(kTable, kGatewayField));
    ipMask->setText(ReadAddressFields(kTable, kMaskField));
    ipDNS->setText(ReadAddressFields(kTable, kDNSField));
}

TNetworkAddressFields::TBytes TNetworkAddressFields::Bytes() const
{
    return {ipStatic->Bytes(), ipGateway->Bytes(), ipMask->Bytes(), ipDNS->Bytes()};
}

void TNetworkAddressFields::Write(const TBytes &bytes)
{
    WriteAddressFields(kTable, kAddressField, bytes.address);
    WriteAddressFields(kTable, kGatewayField, bytes.gateway);
    WriteAddressFields(kTable, kMaskField, bytes.mask);
    WriteAddressFields(kTable, kDNSField, bytes.dns);
}

} // namespace orvelle
