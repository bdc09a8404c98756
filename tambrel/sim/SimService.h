#pragma once
// The register's service functions: passwords of the service centre, reboots, the IBM printer emulation's
// status, the receipt presenter, the firmware-board answers; and what the driver itself keeps on this
// machine (logical devices, its link to a print server).

#include <QList>
#include <QString>

namespace Tambrel::Sim {

struct ServiceState
{
    int scPassword = 0;            // the service centre's password
    // The password the service table's own fields need (the bench's setting "ServicePassword" holds it).
    int servicePassword = 2408;
    int rebootCount = 0;
    int drawerCount = 2;           // drawers 0 and 1
    int resetSettingsCount = 0;
    // IBM printer emulation: the eight status bytes, the flags and the document counters.
    int ibmStatusBytes[8] = {0x01, 0x48, 0x80, 0x00, 0x21, 0x17, 0x28, 0x00};
    int ibmFlags = 0x0B;            // serialized, fiscalized, session open
    int ibmDocumentNumber = 318;
    int ibmSaleReceipts = 211;
    int ibmBuyReceipts = 7;
    int ibmReturnSaleReceipts = 13;
    int ibmReturnBuyReceipts = 2;
    // Receipt presenter: paper at its entry and at its exit, the gate.
    bool presenterIn = false;
    bool presenterOut = false;
    bool screenOpen = false;
    int lastReceiptOutputType = -1;
    // Firmware board: its version text (answer to FE EB), the 100 Mbit switch, DFU mode, the last FD date.
    QString boardFirmware = QStringLiteral("  UM 2.4.17 build 3301\r\n");
    bool ethernet100Mbit = false;
    bool dfuMode = false;
    bool sdFormatted = false;
    bool lastFDDateSet = false;
};

// A logical device of the driver: a named set of connection parameters.
struct LogicalDevice
{
    int number = 0;
    QString name;
    int comNumber = 1;
    int baudRate = 6;
    int timeout = 100;
    QString computerName;
};

// What the driver keeps on this machine (shared by every driver object): back to its start by reset().
struct DriverStore
{
    QList<LogicalDevice> logicalDevices;
    int activeLD = 1;
    static DriverStore &instance();
    void reset();
};

} // namespace Tambrel::Sim
