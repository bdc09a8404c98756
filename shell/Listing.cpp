/*
 * Drives page runs on the GUI thread. TMessagePump throttles event processing and notices the
 * window closing; TPageLoop adds the page frame, the stop button and held-back memo lines around
 * it; RunListing runs a listing body inside a TPageLoop. A click on the stop button, Stop or the
 * window's close each set one flag, which the next Pump or Step reports.
 */
#include "Listing.h"

#include "LangUtils.h"
#include "MemoLines.h"
#include "untPages.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace tessarin {

namespace {
constexpr qint64 kPumpIntervalMs = 100;
} // namespace

QString UserAbortLine()
{
    return GetRes(QT_TRANSLATE_NOOP("Res", "<Прервано пользователем>"));
}

QString ErrorAbortLine(int ResultCode, const QString &Description)
{
    return GetRes(QT_TRANSLATE_NOOP("Res", "<Прервано в результате ошибки: %1 %2>")).arg(ResultCode).arg(Description);
}

QString SilentAbortLine()
{
    // The silent line is EAbort's own what() text, read as Latin-1.
    return QString::fromLatin1(EAbort().what());
}

// ---- TMessagePump ---------------------------------------------------------------------------------------

TMessagePump::TMessagePump(QWidget *Widget, int IntervalMs)
    : FWindow(Widget ? Widget->window() : nullptr), FWindowShown(FWindow && FWindow->isVisible()),
      FIntervalMs(IntervalMs)
{
}

bool TMessagePump::WindowGone() const
{
    return FWindowShown && (!FWindow || !FWindow->isVisible());
}

bool TMessagePump::Pump(const std::function<void()> &BeforeMessages)
{
    // An invalid timer means no pump yet, so the first call always runs events; with 100 ms, a
    // loop pumping every 5 ms runs them about once in twenty calls.
    if (!FLast.isValid() || FLast.elapsed() >= FIntervalMs) {
        if (BeforeMessages)
            BeforeMessages();
        QCoreApplication::processEvents();
        FLast.start();
    }
    return !WindowGone();
}

// ---- TPageLoop ------------------------------------------------------------------------------------------

TPageLoop::TPageLoop(TPage *Page, QAbstractButton *StopButton, TMemoLines *Lines, bool Frame)
    : FPage(Page), FStopButton(StopButton), FLines(Lines), FPump(Page, kPumpIntervalMs)
{
    if (Frame) {
        FFrame.emplace(Page);
    } else {
        FPage->BeginUnframedRun();
        FUnframed = true;
    }
    if (FStopButton) {
        FStopClicked = QObject::connect(FStopButton, &QAbstractButton::clicked, FPage, [this] { FStopped = true; });
        FStopButton->setEnabled(true);
    }
    if (FLines)
        FLines->HoldBack(true);
}

TPageLoop::~TPageLoop()
{
    // Disconnected first, so the lambda that captures this never runs after the loop is gone.
    QObject::disconnect(FStopClicked);
    if (FLines) {
        FLines->Flush();
        FLines->HoldBack(false);
    }
    FFrame.reset();
    if (FUnframed)
        FPage->EndUnframedRun();
    // A note from Stop wins over the stopped notice, which shows only when Pump or Step took a
    // stop, the run was framed and its window still stands.
    if (!FNote.isEmpty())
        PageNotifier().ShowStatus(FNote);
    else if (FStopTaken && !FUnframed && !FPump.WindowGone())
        FPage->NoteStopped();
}

bool TPageLoop::Pump()
{
    if (!FPump.Pump([this] {
            if (FLines)
                FLines->Flush();
        }))
        FStopped = true;
    // A stop asked after the last Pump is never taken, so the run counts as complete.
    if (FStopped)
        FStopTaken = true;
    return !FStopped;
}

void TPageLoop::Step()
{
    if (!Pump())
        throw EListingAbort(UserAbortLine());
}

bool TPageLoop::Stopped() const
{
    return FStopped || FPump.WindowGone();
}

void TPageLoop::Stop(const QString &Note)
{
    FStopped = true;
    if (!Note.isEmpty())
        FNote = Note;
}

// ---- listings -------------------------------------------------------------------------------------------

void RunListing(TPage *Page, QAbstractButton *StopButton, TMemoLines &Lines,
                const std::function<void(TPageLoop &Loop)> &Body)
{
    TPageLoop loop(Page, StopButton, &Lines);
    Lines.Clear();
    try {
        Body(loop);
        Lines.ToTop();
    } catch (const EListingAbort &e) {
        Lines.AddDirect(e.Line());
    } catch (const EAbort &) {
        Lines.AddDirect(SilentAbortLine());
    }
}

} // namespace tessarin
