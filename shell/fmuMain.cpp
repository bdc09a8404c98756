#include "fmuMain.h"

#include "ComPort.h"
#include "FormKit.h"
#include "LangUtils.h"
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
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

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

QLineEdit *InfoEdit(QWidget *parent, const char *name, bool readOnly)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (readOnly) {
        e->setReadOnly(true);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        e->setPalette(p);
    }
    return e;
}

QLabel *Caption(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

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
    setWindowTitle(QStringLiteral("Тест драйвера"));
    setWindowFlags(Qt::Window);
    setSizeGripEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    QMenu *mnuFile = MainMenu->addMenu(QStringLiteral("Файл"));
    miShowProperties = mnuFile->addAction(QStringLiteral("Свойства драйвера..."));
    miShowProperties->setObjectName(QStringLiteral("miShowProperties"));
    mnuFile->addSeparator();
    miExit = mnuFile->addAction(QStringLiteral("В&ыход"));
    miExit->setObjectName(QStringLiteral("miExit"));
    QMenu *mnuLanguage = MainMenu->addMenu(QStringLiteral("Язык"));
    miRussian = mnuLanguage->addAction(QStringLiteral("Русский"));
    miRussian->setObjectName(QStringLiteral("miRussian"));
    miRussian->setCheckable(true);
    miRussian->setChecked(true);
    miEnglish = mnuLanguage->addAction(QStringLiteral("English"));
    miEnglish->setObjectName(QStringLiteral("miEnglish"));
    miEnglish->setCheckable(true);
    QMenu *mnuHelp = MainMenu->addMenu(QStringLiteral("Справка"));
    miAbout = mnuHelp->addAction(QStringLiteral("О программе..."));
    miAbout->setObjectName(QStringLiteral("miAbout"));
    layout->setMenuBar(MainMenu);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    Panel1->setAutoFillBackground(true);
    {
        QPalette p = Panel1->palette();
        p.setColor(QPalette::Window, QColor(0, 124, 176));
        Panel1->setPalette(p);
    }
    auto *bandLayout = new QHBoxLayout(Panel1);
    bandLayout->setContentsMargins(8, 0, 12, 0);
    bandLayout->addStretch(1);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setText(QStringLiteral("Vendra"));
    Image1->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 16pt;"));
    bandLayout->addWidget(Image1, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(Panel1);

    pnlMain = new QWidget(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    layout->addWidget(pnlMain, 1);
    auto *mainLayout = new QVBoxLayout(pnlMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    ListBox = new QListWidget(pnlMain);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->setFixedWidth(165);
    ListBox->setUniformItemSizes(true);
    ListBox->setStyleSheet(QStringLiteral("QListWidget::item { height: 22px; }"));
    Splitter = new TSplitter(this, pnlMain);
    pnlSite = new QWidget(pnlMain);
    pnlSite->setObjectName(QStringLiteral("pnlSite"));
    auto *siteLayout = new QVBoxLayout(pnlSite);
    siteLayout->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ListBox);
    row->addWidget(Splitter);
    row->addWidget(pnlSite, 1);
    mainLayout->addLayout(row, 1);

    pnlInfo = new QWidget(pnlMain);
    pnlInfo->setObjectName(QStringLiteral("pnlInfo"));
    pnlInfo->setFixedHeight(86);
    mainLayout->addWidget(pnlInfo);
    auto *grid = new QGridLayout(pnlInfo);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    edtResult = InfoEdit(pnlInfo, "edtResult", true);
    edtInput = InfoEdit(pnlInfo, "edtInput", true);
    edtOutput = InfoEdit(pnlInfo, "edtOutput", true);
    edtTime = InfoEdit(pnlInfo, "edtTime", true);
    edtOperator = InfoEdit(pnlInfo, "edtOperator", true);
    edtPassword = InfoEdit(pnlInfo, "edtPassword", false);
    edtPassword->setMaxLength(100);
    // The operator password is a secret: typed and shown masked, kept in the secret store, not the settings.
    kit::Secret(edtPassword);
    edtPassword->setAcceptDrops(false);
    edtPassword->setContextMenuPolicy(Qt::DefaultContextMenu);
    btnProperties = new QPushButton(QStringLiteral("Настройка свойств"), pnlInfo);
    btnProperties->setObjectName(QStringLiteral("btnProperties"));
    btnClose = new QPushButton(QStringLiteral("Закрыть"), pnlInfo);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    for (QPushButton *b : {btnProperties, btnClose})
        b->setAutoDefault(false);
    grid->addWidget(Caption(QStringLiteral("Результат:"), edtResult, pnlInfo), 0, 0);
    grid->addWidget(edtResult, 0, 1, 1, 3);
    grid->addWidget(Caption(QStringLiteral("Передано:"), edtInput, pnlInfo), 1, 0);
    grid->addWidget(edtInput, 1, 1, 1, 3);
    grid->addWidget(Caption(QStringLiteral("Принято:"), edtOutput, pnlInfo), 2, 0);
    grid->addWidget(edtOutput, 2, 1, 1, 3);
    grid->addWidget(Caption(QStringLiteral("Время:"), edtTime, pnlInfo), 0, 4);
    grid->addWidget(edtTime, 0, 5);
    grid->addWidget(Caption(QStringLiteral("Оператор:"), edtOperator, pnlInfo), 1, 4);
    grid->addWidget(edtOperator, 1, 5);
    grid->addWidget(Caption(QStringLiteral("Пароль:"), edtPassword, pnlInfo), 2, 4);
    grid->addWidget(edtPassword, 2, 5);
    grid->addWidget(btnProperties, 0, 6);
    grid->addWidget(btnClose, 2, 6);
    grid->setColumnStretch(1, 1);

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

    resize(745, 510);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(745 / 2, 510 / 2));
    }
}

