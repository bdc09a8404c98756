#pragma once
// The sequence lock of the test bench's one driver object. Driver properties are set before the method that
// uses them and read after it, so property writes, the call and the reads of its results form one sequence;
// whoever holds this lock holds the driver object for the whole sequence, and no other thread's access can
// come in between (every access of the object takes it too).
//
// Who holds it: a page handler from EnableButtons(false) to EnableButtons(true) (the page frame takes it);
// a worker thread around each of its sequences (TDriverSequence). The lock is re-entrant for its holder.
// It is handed over in turn: a thread that asks for it while another holds it gets it when that holder lets
// go, before the holder (or anyone who asks later) can take it again. So the GUI thread waits for one
// sequence of a worker at most, however quickly the worker takes the lock again after each one.
// Waiting for a worker (TNotifyThread::Join) and handing work to the GUI thread (TNotifyThread::Synchronize)
// release the waiting thread's hold until the wait ends, so that the worker, or the GUI thread, can go on.

#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Tambrel {
class AccessGate;
}

namespace tessarin {

class TSequenceLock
{
public:
    void lock();
    void unlock();
    // Releases every hold of the calling thread; returns how many there were (0: it held none).
    int releaseAll();
    // Takes the lock again that many times (after releaseAll).
    void reacquire(int holds);
    bool heldByCurrentThread() const;

private:
    // Takes a place in the queue and waits for its turn; the caller holds m_mutex.
    void takeTurn(std::unique_lock<std::mutex> &guard, int holds);
    // Lets go of the last hold: the next in the queue takes the lock; the caller holds m_mutex.
    void handOver(std::unique_lock<std::mutex> &guard);

    mutable std::mutex m_mutex;
    std::condition_variable m_turn;
    std::thread::id m_owner;
    int m_holds = 0;
    // The queue: every thread that asks for the lock draws the next ticket, and the lock goes to the ticket
    // served (the holder's, while it is held).
    quint64 m_nextTicket = 0;
    quint64 m_served = 0;
};

// The driver object's sequence lock.
TSequenceLock &DriverSequenceLock();

// The access gate of the driver object, the same in both programs: every property access and method call
// takes the driver's sequence lock, and the method calls are counted and timed, so that whoever reports an
// operation can tell whether it talked to the register and how long its calls took.
Tambrel::AccessGate &DriverAccessGate();

// The method calls of the driver object made so far (every thread), and the time they took.
struct TDriverCalls
{
    quint64 Count = 0;
    qint64 Nanoseconds = 0;
};
TDriverCalls DriverCalls();

// Holds the driver's sequence lock for a scope: a worker's sequence of property writes, call and reads.
class TDriverSequence
{
public:
    TDriverSequence() { DriverSequenceLock().lock(); }
    ~TDriverSequence() { DriverSequenceLock().unlock(); }
    TDriverSequence(const TDriverSequence &) = delete;
    TDriverSequence &operator=(const TDriverSequence &) = delete;
};

// Lets go of the calling thread's holds for a scope (while it waits for another thread), then takes them
// again.
class TSequenceRelease
{
public:
    explicit TSequenceRelease(TSequenceLock &lock = DriverSequenceLock()) : m_lock(lock), m_holds(lock.releaseAll()) {}
    ~TSequenceRelease() { m_lock.reacquire(m_holds); }
    TSequenceRelease(const TSequenceRelease &) = delete;
    TSequenceRelease &operator=(const TSequenceRelease &) = delete;

private:
    TSequenceLock &m_lock;
    int m_holds;
};

} // namespace tessarin
