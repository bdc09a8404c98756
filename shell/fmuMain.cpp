#include "fmuMain.h"

#include "CompName.h"
#include "ComPort.h"
#include "FormKit.h"
#include "LangUtils.h"
#include "Prompts.h"
#include "VersionInfo.h"
#include "fmuAbout.h"
#include "fmuTabbedPage.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace tessarin {

QStringList GroupCaptions()
{
    return {
        GetRes(QT_TRANSLATE_NOOP("Res", "Состояние")),
        GetRes(QT_TRANSLATE_NOOP("Res", "ФН сервис")),
        GetRes(QT_TRANSLATE_NOOP("Res", "ФН чеки (ФФД 1.05-1.2)")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Чеки (ФФД 1.0)")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Отчеты")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Печать текста")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Печать графики")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Параметры устройства")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Сервис")),
        GetRes(QT_TRANSLATE_NOOP("Res", "БД чеков")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Прочее")),
        QStringLiteral("Lusmar"),
    };
}

// ---- the splitter between the group list and the page area --------------------------------------------

// Drags the right edge of the group list: live, no snapping, both sides at least 60 pixels.
class TSplitter : public QWidget
{
public:
    TSplitter(TfmMain *main, QWidget *parent) : QWidget(parent), FMain(main)
    {
        setObjectName(QStringLiteral("Splitter"));
        setFixedWidth(4);
        setCursor(Qt::SplitHCursor);
    }
    static constexpr int MinSize = 60;
    void SetListWidth(int width);

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        FStartX = e->globalPosition().toPoint().x();
        FStartWidth = FMain->ListBox->width();
        FDragging = true;
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (FDragging)
            SetListWidth(FStartWidth + e->globalPosition().toPoint().x() - FStartX);
    }
    void mouseReleaseEvent(QMouseEvent *) override { FDragging = false; }

private:
    TfmMain *FMain;
    bool FDragging = false;
    int FStartX = 0;
    int FStartWidth = 0;
};

void TSplitter::SetListWidth(int width)
{
    const int room = FMain->pnlMain->width() - this->width() - MinSize;
    width = qMax(width, MinSize);
    if (room >= MinSize)
        width = qMin(width, room);
    width = qBound(FMain->FListMinWidth, width, qMax(FMain->FListMinWidth, FMain->FListMaxWidth));
    if (!FMain->SplitterCanResize(width))
        return;
    FMain->ListBox->setFixedWidth(width);
}

// ---- window --------------------------------------------------------------------------------------------

namespace {

// The status panel's read-only fields are grey, as the window's background.
void Grey(QLineEdit *edit)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    edit->setPalette(p);
}

// The style of the status panel's fields: the application's, with the box of a line edit drawn once per
// size, state and palette and copied from then on. Every operation clears the fields and has them painted
// at its start: drawing the boxes' rounded outlines anew each time cost more than the rest of the frame.
class TStatusFieldStyle : public QProxyStyle
{
public:
    TStatusFieldStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (element != PE_PanelLineEdit || !frame || option->rect.isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const TBoxKey key{option->rect.size(),
                          int(option->state),
                          option->palette.cacheKey(),
                          frame->lineWidth,
                          frame->midLineWidth,
                          int(frame->features),
                          int(option->direction),
                          painter->device()->devicePixelRatio()};
        auto it = std::find_if(FBoxes.begin(), FBoxes.end(), [&key](const auto &box) { return box.first == key; });
        if (it == FBoxes.end()) {
            // A few sizes and states at a time; a window resized again and again does not pile them up.
            if (FBoxes.size() >= kBoxes)
                FBoxes.erase(FBoxes.begin());
            QPixmap box(key.Size * key.Ratio);
            box.setDevicePixelRatio(key.Ratio);
            box.fill(Qt::transparent);
            QStyleOptionFrame at(*frame);
            at.rect.moveTo(0, 0);
            QPainter boxPainter(&box);
            QProxyStyle::drawPrimitive(element, &at, &boxPainter, widget);
            boxPainter.end();
            FBoxes.emplace_back(key, box);
            it = std::prev(FBoxes.end());
        }
        painter->drawPixmap(option->rect.topLeft(), it->second);
    }

private:
    struct TBoxKey
    {
        QSize Size;
        int State;
        qint64 Palette;
        int LineWidth;
        int MidLineWidth;
        int Features;
        int Direction;
        qreal Ratio;
        bool operator==(const TBoxKey &) const = default;
    };
    static constexpr size_t kBoxes = 16;
    mutable std::vector<std::pair<TBoxKey, QPixmap>> FBoxes;
};

