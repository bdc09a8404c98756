#pragma once
// Fiscal-memory data that tell the status reports' fields apart: every number differs from the others and
// from the register's own (software, session, document numbers), and the flags byte's bits alternate in the
// order the reports show them (24 hours over, session open, last record corrupted, battery charged = not
// low, overflow, memory 2, memory 1), so two swapped rows differ.

#include "sim/SimFiscalMemory.h"

inline Tambrel::Sim::FiscalMemoryState distinctFiscalMemory()
{
    Tambrel::Sim::FiscalMemoryState fm;
    fm.flags = 0xB9; // bits 0, 3, 4, 5, 7
    fm.flagsEx = 0x3C;
    fm.softVersion = QStringLiteral("B.7");
    fm.softBuild = 1351;
    fm.softDate = QDate(2017, 5, 23);
    fm.registrations = 3;
    fm.freeRegistrations = 13;
    fm.freeRecords = 1987;
    fm.lastRecordType = 0;
    fm.corruptedRecords = true;
    fm.corruptedFiscalization = false;
    fm.resultCode = 35;
    fm.eklzResultCode = 164;
    return fm;
}
