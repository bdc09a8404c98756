#pragma once
// The customer edition's registration files in the wizard's registration record: the registration
// parameters the customer prepares (TRegParams::LoadFromJ4File) and the registration report
// (TRegParams::SaveJ4Report). The file format itself: J4File.h.
//
// Loading checks every value as the ordinary road's pages check theirs, before anything reaches the
// register: a value the register could not take stops it with a message that names the file's key and line
// (the user's name and address given, the INNs with their check digits, a registration number of 16 digits,
// texts no longer than the register's fields). wizard/samples/registration-params.txt is a file that loads.

#include <QStringList>

namespace orvelle {

struct TRegParams;

// What the register's text fields hold, in characters (table 18, row 1, unless said otherwise): the customer
// edition checks the values of its file and of its pages against them before anything is written, so that
// no registration stops half-written on a value too long.
namespace RegisterFieldLength {
constexpr int User = 256;          // field 7
constexpr int Cashier = 64;        // field 8
constexpr int Address = 256;       // field 9
constexpr int OFDName = 256;       // field 10
constexpr int TaxOfficeURL = 64;   // field 13
constexpr int PayPlace = 256;      // field 14
constexpr int SenderEmail = 64;    // field 15
constexpr int OFDServer = 64;      // table 19, field 1
constexpr int AutomatNumber = 20;  // table 24 (16 on the newer generation), field 1
} // namespace RegisterFieldLength

// The reason a text is refused when it is longer than the register's field (for messages naming the field).
QString TooLongText(qsizetype length, int limit);

// The registration report's lines (39 for a first registration, 40 for a re-registration).
QStringList J4RegReportLines(const TRegParams &params);

} // namespace orvelle