// The paste item of a line edit's standard context menu: by its name where Qt gives one, else by its
// (translated) text without the shortcut.
QAction *PasteAction(QMenu *menu)
{
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    const auto actions = menu->actions();
    for (QAction *a : actions)
        if (a->objectName() == QLatin1String("edit-paste") || a->text().section(QLatin1Char('\t'), 0, 0) == paste)
            return a;
    return nullptr;
}

TPage *PageOfItem(QListWidgetItem *item)
{
    return item ? qobject_cast<TPage *>(item->data(Qt::UserRole).value<QObject *>()) : nullptr;
}

} // namespace

namespace {

// While installed, drops the input events that reach any widget: those posted by code, which the event
// loop's input exclusion does not hold back.
class TInputBlocker : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }
};

void ProcessNonInputMessages(QEventLoop::ProcessEventsFlags flags)
{
    TInputBlocker blocker;
    QCoreApplication::instance()->installEventFilter(&blocker);
    QCoreApplication::processEvents(flags);
    QCoreApplication::instance()->removeEventFilter(&blocker);
}

} // namespace

// ---- the page area ----------------------------------------------------------------------------------

// The group pages, one shown at a time. It asks for the room of the page shown (a plain stacked widget asks
// for that of its largest page), so the page area scrolls only when the page shown does not fit.
class TPageStack : public QStackedWidget
{
public:
    explicit TPageStack(QWidget *parent) : QStackedWidget(parent) {}
    QSize sizeHint() const override { return Need(currentWidget(), &QWidget::sizeHint); }
    QSize minimumSizeHint() const override { return Need(currentWidget(), &QWidget::minimumSizeHint); }
    static QSize Need(const QWidget *page, QSize (QWidget::*hint)() const = &QWidget::minimumSizeHint)
    {
        return page ? (page->*hint)().expandedTo(page->minimumSize()) : QSize(0, 0);
    }
};

TfmMain::TfmMain(const TGroupTable &Groups, QWidget *parent) : TBaseForm(parent), FGroups(Groups)
{
    // Window-system input stays queued until the operation is over; input posted by code is dropped.
    ProcessMessages = &ProcessNonInputMessages;
    BuildWindow();
    CallHandler([this] { FormCreate(); });
}

