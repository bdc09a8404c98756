#include "untPages.h"

#include "LangUtils.h"
#include "NotifyThread.h"
#include "Prompts.h"
#include "SequenceLock.h"
#include "Tambrel_TLB.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace tessarin {

// ---- TPage ---------------------------------------------------------------------------------------------

namespace {

// Marks a page's list of push buttons for a new walk when a child is added to or removed from one of the
// widgets it watches (the page and every widget inside it as the last walk found them; a widget added
// since is watched from the next walk on).
class TChildWatch : public QObject
{
public:
    explicit TChildWatch(bool &Valid) : FValid(Valid) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
            FValid = false;
        return QObject::eventFilter(watched, event);
    }

private:
    bool &FValid;
};

// A page's push buttons as ForEachPushButton finds them, kept from one operation to the next: walked again
// only after a child was added to or removed from the page or any widget inside it.
struct TButtonList
{
    QPointer<TPage> Page; // the page the list was walked for
    std::vector<QPointer<QPushButton>> Buttons;
    bool Valid = false;
    std::unique_ptr<TChildWatch> Watch;
};

std::unordered_map<const TPage *, TButtonList> g_buttonLists;

const std::vector<QPointer<QPushButton>> &PushButtons(TPage *Page)
{
    TButtonList &list = g_buttonLists[Page];
    // An entry left by a page that went at this same address is never taken for this page's list.
    if (list.Page != Page) {
        list = TButtonList();
        list.Page = Page;
    }
    if (!list.Watch)
        list.Watch = std::make_unique<TChildWatch>(list.Valid);
    if (!list.Valid) {
        list.Buttons.clear();
        Page->installEventFilter(list.Watch.get());
        const auto widgets = Page->findChildren<QWidget *>();
        for (QWidget *w : widgets)
            w->installEventFilter(list.Watch.get());
        ForEachPushButton(Page, [&list](QPushButton *button) { list.Buttons.emplace_back(button); });
        list.Valid = true;
    }
    return list.Buttons;
}

} // namespace

TPage::TPage(QWidget *AOwner) : TBaseForm(AOwner)
{
    // A page lives inside a tab sheet of the main window: a plain child widget, no frame of its own.
    setWindowFlags(Qt::Widget);
}

namespace {

// The pages whose operations run on the GUI thread, in the order they began (the last is the innermost).
std::vector<TPage *> g_runningPages;

void LeaveRunning(TPage *Page)
{
    const auto it = std::find(g_runningPages.rbegin(), g_runningPages.rend(), Page);
    if (it != g_runningPages.rend())
        g_runningPages.erase(std::next(it).base());
}

QString RunningText(const TPage *Page)
{
    return GetRes(QT_TRANSLATE_NOOP("Res", "Выполняется операция на странице \"%1\": дождитесь её окончания или прервите её"))
        .arg(Page->windowTitle());
}

} // namespace

TPage::~TPage()
{
    g_runningPages.erase(std::remove(g_runningPages.begin(), g_runningPages.end(), this), g_runningPages.end());
    SetOwner(nullptr);
    // The list's watch goes before the page's children (the widgets drop a deleted filter).
    g_buttonLists.erase(this);
}

TPage *TPage::RunningPage()
{
    return g_runningPages.empty() ? nullptr : g_runningPages.back();
}

void TPage::NoteStoppedOnLeaving() const
{
    PageNotifier().ShowStatus(GetRes(QT_TRANSLATE_NOOP("Res", "Работа на странице \"%1\" остановлена: страница закрыта"))
                                  .arg(windowTitle()));
}

void TPage::NoteStopped(const TCallResult *Failure) const
{
    if (Failure) {
        // The failure as the status panel shows a result, then the stop.
        PageNotifier().ShowStatus(GetRes(QT_TRANSLATE_NOOP("Res", "(%1) %2; работа на странице \"%3\" прервана пользователем"))
                                      .arg(QString::number(Failure->Code), Failure->Description, windowTitle()));
        return;
    }
    PageNotifier().ShowStatus(GetRes(QT_TRANSLATE_NOOP("Res", "Работа на странице \"%1\" прервана пользователем"))
                                  .arg(windowTitle()));
}

bool TPage::ShowRunningPage()
{
    TPage *running = RunningPage();
    if (running)
        PageNotifier().ShowStatus(RunningText(running));
    return running;
}

void TPage::CheckNoRunningPage()
{
    if (ShowRunningPage())
        throw EAbort();
}

