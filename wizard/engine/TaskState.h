#pragma once
// Progress and outcome of a background task. The worker writes it, the page's timer reads it: the texts
// go through locked strings, every other field is a single atomic value.

#include "ThreadString.h"

#include <QDateTime>
#include <QString>

#include <QCoreApplication>

#include <atomic>
#include <mutex>

#include "Exceptions.h"

namespace orvelle {

// The abort of a task: the user asked it to stop. Carries the text the task ends with.
class ETaskAbort : public tessarin::Exception
{
public:
    using tessarin::Exception::Exception;
};

class TTaskState
{
    Q_DECLARE_TR_FUNCTIONS(orvelle::TTaskState)

public:
    TTaskState() = default;
    TTaskState(const TTaskState &) = delete;
    TTaskState &operator=(const TTaskState &) = delete;

    // A run begins (the task, on the GUI thread, before its worker starts): until the run ends with an
    // outcome of its own, a stop from outside may give it one.
    void BeginRun();
    void Start(int itemCount);
    // Raises ETaskAbort("Операция отменена") once a stop was requested.
    void CheckStopFlag() const;

    // The run's own end (its worker): the outcome, whatever a stop from outside wrote before.
    void Stop(const QString &text, bool succeeded);
    void Success();
    void Fail(const QString &errorText);

    // A stop asked for from outside the run (the user, the program): the stop flag is set, and the text
    // is the outcome unless the run has already ended with its own, which a late stop never replaces.
    void RequestStop(const QString &text);
    void UserCancel();
    // A passing text while a stop waits for the worker, shown only while the run has no outcome of its
    // own; false when it was not shown. RestoreText puts `outcome` back if the passing text still stands.
    bool SetPassingText(const QString &text);
    void RestoreText(const QString &passing, const QString &outcome);
    void Reset() { FStopFlag = false; }

    void StepProgress(int n) { FItemNumber += n; }
    void UpdateItemNumber(int value) { FItemNumber = value; }
    void UpdateErrorCount(int value) { FErrorCount = value; }
    void IncErrorCount(int n = 1) { FErrorCount += n; }
    void UpdateTickCount(quint32 value) { FTickCount = value; }
    void UpdateDataSize(int n);

    QString Text() const { return FText.Value(); }
    void SetText(const QString &value) { FText.SetValue(value); }
    QString FailedInfo() const { return FFailedInfo.Value(); }
    void SetFailedInfo(const QString &value) { FFailedInfo.SetValue(value); }
    QString SuccessText() const { return FSuccessText.Value(); }
    void SetSuccessText(const QString &value) { FSuccessText.SetValue(value); }

    bool StopFlag() const { return FStopFlag; }
    bool Completed() const { return FCompleted; }
    int ItemNumber() const { return FItemNumber; }
    int ItemCount() const { return FItemCount; }
    QDateTime StartTime() const;
    bool Succeeded() const { return FSucceeded; }
    int DataSpeed() const { return FDataSpeed; }
    int DataSize() const { return FDataSize; }
    quint32 TickCount() const { return FTickCount; }
    bool IsRunning() const { return FIsRunning; }
    int ErrorCount() const { return FErrorCount; }
    bool UserCancelled() const { return FUserCancelled; }

    int Percents() const;
    qint64 TimeElapsed() const;
    qint64 TimeRemain() const;

    // The system's millisecond counter (monotonic, wraps like a 32-bit tick count).
    static quint32 GetTickCount();

private:
    void WriteOutcome(const QString &text, bool succeeded);

    // Orders the run's own end against the stops from outside (FEnded and the outcome written with it).
    mutable std::mutex FEndLock;
    bool FEnded = false;
    TThreadString FText;
    std::atomic<int> FDataSize{0};
    std::atomic<bool> FStopFlag{false};
    std::atomic<bool> FCompleted{false};
    std::atomic<int> FItemNumber{0};
    std::atomic<int> FItemCount{0};
    std::atomic<qint64> FStartTime{0}; // ms since the epoch, UTC
    std::atomic<bool> FSucceeded{false};
    std::atomic<int> FDataSpeed{0};
    std::atomic<quint32> FTickCount{0};
    std::atomic<bool> FIsRunning{false};
    std::atomic<int> FErrorCount{0};
    TThreadString FFailedInfo;
    std::atomic<bool> FUserCancelled{false};
    TThreadString FSuccessText;
};

} // namespace orvelle
