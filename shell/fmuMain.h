#pragma once
// The test bench's main window: the group list, the group pages, the status panel, the password field,
// the menus, and the window's state kept between runs.

#include "SequenceLock.h"
#include "untPages.h"

#include <QEventLoop>
#include <QList>
#include <QSize>
#include <QStringList>

#include <atomic>
#include <functional>
#include <limits>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QAction;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace tessarin {

class TfmTabbedPage;
class TSplitter;

// Creates a page, parented to the given widget.
using TPageFactory = TPage *(*)(QWidget *Parent);
template<class T>
TPage *CreatePage(QWidget *Parent)
{
    return new T(Parent);
}

// One group of the list: its caption and its pages, in tab order.
struct TGroupDef
{
    QString Caption;
    QList<TPageFactory> Pages;
};
using TGroupTable = QList<TGroupDef>;

// The captions of the twelve groups, in list order (translated where they are resource strings).
QStringList GroupCaptions();

class TfmMain : public TBaseForm
{
    Q_OBJECT
public:
    explicit TfmMain(const TGroupTable &Groups, QWidget *parent = nullptr);
    ~TfmMain() override;

    // Controls (objectNames as the settings know them).
    QWidget *Panel1;
    QLabel *Image1;
    QWidget *pnlMain;
    QListWidget *ListBox;
    TSplitter *Splitter;
    QScrollArea *pnlSite;      // the page area: scrolls when the page shown needs more room
    QStackedWidget *stkPages;  // inside it: the group pages, one shown at a time
    QWidget *pnlNoGroup;       // the stack's page while no group is shown
    QWidget *pnlInfo;
    QLineEdit *edtResult;
    QLineEdit *edtInput;
    QLineEdit *edtOutput;
    QLineEdit *edtTime;
    QLineEdit *edtOperator;
    QLineEdit *edtPassword;
    QPushButton *btnProperties;
    QPushButton *btnClose;
    QMenuBar *MainMenu;
    QAction *miShowProperties;
    QAction *miExit;
    QAction *miRussian;
    QAction *miEnglish;
    QAction *miAbout;

    TPages *Pages() const { return FPages; }
    TPage *CurrentPage() const { return FPage; }

    void ShowPage(TPage *Page, const QString &Text);
    void LoadParams();
    void SaveParams();
    void SetDefaults();
    int GetTabIndex() const;
    void SetTab(int Index);
    void UpdateCaption();
    QString GetDefCaption() const;
    void UpdateListBox();
    bool SplitterCanResize(int NewSize) const;
    int ListNamesWidth() const;
    // Whether the remembered group, tab and geometry were applied at start (a failed restore leaves them).
    bool StateApplied() const { return FStateApplied; }

    // The window's size and position at start, as stored (each may be missing), and whether it was maximised.
    struct TWindowPlace
    {
        std::optional<qint64> Width, Height, Left, Top;
        bool Maximized = false;
    };
    static constexpr QSize kDefaultSize{745, 510};
    // Sizes and places the window: the stored size (or the design size), grown to what the group pages
    // need, within the available area of its screen; the stored position (or the screen's centre), moved so
    // that the whole window is on that area.
    void PlaceWindow(const TWindowPlace &Place);
    // The page area's size at which no group page scrolls, nor any of their scrolling panels sideways, when
    // the area is at least Width wide (a group's tabs take the rows that width needs).
    QSize PagesNeed(int Width) const;

    // The password field's checks, also used for a paste.
    void CheckPasswordText(const QString &Text);

    // Lets pending messages run while an operation starts. Only paint and other non-input events are
    // processed (input from the window system waits, input posted by code is dropped), so a click queued
    // meanwhile cannot start another handler inside the running one. Tests may wrap it.
    std::function<void(QEventLoop::ProcessEventsFlags)> ProcessMessages;
    static constexpr QEventLoop::ProcessEventsFlags kStartMessages = QEventLoop::ExcludeUserInputEvents;

    void PagesChanged(QObject *Sender, TChangeType ChangeType);
    // A note in the status line: the result field shows it, the other fields are cleared.
    void ShowStatus(const QString &Text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildWindow();
    QSize SizeForPages(const QSize &Size);
    void FormCreate();
    void CreatePages();
    TfmTabbedPage *AddTabbedPage(const QString &Caption);
    void AddTabItem(TfmTabbedPage *Page, TPageFactory PageClass);
    void InitializePages();
    void ListBoxClick();
    void btnPropertiesClick();
    void miShowPropertiesClick();
    void edtPasswordChange();
    void edtPasswordExit();
    void PastePassword();
    void UpdateLanguage();
    void miRussianClick();
    void miEnglishClick();
    void ShowRestartMessage();
    void btnAboutClick();
    void btnCloseClick();

    TGroupTable FGroups;
    TPage *FPage = nullptr;
    TPages *FPages = nullptr;
    TDriverCalls FCallsAtStart; // the driver's calls when the operation began
    // The password the field shows, as a number (kNoPassword before it showed one): a driver object created
    // anew is given it.
    static constexpr qint64 kNoPassword = std::numeric_limits<qint64>::min();
    std::atomic<qint64> FPassword{kNoPassword};
    QString FSuccessText;       // the driver's description of a success, as it last gave it
    bool FStateApplied = false;
    int FListMinWidth = 14;
    int FListMaxWidth = 165;
    friend class TSplitter;
};

} // namespace tessarin
