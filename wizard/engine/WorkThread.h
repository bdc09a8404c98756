#pragma once
// The base of the wizard's background tasks: runs DoExecute once on a worker thread, can be stopped, and
// reports the end of each run on the GUI thread (OnCompleted).
//
// Every task is known to TWorkThread::StopAll(), which the program calls before the driver object goes
// away: a task still running at that moment is stopped and joined first, so no worker ever touches a
// freed driver object.
//
// Deleting a task (delete, its QObject parent, deleteLater, a smart pointer) ends a run still going before
// any part of the task is destroyed: the base class joins the worker first, so a subclass's DoExecute
// never outlives the subclass's fields and no subclass has to end the run in its own destructor. A task
// that is not deleted (a local or member object) is stopped (Stop, StopAll) before it goes out of scope.

#include "TaskState.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <new>

namespace tessarin {
class TNotifyThread;
}

namespace orvelle {

class TWorkThread : public QObject
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TWorkThread *sender)>;

    explicit TWorkThread(QObject *parent = nullptr);
    ~TWorkThread() override;

    // Deleting a task joins its worker before the task's destructors run (see above).
    void operator delete(TWorkThread *task, std::destroying_delete_t);
    // Allocation to match (placement included), and the memory of a task whose construction failed.
    static void *operator new(std::size_t size);
    static void *operator new(std::size_t, void *where) noexcept { return where; }
    void operator delete(void *memory);

    bool Started() const { return FStarted; }
    // A run was started and its worker has not ended yet.
    bool Active() const;
    TTaskState &State() { return *FState; }
    const TTaskState &State() const { return *FState; }
    TNotifyEvent OnCompleted() const { return FOnCompleted; }
    void SetOnCompleted(TNotifyEvent value) { FOnCompleted = std::move(value); }
    QString Name() const { return FName; }
    void SetName(const QString &value) { FName = value; }

    // Starts a run (the previous thread object is freed first, waiting for it when it still runs).
    virtual void Execute();
    // Asks a running task to stop and waits for its worker to end.
    void Stop();
    // Waits for the current run's worker to end (no stop request).
    void WaitFor();

    // Stops and joins every task of the program (GUI thread, when the program closes: the waits block
    // without handling events).
    static void StopAll();

protected:
    // The task body, on the worker thread.
    virtual void DoExecute() {}
    // Called by Stop: shows that the task is being cancelled and waits for the worker.
    virtual void Cancel();
    // On the worker: raises ETaskAbort when a stop was requested (by the state's flag or by Stop/StopAll).
    void CheckStop() const;

private:
    // Asks the worker to stop, releases a wait of its for the GUI thread and joins it, without handling
    // events; the thread object goes.
    void EndRun();
    void ThreadExecute();
    void ThreadTerminated(quint64 run);
    void WaitForThread();

    std::atomic<bool> FStarted{false};
    std::unique_ptr<tessarin::TNotifyThread> FThread;
    TNotifyEvent FOnCompleted;
    std::unique_ptr<TTaskState> FState;
    QString FName;
    quint64 FRun = 0;
};

} // namespace orvelle