void TfmMain::BuildWindow()
{
    setObjectName(QStringLiteral("fmMain"));
    setWindowTitle(tr("Тест драйвера"));
    setWindowFlags(Qt::Window);
    setSizeGripEnabled(false);

    MainMenu = kit::Named<QMenuBar>(this, "MainMenu");
    QMenu *mnuFile = kit::Menu(MainMenu, "mnuFile", tr("Файл"));
    miShowProperties = kit::Action(mnuFile, "miShowProperties", tr("Свойства драйвера..."));
    mnuFile->addSeparator();
    miExit = kit::Action(mnuFile, "miExit", tr("В&ыход"));
    QMenu *mnuLanguage = kit::Menu(MainMenu, "mnuLanguage", tr("Язык"));
    miRussian = kit::CheckAction(mnuLanguage, "miRussian", tr("Русский"), true);
    miEnglish = kit::CheckAction(mnuLanguage, "miEnglish", QStringLiteral("English"));
    QMenu *mnuHelp = kit::Menu(MainMenu, "mnuHelp", tr("Справка"));
    miAbout = kit::Action(mnuHelp, "miAbout", tr("О программе..."));

    // The band at the top with the logo on the right.
    Panel1 = kit::Named<QWidget>(this, "Panel1");
    Panel1->setFixedHeight(41);
    Panel1->setAutoFillBackground(true);
    {
        QPalette p = Panel1->palette();
        p.setColor(QPalette::Window, QColor(0, 124, 176));
        Panel1->setPalette(p);
    }
    Image1 = kit::Label(Panel1, "Image1", QStringLiteral("Vendra"));
    Image1->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 16pt;"));
    kit::Row{kit::Stretch{}, kit::Cell(Image1).align(Qt::AlignRight | Qt::AlignVCenter)}
        .margins(8, 0, 12, 0)
        .attachTo(Panel1);

    pnlMain = kit::Named<QWidget>(this, "pnlMain");
    ListBox = kit::List(pnlMain, "ListBox");
    ListBox->setFixedWidth(165);
    ListBox->setUniformItemSizes(true);
    ListBox->setStyleSheet(QStringLiteral("QListWidget::item { height: 22px; }"));
    Splitter = new TSplitter(this, pnlMain);
    // The page area: the group page shown, scrolling when the window is smaller than that page needs.
    // Neither the scrolling nor the stacking adds a part to the pages' value names in the settings.
    pnlSite = kit::Named<QScrollArea>(pnlMain, "pnlSite");
    pnlSite->setFrameShape(QFrame::NoFrame);
    pnlSite->setWidgetResizable(true);
    stkPages = new TPageStack(pnlSite);
    stkPages->setObjectName(QStringLiteral("stkPages"));
    stkPages->setProperty(kNoNamePartProperty, true);
    // Shown while no group is (a start whose restore failed).
    pnlNoGroup = kit::Named<QWidget>(stkPages, "pnlNoGroup");
    stkPages->addWidget(pnlNoGroup);
    pnlSite->setWidget(stkPages);

    // The status panel.
    pnlInfo = kit::Named<QWidget>(pnlMain, "pnlInfo");
    pnlInfo->setFixedHeight(86);
    edtResult = kit::Edit(pnlInfo, "edtResult", {.readOnly = true});
    edtInput = kit::Edit(pnlInfo, "edtInput", {.readOnly = true});
    edtOutput = kit::Edit(pnlInfo, "edtOutput", {.readOnly = true});
    edtTime = kit::Edit(pnlInfo, "edtTime", {.readOnly = true});
    edtOperator = kit::Edit(pnlInfo, "edtOperator", {.readOnly = true});
    // Created after the fields, so deleted after them.
    auto *fieldStyle = new TStatusFieldStyle;
    fieldStyle->setParent(pnlInfo);
    for (QLineEdit *e : {edtResult, edtInput, edtOutput, edtTime, edtOperator}) {
        Grey(e);
        e->setStyle(fieldStyle);
    }
    // The operator password is a secret: typed and shown masked, kept in the secret store, not the settings.
    edtPassword = kit::SecretEdit(pnlInfo, "edtPassword", {.maxLength = 100});
    edtPassword->setAcceptDrops(false);
    edtPassword->setContextMenuPolicy(Qt::DefaultContextMenu);
    // The time, the operator and the password are short: the result line gets the room they leave (it may say
    // at length that another page's operation runs).
    for (QLineEdit *e : {edtTime, edtOperator, edtPassword})
        e->setMaximumWidth(e->sizeHint().width() - e->fontMetrics().horizontalAdvance(QString(17, QLatin1Char('x')))
                           + e->fontMetrics().horizontalAdvance(QString(10, QLatin1Char('0'))));
    btnProperties = kit::Button(pnlInfo, "btnProperties", tr("Настройка свойств"));
    btnClose = kit::Button(pnlInfo, "btnClose", tr("Закрыть"));
    kit::Row{
        kit::Stretched(kit::Form{{"lblResult", tr("Результат:"), edtResult},
                                 {"lblInput", tr("Передано:"), edtInput},
                                 {"lblOutput", tr("Принято:"), edtOutput}}
                           .spacing(2),
                       1),
        kit::Form{{"lblTime", tr("Время:"), edtTime},
                  {"lblOperator", tr("Оператор:"), edtOperator},
                  {"lblPassword", tr("Пароль:"), edtPassword}}
            .spacing(2),
        kit::Column{btnProperties, kit::Stretch{}, btnClose}.spacing(2),
    }
        .margins(6, 4, 6, 4)
        .attachTo(pnlInfo);

    kit::Column{
        kit::Stretched(kit::Row{ListBox, Splitter, kit::Stretched(pnlSite)}.noMargins().spacing(0)),
        pnlInfo,
    }
        .noMargins()
        .spacing(0)
        .attachTo(pnlMain);

    kit::Column{Panel1, kit::Stretched(pnlMain)}.noMargins().spacing(0).attachTo(this);
    layout()->setMenuBar(MainMenu);

    connect(ListBox, &QListWidget::currentRowChanged, this, [this] { CallHandler([this] { ListBoxClick(); }); });
    BindClick(btnProperties, this, &TfmMain::btnPropertiesClick);
    BindClick(btnClose, this, &TfmMain::btnCloseClick);
    BindEvent(miShowProperties, &QAction::triggered, this, &TfmMain::miShowPropertiesClick);
    BindEvent(miExit, &QAction::triggered, this, &TfmMain::btnCloseClick);
    BindEvent(miRussian, &QAction::triggered, this, &TfmMain::miRussianClick);
    BindEvent(miEnglish, &QAction::triggered, this, &TfmMain::miEnglishClick);
    BindEvent(miAbout, &QAction::triggered, this, &TfmMain::btnAboutClick);
    BindEvent(edtPassword, &QLineEdit::textChanged, this, &TfmMain::edtPasswordChange);
    edtPassword->installEventFilter(this);

    // The design size, centred; LoadParams places the window for good.
    resize(kDefaultSize);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(kDefaultSize.width() / 2, kDefaultSize.height() / 2));
}

