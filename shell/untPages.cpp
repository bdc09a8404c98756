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

namespace tessarin {

// ---- TPage ---------------------------------------------------------------------------------------------

TPage::TPage(QWidget *AOwner) : TBaseForm(AOwner)
{
    // A page lives inside a tab sheet of the main window: a plain child widget, no frame of its own.
    setWindowFlags(Qt::Widget);
}

TPage::~TPage()
{
    SetOwner(nullptr);
}

void TPage::EnableButtons(bool Value)
{
    // The handler holds the driver object from the start of its operation to the end of it (the status
    // panel's reading of the results included), so a worker's calls never come in between.
    if (!Value) {
        DriverSequenceLock().lock();
        ++FSequenceHolds;
    }
    auto release = qScopeGuard([this, Value] {
        if (Value && FSequenceHolds > 0) {
            --FSequenceHolds;
            DriverSequenceLock().unlock();
        }
    });
    PageNotifier().DoChange(Value ? ctStop : ctStart);
    // Only push buttons change. The focus as the operation starts: disabling a focused button moves Qt's
    // focus on to the next one.
    const QWidget *focus = QApplication::focusWidget();
    ForEachPushButton(this, [this, Value, focus](QPushButton *button) {
        if (!Value) {
            if (button == focus)
                FButton = button;
            button->setEnabled(false);
        } else {
            button->setEnabled(true);
            if (FButton == button)
                button->setFocus();
        }
    });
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
    // The frame stays open until the run ends, without holding the driver.
    failed.dismiss();
    DriverSequenceLock().unlock();
}

void TPageRun::Finish()
{
    FThread->Join();
    FRunning = false;
    DriverSequenceLock().lock();
    FPage->EnableButtons(true);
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
    if (ChangeType == ctStart)
        FKept.reset();
    if (OnChange)
        OnChange(this, ChangeType);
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
