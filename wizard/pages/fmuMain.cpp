#include "fmuMain.h"

#include "FormKit.h"
#include "VersionInfo.h"
#include "StepTask.h"
#include "WorkThread.h"
#include "fmuBeforeCloseFN.h"
#include "fmuCalculationStateReport.h"
#include "fmuCheckEthernet.h"
#include "fmuCheckRNDIS.h"
#include "fmuCheckStatus.h"
#include "fmuCloseFN.h"
#include "fmuEthernetParams.h"
#include "fmuKKTParamsJ4.h"
#include "fmuOFDExchangeState.h"
#include "fmuOpenRegParamsJ4.h"
#include "fmuRNDISParams.h"
#include "fmuRegParamsJ4.h"
#include "fmuSelectNetType.h"
#include "fmuWiFiParams.h"
#include "fmuConnectDevice.h"
#include "fmuFFD.h"
#include "fmuFinalMessage.h"
#include "fmuFiscalizationBefore.h"
#include "fmuFiscalizationInfo.h"
#include "fmuINN.h"
#include "fmuOFDParams.h"
#include "fmuSelectClientType.h"
#include "fmuSerial.h"
#include "fmuUserParams.h"
#include "fmuWorkMode.h"
#include "fmuSearchDevice.h"
#include "fmuSelectWorkType.h"
#include "fmuSelectPortType.h"
#include "fmuTCPParams.h"
#include "untDriver.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>

#include <initializer_list>

// The wizard's own glyphs live in a resource of the wizard's library, which a static link does not
// register by itself.
static void initWizardResources()
{
    Q_INIT_RESOURCE(orvelle_icons);
}

namespace orvelle {

namespace kit = tessarin::kit;

namespace {

QString &modulePathOverride()
{
    static QString path;
    return path;
}

// A control that takes Enter itself instead of leaving it to "Далее >".
bool takesEnter(const QWidget *widget)
{
    if (qobject_cast<const QPushButton *>(widget) || qobject_cast<const QToolButton *>(widget))
        return true;
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(widget))
        return !edit->isReadOnly();
    if (auto *edit = qobject_cast<const QTextEdit *>(widget))
        return !edit->isReadOnly();
    return false;
}

// Takes the second click of a double click on a navigation button away: a hurried double click moves the
// wizard one page, as a single click does.
class TSingleClick : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::MouseButtonDblClick || QObject::eventFilter(watched, event);
    }
};

} // namespace