// ---- creation and closing ------------------------------------------------------------------------------

void TfmMain::FormCreate()
{
    // An object created anew (after the print server page's "Удалить драйвер") sends the password the field
    // shows, as the one created at the start does.
    SetDriverSetup([this](TDriver &Driver) {
        if (const qint64 password = FPassword; password != kNoPassword)
            Driver.setPassword(int(password));
    });
    FPages = new TPages;
    PageNotifier().OnChange = [this](QObject *Sender, TChangeType ChangeType) { PagesChanged(Sender, ChangeType); };
    PageNotifier().OnStatus = [this](const QString &Text) { ShowStatus(Text); };
    CreatePages();
    InitializePages();
    LoadParams();
    // (The password field's paste check is installed with the field.)
    // The application's title; the display name stays unset, since the platform would add it to the title
    // of every window.
    SetApplicationTitle(windowTitle() + QLatin1Char(' ') + GetRes(QT_TRANSLATE_NOOP("Res", "кассовой техники")));
    UpdateCaption();
    UpdateLanguage();
    edtPassword->setText(QString::number(Driver().Password()));
}

TfmMain::~TfmMain()
{
    try {
        SaveParams();
    } catch (...) {
        ShowError(ErrorMessage(std::current_exception()));
    }
    // From here on nothing may reach the driver again: no status panel, no password field events.
    PageNotifier().OnChange = nullptr;
    PageNotifier().OnStatus = nullptr;
    SetDriverSetup(nullptr);
    edtPassword->removeEventFilter(this);
    edtPassword->blockSignals(true);
    ListBox->blockSignals(true);
    FPage = nullptr;
    delete FPages;
    FPages = nullptr;
    // The pages have stopped their workers; one that still runs keeps the driver object.
    try {
        FreeDriver();
    } catch (...) {
        ShowError(ErrorMessage(std::current_exception()));
    }
}

void TfmMain::CreatePages()
{
    for (const TGroupDef &group : std::as_const(FGroups)) {
        TfmTabbedPage *page = AddTabbedPage(group.Caption);
        for (TPageFactory factory : group.Pages)
            AddTabItem(page, factory);
    }
    // The list is wide enough for its longest group name.
    ListBox->setFixedWidth(qMax(ListBox->width(), ListNamesWidth()));
}

int TfmMain::ListNamesWidth() const
{
    return ListBox->sizeHintForColumn(0) + 2 * ListBox->frameWidth();
}

TfmTabbedPage *TfmMain::AddTabbedPage(const QString &Caption)
{
    auto *page = new TfmTabbedPage(stkPages);
    // Each form of one owner has its own name: the second group page is fmTabbedPage_1 and so on.
    const int n = ListBox->count();
    if (n > 0)
        page->setObjectName(QStringLiteral("fmTabbedPage_%1").arg(n));
    page->SetOwner(FPages);
    stkPages->addWidget(page);
    auto *item = new QListWidgetItem(QStringLiteral("  %1. %2").arg(n + 1, 2, 10, QLatin1Char('0')).arg(Caption));
    item->setData(Qt::UserRole, QVariant::fromValue<QObject *>(page));
    const QSignalBlocker block(ListBox);
    ListBox->addItem(item);
    ListBox->setCurrentRow(-1);
    return page;
}

void TfmMain::AddTabItem(TfmTabbedPage *Page, TPageFactory PageClass)
{
    if (!Page || !PageClass)
        return;
    TPage *page = PageClass(nullptr);
    page->SetOwner(FPages);
    Page->AddPage(page);
}

void TfmMain::InitializePages()
{
    for (int i = 0; i < FPages->Count(); ++i)
        FPages->Items(i)->Initialize();
}

// ---- groups --------------------------------------------------------------------------------------------

void TfmMain::ShowPage(TPage *Page, const QString &Text)
{
    Q_UNUSED(Text);
    if (Page == FPage)
        return;
    if (FPage)
        FPage->UpdateObject();
    // One page of the stack at a time: the page left is hidden as the new one is shown, so the window's
    // size stays as it is; the page area scrolls when the new page needs more room.
    stkPages->setCurrentWidget(Page ? static_cast<QWidget *>(Page) : pnlNoGroup);
    stkPages->updateGeometry();
    pnlSite->setWidgetResizable(true); // the scroll bars follow the page shown
    FPage = Page;
    UpdateListBox();
    // A group shown while a page's operation runs (the user looks around meanwhile): the status line says
    // which one runs, as the other pages' buttons do not start anything until it ends.
    TPage::ShowRunningPage();
    if (Page)
        Page->UpdatePage();
}

