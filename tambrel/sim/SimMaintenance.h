#pragma once
// State of the register's maintenance functions: the tax inspector's fiscal memory and EKLZ, the authorization
// key, the firmware update, the loader, the memory card and the ware base.

#include "../Currency.h"
#include "../DriverText.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

namespace Tambrel::Sim {

// One fiscalization written to the fiscal memory.
struct TaxFiscalization
{
    int number = 0;
    int password = 0;       // the tax inspector's new password
    QString rnm;
    QString inn;
    int sessionNumber = 0;  // the shift before the fiscalization
    QDate date;
};

// The fiscalizations the tax inspector made on this register. The shifts of its fiscal memory, its
// registrations and the EKLZ activation are read from the register's storage (SimTaxOfficer.cpp).
struct TaxOfficerState
{
    int maxFiscalizations = 16;
    QList<TaxFiscalization> fiscalizations;
};

struct AuthKeyState
{
    QByteArray key; // empty: no key written
};

struct FirmwareState
{
    int status = 0;           // 0 idle, 1 in progress, 2 done, 3 failed, 4 cancelled
    QString message = driverText(QT_TRANSLATE_NOOP("Tambrel", "Нет обновления"));
    int progressTicks = 3;    // status queries before an update in progress ends
    int ticksLeft = 0;
    QString loaderVersion = QStringLiteral("LDR 1.4.12");
};

struct SDCardState
{
    bool present = true;
    int fileType = 0;
    int blockCount = 0;         // blocks of the file being written so far
    QByteArray files[2];        // the last complete file of each type (0 loader, 1 firmware)
};

struct WareRecord
{
    int department = 0;
    Currency price;
    QString name;
    int taxes[4] = {0, 0, 0, 0};
    // Money registers: sale, purchase, return of sale, return of purchase; in the receipt and in the shift.
    Currency receiptRegs[4];
    Currency sessionRegs[4];
};

struct MaintenanceState
{
    TaxOfficerState tax;
    AuthKeyState auth;
    FirmwareState firmware;
    SDCardState sd;
    QMap<int, WareRecord> wares;
    // The receipt database's position in the queried shift (DBQueryDocumentsInSession).
    QList<quint32> dbQueue;
};

} // namespace Tambrel::Sim
