#pragma once
// The state of a system service by name, for the OFD exchange page (the local OFD proxy service). The query
// never fails: a service manager that cannot be asked, or a service it does not know, reads as not installed
// and stopped. On Linux the service manager is systemd ("systemctl show"); tests put in a query of their own.

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessarin {

// Service states in the numbering of the Windows service manager.
namespace ServiceState {
constexpr int Stopped = 1;
constexpr int StartPending = 2;
constexpr int StopPending = 3;
constexpr int Running = 4;
constexpr int ContinuePending = 5;
constexpr int PausePending = 6;
constexpr int Paused = 7;
} // namespace ServiceState

class TServiceQuery
{
public:
    virtual ~TServiceQuery() = default;
    // The service's state; nullopt when the service is not installed or the manager cannot be asked.
    virtual std::optional<int> State(const QString &Name) = 0;
};

// Asks systemd: "systemctl show <name> --property=LoadState,ActiveState,SubState", run directly (no shell)
// with a time limit.
class TSystemdServiceQuery : public TServiceQuery
{
public:
    std::optional<int> State(const QString &Name) override;
    // The largest answer read: systemctl's answer to the query is three short lines.
    static constexpr qsizetype kMaxShowOutput = 64 * 1024;
    // The state from systemctl's answer (lines "Property=value"); nullopt for a unit that is not there, and
    // for an answer longer than kMaxShowOutput (no answer of systemctl to the query).
    static std::optional<int> ParseShow(const QByteArray &Output);
    // A name systemctl takes as a unit name and nothing else (letters, digits, ":", "_", ".", "@", "-", not
    // starting with "-").
    static bool IsValidName(const QString &Name);
};

// The query in use (the system's by default); SetServiceQuery returns the previous one (nullptr: the default).
TServiceQuery *ServiceQuery();
TServiceQuery *SetServiceQuery(TServiceQuery *Query);

int ServiceGetStatus(const QString &Name);   // ServiceState::Stopped when not installed or not known
bool ServiceInstalled(const QString &Name);
bool ServiceRunning(const QString &Name);

} // namespace tessarin
