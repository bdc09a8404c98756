/*
 * Moves the register's own address, gateway, mask and DNS between table 16 and the page's four
 * edits. Read takes the texts from the table (it may run on a step), and Show puts them into the
 * edits. For writing, Bytes checks every edit first, so Write runs only after all four parsed.
 */
#include "NetworkAddressFields.h"

#include "FormKit.h"
#include "IPAddressEdit.h"
#include "StepTask.h"
#include "untDriver.h"

namespace orvelle {

namespace kit = tessarin::kit;

namespace {

// Each address occupies four one-byte fields beginning at its field number, so the starts lie four
// apart.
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

TNetworkAddressFields::TTexts TNetworkAddressFields::Read()
{
    TTexts texts;
    texts.address = ReadAddressFields(kTable, kAddressField);
    // A stop request is honoured between reads, so a stopped step ends before the next address is
    // read.
    TStepTask::CheckStop();
    texts.gateway = ReadAddressFields(kTable, kGatewayField);
    TStepTask::CheckStop();
    texts.mask = ReadAddressFields(kTable, kMaskField);
    TStepTask::CheckStop();
    texts.dns = ReadAddressFields(kTable, kDNSField);
    return texts;
}

void TNetworkAddressFields::Show(const TTexts &texts)
{
    ipStatic->setText(texts.address);
    ipGateway->setText(texts.gateway);
    ipMask->setText(texts.mask);
    ipDNS->setText(texts.dns);
}

TNetworkAddressFields::TBytes TNetworkAddressFields::Bytes() const
{
    // A braced list is evaluated left to right, so the edits are checked in this order and the
    // first bad one throws.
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