TfmMain::TfmMain(QWidget *parent) : QWidget(parent)
{
    initWizardResources();
    setObjectName(QStringLiteral("fmMain"));

    // Top: the shown page's caption, with the driver settings button at its right.
    pnlTop = kit::Label(this, "pnlTop");
    pnlTop->setFixedHeight(41);
    pnlTop->setAutoFillBackground(true);
    pnlTop->setBackgroundRole(QPalette::Base);
    pnlTop->setAlignment(Qt::AlignCenter);
    QFont topFont(QStringLiteral("Arial"));
    topFont.setPixelSize(15);
    topFont.setBold(true);
    pnlTop->setFont(topFont);
    btnMenu = kit::Named<QToolButton>(pnlTop, "btnMenu");
    btnMenu->setToolTip(tr("Настройки драйвера"));
    btnMenu->setIcon(QIcon(QStringLiteral(":/orvelle/settings.png")));
    btnMenu->setAutoRaise(true);

    // The page site: every page in the same cell, so the site needs the room of the largest page shown,
    // never the sum of two while one replaces the other.
    pnlSite = kit::Named<QWidget>(this, "pnlSite");

    // Bottom: home at the left, the navigation buttons centred.
    pnlBottom = kit::Named<QWidget>(this, "pnlBottom");
    pnlBottom->setFixedHeight(66);
    btnHome = kit::Named<QToolButton>(pnlBottom, "btnHome");
    btnHome->setToolTip(tr("Вернуться в начало"));
    btnHome->setIcon(QIcon(QStringLiteral(":/orvelle/home.png")));
    btnHome->setIconSize(QSize(32, 32));
    btnHome->setAutoRaise(true);
    btnHome->setFixedSize(50, 50);
    pnlButtons = kit::Named<QWidget>(pnlBottom, "pnlButtons");
    pnlButtons->setFixedSize(297, 51);
    btnPrev = kit::Button(pnlButtons, "btnPrev", tr("< Назад"));
    btnNext = kit::Button(pnlButtons, "btnNext", tr("Далее >"));
    btnNext->setDefault(true);

    // The separator lines under the caption and above the buttons.
    bvl1 = kit::Named<QFrame>(this, "bvl1");
    bvl2 = kit::Named<QFrame>(this, "bvl2");
    for (QFrame *bevel : {bvl1, bvl2}) {
        bevel->setFrameShape(QFrame::HLine);
        bevel->setFrameShadow(QFrame::Sunken);
    }

    kit::Column{
        kit::Holding(pnlTop, kit::Row{kit::Stretch{}, kit::Cell(btnMenu).align(Qt::AlignTop | Qt::AlignRight)}
                                 .margins(4, 4, 4, 4)),
        bvl1,
        kit::Stretched(kit::Holding(pnlSite, kit::Grid(std::vector<std::vector<kit::Cell>>{}).noMargins().spacing(0))),
        bvl2,
        kit::Holding(pnlBottom, kit::Row{btnHome, kit::Stretch{},
                                         kit::Holding(pnlButtons, kit::Row{btnPrev, btnNext}.margins(8, 8, 8, 8)),
                                         kit::Stretch{}, kit::Space{btnHome->width()}}
                                    .margins(8, 8, 8, 8)),
    }.noMargins().spacing(0).attachTo(this);

    connect(btnNext, &QPushButton::clicked, this, &TfmMain::btnNextClick);
    connect(btnPrev, &QPushButton::clicked, this, &TfmMain::btnPrevClick);
    connect(btnHome, &QToolButton::clicked, this, &TfmMain::btnHomeClick);
    connect(btnMenu, &QToolButton::clicked, this, &TfmMain::btnMenuClick);
    auto *singleClick = new TSingleClick(this);
    for (QWidget *button : std::initializer_list<QWidget *>{btnNext, btnPrev, btnHome})
        button->installEventFilter(singleClick);

    resize(730, 458);
    layout()->activate();

    // FormCreate
    TController &c = Controller();
    c.SetHost(this);
    c.EndWork();
    c.J4Mode = QFileInfo::exists(GetModulePath() + QStringLiteral("J4.ini"));
    setWindowTitle(BuildCaption(tessarin::GetModuleVersion(), c.J4Mode));
    FPages = new TParamPages;
    FIndex = -1;
    CreatePages();
    // Centred at the size the pages made it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfmMain::~TfmMain()
{
    // Background tasks that use the driver object end before it goes.
    TWorkThread::StopAll();
    FreeDriver();
    TController &c = Controller();
    if (c.Host() == this)
        c.SetHost(nullptr);
    c.CurrentPage = nullptr;
    delete FPages;
    FPages = nullptr;
}

// The wizard's pages in their binding order: lookup by class takes the first registered page that "is" the
// class. The full order is: ConnectDevice, SearchDevice, SelectWorkType, SelectClientType, EnterSerial,
// OFDParams, UserParams, WorkMode, INN, FiscalizationBefore, FiscalizationInfo, SelectNetType,
// EthernetParams, RNDISParams, WiFiParams, CheckRNDIS, OFDExchangeState, FinalMessage, SelectPortType,
// TCPParams, CheckEthernet, BeforeCloseFN, FFD, CloseFN, KKTParamsJ4, OpenRegParamsJ4,
// CheckStatusBeforeCloseFN, RegParamsJ4, CalculationStateReport, CheckStatusBeforeRegistration,
// CheckStatusBeforeReRegistration; each page joins at its place when its unit exists.
void TfmMain::CreatePages()
{
    AddPage<TfmConnectDevice>();
    AddPage<TfmSearchDevice>();
    AddPage<TfmSelectWorkType>();
    AddPage<TfmSelectClientType>();
    AddPage<TfmEnterSerial>();
    AddPage<TfmOFDParams>();
    AddPage<TfmUserParams>();
    AddPage<TfmWorkMode>();
    AddPage<TfmINN>();
    AddPage<TfmFiscalizationBefore>();
    AddPage<TfmFiscalizationInfo>();
    AddPage<TfmSelectNetType>();
    AddPage<TfmEthernetParams>();
    AddPage<TfmRNDISParams>();
    AddPage<TfmWiFiParams>();
    AddPage<TfmCheckRNDIS>();
    AddPage<TfmOFDExchangeState>();
    AddPage<TfmFinalMessage>();
    AddPage<TfmSelectPortType>();
    AddPage<TfmTCPParams>();
    AddPage<TfmCheckEthernet>();
    AddPage<TfmBeforeCloseFN>();
    AddPage<TfmFFD>();
    AddPage<TfmCloseFN>();
    AddPage<TfmKKTParamsJ4>();
    AddPage<TfmOpenRegParamsJ4>();
    AddPage<TFmCheckStatusBeforeCloseFN>();
    AddPage<TfmRegParamsJ4>();
    AddPage<TfmCalculationStateReport>();
    AddPage<TFmCheckStatusBeforeRegistration>();
    AddPage<TFmCheckStatusBeforeReRegistration>();
    Controller().CurrentPage = FPages->Count() > 0 ? FPages->GetItem(0) : nullptr;
}

TParamPage *TfmMain::AddPage(TParamPage *page)
{
    page->SetOwner(FPages);
    page->setParent(pnlSite);
    page->setWindowFlags(Qt::Widget);
    page->hide();
    static_cast<QGridLayout *>(pnlSite->layout())->addWidget(page, 0, 0);

    // Grow (never shrink) the window when the page needs more room than the site offers.
    QSize need = page->minimumSizeHint().expandedTo(page->minimumSize());
    // A page that scrolls asks for the room of its whole content, as far as the screen allows, so that it
    // opens showing all of it.
    QSize whole = need;
    for (const QScrollArea *area : page->findChildren<QScrollArea *>()) {
        if (!area->widget())
            continue;
        const QSize content = area->widget()->minimumSizeHint() + QSize(2 * area->frameWidth(), 2 * area->frameWidth());
        whole += (content - area->minimumSizeHint()).expandedTo(QSize(0, 0));
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize chrome = size() - pnlSite->size() + QSize(16, 48); // the window's bands and frame
        whole = whole.boundedTo(screen->availableGeometry().size() - chrome);
    }
    need = need.expandedTo(whole);
    const QSize site = pnlSite->size();
    int w = width();
    int h = height();
    if (need.width() > site.width())
        w = need.width() + width() - site.width();
    if (need.height() > site.height())
        h = need.height() + height() - site.height();
    if (w != width() || h != height()) {
        resize(w, h);
        // A window not shown yet gets no resize event: the layout is told to give the site its new size, so
        // the next page is measured against the site as it now is.
        layout()->invalidate();
        layout()->activate();
    }
    return page;
}

void TfmMain::ShowPage(int index)
{
    btnNext->setEnabled(true);
    btnPrev->setEnabled(true);
    btnHome->setEnabled(true);
    btnMenu->setEnabled(true);
    if (index < 0 || index >= FPages->Count())
        return;
    if (index != FIndex) {
        TParamPage *page = FPages->GetItem(index);
        // The page before goes first, so while the new page's show handler waits for the register the
        // window shows the new page alone, under its own caption.
        if (FIndex >= 0 && FIndex < FPages->Count())
            FPages->GetItem(FIndex)->setVisible(false);
        pnlTop->setText(page->Caption());
        page->setVisible(true); // runs the page's show handler
        FIndex = index;
    }
    btnPrev->setEnabled(index != 0);
    FocusPage(FPages->GetItem(index));
}

void TfmMain::FocusPage(TParamPage *page)
{
    // The focus starts where Enter means "Далее >": where the page's show handler put it, else on the
    // page's first control that leaves Enter to the window, else on "Далее >" itself. Never on the
    // settings, home or "< Назад" button, which would take Enter themselves.
    QWidget *focused = focusWidget();
    if (focused && page->isAncestorOf(focused) && focused->isVisibleTo(page) && focused->isEnabled() && !takesEnter(focused))
        return;
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w))
            break;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page) && w->isEnabled() && !takesEnter(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (btnNext->isEnabled())
        btnNext->setFocus(Qt::OtherFocusReason);
    else
        page->setFocus(Qt::OtherFocusReason); // Enter reaches the window, where "Далее >" is disabled
}

