#include "NotifyThread.h"

#include "SequenceLock.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tessarin {

namespace {

// Every thread object alive, so that the driver's owner can ask whether a worker may be using the driver.
std::mutex g_registryLock;
std::vector<TNotifyThread *> &Registry()
{
    static std::vector<TNotifyThread *> threads;
    return threads;
}

} // namespace

TNotifyThread *TNotifyThread::CreateThread(TNotifyEvent onExecute, QObject *parent)
{
    return new TNotifyThread(std::move(onExecute), parent);
}

TNotifyThread::TNotifyThread(TNotifyEvent onExecute, QObject *parent)
    : QThread(parent), m_onExecute(std::move(onExecute))
{
    {
        std::lock_guard<std::mutex> lock(g_registryLock);
        Registry().push_back(this);
    }
    // finished is emitted on the worker; the completion runs queued on this object's (the owner's) thread.
    connect(this, &QThread::finished, this, [this] {
        if (OnTerminate)
            OnTerminate(this);
    });
}

TNotifyThread::~TNotifyThread()
{
    {
        // Calls still waiting for the owner's thread are released without running.
        std::lock_guard<std::mutex> lock(m_syncLock);
        m_destroying = true;
        for (const auto &call : m_syncCalls)
            call->done = true;
        m_syncCalls.clear();
    }
    m_syncDone.notify_all();
    requestInterruption();
    Join();
    std::lock_guard<std::mutex> lock(g_registryLock);
    auto &threads = Registry();
    threads.erase(std::remove(threads.begin(), threads.end(), this), threads.end());
}

void TNotifyThread::run()
{
    std::lock_guard<std::mutex> lock(m_runLock);
    try {
        if (m_onExecute)
            m_onExecute(this);
    } catch (...) {
        // Leaving run() with an exception would end the program: the run ends here and its completion
        // reports it.
        std::lock_guard<std::mutex> fatal(m_fatalLock);
        m_fatal = std::current_exception();
    }
}

std::exception_ptr TNotifyThread::FatalException() const
{
    std::lock_guard<std::mutex> lock(m_fatalLock);
    return m_fatal;
}

void TNotifyThread::RethrowFatalException() const
{
    if (std::exception_ptr error = FatalException())
        std::rethrow_exception(error);
}

int TNotifyThread::RunningCount()
{
    const QThread *current = QThread::currentThread();
    std::lock_guard<std::mutex> lock(g_registryLock);
    int count = 0;
    for (TNotifyThread *thread : Registry())
        if (thread != current && thread->isRunning())
            ++count;
    return count;
}

bool TNotifyThread::Join(QDeadlineTimer deadline)
{
    // A thread that holds the driver's sequence lock lets go of it while it waits, so the worker can end.
    TSequenceRelease release;
    if (!wait(deadline))
        return false;
    std::lock_guard<std::mutex> lock(m_runLock); // the thread released it when its method ended
    return true;
}

bool TNotifyThread::Synchronize(const std::function<void()> &method)
{
    if (!method)
        return false;
    if (QThread::currentThread() == thread()) {
        method();
        return true;
    }
    auto call = std::make_shared<SyncCall>();
    call->method = method;
    {
        std::lock_guard<std::mutex> lock(m_syncLock);
        if (m_destroying)
            return false;
        m_syncCalls.push_back(call);
    }
    QMetaObject::invokeMethod(this, [this] { runPendingCalls(); }, Qt::QueuedConnection);
    // The GUI thread may need the driver while the worker waits for it: a sequence ends here.
    TSequenceRelease release;
    std::unique_lock<std::mutex> lock(m_syncLock);
    m_syncDone.wait(lock, [&call] { return call->done; });
    if (call->error)
        std::rethrow_exception(call->error);
    return call->ran;
}

void TNotifyThread::runPendingCalls()
{
    for (;;) {
        std::shared_ptr<SyncCall> call;
        {
            std::lock_guard<std::mutex> lock(m_syncLock);
            if (m_syncCalls.empty())
                return;
            call = m_syncCalls.front();
            m_syncCalls.pop_front();
        }
        std::exception_ptr error;
        try {
            call->method();
        } catch (...) {
            error = std::current_exception(); // raised again on the worker, never in the event loop
        }
        {
            std::lock_guard<std::mutex> lock(m_syncLock);
            call->error = error;
            call->ran = true;
            call->done = true;
        }
        m_syncDone.notify_all();
    }
}

} // namespace tessarin
