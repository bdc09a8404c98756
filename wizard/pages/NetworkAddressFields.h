#pragma once
// The register's own network address settings as the Ethernet and RNDIS pages show and write them: the
// address, gateway, mask and DNS server, four one-byte fields each in row 1 of table 16 (fields 3-6, 7-10,
// 11-14 and 15-18).

#include <array>

#include <QString>
#include <QtGlobal>

class QWidget;

namespace orvelle {

class TIPAddressEdit;

class TNetworkAddressFields
{
public:
    // The four address edits on the page, named ipStatic, ipMask, ipGateway and ipDNS (created in this order,
    // the order of the pages' forms).
    explicit TNetworkAddressFields(QWidget *page);

    TIPAddressEdit *const ipStatic;
    TIPAddressEdit *const ipMask;
    TIPAddressEdit *const ipGateway;
    TIPAddressEdit *const ipDNS;

    using TAddress = std::array<quint8, 4>;
    struct TBytes
    {
        TAddress address{}, gateway{}, mask{}, dns{};
    };

    // The four addresses as the register's table holds them (dotted text).
    struct TTexts
    {
        QString address, gateway, mask, dns;
    };

    // The addresses from the register's table (the driver's part of filling the edits: it may run on a
    // step's worker); then Show puts them into the edits.
    static TTexts Read();
    void Show(const TTexts &texts);
    // The four addresses typed; raises tessarin::Exception for the first edit that holds no address, so a
    // typing error is found before anything is written.
    TBytes Bytes() const;
    // The four addresses into the register's table.
    static void Write(const TBytes &bytes);
};

} // namespace orvelle