// ---- creation and closing ------------------------------------------------------------------------------

void TfmMain::FormCreate()
{
    FPages = new TPages;
    PageNotifier().OnChange = [this](QObject *Sender, TChangeType ChangeType) { PagesChanged(Sender, ChangeType); };
    CreatePages();
    InitializePages();
    LoadParams();
    // (The password field's paste check is installed with the field.)
    QGuiApplication::setApplicationDisplayName(windowTitle() + QLatin1Char(' ')
                                               + GetRes(QT_TRANSLATE_NOOP("Res", "кассовой техники")));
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
    edtPassword->removeEventFilter(this);
    edtPassword->blockSignals(true);
    ListBox->blockSignals(true);
    FPage = nullptr;
    delete FPages;
    FPages = nullptr;
    FreeDriver();
}

void TfmMain::CreatePages()
{
    for (const TGroupDef &group : std::as_const(FGroups)) {
        TfmTabbedPage *page = AddTabbedPage(group.Caption);
        for (TPageFactory factory : group.Pages)
            AddTabItem(page, factory);
    }
}

TfmTabbedPage *TfmMain::AddTabbedPage(const QString &Caption)
{
    auto *page = new TfmTabbedPage(pnlSite);
    // Each form of one owner has its own name: the second group page is fmTabbedPage_1 and so on.
    const int n = ListBox->count();
    if (n > 0)
        page->setObjectName(QStringLiteral("fmTabbedPage_%1").arg(n));
    page->SetOwner(FPages);
    page->hide();
    pnlSite->layout()->addWidget(page);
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
    if (Page) {
        Page->setVisible(true);
        Page->UpdatePage();
    }
    if (FPage)
        FPage->setVisible(false);
    FPage = Page;
    UpdateListBox();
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
    return NewSize <= 200;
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
            FTickCount.start();
            edtInput->clear();
            edtOutput->clear();
            edtResult->clear();
            edtTime->clear();
            edtOperator->clear();
            if (ProcessMessages)
                ProcessMessages(kStartMessages);
        } else {
            TDriver &driver = Driver();
            const int code = driver.ResultCode();
            const QString description = driver.ResultCodeDescription();
            edtInput->setText(driver.ECRInput());
            edtOutput->setText(driver.ECROutput());
            edtResult->setText(QStringLiteral("(%1) %2").arg(code).arg(description));
            const qint64 elapsed = FTickCount.isValid() ? FTickCount.elapsed() : 0;
            edtTime->setText(QString::number(elapsed) + QLatin1Char(' ') + GetRes(QT_TRANSLATE_NOOP("Res", "мс")));
            edtOperator->setText(QString::number(driver.OperatorNumber()));
            UpdateCaption();
        }
    } catch (...) {
        // The panel keeps what was written so far; the operation's own outcome stands.
    }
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
    Driver().ShowProperties();
    edtPassword->setText(QString::number(Driver().Password()));
    if (FPage)
        FPage->UpdatePage();
}