void TPage::EnableButtons(bool Value)
{
    if (!Value) {
        CheckMayStart();
        // The handler holds the driver object from the start of its operation to the end of it (the status
        // panel's reading of the results included), so a worker's calls never come in between.
        DriverSequenceLock().lock();
        ++FSequenceHolds;
        PageNotifier().DoChange(ctStart);
        // Only push buttons change. The focus as the operation starts: disabling a focused button moves Qt's
        // focus on to the next one.
        const QWidget *focus = QApplication::focusWidget();
        TFrame frame;
        frame.Id = ++FLastFrameId;
        const auto &buttons = PushButtons(this);
        frame.Buttons.reserve(buttons.size());
        for (const QPointer<QPushButton> &button : buttons) {
            if (!button)
                continue;
            if (button == focus)
                FButton = button;
            frame.Buttons.emplace_back(button, button->isEnabled());
            button->setEnabled(false);
        }
        FFrames.push_back(std::move(frame));
        g_runningPages.push_back(this);
        return;
    }
    auto release = qScopeGuard([this] {
        if (FSequenceHolds > 0) {
            --FSequenceHolds;
            DriverSequenceLock().unlock();
        }
    });
    PageNotifier().DoChange(ctStop);
    // The operation the handler opened last (one that a worker carries on ends through its run).
    for (size_t i = FFrames.size(); i-- > 0;)
        if (!FFrames[i].Detached) {
            LeaveRunning(this);
            EndFrame(i);
            return;
        }
}

void TPage::CheckMayStart()
{
    // Inside another page's operation (its loop lets window messages run) this one would interleave its
    // driver sequence with that one's: it does not start.
    if (TPage *running = RunningPage(); running && running != this) {
        PageNotifier().ShowStatus(RunningText(running));
        throw EAbort();
    }
}

void TPage::BeginUnframedRun()
{
    CheckMayStart();
    g_runningPages.push_back(this);
}

void TPage::EndUnframedRun()
{
    LeaveRunning(this);
}

int TPage::DetachFrame()
{
    if (FFrames.empty())
        return 0;
    TFrame &frame = FFrames.back();
    if (!frame.Detached) {
        frame.Detached = true;
        LeaveRunning(this);
    }
    return frame.Id;
}

void TPage::EndFrame(size_t Index)
{
    TFrame frame = std::move(FFrames[Index]);
    FFrames.erase(FFrames.begin() + std::ptrdiff_t(Index));
    if (Index < FFrames.size()) {
        // A later operation holds the buttons now: what it found was this one's doing, so it gives back
        // what this one found.
        auto &later = FFrames[Index].Buttons;
        for (const auto &[button, enabled] : frame.Buttons)
            for (auto &entry : later)
                if (entry.first == button)
                    entry.second = enabled;
        return;
    }
    for (const auto &[button, enabled] : frame.Buttons) {
        if (!button)
            continue;
        button->setEnabled(enabled);
        if (enabled && FButton == button)
            button->setFocus();
    }
}

void TPage::SetScrolledContent(QLayout *layout)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("pnlContent"));
    content->setLayout(layout);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scroll);
}

void TPage::Initialize() {}
void TPage::UpdatePage() {}
void TPage::UpdateObject() {}
void TPage::LoadDefaults() {}

int TPage::Index() const
{
    if (!FOwner)
        throw Exception(tr("Страница %1 не входит в список страниц").arg(objectName()));
    return FOwner->GetItemIndex(this);
}

void TPage::SetOwner(TPages *AOwner)
{
    if (FOwner)
        FOwner->RemoveItem(this);
    if (AOwner)
        AOwner->InsertItem(this);
}

void TPage::Check(int ResultCode)
{
    if (ResultCode != 0)
        throw EAbort();
}

// ---- TPageRun -------------------------------------------------------------------------------------------

TPageRun::TPageRun(TPage *Page) : FPage(Page) {}

TPageRun::~TPageRun()
{
    Free();
}

void TPageRun::Start(const std::function<void()> &Prepare, std::function<void()> Execute,
                     std::function<void()> Finished)
{
    // The previous worker has ended its run: it is freed (waiting for it to return) before anything changes.
    FThread.reset();
    FPage->EnableButtons(false);
    auto failed = qScopeGuard([this] { FPage->EnableButtons(true); });
    if (Prepare)
        Prepare();
    FThread.reset(TNotifyThread::CreateThread([Execute = std::move(Execute)](TNotifyThread *) { Execute(); }));
    FThread->OnTerminate = [Finished = std::move(Finished)](TNotifyThread *) { CallHandler(Finished); };
    FRunning = true;
    FThread->start();
    // The frame stays open until the run ends, without holding the driver; the GUI thread goes on.
    failed.dismiss();
    FFrame = FPage->DetachFrame();
    --FPage->FSequenceHolds;
    DriverSequenceLock().unlock();
}

