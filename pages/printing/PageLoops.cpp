/*
 * Waits that keep window messages flowing, and busy retries built on those waits.
 */
#include "PageLoops.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace tessarin {

void WaitProcessing(int Milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const qint64 left = Milliseconds - timer.elapsed();
        if (left <= 0)
            return;
        // Short sleeps keep messages handled about every 10 ms. A wait of 0 or less still
        // processes them once.
        QThread::msleep(qMin<qint64>(left, 10));
    }
}

int RetryWhileBusy(const std::function<int()> &Command, const TBusyRetry &Retry)
{
    int rc = Command();
    // With MaxTries 40 the command runs at most 40 times. Stop is read after each pause and before
    // the next call.
    for (int tries = 1; rc == Retry.BusyCode && tries < Retry.MaxTries; ++tries) {
        WaitProcessing(Retry.PauseMs);
        if (Retry.Stop && *Retry.Stop)
            break;
        rc = Command();
    }
    return rc;
}

} // namespace tessarin
