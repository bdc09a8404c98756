#pragma once
// The wizard's page frame: the base of every wizard page (TParamPage) and the registry that owns the pages
// in registration order (TParamPages). The page-class reference the navigation uses (TPageClass) and the
// wizard-wide error display (CallHandler, ShowError) belong to the engine and come with this header.
//
// A page is a borderless widget that the main window docks into its central panel and shows one at a
// time. The contract of a page:
//  1. It is created once, at program start, hidden (its constructor is the creation handler).
//  2. FillPage() fills the page's fields: from the registration data where the road chose them already,
//     else from the register (its reads run as a step). The frame runs it on the page's first show in a
//     work (Controller().Work(): a work starts when the work selection starts one), or on the first show
//     of the program for a page that chooses the register (FillScope). On later shows in the same work
//     the page keeps what the user typed or chose on it: no page fills its fields anywhere else. A fill
//     that fails is shown, and runs again on the page's next show.
//  3. FormShow() runs after it, each time the page becomes the shown page (once per visit: when the page
//     itself is shown after it was hidden, never again while its window is minimised and restored, hidden
//     and shown again, or repainted): it sets the page up for the choices of the pages before it (what
//     is enabled, shown, required) and reads what the register's state is now (a status), never a field
//     the user fills. The main window has just enabled
//     "Далее >", "< Назад", home and settings, so a page that must block navigation disables them here
//     through Controller(). The main window sets "< Назад" after FormShow (disabled only on page 0).
//     Before FillPage and FormShow, the frame empties the controls the page named with ClearEachVisit
//     (what it shows of the register), so a page that reads shows nothing of its last visit meanwhile.
//  4. Next() validates the page's input and throws tessarin::Exception on a failure (the message is shown
//     and the page stays); otherwise it performs the page's driver work, stores its data in Controller()
//     and assigns Controller().NextPageClass.
//  5. Prev() and Home() release what the page holds while shown (running searches, listeners); an
//     exception from them stops the navigation as one from Next() does.
//  6. A page may advance by itself (a double click in a list) with Controller().Next(), which acts like a
//     press of "Далее >" when that button is enabled.

#include "PageClass.h"
#include "WizardErrors.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

#include <initializer_list>

class QLineEdit;

namespace orvelle {

class TParamPages;

// Base of every wizard page.
class TParamPage : public QWidget
{
    Q_OBJECT

public:
    explicit TParamPage(QWidget *parent = nullptr);
    // Leaves its registry first, then is destroyed.
    ~TParamPage() override;

    // The page from which this page was last entered by "Далее >" (set by the main window just before the
    // page is shown, followed by "< Назад"); a page may replace it in FormShow.
    TParamPage *PrevPage = nullptr;
    // A free number a page may carry (TParamPages::PageIndexByTag).
    int Tag = 0;

    TParamPages *Owner() const { return FOwner; }
    // Leaves the current registry (if any) and joins the given one (if any).
    void SetOwner(TParamPages *owner);
    // Position in the owner's list; -1 without an owner.
    int Index() const;
    QString Info() const { return GetInfo(); }
    // The caption the main window shows above the page.
    QString Caption() const { return windowTitle(); }

    // Navigation operations; all empty in the base.
    virtual QString GetInfo() const;
    virtual void CloseEvent();  // the main window is closing
    virtual void Next();        // "Далее >" on this page
    virtual void Prev();        // "< Назад" on this page
    virtual void UpdatePage();  // registry broadcast; the wizard does not use it
    virtual void SetDefaults();
    virtual void UpdateObject(); // registry broadcast; the wizard does not use it
    virtual void Home();        // the home button on this page

    // When a page fills its fields afresh (FillPage).
    enum class TFillScope
    {
        Work,    // on its first show in each work: a page of a work's road
        Program, // on its first show only: a page that chooses the register, before any work
    };

protected:
    // Fills the page's fields (see the contract above). Exceptions are shown to the user and do not leave
    // the handler; FormShow runs all the same.
    virtual void FillPage();
    virtual TFillScope FillScope() const { return TFillScope::Work; }
    // The page's show handler: runs each time the page becomes the shown page, after FillPage when that
    // runs. Exceptions are shown to the user and do not leave the handler.
    virtual void FormShow();

    // Input checks of Next: the control at fault takes the focus, then the message is raised (so the user
    // reads which value to correct and types it where the caret already is).
    [[noreturn]] static void RefuseInput(QWidget *control, const QString &message);
    // Whether a typed value is missing: empty, or blanks only (a value of blanks is none).
    static bool IsBlank(const QString &text);
    // A required field: an edit whose text is blank (IsBlank) fails with "Введите значение "<name>"!".
    static void RequireInput(QLineEdit *edit, const QString &name);
    // The same with a message of the page's own.
    static void RequireText(QLineEdit *edit, const QString &message);
    // A port edit: empty fails as above; a number outside lowest..65535 (a row of digits too long for any
    // number included) fails with "Недопустимое значение "<name>": <text> (допустимо от <lowest> до 65535)".
    // A text that is no number is left to the conversion, which names it.
    static void RequirePort(QLineEdit *edit, const QString &name, int lowest);

    // The labels and memos where the page shows what it read from the register or what its work there
    // came to (a report, a status, an outcome): the frame empties them when a visit begins, before
    // FormShow, so that nothing of an earlier visit shows while the page reads again, nor after a read
    // that failed. Called once, in the page's constructor.
    void ClearEachVisit(std::initializer_list<QWidget *> controls);

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    friend class TParamPages;
    TParamPages *FOwner = nullptr;
    bool FVisitPending = true; // the next show of the page begins a visit
    bool FFilled = false;      // FillPage ran to its end ...
    int FFilledWork = 0;       // ... in this work
    QList<QWidget *> FClearedEachVisit; // children of the page
};

// The registry that owns the pages in registration order; destroying it destroys every page.
class TParamPages
{
public:
    TParamPages() = default;
    ~TParamPages();
    TParamPages(const TParamPages &) = delete;
    TParamPages &operator=(const TParamPages &) = delete;

    int Count() const { return FList.size(); }
    TParamPage *GetItem(int index) const { return FList.at(index); }
    TParamPage *operator[](int index) const { return FList.at(index); }

    // Used by TParamPage::SetOwner.
    int Add(TParamPage *page);
    void Remove(TParamPage *page);

    int IndexOf(const TParamPage *page) const;
    // The first page in registration order that "is" the class; nullptr when none.
    TParamPage *PageByClass(const TPageClass &pageClass) const;
    // Position of the first page of the class; -1 when none.
    int PageIndexByClass(const TPageClass &pageClass) const;
    // Position of the first page whose Tag equals the value; -1 when none.
    int PageIndexByTag(int tag) const;

    int PageIndex = 0; // kept for the registry's users; the wizard neither reads nor writes it

    // Broadcasts to every page in registration order.
    void CloseEvent();
    void UpdatePage();
    void UpdateObject();

private:
    QList<TParamPage *> FList;
};

} // namespace orvelle