void TfmMain::miShowPropertiesClick()
{
    Driver().ShowProperties();
}

// ---- password field ------------------------------------------------------------------------------------

void TfmMain::edtPasswordChange()
{
    Driver().setPassword(StrToInt(edtPassword->text()));
}

void TfmMain::edtPasswordExit()
{
    edtPassword->setText(QString::number(Driver().Password()));
}

void TfmMain::CheckPasswordText(const QString &Text)
{
    CheckIntStr(Text, QStringLiteral("Password"));
    StrToInt(Text);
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
    QMessageBox box(QMessageBox::Information, GetRes(QT_TRANSLATE_NOOP("Res", "Внимание")),
                    GetRes(QT_TRANSLATE_NOOP("Res", "Для измения языка необходимо перезапустить приложение")),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("RestartMessage"));
    box.exec();
}

// ---- about, close --------------------------------------------------------------------------------------

void TfmMain::btnAboutClick()
{
    ShowAboutBox(this, QGuiApplication::applicationDisplayName(),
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
}

void TfmMain::LoadParams()
{
    FStateApplied = false;
    std::unique_ptr<QSettings> settings = OpenParamsKey();
    SetDefaults();
    int PageIndex = 0;
    int TabIndex = 0;
    if (ParamsKeyExists(*settings)) {
        LoadControlParams(QStringLiteral("fmMain"), this, *settings);
        bool ok = false;
        int value = 0;
        auto read = [&settings, &ok](const char *name) {
            ok = false;
            const QString key = QLatin1String(name);
            return settings->contains(key) ? settings->value(key).toInt(&ok) : 0;
        };
        value = read("PageIndex");
        if (ok)
            PageIndex = (value < 0 || value >= ListBox->count()) ? 0 : value;
        value = read("TabIndex");
        if (ok)
            TabIndex = value;
        // Unreadable or absurd sizes are left at the design size.
        value = read("MPWidth");
        if (ok && value >= 200 && value <= 20000)
            resize(value, height());
        value = read("MPHeigth");
        if (ok && value >= 150 && value <= 20000)
            resize(width(), value);
        value = read("MPTop");
        if (ok && qAbs(value) <= 100000)
            move(x(), value);
        value = read("MPLeft");
        if (ok && qAbs(value) <= 100000)
            move(value, y());
    }
    if (ListBox->count() > 0) {
        {
            // Selecting by code is no click: the group is shown below, and its failure ends the restore.
            const QSignalBlocker block(ListBox);
            ListBox->setCurrentRow(PageIndex);
        }
        QListWidgetItem *item = ListBox->item(PageIndex);
        ShowPage(PageOfItem(item), item->text());
    }
    SetTab(TabIndex);
    FStateApplied = true;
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
        settings->setValue(QStringLiteral("MPWidth"), width());
        settings->setValue(QStringLiteral("MPHeigth"), height());
        settings->setValue(QStringLiteral("MPTop"), y());
        settings->setValue(QStringLiteral("MPLeft"), x());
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
