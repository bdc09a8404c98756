#pragma once
// The page frame: the page base class, a page's background run, the page registry, the page notifier, and
// how handlers run.

#include "BaseForm.h"
#include "Exceptions.h"

#include <QList>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPushButton;

namespace Tambrel {
class TQuorin;
}

namespace tessarin {

class TNotifyThread;
class TPages;
struct TCallResult;

enum TChangeType { ctStart, ctStop };

class TPage : public TBaseForm
{
    Q_OBJECT
public:
    explicit TPage(QWidget *AOwner = nullptr);
    ~TPage() override; // leaves its registry first

    // Notifies first (ctStart / ctStop), then disables the page's push buttons / gives each the state it had
    // when the operation began, depth first, remembering the focused button and giving the focus back to it.
    // From false to true the page holds the driver's sequence lock. Operations of one page may nest; one
    // page's operation does not start inside another page's operation that runs on the GUI thread (a loop
    // that lets window messages run): the status line says which operation runs, and the handler ends
    // silently (EAbort).
    void EnableButtons(bool Value) override;
    virtual void Initialize();
    virtual void UpdatePage();
    virtual void UpdateObject();
    // The page's own starting values of its controls, set after the main window has put every plain list
    // on its first item and before it restores the saved settings.
    virtual void LoadDefaults();

    int Index() const;
    void SetOwner(TPages *AOwner);
    TPages *Owner() const { return FOwner; }

    // Nothing for 0; any other code ends the running handler silently (EAbort).
    static void Check(int ResultCode);

    // The page whose operation runs on the GUI thread (the innermost one), nullptr when none does.
    static TPage *RunningPage();
    // The status line says that leaving the page stopped its run.
    void NoteStoppedOnLeaving() const;
    // The status line says that the user stopped the page's run (after the run's end has shown its last
    // result): a stopped run never looks finished. A failure the run met (when given) stays in view: the
    // note begins with it, as the status panel shows a result.
    void NoteStopped(const TCallResult *Failure = nullptr) const;
    // When a page's operation runs on the GUI thread, the status line says so; true then.
    static bool ShowRunningPage();
    // Ends the handler silently (EAbort) when a page's operation runs on the GUI thread, after the status
    // line has said so: for handlers outside the page frame that use the driver.
    static void CheckNoRunningPage();

protected:
    // Lays the page out as one scrolling panel ("ScrollBox" holding "pnlContent") with the given layout,
    // for pages whose controls need more room than the window gives.
    void SetScrolledContent(QLayout *layout);

    QPointer<QAbstractButton> FButton;

private:
    // One open operation of the page: the state of each button when it began; Detached while a worker
    // carries it on (TPageRun) instead of a handler on the GUI thread.
    struct TFrame
    {
        std::vector<std::pair<QPointer<QPushButton>, bool>> Buttons;
        bool Detached = false;
        int Id = 0;
    };
    // A loop of the page on the GUI thread outside the page frame (TPageLoop) counts as its operation:
    // refused inside another page's, and no other page's starts while it lasts.
    void BeginUnframedRun();
    void EndUnframedRun();
    // Refuses (EAbort, with the status line's note) an operation of this page inside another page's.
    void CheckMayStart();
    // The operation opened last leaves the GUI thread (a worker carries it on); its id for EndFrame.
    int DetachFrame();
    // Ends an operation: its buttons get their states back, or, while a later one is open, that one takes
    // them over to give back when it ends.
    void EndFrame(size_t Index);

    int FSequenceHolds = 0; // holds of the driver's sequence lock taken by EnableButtons(false)
    std::vector<TFrame> FFrames;
    int FLastFrameId = 0;
    friend class TPages;
    friend class TPageRun;
    friend class TPageLoop;
    TPages *FOwner = nullptr;
};

// A page's background run: one operation of the page frame that lasts while a worker thread runs. Start opens
// the frame (the page's buttons off, the driver held), prepares the run, starts the worker and lets go of the
// driver, so the worker holds it for each of its sequences (TDriverSequence) and other operations go on
// between them. The worker's end comes back on the GUI thread (the run's completion, through CallHandler),
// where Finish waits for the thread, holds the driver again and closes the frame, so the status panel shows
// the run's last result.
class TPageRun
{
public:
    explicit TPageRun(TPage *Page);
    ~TPageRun(); // waits for a worker still running; its completion does not run
    TPageRun(const TPageRun &) = delete;
    TPageRun &operator=(const TPageRun &) = delete;

    // From Start until Finish.
    bool Running() const { return FRunning; }
    // Frees the previous worker (it has ended), opens the frame and runs Prepare in it (on the GUI thread,
    // holding the driver); an exception there closes the frame again and starts nothing. Then Execute runs
    // on a new worker and Finished, its completion, on the GUI thread once Execute has returned or raised.
    void Start(const std::function<void()> &Prepare, std::function<void()> Execute, std::function<void()> Finished);
    // The run's end, called by its completion before anything of the run is read: the thread has ended
    // before anything else happens, so the run is over for everyone (freeing the driver object, a new run)
    // once the page's buttons are back. The frame opened when the run began ends here, holding the driver
    // again as a frame's end does. False, doing nothing, when the run has ended already (a page that ends
    // a run at once, when it is left, gets its completion later all the same).
    bool Finish();
    // Raises the exception that ended the worker again (nothing when there is none): called last by the
    // completion, it ends quietly on the silent abort and shows any other error.
    void RethrowFatalException() const;
    // Frees the worker, waiting for it to end (a page that goes away; its completion does not run).
    void Free();

private:
    TPage *FPage;
    bool FRunning = false;
    int FFrame = 0; // the page's operation that the run carries on
    std::unique_ptr<TNotifyThread> FThread;
};

// Registry of pages; owns them: freeing it frees every page in it.
class TPages
{
public:
    TPages() = default;
    ~TPages();
    TPages(const TPages &) = delete;
    TPages &operator=(const TPages &) = delete;

