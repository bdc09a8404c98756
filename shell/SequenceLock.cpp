#include "SequenceLock.h"

namespace tessarin {

void TSequenceLock::lock()
{
    std::unique_lock<std::mutex> guard(m_mutex);
    const std::thread::id me = std::this_thread::get_id();
    if (m_holds > 0 && m_owner == me) {
        ++m_holds;
        return;
    }
    m_free.wait(guard, [this] { return m_holds == 0; });
    m_owner = me;
    m_holds = 1;
}

void TSequenceLock::unlock()
{
    std::unique_lock<std::mutex> guard(m_mutex);
    if (m_holds == 0 || m_owner != std::this_thread::get_id())
        return; // not held by this thread: nothing to let go
    if (--m_holds == 0) {
        m_owner = std::thread::id();
        guard.unlock();
        m_free.notify_all();
    }
}

int TSequenceLock::releaseAll()
{
    std::unique_lock<std::mutex> guard(m_mutex);
    if (m_holds == 0 || m_owner != std::this_thread::get_id())
        return 0;
    const int holds = m_holds;
    m_holds = 0;
    m_owner = std::thread::id();
    guard.unlock();
    m_free.notify_all();
    return holds;
}

void TSequenceLock::reacquire(int holds)
{
    if (holds <= 0)
        return;
    std::unique_lock<std::mutex> guard(m_mutex);
    m_free.wait(guard, [this] { return m_holds == 0; });
    m_owner = std::this_thread::get_id();
    m_holds = holds;
}

bool TSequenceLock::heldByCurrentThread() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_holds > 0 && m_owner == std::this_thread::get_id();
}

TSequenceLock &DriverSequenceLock()
{
    static TSequenceLock lock;
    return lock;
}

} // namespace tessarin
