/*
 * Holds one task's progress and outcome, written by the worker and read by the GUI thread.
 * FEndLock orders the run's own end (Stop, Success, Fail) against stops from outside (RequestStop,
 * UserCancel, SetPassingText): once FEnded is set, an outside stop only raises the stop flag and
 * never replaces the outcome. BeginRun and Start clear FEnded for a new run.
 */
#include "TaskState.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace orvelle {

quint32 TTaskState::GetTickCount()
{
    // The clock starts at its first use, and the count is cut to 32 bits, so it wraps after about
    // 49.7 days.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return quint32(clock.elapsed());
}

void TTaskState::BeginRun()
{
    std::lock_guard lock(FEndLock);
    FEnded = false;
}

void TTaskState::Start(int itemCount)
{
    {
        std::lock_guard lock(FEndLock);
        FEnded = false;
    }
    FDataSize = 0;
    FDataSpeed = 0;
    FItemNumber = 0;
    FErrorCount = 0;
    FStartTime = QDateTime::currentMSecsSinceEpoch();
    FTickCount = GetTickCount();
    FCompleted = false;
    FSucceeded = false;
    FStopFlag = false;
    FUserCancelled = false;
    FItemCount = itemCount;
    FFailedInfo.SetValue(QString());
    FIsRunning = true;
}

void TTaskState::CheckStopFlag() const
{
    if (FStopFlag)
        throw ETaskAbort(tr("Операция отменена"));
}

void TTaskState::WriteOutcome(const QString &text, bool succeeded)
{
    SetText(text);
    // Writing an outcome also raises the stop flag, so CheckStopFlag raises from then on.
    FStopFlag = true;
    FCompleted = true;
    FSucceeded = succeeded;
    FIsRunning = false;
    if (!succeeded)
        FFailedInfo.SetValue(text);
}

void TTaskState::Stop(const QString &text, bool succeeded)
{
    std::lock_guard lock(FEndLock);
    FEnded = true;
    WriteOutcome(text, succeeded);
}

void TTaskState::Success()
{
    Stop(SuccessText(), true);
}

void TTaskState::Fail(const QString &errorText)
{
    std::lock_guard lock(FEndLock);
    FEnded = true;
    WriteOutcome(tr("Ошибка"), false);
    // This overwrites the fixed error text that WriteOutcome stored in FailedInfo, so the caller's
    // detail is what stays.
    FFailedInfo.SetValue(errorText);
}

void TTaskState::RequestStop(const QString &text)
{
    std::lock_guard lock(FEndLock);
    FStopFlag = true;
    // The flag is set even after the end. If Success ran first, FEnded is true and its success
    // text stays the outcome.
    if (!FEnded)
        WriteOutcome(text, false);
}

void TTaskState::UserCancel()
{
    std::lock_guard lock(FEndLock);
    FStopFlag = true;
    if (FEnded)
        return; // the run ended by itself before the stop came: the user cancelled nothing
    WriteOutcome(tr("Операция отменена"), false);
    FUserCancelled = true;
    FFailedInfo.SetValue(tr("Операция отменена пользователем"));
}

bool TTaskState::SetPassingText(const QString &text)
{
    std::lock_guard lock(FEndLock);
    if (FEnded)
        return false;
    SetText(text);
    return true;
}

void TTaskState::RestoreText(const QString &passing, const QString &outcome)
{
    std::lock_guard lock(FEndLock);
    // If the worker wrote its own text meanwhile, that text stays.
    if (Text() == passing)
        SetText(outcome);
}

void TTaskState::UpdateDataSize(int n)
{
    FDataSize += n;
    // Only whole seconds count. For example, 5000 units after 2.5 s give 5000 / 2 = 2500. During
    // the first second the speed keeps its old value, which is 0 after Start.
    const qint64 seconds = (QDateTime::currentMSecsSinceEpoch() - FStartTime) / 1000;
    if (seconds >= 1)
        FDataSpeed = int(FDataSize / seconds);
}

QDateTime TTaskState::StartTime() const
{
    return QDateTime::fromMSecsSinceEpoch(FStartTime).toLocalTime();
}

int TTaskState::Percents() const
{
    const int count = FItemCount;
    if (count <= 0)
        return 0;
    // The 64-bit product keeps large counts from overflowing. For example, 3 of 8 items give 300 /
    // 8 = 37.
    return int(qint64(FItemNumber) * 100 / count);
}

qint64 TTaskState::TimeElapsed() const
{
    // The subtraction is done in 32 bits, so a wrap of the counter still gives the true
    // difference: 10 − 4294967290 gives 16.
    return qint64(quint32(GetTickCount() - FTickCount));
}

qint64 TTaskState::TimeRemain() const
{
    const int p = Percents();
    if (!FIsRunning || FItemCount <= 0 || p <= 0)
        return 0;
    const qint64 elapsed = TimeElapsed();
    // The elapsed time is scaled up to 100 % and the time already spent is subtracted. For
    // example, 30000 ms at 25 % gives 120000 − 30000 = 90000 ms.
    return elapsed * 100 / p - elapsed;
}

} // namespace orvelle
