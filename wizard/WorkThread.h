#pragma once
// The base of the wizard's background tasks: runs DoExecute once on a worker thread, can be stopped, and
// reports the end of each run on the GUI thread (OnCompleted).
//
// Every task is known to TWorkThread::StopAll(), which the program calls before the driver object goes
// away: a task still running at that moment is stopped and joined first, so no worker ever touches a
// freed driver object.

#include "TaskState.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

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
    // Asks the worker to stop and waits for it without handling events. A subclass whose DoExecute uses
    // its own fields calls it in its destructor, so the worker ends before those fields go.
    void EndRun();

private:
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