void TfmMain::ListBoxClick()
{
    QListWidgetItem *item = ListBox->currentItem();
    if (item)
        ShowPage(PageOfItem(item), item->text());
}

void TfmMain::UpdateListBox()
{
    if (!FPage)
        return;
    const int limit = width() - FPage->minimumWidth() - 20;
    FListMaxWidth = limit > FListMinWidth ? limit : FListMinWidth;
    if (ListBox->width() > FListMaxWidth)
        ListBox->setFixedWidth(FListMaxWidth);
}

bool TfmMain::SplitterCanResize(int NewSize) const
{
    // At most 200 pixels, or the width of the longest group name.
    return NewSize <= qMax(200, ListNamesWidth());
}

void TfmMain::resizeEvent(QResizeEvent *event)
{
    TBaseForm::resizeEvent(event);
    UpdateListBox();
}

void TfmMain::keyPressEvent(QKeyEvent *event)
{
    // The main window is not closed by Escape and has no default button.
    QWidget::keyPressEvent(event);
}

// ---- status panel --------------------------------------------------------------------------------------

void TfmMain::PagesChanged(QObject *Sender, TChangeType ChangeType)
{
    Q_UNUSED(Sender);
    try {
        if (ChangeType == ctStart) {
            FCallsAtStart = DriverCalls();
            for (QLineEdit *e : {edtInput, edtOutput, edtResult, edtTime, edtOperator})
                e->clear();
            // The driver's text for a success, for an operation that ends normally on a code.
            if (FSuccessText.isEmpty() && DriverExists() && Driver().ResultCode() == 0)
                FSuccessText = Driver().ResultCodeDescription();
            if (ProcessMessages)
                ProcessMessages(kStartMessages);
        } else {
            const TDriverCalls calls = DriverCalls();
            const bool succeeded = PageNotifier().Succeeded();
            // An operation that made no driver call (a file opened, the driver's version read) shows nothing
            // of the command before it.
            if (calls.Count != FCallsAtStart.Count || succeeded) {
                TDriver &driver = Driver();
                TCallResult result = PageNotifier().OperationResult(driver);
                if (result.Code == 0) {
                    FSuccessText = result.Description;
                } else if (succeeded) {
                    result.Code = 0;
                    result.Description = FSuccessText.isEmpty() ? GetRes(QT_TRANSLATE_NOOP("Res", "Ошибок нет")) : FSuccessText;
                }
                edtInput->setText(result.Input);
                edtOutput->setText(result.Output);
                edtResult->setText(QStringLiteral("(%1) %2").arg(result.Code).arg(result.Description));
                // The time the driver's calls took, not the operation's (a question to the user is no part of it).
                const qint64 ms = (calls.Nanoseconds - FCallsAtStart.Nanoseconds + 500000) / 1000000;
                edtTime->setText(QString::number(ms) + QLatin1Char(' ') + GetRes(QT_TRANSLATE_NOOP("Res", "мс")));
                edtOperator->setText(QString::number(driver.OperatorNumber()));
            }
            if (DriverExists())
                UpdateCaption();
        }
    } catch (...) {
        // The panel keeps what was written so far; the operation's own outcome stands.
    }
}

void TfmMain::ShowStatus(const QString &Text)
{
    for (QLineEdit *e : {edtInput, edtOutput, edtTime, edtOperator})
        e->clear();
    edtResult->setText(Text);
    edtResult->setCursorPosition(0);
}

// ---- caption -------------------------------------------------------------------------------------------

QString TfmMain::GetDefCaption() const
{
    return GetRes(QT_TRANSLATE_NOOP("Res", "Тест драйвера кассовой техники ")) + GetFileVersionInfoStr()
           + QStringLiteral(" (64-bit)");
}

void TfmMain::UpdateCaption()
{
    QString caption = GetDefCaption();
    TDriver &driver = Driver();
    switch (driver.ConnectionType()) {
    case 0:
        caption += QStringLiteral(" [Serial: COM%1 Baudrate %2]")
                       .arg(driver.ComNumber())
                       .arg(IntToBaudRate(driver.BaudRate()));
        break;
    case 1:
    case 2:
        caption += QStringLiteral(" [DCOM:%1 COM%2 Baudrate %3]")
                       .arg(driver.ComputerName())
                       .arg(driver.ComNumber())
                       .arg(IntToBaudRate(driver.BaudRate()));
        break;
    case 6:
        caption += QStringLiteral(" [TCP: %1: %2]").arg(driver.IPAddress()).arg(driver.TCPPort());
        break;
    default:
        break;
    }
    if (windowTitle() != caption)
        setWindowTitle(caption);
}

