#pragma once
// Common start for test programs: the component's settings start empty, the simulated register world is
// back at its default and no creation failure is pending. CTest gives every test program folders of its
// own for settings and data (XDG_CONFIG_HOME, XDG_DATA_HOME), so programs running in parallel never share.

#include "Tambrel_TLB.h"
#include "sim/SimDevice.h"

#include <QSettings>

namespace TestEnvironment {

inline void clearSettings()
{
    QSettings(QStringLiteral("KORVANA"), QStringLiteral("Quorin")).clear();
}

inline void init()
{
    qunsetenv("TAMBREL_CLSID");
    clearSettings();
    Tambrel::TQuorin::setCreationFailure(std::nullopt);
    Tambrel::Sim::SimWorld::instance().reset();
}

} // namespace TestEnvironment
