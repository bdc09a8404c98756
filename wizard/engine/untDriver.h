#pragma once
// The wizard's access to the cash-register driver: the one global driver object, the result check that
// turns a non-zero result code into an error shown to the user, device-table access with the model's
// table numbering, fiscal tags, model queries, the FFD version field and the registration sequence.
//
// All routines act on the global object and run on the GUI thread; the LAN check also reads tables from
// its worker thread while its page waits, holding the driver's sequence lock (TDriverSequence) for each
// read. Every access of the object takes that lock, so the two never interleave.

#include "Tambrel_TLB.h"

#include <QString>

#include <array>

namespace orvelle {

struct TRegParams;

// The oldest driver the wizard works with. The driver component is built with the programs and numbered
// as they are (the vendor's driver, numbered in its own way, needed 4.13.0.594): its first version already
// answers every call the wizard makes.
constexpr int MinDriverMajor = 1;
constexpr int MinDriverMinor = 0;
constexpr int MinDriverRelease = 0;
constexpr int MinDriverBuild = 0;
QString MinDriverVersionText(); // "1.0.0.0"

// Result codes with a meaning of their own here.
constexpr int ResultFNBusy = 75;        // repeated fiscal-storage calls
constexpr int ResultPrinting = 80;      // the previous command is still printing: repeated calls
constexpr int ResultNoTableOrField = 93; // the optional table reads give an empty value

// ---- the driver object ----

// The global driver object. Raises tessarin::Exception when it has not been created (the start page
// creates it; without an installed driver nothing may use it).
Tambrel::TQuorin &Driver();
bool DriverExists();
// Creates the object when it is absent (and suspends the driver's own OFD exchange); raises
// tessarin::Exception with the component's message when the driver is not installed.
void CreateDriver();
void FreeDriver();

// "Ошибка <code>, <ResultCodeDescription>": how the wizard shows a driver call's failure.
QString ResultText(int code);
// Nothing for 0; otherwise raises tessarin::Exception with ResultText.
void Check(int code);

// ---- model queries ----

bool IsNewModel();     // GetDeviceMetrics (checked), then NewModelParam
bool NewModelParam();  // model parameter 28; false when the model cannot read it
bool IsModel19();      // GetDeviceMetrics (checked); UModel = 19
// Tables 18, 19 and 24 are numbered by the model (parameters 72, 73, 75); any other number is returned.
int CorrectTableNumber(int table);

// ---- device tables (table numbers go through CorrectTableNumber) ----

void WriteTableStr(int table, int row, int field, const QString &value);
// Writes an integer as text into a string field, as a number otherwise (GetFieldStruct decides).
void WriteTableValue(int table, int row, int field, int value);
void WriteTableInt(int table, int field, int value); // row 1
QString ReadTableStr(int table, int row, int field);
int ReadTableInt(int table, int row, int field);
// As the plain reads, but result 93 (no such table or field) gives an empty text or 0.
QString ReadTableStrOpt(int table, int row, int field);
int ReadTableIntOpt(int table, int row, int field);
// The dotted text of four one-byte address fields (row 1, from firstField on).
QString ReadAddressFields(int table, int firstField);
// Writes an address's four bytes, most significant first, into four fields (row 1, from firstField on).
void WriteAddressFields(int table, int firstField, const std::array<quint8, 4> &bytes);

// ---- FFD version field ----

int ReadFFD();
void WriteFFD(int ffd);

// ---- fiscal tags (into the document open in the fiscal storage; busy answers repeated) ----

void SendTagStr(int tag, const QString &value);
void SendTagByte(int tag, int value);

// ---- registration ----

// Writes the registration data into the device tables and builds the registration or re-registration
// report. A failure after the report was begun cancels the open document before the error is raised.
void RegisterKKT(const TRegParams &params);

// How the fiscal-storage calls are repeated while the device answers 80 or 75: at most `attempts` calls
// in all, `pauseMs` apart; when the bound is reached the busy code is reported as the failure.
struct TBusyRetry
{
    int attempts = 100;
    int pauseMs = 50;
};
TBusyRetry BusyRetry();
void SetBusyRetry(const TBusyRetry &retry);
// Calls the method, repeating it as above; returns the last result (not checked).
int CallRepeated(Tambrel::Method method);

} // namespace orvelle
