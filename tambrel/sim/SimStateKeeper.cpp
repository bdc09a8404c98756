#include "SimStateKeeper.h"

#include <QCoreApplication>
#include <QDebug>

#include <exception>

namespace Tambrel::Sim {

StateKeeper::StateKeeper(std::function<void()> write, std::function<void()> prepare)
    : m_write(std::move(write)), m_prepare(std::move(prepare))
{
}

StateKeeper::~StateKeeper()
{
    stop();
}

void StateKeeper::startLocked()
{
    if (!m_thread.joinable() && !m_stopped)
        m_thread = std::thread([this] { run(); });
}

void StateKeeper::touch()
{
    std::lock_guard lock(m_mutex);
    if (m_touched || m_stopped)
        return;
    m_touched = true;
    startLocked();
    m_wake.notify_all();
}

void StateKeeper::prepareSoon()
{
    std::lock_guard lock(m_mutex);
    if (m_stopped)
        return;
    m_prepareWanted = true;
    startLocked();
    m_wake.notify_all();
}

void StateKeeper::cancel()
{
    std::lock_guard lock(m_mutex);
    m_touched = false;
}

void StateKeeper::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_touched = false;
        m_wake.notify_all();
    }
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

namespace {

class Keeper
{
    Q_DECLARE_TR_FUNCTIONS(Tambrel::StateKeeper)
};

// Nothing leaves the writer's thread: a write that raised is told, and the next change writes again.
void runSafely(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &e) {
        qWarning().noquote() << Keeper::tr("Имитатор ККТ: состояние не записано: %1").arg(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        qWarning().noquote() << Keeper::tr("Имитатор ККТ: состояние не записано");
    }
}

} // namespace

void StateKeeper::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopped || m_touched || m_prepareWanted; });
        if (m_stopped)
            return;
        if (m_prepareWanted) {
            m_prepareWanted = false;
            lock.unlock();
            runSafely(m_prepare);
            lock.lock();
            continue;
        }
        // The commands of a short while are written together.
        m_wake.wait_for(lock, kDelay, [this] { return m_stopped || !m_touched; });
        if (m_stopped || !m_touched)
            continue; // ended or cancelled: the program's end writes what is left
        // A touch from here on is a change this write may miss: it asks for the next one.
        m_touched = false;
        lock.unlock();
        runSafely(m_write);
        lock.lock();
    }
}

} // namespace Tambrel::Sim