    int Count() const;
    TPage *Items(int Index) const; // 0 <= Index < Count, else tessarin::Exception (list index error)
    int GetItemIndex(const TPage *Page) const;
    void InsertItem(TPage *Page);
    void RemoveItem(TPage *Page);
    bool ValidIndex(int Value) const;
    void Clear();
    bool HasList() const { return FList != nullptr; }

    // First page, in registry order, that is a T or derives from T; nullptr when none.
    template<class T>
    T *PageByClass() const
    {
        for (int i = 0; i < Count(); ++i)
            if (auto *p = dynamic_cast<T *>(Items(i)))
                return p;
        return nullptr;
    }
    TPage *PageByClass(const QMetaObject &AClass) const;

private:
    QList<TPage *> *FList = nullptr;
};

using TPageNotifyEvent = std::function<void(QObject *Sender, TChangeType ChangeType)>;

// What the status panel shows of a driver call: its result code and text and the bytes it sent and received.
struct TCallResult
{
    int Code = 0;
    QString Description;
    QString Input;
    QString Output;
};
// The driver's last call.
TCallResult LastCallResult(Tambrel::TQuorin &Driver);

class TPageNotifier : public QObject
{
    Q_OBJECT
public:
    TPageNotifyEvent OnChange;
    // An operation's start forgets a kept result.
    void DoChange(TChangeType ChangeType);
    // A note for the status line (an operation refused because another one runs, a run stopped on its own).
    std::function<void(const QString &Text)> OnStatus;
    void ShowStatus(const QString &Text);

    // The running operation ended normally although the driver's last call answered with a code (a loop
    // that reads until the register has no more data): at its end the status panel shows success. Cleared
    // when an operation starts.
    void OperationSucceeded() { FSucceeded = true; }
    bool Succeeded() const { return FSucceeded; }

    // Keeps the call just made as the running operation's own: at the operation's end the status panel shows
    // it in place of the driver's last call, unless that last call failed (steps that follow a print, such
    // as a paper cut, show only when they fail).
    void KeepResult(const TCallResult &Result) { FKept = Result; }
    // What the status panel shows at the end of an operation.
    TCallResult OperationResult(Tambrel::TQuorin &Driver) const;

private:
    bool FSucceeded = false;
    std::optional<TCallResult> FKept;
};

TPageNotifier &PageNotifier();

// ---- how handlers run -------------------------------------------------------------------------------
// Exceptions never cross Qt's event loop: every handler bound to a control runs through CallHandler, which
// ends quietly on EAbort and passes any other exception to the application's error handler.
void CallHandler(const std::function<void()> &handler);
// The application's default error handler: shows the message (a message box), or hands it to the handler
// that tests install with SetErrorHandler.
void ShowError(const QString &message);
void SetErrorHandler(std::function<void(const QString &message)> handler);
// The application's title (the title of message boxes and the About box). It is kept as the application's
// name: a display name would be appended by the platform to the title of every window.
QString ApplicationTitle();
void SetApplicationTitle(const QString &Title);
// The text the error handler shows for an exception (tessarin::Exception, driver component errors, others).
QString ErrorMessage(const std::exception_ptr &error);

// While one of these is alive (on the GUI thread), CallHandler keeps the first exception of a handler other
// than the silent abort instead of showing it, and Rethrow() raises it again. The settings restore uses it so
// that a control whose change handler rejects the restored value ends the restore with that error.
class THandlerErrorCapture
{
public:
    THandlerErrorCapture();
    ~THandlerErrorCapture();
    THandlerErrorCapture(const THandlerErrorCapture &) = delete;
    THandlerErrorCapture &operator=(const THandlerErrorCapture &) = delete;
    bool HasError() const { return bool(FError); }
    void Rethrow(); // raises the kept exception (once), nothing when there is none

private:
    friend void CallHandler(const std::function<void()> &handler);
    std::exception_ptr FError;
    THandlerErrorCapture *FPrevious = nullptr;
};

// Binds any signal of a control (textChanged, toggled, currentIndexChanged...) to a page method through
// CallHandler; the signal's arguments are dropped.
template<class Sender, class Signal, class Page>
void BindEvent(Sender *sender, Signal signal, Page *page, void (Page::*handler)())
{
    QObject::connect(sender, signal, page, [page, handler] {
        CallHandler([page, handler] { (page->*handler)(); });
    });
}

// Binds a button's click to a page method through CallHandler.
template<class Page>
void BindClick(QAbstractButton *button, Page *page, void (Page::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, page, [page, handler] {
        CallHandler([page, handler] { (page->*handler)(); });
    });
}

} // namespace tessarin
