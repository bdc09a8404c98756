#include "NotifyThread.h"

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
    requestInterruption();
    wait();
}

void TNotifyThread::run()
{
    if (m_onExecute)
        m_onExecute(this);
}

} // namespace tessarin
