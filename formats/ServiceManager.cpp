/*
 * Tells whether a systemd unit exists and runs by calling systemctl show and reading three of its
 * properties. The answer comes from a replaceable query object: ServiceQuery returns the one set
 * by SetServiceQuery, or else a static TSystemdServiceQuery. ServiceGetStatus, ServiceInstalled
 * and ServiceRunning all read its State, where nullopt means there is no such unit.
 */
#include "ServiceManager.h"

#include <QProcess>
#include <QRegularExpression>

namespace tessarin {

namespace {

constexpr int kStartTimeoutMs = 2000;
constexpr int kFinishTimeoutMs = 5000;

// This pointer is not owned: SetServiceQuery only stores it, and setting null brings back the
// systemd query.
TServiceQuery *g_query = nullptr;

TServiceQuery &DefaultQuery()
{
    static TSystemdServiceQuery query;
    return query;
}

} // namespace

bool TSystemdServiceQuery::IsValidName(const QString &Name)
{
    // Anchored at the very end: "$" alone would let a name through with a line break after it.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9:_.@][A-Za-z0-9:_.@\\-]*")));
    // The name goes to systemctl as one argument. The first-character class also keeps it from
    // starting with "-", where systemctl would read it as an option.
    return Name.size() <= 256 && pattern.match(Name).hasMatch();
}

std::optional<int> TSystemdServiceQuery::ParseShow(const QByteArray &Output)
{
    if (Output.size() > kMaxShowOutput)
        return std::nullopt;
    QByteArray load, active, sub;
    for (const QByteArray &line : Output.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        // Skips lines that have no "=" or that start with one.
        if (eq <= 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1).trimmed();
        if (key == "LoadState")
            load = value;
        else if (key == "ActiveState")
            active = value;
        else if (key == "SubState")
            sub = value;
    }
    // A missing LoadState, or any of these three values, means the unit is not installed.
    if (load.isEmpty() || load == "not-found" || load == "bad-setting" || load == "error")
        return std::nullopt;
    if (active == "active" || active == "reloading")
        // A unit whose program has ended (a one-shot start) is active without anything running.
        return sub == "exited" || sub == "dead" ? ServiceState::Stopped : ServiceState::Running;
    if (active == "activating")
        return ServiceState::StartPending;
    if (active == "deactivating")
        return ServiceState::StopPending;
    return ServiceState::Stopped; // inactive, failed, maintenance, or a masked unit
}

std::optional<int> TSystemdServiceQuery::State(const QString &Name)
{
    if (!IsValidName(Name))
        return std::nullopt;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral("systemctl"),
                  {QStringLiteral("show"), Name, QStringLiteral("--property=LoadState,ActiveState,SubState")},
                  QIODevice::ReadOnly);
    if (!process.waitForStarted(kStartTimeoutMs))
        return std::nullopt;
    // On timeout the process is killed and given up to 2 s to end before State returns nullopt.
    if (!process.waitForFinished(kFinishTimeoutMs)) {
        process.kill();
        process.waitForFinished(kStartTimeoutMs);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    // Reading one byte past the limit lets ParseShow see an oversized output and refuse it.
    return ParseShow(process.read(kMaxShowOutput + 1));
}

TServiceQuery *ServiceQuery()
{
    return g_query ? g_query : &DefaultQuery();
}

TServiceQuery *SetServiceQuery(TServiceQuery *Query)
{
    TServiceQuery *previous = g_query;
    // Returns the previous query so that a caller can put it back.
    g_query = Query;
    return previous;
}

int ServiceGetStatus(const QString &Name)
{
    // An unknown unit or a failed query reads as Stopped.
    return ServiceQuery()->State(Name).value_or(ServiceState::Stopped);
}

bool ServiceInstalled(const QString &Name)
{
    return ServiceQuery()->State(Name).has_value();
}

bool ServiceRunning(const QString &Name)
{
    return ServiceGetStatus(Name) == ServiceState::Running;
}

} // namespace tessarin
