#pragma once
// A thread that runs one method of its owner once. Created suspended (not started); destroying it asks it
// to stop and waits for it to end. An exception that leaves the method (the silent abort of Check, a driver
// creation error, any other) ends the thread: it is kept as FatalException and the run's completion,
// OnTerminate on the owner's thread, reports it; it never reaches the thread's event loop or ends the program.

#include <QThread>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace tessarin {

class TNotifyThread : public QThread
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TNotifyThread *sender)>;

    static TNotifyThread *CreateThread(TNotifyEvent onExecute, QObject *parent = nullptr);
    explicit TNotifyThread(TNotifyEvent onExecute, QObject *parent = nullptr);
    ~TNotifyThread() override;

    // The run's completion: called on the thread that owns this object (the GUI thread) once the method has
    // ended, whether it returned or raised; not called when the object is destroyed before that.
    TNotifyEvent OnTerminate;

    // The exception that left the method, or none; read it once the thread has ended (OnTerminate, Join).
    std::exception_ptr FatalException() const;
    // Raises FatalException again (nothing when there is none): a completion run through the page frame's
    // CallHandler ends quietly on the silent abort and shows any other error.
    void RethrowFatalException() const;

    // The threads of this process that were started and have not ended yet, other than the calling one: the
    // one driver object is not freed or replaced while one of them may use it.
    static int RunningCount();

    bool Terminated() const { return isInterruptionRequested(); }
    void Terminate() { requestInterruption(); }
    // Waits for the thread to end, like wait(); once it returns true, everything the thread did is visible
    // to the caller through a lock that race checkers see too (Qt's own wait is invisible to them). The caller's
    // hold of the driver's sequence lock is let go while it waits.
    bool Join(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

    // Called by the running method: runs `method` on the thread that owns this object (the GUI thread)
    // and waits for it; an exception it raises is raised again here. Returns false, without running it,
    // when the thread object is being destroyed (its owner is going away), so freeing the thread while the
    // worker waits here never deadlocks. Called on the owner's thread, it runs the method at once. The
    // worker's hold of the driver's sequence lock is let go while it waits (a sequence ends here).
    bool Synchronize(const std::function<void()> &method);

protected:
    void run() override;

private:
    struct SyncCall
    {
        std::function<void()> method;
        bool done = false;
        bool ran = false;
        std::exception_ptr error;
    };
    void runPendingCalls();

    TNotifyEvent m_onExecute;
    std::mutex m_runLock; // held while the method runs
    std::mutex m_syncLock;
    std::condition_variable m_syncDone;
    std::deque<std::shared_ptr<SyncCall>> m_syncCalls;
    bool m_destroying = false;
    mutable std::mutex m_fatalLock;
    std::exception_ptr m_fatal;
};

} // namespace tessarin
