// The register a program starts with, and the state it keeps between runs: a profile named in the
// environment starts it again; otherwise the state the last run saved, else the default profile. The state
// is written a fraction of a second after the commands that change it (SimStateKeeper.h), and what is not
// written yet when a driver object is freed and when the program ends.
#include "SimDevice.h"
#include "SimProfiles.h"
#include "SimStateFile.h"

#include "../QuorinPrivate.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>


namespace Tambrel {

namespace {

class RegisterStart
{
    Q_DECLARE_TR_FUNCTIONS(Tambrel::RegisterStart)
};

std::mutex g_programProfileMutex;
QString g_programProfile; // the program's default profile (TQuorin::setDefaultRegisterProfile)

QString programProfile()
{
    std::lock_guard lock(g_programProfileMutex);
    return g_programProfile;
}

} // namespace

void TQuorin::setDefaultRegisterProfile(const QString &name)
{
    std::lock_guard lock(g_programProfileMutex);
    g_programProfile = name;
}

namespace Sim {

QString SimWorld::defaultStateFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/KORVANA/Quorin/simulated-register.json");
}

void SimWorld::replaceDefault(const std::shared_ptr<SimDevice> &device)
{
    std::lock_guard lock(m_mutex);
    const std::shared_ptr<SimDevice> old = m_default;
    for (auto &place : m_serial)
        if (place == old)
            place = device;
    for (auto &place : m_tcp)
        if (place == old)
            place = device;
    m_default = device;
}

SimWorld::StartReport SimWorld::start(const Start &how)
{
    StartReport report;
    QStringList notices;
    QString profile = how.profile;
    if (!profile.isEmpty() && !findProfile(profile)) {
        notices.append(RegisterStart::tr("Профиль \"%1\" неизвестен (известны: %2).").arg(profile, profileNames()));
        profile.clear();
    }
    std::shared_ptr<SimDevice> device;
    if (!profile.isEmpty()) {
        if (!how.stateFile.isEmpty() && QFile::exists(how.stateFile))
            notices.append(RegisterStart::tr("ККТ начата заново с профиля \"%1\": сохраненное состояние (%2) не прочитано.")
                               .arg(profile, how.stateFile));
    } else if (!how.stateFile.isEmpty()) {
        const StateRead read = loadStateFile(how.stateFile);
        device = read.device;
        if (!device && !read.error.isEmpty()) {
            // Kept aside rather than written over, and reported once: the next start finds no damaged file.
            const QString aside = how.stateFile + QStringLiteral(".damaged");
            QFile::remove(aside);
            const bool moved = QFile::rename(how.stateFile, aside);
            report.damaged = true;
            notices.append(RegisterStart::tr("Файл состояния ККТ %1 не прочитан: %2.").arg(how.stateFile, read.error));
            if (moved)
                notices.append(RegisterStart::tr("Он сохранен как %1.").arg(aside));
        }
    }
    if (!device) {
        if (profile.isEmpty())
            profile = findProfile(how.defaultProfile) ? how.defaultProfile : QString::fromLatin1(kDefaultProfile);
        device = makeProfileDevice(profile);
        report.profile = profile;
        if (report.damaged)
            notices.append(RegisterStart::tr("ККТ начата с профиля \"%1\".").arg(profile));
    }
    report.notice = notices.join(QLatin1Char(' '));
    {
        // A write of the register replaced ends first; one waiting is not made.
        std::lock_guard saveLock(m_saveMutex);
        m_keeper->cancel();
        replaceDefault(device);
        std::lock_guard lock(m_mutex);
        m_started = true;
        m_stateFile = how.stateFile;
        m_lastStart = report;
        m_keeping = !how.stateFile.isEmpty();
    }
    if (m_keeping) {
        m_keeper->prepareSoon();
        // Its passwords, which its state file does not hold, from the secret store (those of a register
        // started from a profile are only looked up: they go from the store at the next save).
        m_secrets.attach(device, report.profile.isEmpty());
    } else {
        m_secrets.detach();
    }
    return report;
}

void SimWorld::startOnce()
{
    std::lock_guard startLock(m_startMutex);
    {
        std::lock_guard lock(m_mutex);
        if (m_started)
            return;
    }
    Start how;
    how.profile = qEnvironmentVariable("TAMBREL_SIM_PROFILE").trimmed();
    const QString state = qEnvironmentVariable("TAMBREL_SIM_STATE").trimmed();
    how.stateFile = state.isEmpty() ? defaultStateFile()
                  : state.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0 ? QString()
                                                                                  : state;
    const QString chosen = QSettings(QStringLiteral("KORVANA"), QStringLiteral("Quorin"))
                               .value(QStringLiteral("Simulator/Profile"))
                               .toString();
    how.defaultProfile = findProfile(chosen) ? chosen : programProfile();
    const StartReport report = start(how);

    if (report.profile.isEmpty())
        qInfo().noquote() << RegisterStart::tr("Имитатор ККТ: состояние прочитано из %1").arg(how.stateFile);
    else
        qInfo().noquote() << RegisterStart::tr("Имитатор ККТ: начат с профиля \"%1\"").arg(report.profile);
    if (!report.notice.isEmpty())
        (report.damaged ? qWarning() : qInfo()).noquote() << RegisterStart::tr("Имитатор ККТ:") << report.notice;
    // The program's end keeps what is not written yet, while the application (and the date formats) still
    // stand, and ends the writer.
    if (!how.stateFile.isEmpty() && QCoreApplication::instance())
        qAddPostRoutine([] {
            SimWorld::instance().keepState();
            SimWorld::instance().stopKeeping();
        });
    // A damaged state file is told to the user once, when a window can show it.
    const auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (report.damaged && app && QThread::currentThread() == app->thread()) {
        QMessageBox box(QMessageBox::Warning, RegisterStart::tr("Имитатор ККТ"), report.notice, QMessageBox::Ok);
        box.setObjectName(QStringLiteral("msgSimulatorState"));
        runDialog(box);
    }
}

SimWorld::StartReport SimWorld::restart(const QString &profile)
{
    const StartReport report = start(Start{profile, {}, stateFile()});
    saveState();
    return report;
}

bool SimWorld::saveState(QString *error) const
{
    return writeState(false, error);
}

bool SimWorld::keepState(QString *error) const
{
    return writeState(true, error);
}

void SimWorld::commandGiven()
{
    if (m_keeping.load(std::memory_order_relaxed))
        m_keeper->touch();
}

quint64 SimWorld::stateWrites() const
{
    return m_stateWrites;
}

void SimWorld::stopKeeping()
{
    m_keeper->stop();
}

void SimWorld::readyText(const std::shared_ptr<SimDevice> &device) const
{
    if (m_textOf.lock() == device)
        return;
    m_text = StateText();
    m_textOf = device;
    m_writtenTo.clear();
    // A register's first text: the documents of its storage, the bulk of a large state, are made into text off
    // its lock, from a list that shares their data, so that its commands do not wait for them.
    QList<FNDocument> documents;
    {
        std::lock_guard lock(device->mutex);
        documents = device->fn.documents;
    }
    m_text.prepare(documents);
    // The copy is let go under the register's lock too: a command that appends to the list next finds it
    // no longer shared only after this thread's reads of it, not merely after a count it reads unordered.
    std::lock_guard lock(device->mutex);
    documents = QList<FNDocument>();
}

void SimWorld::prepareState() const
{
    std::lock_guard saveLock(m_saveMutex);
    std::shared_ptr<SimDevice> device;
    {
        std::lock_guard lock(m_mutex);
        if (!m_stateFile.isEmpty())
            device = m_default;
    }
    if (device)
        readyText(device);
}

bool SimWorld::writeState(bool onlyWhenChanged, QString *error) const
{
    const bool written = writeStateText(onlyWhenChanged, error);
    // The passwords follow to the secret store off the save's lock: the writer's thread leaves them to the
    // application's.
    m_secrets.follow();
    return written;
}

bool SimWorld::writeStateText(bool onlyWhenChanged, QString *error) const
{
    std::lock_guard saveLock(m_saveMutex);
    std::shared_ptr<SimDevice> device;
    QString path;
    {
        std::lock_guard lock(m_mutex);
        device = m_default;
        path = m_stateFile;
    }
    if (path.isEmpty() || !device)
        return true;
    readyText(device);
    bool changed = false;
    {
        std::lock_guard deviceLock(device->mutex);
        changed = m_text.take(*device);
        m_secrets.want(*device, secretCells(*device));
    }
    if (onlyWhenChanged && !changed && m_writtenTo == path)
        return true;
    QString reason;
    if (writeStateFile(path, m_text.parts(), &reason)) {
        m_writtenTo = path;
        m_writeFailed = false;
        ++m_stateWrites;
        return true;
    }
    // Told once while the writes go on failing (the writer tries again at the next change).
    m_writtenTo.clear();
    if (!m_writeFailed || !onlyWhenChanged)
        qWarning().noquote() << RegisterStart::tr("Имитатор ККТ: состояние не записано в %1: %2").arg(path, reason);
    m_writeFailed = true;
    if (error)
        *error = reason;
    return false;
}

SimWorld::StartReport SimWorld::lastStart() const
{
    std::lock_guard lock(m_mutex);
    return m_lastStart;
}

QString SimWorld::stateFile() const
{
    std::lock_guard lock(m_mutex);
    return m_stateFile;
}

} // namespace Sim
} // namespace Tambrel
