#include "StepTask.h"

#include "Exceptions.h"
#include "Prompts.h"
#include "SequenceLock.h"
#include "untController.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace orvelle {

namespace {

// The steps whose callers wait now; touched on the GUI thread only.
std::vector<TStepTask *> &runningSteps()
{
    static std::vector<TStepTask *> list;
    return list;
}

// The step whose work runs on this thread.
thread_local TStepTask *t_currentStep = nullptr;

bool onGuiThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// While a step runs: the user's clicks, keys and wheel go nowhere, the window's close still comes
// through (a window-system close is not an input event), the cursor says the program is busy and the
// window's navigation buttons are off; at the end they are put back as they were. A modal message opened
// while the step runs (what the window says when it is closed meanwhile) takes the user's answer.
class TInputBlock : public QObject
{
public:
    TInputBlock()
    {
        QCoreApplication::instance()->installEventFilter(this);
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
            FCursor = true;
        }
        if (FCursor)
            FModalBefore = QApplication::activeModalWidget();
        FHost = Controller().Host();
        if (FHost) {
            FNavigation = FHost->Navigation();
            FHost->SetNavigation(TNavigation{});
        }
    }
    ~TInputBlock() override
    {
        // Not when the window went meanwhile.
        if (FHost && Controller().Host() == FHost)
            FHost->SetNavigation(FNavigation);
        if (FCursor)
            QGuiApplication::restoreOverrideCursor();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->isInputEvent() || event->type() == QEvent::Shortcut) && !InModalOpenedSince(watched))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool InModalOpenedSince(QObject *watched) const
    {
        QWidget *modal = FCursor ? QApplication::activeModalWidget() : nullptr;
        if (!modal || modal == FModalBefore)
            return false;
        if (watched->isWidgetType())
            return static_cast<QWidget *>(watched)->window() == modal;
        if (auto *window = qobject_cast<QWindow *>(watched))
            return window == modal->windowHandle();
        return false;
    }

    QPointer<QWidget> FModalBefore;
    bool FCursor = false;
    TWizardHost *FHost = nullptr;
    TNavigation FNavigation;
};

} // namespace

TStepTask::TStepTask(std::function<void()> work, QObject *parent) : TWorkThread(parent), FWork(std::move(work)) {}

void TStepTask::DoExecute()
{
    t_currentStep = this;
    const auto leave = qScopeGuard([] { t_currentStep = nullptr; });
    try {
        const tessarin::TDriverSequence sequence;
        FWork();
    } catch (...) {
        FError = std::current_exception();
    }
}

void TStepTask::Run()
{
    if (!onGuiThread()) {
        FWork();
        return;
    }
    FError = nullptr;
    FStopRequested = false;
    bool done = false;
    SetOnCompleted([&done](TWorkThread *) { done = true; });
    runningSteps().push_back(this);
    const auto leave = qScopeGuard([this] {
        auto &list = runningSteps();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        SetOnCompleted({});
        // What the user was told the window waits for has ended: its outcome (the next page, or the
        // error) shows, whether or not the notice was answered.
        if (FNotice)
            FNotice->close();
    });
    {
        const TInputBlock block;
        Execute();
        // The completion is posted to this thread when the worker ends, which wakes the wait.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The worker's thread has ended whole before the work and what it holds go.
        WaitFor();
    }
    if (FError)
        std::rethrow_exception(FError);
}

QString TStepTask::IrreversibleRunning()
{
    for (const TStepTask *step : runningSteps())
        if (!step->FIrreversible.isEmpty())
            return step->FIrreversible;
    return {};
}

bool TStepTask::NoticeIrreversible(QWidget *parent, const QString &title)
{
    for (TStepTask *step : runningSteps()) {
        if (step->FIrreversible.isEmpty())
            continue;
        if (step->FNotice && step->FNotice->isVisible()) {
            step->FNotice->raise();
            step->FNotice->activateWindow();
        } else {
            step->FNotice = tessarin::Prompts::Notice(parent, title, step->FIrreversible);
        }
        return true;
    }
    return false;
}

void TStepTask::StopRunning()
{
    for (TStepTask *step : runningSteps())
        step->FStopRequested = true;
}

void TStepTask::CheckStop()
{
    TStepTask *step = t_currentStep;
    if (!step)
        return;
    if (step->FStopRequested || QThread::currentThread()->isInterruptionRequested())
        throw tessarin::EAbort();
}

namespace {

// Runs the work as a step of its own; an irreversible one carries the notice the window shows on a close.
void runAsStep(std::function<void()> work, const QString &irreversibleNotice)
{
    // A worker's own work needs no step (and no task of its own: the tasks are the GUI thread's).
    if (!onGuiThread()) {
        work();
        return;
    }
    TStepTask step(std::move(work));
    step.SetIrreversible(irreversibleNotice);
    step.Run();
}

} // namespace

void RunStep(std::function<void()> work)
{
    runAsStep(std::move(work), QString());
}

void RunIrreversibleStep(const QString &notice, std::function<void()> work)
{
    runAsStep(std::move(work), notice);
}

} // namespace orvelle
