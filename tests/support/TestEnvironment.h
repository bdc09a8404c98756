#pragma once
// Common start for test programs: the component's settings start empty, the simulated register world is
// back at its default and no creation failure is pending. CTest gives every test program folders of its
// own for settings and data (XDG_CONFIG_HOME, XDG_DATA_HOME), so programs running in parallel never share,
// and keeps the simulated register's state nowhere (TAMBREL_SIM_STATE=off): a test that wants a register
// kept between "runs" names its own file (startRegister).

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

// The registers made from now on never reach their OFD: their documents and notifications stay unsent, as
// tests of what a program shows while documents wait need them. Call before the registers are made (in
// initTestCase: every later reset makes its register so).
inline void keepDocumentsUnsent()
{
    qputenv("TAMBREL_SIM_OFD_DELAY", "never");
}

// A program's start on its simulated register, as the programs make it: from the profile named (empty: from
// the state file when it holds one, else the profile "registered"), its state kept in the file given
// (empty: nowhere; SimWorld::saveState() is the program's end). The register sends its documents to the
// OFD the given time after it makes them (0: at once; OFDLink::kNever: never).
inline Tambrel::Sim::SimWorld::StartReport startRegister(const QString &profile, const QString &stateFile = {},
                                                         int ofdDelayMs = 0)
{
    Tambrel::Sim::SimWorld &world = Tambrel::Sim::SimWorld::instance();
    const auto report = world.start({profile, {}, stateFile});
    world.defaultDevice()->ofdLink.sendDelayMs = ofdDelayMs;
    return report;
}

} // namespace TestEnvironment
