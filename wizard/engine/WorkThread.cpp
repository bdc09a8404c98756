#include "WorkThread.h"

#include "NotifyThread.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <vector>

namespace orvelle {

namespace {

// Every task object of the program; touched on the GUI thread only.
std::vector<TWorkThread *> &tasks()
{
    static std::vector<TWorkThread *> list;
    return list;
}

// Set while StopAll runs: the program is closing, waits block without handling events.
bool g_closing = false;

bool onGuiThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

TWorkThread::TWorkThread(QObject *parent) : QObject(parent), FState(std::make_unique<TTaskState>())
{
    tasks().push_back(this);
}

void TWorkThread::operator delete(TWorkThread *task, std::destroying_delete_t)
{
    // The whole task still exists here: the worker ends before any destructor runs.
    task->EndRun();
    void *memory = dynamic_cast<void *>(task);
    task->~TWorkThread();
    ::operator delete(memory);
}

void *TWorkThread::operator new(std::size_t size)
{
    return ::operator new(size);
}

void TWorkThread::operator delete(void *memory)
{
    ::operator delete(memory);
}

TWorkThread::~TWorkThread()
{
    // A deleted task was joined before; a local or member task must have been stopped. Should a running
    // one come here all the same, the worker is at least joined before the base's state and memory go.
    Q_ASSERT_X(!Active(), "TWorkThread", "a running task destroyed without delete, Stop or StopAll");
    auto &list = tasks();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    EndRun();
}

bool TWorkThread::Active() const
{
    return FThread && !FThread->isFinished();
}

void TWorkThread::Execute()
{
    FThread.reset();
    State().BeginRun();
    const quint64 run = ++FRun;
    FThread.reset(tessarin::TNotifyThread::CreateThread([this](tessarin::TNotifyThread *) { ThreadExecute(); }));
    connect(FThread.get(), &QThread::finished, this, [this, run] { ThreadTerminated(run); }, Qt::QueuedConnection);
    FThread->start();
}

void TWorkThread::ThreadExecute()
{
    FStarted = true;
    DoExecute();
}

void TWorkThread::ThreadTerminated(quint64 run)
{
    if (run != FRun)
        return; // the completion of a run that a newer run replaced
    FStarted = false;
    if (FOnCompleted)
        FOnCompleted(this);
}

void TWorkThread::Stop()
{
    // A stop that comes before the worker began its body is not lost: the thread's own stop request
    // stays set and the body's first check sees it.
    if (!Active())
        return;
    // A run that has already ended by itself (its worker only winding up) keeps its own outcome.
    State().RequestStop(tr("Операция прервана"));
    FThread->Terminate();
    Cancel();
    WaitForThread();
}

void TWorkThread::WaitFor()
{
    if (FThread)
        WaitForThread();
}

void TWorkThread::Cancel()
{
    // The window says the run is being cancelled while the worker winds down, unless the run has ended
    // with its own outcome already. Once the worker has ended, the stop's own text comes back if the
    // worker wrote no last word of its own, so the passing message never stays as the outcome.
    const QString outcome = State().Text();
    const QString cancelling = tr("Операция отменяется...");
    const bool passing = State().SetPassingText(cancelling);
    if (FThread)
        WaitForThread();
    if (passing && !Active())
        State().RestoreText(cancelling, outcome);
}

void TWorkThread::CheckStop() const
{
    State().CheckStopFlag();
    if (QThread::currentThread()->isInterruptionRequested())
        throw ETaskAbort(tr("Операция отменена"));
}

void TWorkThread::EndRun()
{
    // Destroying the thread object asks the worker to stop, releases a Synchronize wait and joins it.
    FThread.reset();
}

void TWorkThread::WaitForThread()
{
    tessarin::TNotifyThread *thread = FThread.get();
    if (!thread || QThread::currentThread() == thread)
        return;
    if (!onGuiThread() || g_closing) {
        thread->Join();
        return;
    }
    // Keep the window painted while waiting; the completion of the run may arrive meanwhile. User input
    // waits, so nothing can start another run on this task during the wait.
    while (FThread.get() == thread && !thread->Join(QDeadlineTimer(20)))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TWorkThread::StopAll()
{
    g_closing = true;
    const auto reset = qScopeGuard([] { g_closing = false; });
    std::vector<QPointer<TWorkThread>> list;
    for (TWorkThread *t : tasks())
        list.emplace_back(t);
    for (const QPointer<TWorkThread> &t : list) {
        if (!t)
            continue;
        t->Stop();
        if (t)
            t->EndRun();
    }
}

} // namespace orvelle