int TfmMain::FindNextPage() const
{
    const int index = FPages->PageIndexByClass(Controller().NextPageClass);
    return index < 0 ? 0 : index;
}

int TfmMain::FindPrevPage() const
{
    const TParamPage *current = Controller().CurrentPage;
    if (!current || !current->PrevPage)
        return 0;
    const int index = FPages->IndexOf(current->PrevPage);
    return index < 0 ? 0 : index;
}

void TfmMain::btnNextClick()
{
    CallHandler([this] {
        TController &c = Controller();
        TParamPage *old = c.CurrentPage;
        if (!old)
            return;
        old->Next();
        const int index = FindNextPage();
        TParamPage *page = FPages->GetItem(index);
        c.CurrentPage = page;
        // A page that stays on screen (its Next named no other class) keeps the page it was entered from,
        // so "< Назад" still leaves it.
        if (page != old)
            page->PrevPage = old;
        ShowPage(index);
    });
}

void TfmMain::btnPrevClick()
{
    CallHandler([this] {
        TController &c = Controller();
        if (!c.CurrentPage)
            return;
        c.CurrentPage->Prev();
        const int index = FindPrevPage();
        c.CurrentPage = FPages->GetItem(index);
        ShowPage(index);
    });
}

void TfmMain::btnHomeClick()
{
    CallHandler([this] {
        TController &c = Controller();
        if (c.CurrentPage)
            c.CurrentPage->Home();
        Home();
        c.CurrentPage = FPages->Count() > 0 ? FPages->GetItem(0) : nullptr;
    });
}

