#pragma once
// The customer edition's registration files in the wizard's registration record: the registration
// parameters the customer prepares (TRegParams::LoadFromJ4File) and the registration report
// (TRegParams::SaveJ4Report). The file format itself: J4File.h.

#include <QStringList>

namespace orvelle {

struct TRegParams;

// The registration report's lines (39 for a first registration, 40 for a re-registration).
QStringList J4RegReportLines(const TRegParams &params);

} // namespace orvelle
