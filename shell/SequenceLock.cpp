/*
 * A recursive lock that grants its turns strictly in the order asked: each waiter takes the next
 * ticket and waits on the condition variable until the served counter reaches it. The owning
 * thread may enter again, counting its holds; releaseAll and reacquire let it give up all its
 * holds and later wait for a fresh turn with the same count. The driver's access gate enters this
 * lock for each call and sums the calls' count and time in atomics that DriverCalls reads.
 */
#include "SequenceLock.h"

#include "Tambrel_TLB.h"

#include <atomic>
#include <chrono>

namespace tessarin {

void TSequenceLock::takeTurn(std::unique_lock<std::mutex> &guard, int holds)
{
    const quint64 ticket = m_nextTicket++;
    // notify_all wakes every waiter, and only the one whose ticket matches goes on, so the order
    // of tickets is kept.
    m_turn.wait(guard, [this, ticket] { return m_served == ticket; });
    m_owner = std::this_thread::get_id();
    m_holds = holds;
}

void TSequenceLock::handOver(std::unique_lock<std::mutex> &guard)
{
    m_holds = 0;
    m_owner = std::thread::id();
    ++m_served;
    // Unlocked before notifying, so the woken waiters can take the mutex at once.
    guard.unlock();
    m_turn.notify_all();
}

void TSequenceLock::lock()
{
    std::unique_lock<std::mutex> guard(m_mutex);
    if (m_holds > 0 && m_owner == std::this_thread::get_id()) {
        ++m_holds;
        return;
    }
    takeTurn(guard, 1);
}

void TSequenceLock::unlock()
{
    std::unique_lock<std::mutex> guard(m_mutex);
    if (m_holds == 0 || m_owner != std::this_thread::get_id())
        return; // not held by this thread: nothing to let go
    if (m_holds > 1)
        --m_holds;
    else
        handOver(guard);
}

int TSequenceLock::releaseAll()
{
    std::unique_lock<std::mutex> guard(m_mutex);
    if (m_holds == 0 || m_owner != std::this_thread::get_id())
        return 0;
    const int holds = m_holds;
    handOver(guard);
    return holds;
}

void TSequenceLock::reacquire(int holds)
{
    // A turn taken with zero holds would look unheld to unlock, so it would never be handed on and
    // every later ticket would wait forever.
    if (holds <= 0)
        return;
    std::unique_lock<std::mutex> guard(m_mutex);
    takeTurn(guard, holds);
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

namespace {

std::atomic<quint64> g_callCount{0};
std::atomic<qint64> g_callNanoseconds{0};
// One start per thread, so calls on different threads time apart.
thread_local std::chrono::steady_clock::time_point g_callStart;

class TDriverAccessGate : public Tambrel::AccessGate
{
public:
    void enter() override { DriverSequenceLock().lock(); }
    void leave() override { DriverSequenceLock().unlock(); }
    void callStarted() override { g_callStart = std::chrono::steady_clock::now(); }
    void callEnded() override
    {
        const auto took = std::chrono::steady_clock::now() - g_callStart;
        g_callNanoseconds.fetch_add(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count(),
                                    std::memory_order_relaxed);
        // The release here pairs with the acquire in DriverCalls, so a count read there comes with
        // at least the time of the calls it counts.
        g_callCount.fetch_add(1, std::memory_order_release);
    }
};

} // namespace

Tambrel::AccessGate &DriverAccessGate()
{
    static TDriverAccessGate gate;
    return gate;
}

TDriverCalls DriverCalls()
{
    TDriverCalls calls;
    calls.Count = g_callCount.load(std::memory_order_acquire);
    calls.Nanoseconds = g_callNanoseconds.load(std::memory_order_relaxed);
    return calls;
}

} // namespace tessarin