// ---- driver settings -----------------------------------------------------------------------------------

void TfmMain::btnPropertiesClick()
{
    TPage::CheckNoRunningPage();
    Driver().ShowProperties();
    edtPassword->setText(QString::number(Driver().Password()));
    if (FPage)
        FPage->UpdatePage();
}

void TfmMain::miShowPropertiesClick()
{
    TPage::CheckNoRunningPage();
    Driver().ShowProperties();
}

// ---- password field ------------------------------------------------------------------------------------

namespace {

// The name the field's errors give it.
const QString kPasswordField = QStringLiteral("Password");

} // namespace

void TfmMain::edtPasswordChange()
{
    const int password = SecretToInt(edtPassword->text(), kPasswordField);
    FPassword = password;
    Driver().setPassword(password);
}

void TfmMain::edtPasswordExit()
{
    edtPassword->setText(QString::number(Driver().Password()));
}

void TfmMain::CheckPasswordText(const QString &Text)
{
    SecretToInt(Text, kPasswordField);
}

void TfmMain::PastePassword()
{
    CheckPasswordText(QGuiApplication::clipboard()->text());
    edtPassword->paste();
}

bool TfmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != edtPassword)
        return TBaseForm::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste)) {
            CallHandler([this] { PastePassword(); });
            return true;
        }
        const QString text = key->text();
        if (!text.isEmpty()) {
            const QChar c = text.at(0);
            const bool allowed = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')
                                 || c == QLatin1Char('\b') || c == QLatin1Char('\t');
            // Control characters (editing shortcuts) pass; any other typed character is dropped.
            if (!allowed && c.isPrint())
                return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        // X11's middle-button paste of the selection: the same check, and no paste when it fails.
        auto *mouse = static_cast<QMouseEvent *>(event);
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (mouse->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
            bool accepted = false;
            CallHandler([this, clipboard, &accepted] {
                CheckPasswordText(clipboard->text(QClipboard::Selection));
                accepted = true;
            });
            if (!accepted)
                return true;
        }
        break;
    }
    case QEvent::FocusOut:
        // Leaving the field for another control of the window. The window losing the activation (a
        // message box, such as the one that reports a bad password, another program) or a menu opening
        // does not leave the field.
        switch (static_cast<QFocusEvent *>(event)->reason()) {
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
            break;
        default:
            CallHandler([this] { edtPasswordExit(); });
        }
        break;
    case QEvent::ContextMenu: {
        // The field's own menu, with its paste going through the same check.
        auto *e = static_cast<QContextMenuEvent *>(event);
        QMenu *menu = edtPassword->createStandardContextMenu();
        if (QAction *paste = PasteAction(menu)) {
            disconnect(paste, &QAction::triggered, nullptr, nullptr);
            connect(paste, &QAction::triggered, this, [this] { CallHandler([this] { PastePassword(); }); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
        return true;
    }
    default:
        break;
    }
    return TBaseForm::eventFilter(watched, event);
}

// ---- language ------------------------------------------------------------------------------------------

void TfmMain::UpdateLanguage()
{
    const bool english = GetLanguage() == QLatin1String("EN");
    miEnglish->setChecked(english);
    miRussian->setChecked(!english);
}

void TfmMain::miRussianClick()
{
    // The click has toggled the item already; a failed write puts the marks back.
    const bool ru = miRussian->isChecked(), en = miEnglish->isChecked();
    auto restore = qScopeGuard([this, ru, en] {
        miRussian->setChecked(!ru);
        miEnglish->setChecked(en);
    });
    SetLanguage(QStringLiteral("RU"));
    restore.dismiss();
    miRussian->setChecked(true);
    miEnglish->setChecked(false);
    ShowRestartMessage();
}

void TfmMain::miEnglishClick()
{
    const bool ru = miRussian->isChecked(), en = miEnglish->isChecked();
    auto restore = qScopeGuard([this, ru, en] {
        miRussian->setChecked(ru);
        miEnglish->setChecked(!en);
    });
    SetLanguage(QStringLiteral("EN"));
    restore.dismiss();
    miEnglish->setChecked(true);
    miRussian->setChecked(false);
    ShowRestartMessage();
}

void TfmMain::ShowRestartMessage()
{
    Prompts::Information(this, GetRes(QT_TRANSLATE_NOOP("Res", "Внимание")),
                         GetRes(QT_TRANSLATE_NOOP("Res", "Для измения языка необходимо перезапустить приложение")));
}

// ---- about, close --------------------------------------------------------------------------------------

void TfmMain::btnAboutClick()
{
    ShowAboutBox(this, ApplicationTitle(),
                 {GetRes(QT_TRANSLATE_NOOP("Res", "Версия теста: ")) + GetModuleVersion() + QStringLiteral(" (64-bit)")},
                 1);
}

void TfmMain::btnCloseClick()
{
    close();
}

// ---- settings ------------------------------------------------------------------------------------------

void TfmMain::SetDefaults()
{
    // Only plain combo boxes (not derived kinds), depth first.
    std::function<void(QWidget *)> walk = [&walk](QWidget *control) {
        const auto children = control->children();
        for (QObject *child : children) {
            auto *w = qobject_cast<QWidget *>(child);
            if (!w)
                continue;
            walk(w);
            if (qstrcmp(w->metaObject()->className(), "QComboBox") == 0)
                static_cast<QComboBox *>(w)->setCurrentIndex(0);
        }
    };
    walk(this);
    // Then the pages' own starting values, where the first item is not one.
    for (int i = 0; i < FPages->Count(); ++i)
        FPages->Items(i)->LoadDefaults();
}

void TfmMain::LoadParams()
{
    FStateApplied = false;
    std::unique_ptr<QSettings> settings = OpenParamsKey();
    SetDefaults();
    int PageIndex = 0;
    int TabIndex = 0;
    TWindowPlace place;
    if (ParamsKeyExists(*settings)) {
        // A control whose restore fails (the password field when the driver object cannot be created) ends
        // the restore here: the stored group, tab and geometry are neither applied nor, at the close,
        // replaced.
        LoadControlParams(QStringLiteral("fmMain"), this, *settings);
        auto read = [&settings](const char *name) -> std::optional<qint64> {
            const QString key = QLatin1String(name);
            bool ok = false;
            const qint64 value = settings->contains(key) ? settings->value(key).toLongLong(&ok) : 0;
            return ok ? std::optional<qint64>(value) : std::nullopt;
        };
        if (const auto value = read("PageIndex"))
            PageIndex = (*value < 0 || *value >= ListBox->count()) ? 0 : int(*value);
        if (const auto value = read("TabIndex"))
            TabIndex = int(qBound<qint64>(qint64(INT_MIN), *value, qint64(INT_MAX)));
        place.Width = read("MPWidth");
        place.Height = read("MPHeigth");
        place.Top = read("MPTop");
        place.Left = read("MPLeft");
        place.Maximized = read("MPMaximized").value_or(0) != 0;
    }
    PlaceWindow(place);
    FStateApplied = true;
    // A group page that fails to refresh is shown all the same and its error reported once; the state
    // stays applied, so the group, tab and geometry are saved at the close as usual.
    std::exception_ptr pageError;
    if (ListBox->count() > 0) {
        {
            // Selecting by code is no click: the group is shown below.
            const QSignalBlocker block(ListBox);
            ListBox->setCurrentRow(PageIndex);
        }
        QListWidgetItem *item = ListBox->item(PageIndex);
        try {
            ShowPage(PageOfItem(item), item->text());
        } catch (...) {
            pageError = std::current_exception();
        }
    }
    SetTab(TabIndex);
    if (pageError)
        std::rethrow_exception(pageError);
}

namespace {

// How much wider than its minimum a page must be for none of its scrolling panels (the form kit's scrolled
// layout) to scroll sideways: such a panel asks for little room itself, its content for all of it.
int SidewaysNeed(const QWidget *page)
{
    int extra = 0;
    const auto areas = page->findChildren<QScrollArea *>();
    for (const QScrollArea *area : areas) {
        const QWidget *content = area->widget();
        if (!content || !area->widgetResizable() || area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            continue;
        const int contentWidth = content->minimumSizeHint().expandedTo(content->minimumSize()).width()
                                 + area->verticalScrollBar()->sizeHint().width() + 2 * area->frameWidth();
        extra = qMax(extra, contentWidth - area->minimumSizeHint().expandedTo(area->minimumSize()).width());
    }
    return extra;
}

} // namespace

QSize TfmMain::PagesNeed(int Width) const
{
    QSize need(0, 0);
    for (int i = 0; i < stkPages->count(); ++i) {
        QWidget *page = stkPages->widget(i);
        QSize pageNeed = TPageStack::Need(page);
        if (auto *group = qobject_cast<TfmTabbedPage *>(page)) {
            // The group is as wide as its widest tab; a tab that scrolls sideways needs more.
            int widestTab = 0, widestNeed = 0;
            for (int t = 0; t < group->PageControl()->count(); ++t) {
                const QWidget *tab = group->PageControl()->widget(t);
                const int tabWidth = TPageStack::Need(tab).width();
                widestTab = qMax(widestTab, tabWidth);
                widestNeed = qMax(widestNeed, tabWidth + SidewaysNeed(tab));
            }
            pageNeed.rwidth() += widestNeed - widestTab;
            // Its tabs take as many rows as the width of the page area needs.
            pageNeed.setHeight(qMax(group->minimumHeight(), group->MinimumHeightAt(qMax(Width, pageNeed.width()))));
        } else {
            pageNeed.rwidth() += SidewaysNeed(page);
        }
        need = need.expandedTo(pageNeed);
    }
    return need;
}

QSize TfmMain::SizeForPages(const QSize &Size)
{
    // Lay the window out at that size (it may not be shown yet) and see how much room the page area gets.
    resize(Size);
    for (QWidget *w : {static_cast<QWidget *>(this), pnlMain}) {
        w->layout()->invalidate();
        w->layout()->activate();
    }
    const QSize room = pnlSite->maximumViewportSize();
    const QSize need = PagesNeed(room.width());
    return QSize(size().width() + qMax(0, need.width() - room.width()),
                 size().height() + qMax(0, need.height() - room.height()));
}

void TfmMain::PlaceWindow(const TWindowPlace &Place)
{
    // Values beyond any screen (overflowed or foreign ones) are clamped before any arithmetic on them.
    static constexpr qint64 kFar = 1000000;
    auto coordinate = [](const std::optional<qint64> &v) -> std::optional<int> {
        return v ? std::optional<int>(int(qBound(-kFar, *v, kFar))) : std::nullopt;
    };
    auto extent = [](const std::optional<qint64> &v, int minimum, int design) {
        return v && *v >= minimum && *v <= kFar ? int(*v) : design;
    };
    QSize size(extent(Place.Width, 200, kDefaultSize.width()), extent(Place.Height, 150, kDefaultSize.height()));
    const std::optional<int> left = coordinate(Place.Left);
    const std::optional<int> top = coordinate(Place.Top);

    // The screen the stored position is on, else the primary one (a screen removed since, a foreign value).
    QScreen *screen = nullptr;
    if (left || top)
        screen = QGuiApplication::screenAt(QRect(QPoint(left.value_or(x()), top.value_or(y())), size).center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);

    // The larger of that size and what the pages need, within the screen's available area.
    size = size.expandedTo(SizeForPages(size)).boundedTo(area.size());
    resize(size);

    QRect rect(QPoint(0, 0), this->size());
    if (left || top)
        rect.moveTo(left.value_or(area.left()), top.value_or(area.top()));
    else
        rect.moveCenter(area.center());
    FitRectToScreen(rect, area);
    move(rect.topLeft());
    // A window closed maximised comes back maximised, over the normal place above.
    if (Place.Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TfmMain::SaveParams()
{
    std::unique_ptr<QSettings> settings = OpenParamsKey();
    if (!settings->isWritable())
        return;
    SaveControlParams(QStringLiteral("fmMain"), this, *settings);
    // After a start whose restore failed, the remembered group, tab and geometry were never applied:
    // they stay as stored instead of being replaced by the defaults.
    if (FStateApplied) {
        settings->setValue(QStringLiteral("PageIndex"), ListBox->currentRow());
        settings->setValue(QStringLiteral("TabIndex"), GetTabIndex());
        // A maximised window keeps its normal place (the frame's offset as it is now) and the mark.
        const bool maximized = isMaximized();
        const QRect normal = maximized ? normalGeometry().translated(pos() - geometry().topLeft()) : QRect(pos(), size());
        settings->setValue(QStringLiteral("MPWidth"), normal.width());
        settings->setValue(QStringLiteral("MPHeigth"), normal.height());
        settings->setValue(QStringLiteral("MPTop"), normal.top());
        settings->setValue(QStringLiteral("MPLeft"), normal.left());
        settings->setValue(QStringLiteral("MPMaximized"), maximized ? 1 : 0);
    }
    settings->sync();
}

int TfmMain::GetTabIndex() const
{
    if (ListBox->count() == 0 || ListBox->currentRow() < 0)
        return 0;
    auto *page = qobject_cast<TfmTabbedPage *>(PageOfItem(ListBox->currentItem()));
    if (!page || !page->PageControl())
        return 0;
    return page->PageControl()->currentIndex();
}

void TfmMain::SetTab(int Index)
{
    auto *page = qobject_cast<TfmTabbedPage *>(PageOfItem(ListBox->currentItem()));
    if (page && Index >= 0 && Index < page->PageControl()->count())
        page->SetActivePageIndex(Index);
}

} // namespace tessarin
