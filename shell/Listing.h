#pragma once
// Runs on the GUI thread: operations of many driver steps (listings into a memo, print loops, batches of
// table writes) that let pending window messages run between their steps, so that the window answers, the
// run's "Прервать" works and the window's close ends the run; listings end early with a last memo line
// instead of an error box.

#include "BaseForm.h"
#include "Exceptions.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QWidget;

namespace tessarin {

class TMemoLines;
class TPage;

// Ends a listing silently, like EAbort; the listing writes Line() as its last memo line.
class EListingAbort : public EAbort
{
public:
    explicit EListingAbort(const QString &line) : m_line(line) {}
    QString Line() const { return m_line; }

private:
    QString m_line;
};

// "<Прервано пользователем>"
QString UserAbortLine();
// "<Прервано в результате ошибки: %d %s>"
QString ErrorAbortLine(int ResultCode, const QString &Description);
// The text of a silent abort that carries no line of its own (a failed driver step passed to Check).
QString SilentAbortLine();

// Lets pending window messages run, user input included, for a loop of driver steps on the GUI thread:
// at every call, or, with an interval, at most that often (the first call always lets them run), so that a
// loop of many short steps does not spend its time repainting. The window the widget stands in ends the
// loop when it goes away (it was shown when the pump began and is not any more: the window was closed).
class TMessagePump
{
public:
    explicit TMessagePump(QWidget *Widget = nullptr, int IntervalMs = 0);
    // BeforeMessages runs first when the messages run this time (a listing puts its lines on screen).
    // False once the window has gone.
    bool Pump(const std::function<void()> &BeforeMessages = {});
    bool WindowGone() const;

private:
    QPointer<QWidget> FWindow;
    bool FWindowShown = false;
    int FIntervalMs;
    QElapsedTimer FLast;
};

// One run of a page on the GUI thread: the page frame (its buttons disabled, the driver held) around a loop
// of driver steps that calls Pump or Step between two steps, never inside one (the step's property writes,
// call and reads stay one sequence). Messages run about ten times a second. The run's stop button is enabled while it runs; a click on it, the
// window's close or Stop() ends the run at its next step; a run that its stop button (or Stop() without a note)
// ended says so in the status line at its end. With memo lines, the lines reach the memo when the
// messages run (and at the end), so a long report is laid out a few times a second instead of line by line.
// While the run lasts, no other page's operation starts (TPage::EnableButtons). Without the frame (a loop
// that keeps its own buttons and stays out of the status panel), the run only lets messages run and stops.
class TPageLoop
{
public:
    explicit TPageLoop(TPage *Page, QAbstractButton *StopButton = nullptr, TMemoLines *Lines = nullptr,
                       bool Frame = true);
    ~TPageLoop();
    TPageLoop(const TPageLoop &) = delete;
    TPageLoop &operator=(const TPageLoop &) = delete;

    // Between two steps: the held-back lines reach the memo and pending messages run; false once the run
    // was asked to stop.
    bool Pump();
    // Pump, and the end of the run (EListingAbort with "<Прервано пользователем>") once it was asked to stop.
    void Step();
    bool Stopped() const;
    // Asks the run to stop at its next step; a note, when given, goes to the status line after the run.
    void Stop(const QString &Note = QString());
    // True once Pump or Step has ended the run's steps because it was asked to stop (a stop asked after the
    // last step leaves the run complete).
    bool StopTaken() const { return FStopTaken; }

private:
    TPage *FPage;
    QPointer<QAbstractButton> FStopButton;
    TMemoLines *FLines;
    std::optional<TButtonsDisabled> FFrame;
    TMessagePump FPump;
    bool FStopped = false;
    bool FStopTaken = false;
    bool FUnframed = false;
    QString FNote;
    QMetaObject::Connection FStopClicked;
};

// The listing frame: a run (TPageLoop) that writes a report into the memo lines: the memo cleared, Body,
// the caret to the start. A listing that ends early says why in its last line: "<Прервано пользователем>"
// when it was stopped, the line of an EListingAbort that Body raises ("<Прервано в результате ошибки: %d
// %s>"), the silent abort's text for a failed Check.
void RunListing(TPage *Page, QAbstractButton *StopButton, TMemoLines &Lines,
                const std::function<void(TPageLoop &Loop)> &Body);

} // namespace tessarin