void TfmMain::btnMenuClick()
{
    CallHandler([] {
        // Without an installed driver this reports the missing driver instead of touching a driver object.
        CreateDriver();
        RunStep([] { Driver().Disconnect(); });
        Driver().ShowProperties();
    });
}

void TfmMain::Next()
{
    if (btnNext->isEnabled())
        btnNext->click();
}

void TfmMain::Prev()
{
    if (btnPrev->isEnabled())
        btnPrev->click();
}

void TfmMain::Home()
{
    Controller().NextPageClass = PageClasses::SelectWorkType();
    ShowPage(0);
}

void TfmMain::EnableNext(bool value)
{
    if (btnNext->isEnabled() != value)
        btnNext->setEnabled(value);
}

void TfmMain::EnablePrev(bool value)
{
    if (btnPrev->isEnabled() != value)
        btnPrev->setEnabled(value);
}

void TfmMain::EnableHome(bool value)
{
    btnHome->setEnabled(value);
}

void TfmMain::EnableSettings(bool value)
{
    btnMenu->setEnabled(value);
}

TNavigation TfmMain::Navigation() const
{
    return {btnNext->isEnabled(), btnPrev->isEnabled(), btnHome->isEnabled(), btnMenu->isEnabled()};
}

void TfmMain::SetNavigation(const TNavigation &state)
{
    btnNext->setEnabled(state.next);
    btnPrev->setEnabled(state.prev);
    btnHome->setEnabled(state.home);
    btnMenu->setEnabled(state.settings);
}

QString TfmMain::GetModulePath()
{
    QString path = modulePathOverride();
    if (path.isEmpty())
        path = QFileInfo(tessarin::GetModFileName()).absolutePath();
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QDir::separator()))
        path += QLatin1Char('/');
    return path;
}

void TfmMain::SetModulePath(const QString &path)
{
    modulePathOverride() = path;
}

QString TfmMain::BuildCaption(const QString &version, bool j4Mode)
{
    QString caption = tr("Орвелль %1 (64-bit)").arg(version);
    if (j4Mode)
        caption += QStringLiteral(" [J4]");
    return caption;
}

void TfmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window opens on the start page once; showing it again later keeps the page where the user is.
    if (event->spontaneous() || FIndex >= 0)
        return;
    Controller().NextPageClass = PageClasses::SelectWorkType();
    ShowPage(0);
}

void TfmMain::closeEvent(QCloseEvent *event)
{
    // A change to the register that cannot be stopped once begun (a registration, the archive's close) is
    // waited for with the window open, so that the user sees what became of the register: the close is
    // not carried out, and a notice says why. The notice holds nothing up: when the change has ended it
    // goes, and the window goes on to show the outcome; the user closes the window once it is seen.
    if (TStepTask::NoticeIrreversible(this, windowTitle())) {
        event->ignore();
        return;
    }
    // A page's step on the register that the window waits for ends at its next stop point.
    TStepTask::StopRunning();
    CallHandler([this] { FPages->CloseEvent(); });
    QWidget::closeEvent(event);
}

void TfmMain::keyPressEvent(QKeyEvent *event)
{
    // "Далее >" is the window's default button: Enter presses it unless the focused control took the key.
    // A focused push or tool button ("< Назад", home, a page's button) takes Enter itself, as in the
    // system's dialogs, instead of moving the wizard forward.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        QAbstractButton *target = btnNext;
        QWidget *focused = QApplication::focusWidget();
        if (takesEnter(focused) && isAncestorOf(focused) && qobject_cast<QAbstractButton *>(focused))
            target = static_cast<QAbstractButton *>(focused);
        if (target->isEnabled() && target->isVisible()) {
            target->animateClick();
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace orvelle
