#pragma once
// The page frame: the page base class, the page registry, the page notifier, and how handlers run.

#include "BaseForm.h"
#include "Exceptions.h"

#include <QList>
#include <QString>

#include <functional>

namespace tessarin {

class TPages;

enum TChangeType { ctStart, ctStop };

class TPage : public TBaseForm
{
    Q_OBJECT
public:
    explicit TPage(QWidget *AOwner = nullptr);
    ~TPage() override; // leaves its registry first

    // Notifies first (ctStart / ctStop), then disables / enables every push button of the page, depth
    // first, remembering the focused button and giving the focus back to it.
    void EnableButtons(bool Value) override;
    virtual void Initialize();
    virtual void UpdatePage();
    virtual void UpdateObject();
    virtual void LoadDefaults();

    int Index() const;
    void SetOwner(TPages *AOwner);
    TPages *Owner() const { return FOwner; }

    // Nothing for 0; any other code ends the running handler silently (EAbort).
    static void Check(int ResultCode);

protected:
    QPointer<QAbstractButton> FButton;

private:
    friend class TPages;
    TPages *FOwner = nullptr;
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

class TPageNotifier : public QObject
{
    Q_OBJECT
public:
    TPageNotifyEvent OnChange;
    void DoChange(TChangeType ChangeType);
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

// Binds a button's click to a page method through CallHandler.
template<class Page>
void BindClick(QAbstractButton *button, Page *page, void (Page::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, page, [page, handler] {
        CallHandler([page, handler] { (page->*handler)(); });
    });
}

} // namespace tessarin
