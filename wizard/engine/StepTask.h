#pragma once
// A page's work on the register that runs on a worker while the window waits for it (the show of a page
// that reads the register, the writes of its "Далее >", the printing of a report). The caller goes on when
// the work has ended, as if it had made the calls itself, but meanwhile the window stays painted, its
// timers run and it can be closed; the user's clicks and keys are not taken until the step ends, so
// nothing starts a second operation in the middle of it. The wait cursor shows it, and the window's
// navigation buttons are off until the step ends, when they come back as they were.
//
// The worker holds the driver's sequence lock for the whole step: its property writes and calls form one
// sequence that no other access comes in between. Closing the window stops the step (StopRunning): its
// work ends at its next CheckStop, and the step ends with a silent abort. Work with no CheckStop (a
// registration, once begun) runs to its end.
//
// A step that changes the register for good (a registration, the close of the storage's archive) is run
// as an irreversible one: while it runs the window is not closed (it asks IrreversibleRunning and tells
// the user what it waits for with NoticeIrreversible), so that the user sees what became of the register.
// That notice holds nothing up: the step ends when its work ends, and the notice goes then. A message
// shown while a step runs takes the user's answer.

#include "WorkThread.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <atomic>
#include <exception>
#include <functional>

namespace orvelle {

class TStepTask : public TWorkThread
{
public:
    explicit TStepTask(std::function<void()> work, QObject *parent = nullptr);

    // Runs the work on the worker and waits for it as said above; raises again what the work raised
    // (tessarin::EAbort when the step was stopped). Called off the GUI thread, it runs the work at once.
    void Run();

    // Marks the step as one that cannot be undone or stopped once begun; the text says so to a user who
    // closes the window meanwhile.
    void SetIrreversible(const QString &notice) { FIrreversible = notice; }
    // The text of an irreversible step running now; empty when none runs.
    static QString IrreversibleRunning();
    // Tells the user over the parent that an irreversible step runs and what it waits for (its text), in a
    // notice that the step does not wait for and that goes when the step ends; asked again while it shows,
    // the same notice comes to the front. False (and nothing shown) when no irreversible step runs.
    static bool NoticeIrreversible(QWidget *parent, const QString &title);

    // Asks every step running now to stop, without waiting (the window is closing).
    static void StopRunning();
    // Called by a step's work between its calls: raises tessarin::EAbort once the step was asked to stop.
    // Does nothing outside a step.
    static void CheckStop();

protected:
    void DoExecute() override;

private:
    std::function<void()> FWork;
    std::exception_ptr FError;
    std::atomic<bool> FStopRequested{false};
    QString FIrreversible;
    QPointer<QMessageBox> FNotice; // NoticeIrreversible's, while it shows
};

// Runs the work as a step of its own (TStepTask::Run).
void RunStep(std::function<void()> work);
// Runs the work as an irreversible step (TStepTask::SetIrreversible) of its own.
void RunIrreversibleStep(const QString &notice, std::function<void()> work);

} // namespace orvelle