bool TPageRun::Finish()
{
    if (!FRunning)
        return false;
    FThread->Join();
    FRunning = false;
    // The run's operation ends as a handler's does: holding the driver, the status panel filled, the buttons
    // given back.
    DriverSequenceLock().lock();
    auto release = qScopeGuard([] { DriverSequenceLock().unlock(); });
    PageNotifier().DoChange(ctStop);
    for (size_t i = 0; i < FPage->FFrames.size(); ++i)
        if (FPage->FFrames[i].Id == FFrame) {
            FPage->EndFrame(i);
            break;
        }
    return true;
}

void TPageRun::RethrowFatalException() const
{
    if (FThread)
        FThread->RethrowFatalException();
}

void TPageRun::Free()
{
    FThread.reset();
}

// ---- TPages --------------------------------------------------------------------------------------------

TPages::~TPages()
{
    while (Count() > 0)
        delete Items(0);
}

int TPages::Count() const
{
    return FList ? int(FList->size()) : 0;
}

TPage *TPages::Items(int Index) const
{
    if (!ValidIndex(Index))
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(Index));
    return FList->at(Index);
}

int TPages::GetItemIndex(const TPage *Page) const
{
    return FList ? int(FList->indexOf(const_cast<TPage *>(Page))) : -1;
}

void TPages::InsertItem(TPage *Page)
{
    if (!FList)
        FList = new QList<TPage *>;
    FList->append(Page);
    Page->FOwner = this;
}

void TPages::RemoveItem(TPage *Page)
{
    Page->FOwner = nullptr;
    if (!FList)
        return;
    FList->removeOne(Page);
    if (FList->isEmpty()) {
        delete FList;
        FList = nullptr;
    }
}

bool TPages::ValidIndex(int Value) const
{
    return Value >= 0 && Value < Count();
}

void TPages::Clear()
{
    while (Count() > 0)
        delete Items(0);
}

TPage *TPages::PageByClass(const QMetaObject &AClass) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->metaObject()->inherits(&AClass))
            return Items(i);
    return nullptr;
}

// ---- TPageNotifier -------------------------------------------------------------------------------------

TCallResult LastCallResult(Tambrel::TQuorin &Driver)
{
    return {Driver.ResultCode(), Driver.ResultCodeDescription(), Driver.ECRInput(), Driver.ECROutput()};
}

TCallResult TPageNotifier::OperationResult(Tambrel::TQuorin &Driver) const
{
    const TCallResult last = LastCallResult(Driver);
    return FKept && last.Code == 0 ? *FKept : last;
}

void TPageNotifier::DoChange(TChangeType ChangeType)
{
    if (ChangeType == ctStart) {
        FSucceeded = false;
        FKept.reset();
    }
    if (OnChange)
        OnChange(this, ChangeType);
    if (ChangeType == ctStop)
        FSucceeded = false;
}

void TPageNotifier::ShowStatus(const QString &Text)
{
    if (OnStatus)
        OnStatus(Text);
}

TPageNotifier &PageNotifier()
{
    static TPageNotifier notifier;
    return notifier;
}

// ---- how handlers run ----------------------------------------------------------------------------------

namespace {

std::function<void(const QString &)> &errorHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

thread_local THandlerErrorCapture *g_capture = nullptr;

} // namespace

THandlerErrorCapture::THandlerErrorCapture() : FPrevious(g_capture)
{
    g_capture = this;
}

THandlerErrorCapture::~THandlerErrorCapture()
{
    g_capture = FPrevious;
}

void THandlerErrorCapture::Rethrow()
{
    if (!FError)
        return;
    std::exception_ptr e = FError;
    FError = nullptr;
    std::rethrow_exception(e);
}

void SetErrorHandler(std::function<void(const QString &message)> handler)
{
    errorHandler() = std::move(handler);
}

void ShowError(const QString &message)
{
    if (errorHandler()) {
        errorHandler()(message);
        return;
    }
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        qWarning("%s", qUtf8Printable(message));
        return;
    }
    Prompts::Critical(QApplication::activeWindow(), ApplicationTitle(), message);
}

QString ApplicationTitle()
{
    return QCoreApplication::applicationName();
}

void SetApplicationTitle(const QString &Title)
{
    QCoreApplication::setApplicationName(Title);
}

namespace {

QString ExceptionMessage(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exception &e) {
        return e.message();
    } catch (const Tambrel::ComponentError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return GetRes(QT_TRANSLATE_NOOP("Res", "Неизвестная ошибка"));
    }
}

} // namespace

void CallHandler(const std::function<void()> &handler)
{
    std::exception_ptr error;
    try {
        handler();
        return;
    } catch (const EAbort &) {
        return;
    } catch (...) {
        error = std::current_exception();
    }
    if (g_capture) {
        if (!g_capture->FError)
            g_capture->FError = error;
        return;
    }
    ShowError(ExceptionMessage(error));
}

QString ErrorMessage(const std::exception_ptr &error)
{
    return ExceptionMessage(error);
}

} // namespace tessarin
