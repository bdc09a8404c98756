#pragma once
// The fiscal memory and EKLZ of a register without a fiscal storage, as its status reports them. A register
// with a fiscal storage reports every fiscal-memory field empty.

#include <QDate>
#include <QString>

namespace Tambrel::Sim {

struct FiscalMemoryState
{
    // The fiscal memory's flags byte; its single flags are its bits: 0 memory 1 present, 1 memory 2 present,
    // 2 licence entered, 3 overflow, 4 battery low, 5 last record corrupted, 6 session open, 7 24 hours over.
    int flags = 0x05;
    int flagsEx = 0;               // the extra flags byte of a CashCore register
    QString softVersion = QStringLiteral("A.4");
    int softBuild = 1207;
    QDate softDate = QDate(2016, 3, 14);
    int registrations = 1;         // fiscalizations made
    int freeRegistrations = 15;    // fiscalizations left
    int freeRecords = 2094;        // free records for session totals
    int lastRecordType = 1;        // 0 fiscalization or EKLZ activation, 1 session total
    bool corruptedRecords = false; // 3 or more records corrupted (CashCore)
    bool corruptedFiscalization = false;
    int resultCode = 0;            // the fiscal memory's and the EKLZ's last errors (short status)
    int eklzResultCode = 0;
};

} // namespace Tambrel::Sim
