#include "fmuMain.h"

#include "VersionInfo.h"
#include "WorkThread.h"
#include "fmuCheckStatus.h"
#include "fmuConnectDevice.h"
#include "fmuSearchDevice.h"
#include "fmuSelectWorkType.h"
#include "fmuSelectPortType.h"
#include "fmuTCPParams.h"
#include "untDriver.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

// The wizard's own glyphs live in a resource of the wizard's library, which a static link does not
// register by itself.
static void initWizardResources()
{
    Q_INIT_RESOURCE(orvelle_icons);
}

namespace orvelle {

namespace {

QString &modulePathOverride()
{
    static QString path;
    return path;
}

QFrame *makeBevel(QWidget *parent, const char *name)
{
    auto *bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    return bevel;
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

} // namespace

TfmMain::TfmMain(QWidget *parent) : QWidget(parent)
{
    initWizardResources();
    setObjectName(QStringLiteral("fmMain"));

    // ---- top: the shown page's caption and the driver settings button ----
    pnlTop = new QLabel(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFixedHeight(41);
    pnlTop->setAutoFillBackground(true);
    pnlTop->setBackgroundRole(QPalette::Base);
    pnlTop->setAlignment(Qt::AlignCenter);
    QFont topFont(QStringLiteral("Arial"));
    topFont.setPixelSize(15);
    topFont.setBold(true);
    pnlTop->setFont(topFont);

    btnMenu = new QToolButton(pnlTop);
    btnMenu->setObjectName(QStringLiteral("btnMenu"));
    btnMenu->setToolTip(QStringLiteral("Настройки драйвера"));
    btnMenu->setIcon(QIcon(QStringLiteral(":/orvelle/settings.png")));
    btnMenu->setAutoRaise(true);
    auto *topLayout = new QHBoxLayout(pnlTop);
    topLayout->setContentsMargins(4, 4, 4, 4);
    topLayout->addStretch();
    topLayout->addWidget(btnMenu, 0, Qt::AlignTop | Qt::AlignRight);

    bvl1 = makeBevel(this, "bvl1");

    // ---- the page site: every page in the same place, so the site needs the room of the largest page
    // shown, never the sum of two while one replaces the other ----
    pnlSite = new QWidget(this);
    pnlSite->setObjectName(QStringLiteral("pnlSite"));
    auto *siteLayout = new QGridLayout(pnlSite);
    siteLayout->setContentsMargins(0, 0, 0, 0);
    siteLayout->setSpacing(0);

    bvl2 = makeBevel(this, "bvl2");

    // ---- bottom: home at the left, the navigation buttons centred ----
    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    pnlBottom->setFixedHeight(66);

    btnHome = new QToolButton(pnlBottom);
    btnHome->setObjectName(QStringLiteral("btnHome"));
    btnHome->setToolTip(QStringLiteral("Вернуться в начало"));
    btnHome->setIcon(QIcon(QStringLiteral(":/orvelle/home.png")));
    btnHome->setIconSize(QSize(32, 32));
    btnHome->setAutoRaise(true);
    btnHome->setGeometry(8, 8, 50, 50);

    pnlButtons = new QWidget(pnlBottom);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    pnlButtons->setFixedSize(297, 51);
    btnPrev = new QPushButton(QStringLiteral("< Назад"), pnlButtons);
    btnPrev->setObjectName(QStringLiteral("btnPrev"));
    btnNext = new QPushButton(QStringLiteral("Далее >"), pnlButtons);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setDefault(true);
    auto *buttonsLayout = new QHBoxLayout(pnlButtons);
    buttonsLayout->setContentsMargins(8, 8, 8, 8);
    buttonsLayout->addWidget(btnPrev);
    buttonsLayout->addWidget(btnNext);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTop);
    layout->addWidget(bvl1);
    layout->addWidget(pnlSite, 1);
    layout->addWidget(bvl2);
    layout->addWidget(pnlBottom);

    connect(btnNext, &QPushButton::clicked, this, &TfmMain::btnNextClick);
    connect(btnPrev, &QPushButton::clicked, this, &TfmMain::btnPrevClick);
    connect(btnHome, &QToolButton::clicked, this, &TfmMain::btnHomeClick);
    connect(btnMenu, &QToolButton::clicked, this, &TfmMain::btnMenuClick);

    resize(730, 458);
    layout->activate();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // FormCreate
    TController &c = Controller();
    c.SetHost(this);
    c.J4Mode = QFileInfo::exists(GetModulePath() + QStringLiteral("J4.ini"));
    setWindowTitle(BuildCaption(tessarin::GetModuleVersion(), c.J4Mode));
    FPages = new TParamPages;
    FIndex = -1;
    CreatePages();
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
    AddPage<TfmSelectPortType>();
    AddPage<TfmTCPParams>();
    AddPage<TFmCheckStatusBeforeCloseFN>();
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
    const QSize need = page->minimumSizeHint().expandedTo(page->minimumSize());
    const QSize site = pnlSite->size();
    int w = width();
    int h = height();
    if (need.width() > site.width())
        w = need.width() + width() - site.width();
    if (need.height() > site.height())
        h = need.height() + height() - site.height();
    if (w != width() || h != height()) {
        resize(w, h);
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
        page->setVisible(true); // runs the page's show handler
        pnlTop->setText(page->Caption());
        if (FIndex >= 0 && FIndex < FPages->Count())
            FPages->GetItem(FIndex)->setVisible(false);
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
        Driver().Disconnect();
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
    QString caption = QStringLiteral("Орвелль ") + version + QStringLiteral(" (64-bit)");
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
    CallHandler([this] { FPages->CloseEvent(); });
    QWidget::closeEvent(event);
}

void TfmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TfmMain::FormResize()
{
    pnlButtons->move((width() - pnlButtons->width()) / 2, (pnlBottom->height() - pnlButtons->height()) / 2);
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
