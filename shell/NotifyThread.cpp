#include "NotifyThread.h"

#include "SequenceLock.h"

#include <utility>

namespace tessarin {

TNotifyThread *TNotifyThread::CreateThread(TNotifyEvent onExecute, QObject *parent)
{
    return new TNotifyThread(std::move(onExecute), parent);
}

TNotifyThread::TNotifyThread(TNotifyEvent onExecute, QObject *parent)
    : QThread(parent), m_onExecute(std::move(onExecute))
{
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
}

void TNotifyThread::run()
{
    std::lock_guard<std::mutex> lock(m_runLock);
    if (m_onExecute)
        m_onExecute(this);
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
