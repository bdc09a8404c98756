#pragma once
// The register's flags as the status reports list them (the device status page's long request and the
// full status page).

#include <QString>

namespace tessarin {

class TDriver;
class TMemoLines;

// The flags the driver read with the register's long status request, under the given title: the value,
// then one line per flag; the electronic journal's two only on a register without a fiscal storage.
void AddDeviceFlags(TMemoLines &Lines, TDriver &d, bool CapFN, const QString &Title);

} // namespace tessarin
