// The main window: groups and pages, the status panel, the caption, the password field, the language menu,
// the window's state across a restart, and a start on which the driver cannot be created.
#include "Exceptions.h"
#include "InterfaceLanguage.h"
#include "LangUtils.h"
#include "Listing.h"
#include "Prompts.h"
#include "TestEnvironment.h"
#include "VersionInfo.h"
#include "fmuAbout.h"
#include "fmuMain.h"
#include "fmuTabbedPage.h"
#include "untDriver.h"
#include "SecretStore.h"
#include "untUtil.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>
#include <limits>

using namespace tessarin;

namespace {

// Calls of the page operations, in order, across all probe pages.
QStringList g_calls;
bool g_failUpdatePage = false;
QSize g_probeCNeed;         // the room the page of group 2 needs (none when not valid)
int g_probeCScrolledWidth = 0; // the width of a scrolling panel's content on that page (none when 0)

// A page as the real ones are built: a combo box, an edit, a memo, and a button running the page frame.
class TfmProbe : public TPage
{
    Q_OBJECT
public:
    explicit TfmProbe(QWidget *parent, const char *name, const QString &caption) : TPage(parent)
    {
        setObjectName(QLatin1String(name));
        setWindowTitle(caption);
        auto *layout = new QVBoxLayout(this);
        cbMode = new QComboBox(this);
        cbMode->setObjectName(QStringLiteral("cbMode"));
        cbMode->addItems({"один", "два", "три"});
        cbMode->setCurrentIndex(2);
        edtText = new QLineEdit(this);
        edtText->setObjectName(QStringLiteral("edtText"));
        Memo = new QPlainTextEdit(this);
        Memo->setObjectName(QStringLiteral("Memo"));
        btnRun = new QPushButton(QStringLiteral("Выполнить"), this);
        btnRun->setObjectName(QStringLiteral("btnRun"));
        for (QWidget *w : {static_cast<QWidget *>(cbMode), static_cast<QWidget *>(edtText),
                           static_cast<QWidget *>(Memo), static_cast<QWidget *>(btnRun)})
            layout->addWidget(w);
        BindClick(btnRun, this, &TfmProbe::btnRunClick);
    }
    void Initialize() override { g_calls << objectName() + QStringLiteral(".Initialize"); }
    void UpdatePage() override
    {
        g_calls << objectName() + QStringLiteral(".UpdatePage");
        if (g_failUpdatePage)
            throw Exception(QStringLiteral("страница не обновлена"));
    }
    void UpdateObject() override { g_calls << objectName() + QStringLiteral(".UpdateObject"); }

    void btnRunClick()
    {
        ++depth;
        maxDepth = qMax(maxDepth, depth);
        auto leave = qScopeGuard([this] { --depth; });
        EnableButtons(false);
        auto done = qScopeGuard([this] { EnableButtons(true); });
        ++runs;
        if (Body)
            Body();
        if (CallsDriver)
            Check(Driver().Beep());
    }

    QComboBox *cbMode;
    QLineEdit *edtText;
    QPlainTextEdit *Memo;
    QPushButton *btnRun;
    std::function<void()> Body;
    bool CallsDriver = true;
    int runs = 0, depth = 0, maxDepth = 0;
};

class TfmProbeA : public TfmProbe
{
    Q_OBJECT
public:
    explicit TfmProbeA(QWidget *p = nullptr) : TfmProbe(p, "fmProbeA", QStringLiteral("Запросы")) {}
};
class TfmProbeB : public TfmProbe
{
    Q_OBJECT
public:
    explicit TfmProbeB(QWidget *p = nullptr) : TfmProbe(p, "fmProbeB", QStringLiteral("Полное состояние")) {}
};
class TfmProbeC : public TfmProbe
{
    Q_OBJECT
public:
    explicit TfmProbeC(QWidget *p = nullptr) : TfmProbe(p, "fmProbeC", QStringLiteral("Состояние ФН"))
    {
        if (g_probeCNeed.isValid())
            setMinimumSize(g_probeCNeed);
        if (g_probeCScrolledWidth > 0) {
            // A dense part in a scrolling panel, as the form kit's scrolled layout makes it.
            auto *content = new QWidget;
            content->setMinimumSize(g_probeCScrolledWidth, 120);
            Scroll = new QScrollArea(this);
            Scroll->setObjectName(QStringLiteral("ScrollBox"));
            Scroll->setWidgetResizable(true);
            Scroll->setWidget(content);
            layout()->addWidget(Scroll);
        }
    }
    // Its own starting value, which the main window's reset of the lists must not undo.
    void LoadDefaults() override { cbMode->setCurrentIndex(1); }
    QScrollArea *Scroll = nullptr;
};

// Stands in for the browser: keeps the addresses it is asked to open.
class TUrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

// The twelve groups without pages.
TGroupTable EmptyGroups()
{
    TGroupTable t;
    for (const QString &caption : GroupCaptions())
        t.append({caption, {}});
    return t;
}

TGroupTable Groups()
{
    const QStringList c = GroupCaptions();
    TGroupTable t;
    for (const QString &caption : c)
        t.append({caption, {}});
    t[0].Pages = {&CreatePage<TfmProbeA>, &CreatePage<TfmProbeB>};
    t[1].Pages = {&CreatePage<TfmProbeC>};
    return t;
}

template<class T>
T *Find(TfmMain &w)
{
    return w.Pages()->PageByClass<T>();
}

// Closes the modal boxes that appear, keeping their texts.
struct ModalCloser
{
    QStringList texts;
    std::function<void(QWidget *)> look; // sees each dialog before it is closed
    QTimer timer;
    ModalCloser()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                if (auto *box = qobject_cast<QMessageBox *>(m))
                    texts << box->windowTitle() + QLatin1Char('|') + box->text();
                else
                    texts << m->objectName();
                if (look)
                    look(m);
                static_cast<QDialog *>(m)->done(0);
            }
        });
        timer.start();
    }
};

} // namespace

class TestFmuMain : public QObject
{
    Q_OBJECT

    QStringList errors;

    std::unique_ptr<TfmMain> Start()
    {
        auto w = std::make_unique<TfmMain>(Groups());
        w->show();
        return w;
    }

    static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The window's position (its frame's top left, as stored) and size (the inside, as stored).
    static QRect Placed(const QWidget &w) { return QRect(w.pos(), w.size()); }

    // The geometry the window stored at its close.
    static QRect StoredGeometry()
    {
        auto s = OpenParamsKey();
        return QRect(s->value("MPLeft").toInt(), s->value("MPTop").toInt(), s->value("MPWidth").toInt(),
                     s->value("MPHeigth").toInt());
    }

private Q_SLOTS:
    void init()
    {
        FreeDriver();
        TestEnvironment::init();
        OpenParamsKey()->clear();
        SecretStore::SetBackend(SecretStore::MemoryBackend());
        errors.clear();
        g_calls.clear();
        g_failUpdatePage = false;
        g_probeCNeed = QSize();
        g_probeCScrolledWidth = 0;
        SetErrorHandler([this](const QString &m) { errors << m; });
    }
    void cleanup()
    {
        Tambrel::TQuorin::setCreationFailure(std::nullopt);
        FreeDriver();
    }

    void firstStart()
    {
        auto w = Start();
        QVERIFY(errors.isEmpty());
        QCOMPARE(w->objectName(), QStringLiteral("fmMain"));
        // Every group under its own name, in list order.
        QStringList items;
        for (int i = 0; i < w->ListBox->count(); ++i)
            items << w->ListBox->item(i)->text();
        QCOMPARE(items, (QStringList{"  01. Состояние", "  02. ФН сервис", "  03. ФН чеки (ФФД 1.05-1.2)",
                                     "  04. Чеки (ФФД 1.0)", "  05. Отчеты", "  06. Печать текста",
                                     "  07. Печать графики", "  08. Параметры устройства", "  09. Сервис",
                                     "  10. БД чеков", "  11. Прочее", "  12. Lusmar"}));
        QCOMPARE(w->Pages()->Count(), 12 + 3);
        // Group 1 with its first tab; every plain combo box starts on its first item, or on the page's own
        // starting value.
        auto *group = qobject_cast<TfmTabbedPage *>(w->CurrentPage());
        QVERIFY(group);
        QCOMPARE(w->ListBox->currentRow(), 0);
        QCOMPARE(group->PageControl()->count(), 2);
        QCOMPARE(group->PageControl()->tabText(1), QStringLiteral("Полное состояние"));
        QCOMPARE(group->ActivePage(), Find<TfmProbeA>(*w));
        QCOMPARE(Find<TfmProbeA>(*w)->cbMode->currentIndex(), 0);
        QCOMPARE(Find<TfmProbeC>(*w)->cbMode->currentIndex(), 1); // a page's own starting value goes after the reset
        // Pages initialised in registry order before the first page was shown.
        QCOMPARE(g_calls.mid(0, 4), (QStringList{"fmProbeA.Initialize", "fmProbeB.Initialize",
                                                 "fmProbeC.Initialize", "fmProbeA.UpdatePage"}));
        // The driver exists from the caption on; the password field shows its password.
        QVERIFY(DriverExists());
        QCOMPARE(w->edtPassword->text(), QStringLiteral("30"));
        QCOMPARE(w->edtPassword->echoMode(), QLineEdit::Password); // a secret is never shown
        QCOMPARE(w->windowTitle(), QStringLiteral("Тест драйвера кассовой техники %1 (64-bit) [Serial: COM1 Baudrate 115200]")
                                       .arg(GetFileVersionInfoStr()));
        // The application's title is its name; no display name is set, which the platform would append to the
        // title of every window (the display name follows the name only while none is set).
        QCOMPARE(ApplicationTitle(), QStringLiteral("Тест драйвера кассовой техники"));
        QCOMPARE(QCoreApplication::applicationName(), ApplicationTitle());
        QCoreApplication::setApplicationName(QStringLiteral("другое имя"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("другое имя"));
        // Opened at the design size, centred on the screen.
        QCOMPARE(w->size(), TfmMain::kDefaultSize);
        QCOMPARE(Placed(*w).center(), Area().center());
    }

    void statusPanelAfterAnOperation()
    {
        auto w = Start();
        TfmProbeA *page = Find<TfmProbeA>(*w);
        QTest::mouseClick(page->btnRun, Qt::LeftButton);
        QCOMPARE(page->runs, 1);
        QCOMPARE(w->edtResult->text(), QStringLiteral("(0) Ошибок нет"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+ мс$")).match(w->edtTime->text()).hasMatch());
        QCOMPARE(w->edtOperator->text(), QString::number(Driver().OperatorNumber()));
        QCOMPARE(w->edtInput->text(), Driver().ECRInput());
        QCOMPARE(w->edtOutput->text(), Driver().ECROutput());
        QVERIFY(!w->edtInput->text().isEmpty());
        QVERIFY(page->btnRun->isEnabled());

        // A failing method: no message, the code and the driver's text in the panel.
        Driver().injectResult(Tambrel::Method::Beep, 0x50);
        QTest::mouseClick(page->btnRun, Qt::LeftButton);
        QVERIFY(errors.isEmpty());
        QCOMPARE(w->edtResult->text(), QStringLiteral("(80) %1").arg(Driver().ResultCodeDescription()));

        // A result the operation kept (its own call, before the handler's last step): shown in place of the
        // driver's last unless that one failed; the next operation shows its own again.
        page->Body = [] {
            Driver().Beep();
            PageNotifier().KeepResult(LastCallResult(Driver()));
        };
        Driver().injectSequence(Tambrel::Method::Beep, {0x50, 0});
        QTest::mouseClick(page->btnRun, Qt::LeftButton);
        QCOMPARE(w->edtResult->text(), QStringLiteral("(80) Идет печать результатов выполнения предыдущей команды"));
        Driver().injectSequence(Tambrel::Method::Beep, {0, 0x73});
        QTest::mouseClick(page->btnRun, Qt::LeftButton);
        QCOMPARE(w->edtResult->text(), QStringLiteral("(115) Команда не поддерживается в данном режиме"));
        page->Body = nullptr;
        QTest::mouseClick(page->btnRun, Qt::LeftButton);
        QCOMPARE(w->edtResult->text(), QStringLiteral("(0) Ошибок нет"));
        Driver().injectResult(Tambrel::Method::Beep, 0x50);
        QTest::mouseClick(page->btnRun, Qt::LeftButton);

        // An error before the driver was called: shown, and the panel shows nothing of the command before.
        page->Body = [] { throw Exception(QStringLiteral("Некорректное значение")); };
        QTest::mouseClick(page->btnRun, Qt::LeftButton);
        QCOMPARE(errors, QStringList{QStringLiteral("Некорректное значение")});
        for (QLineEdit *e : {w->edtResult, w->edtInput, w->edtOutput, w->edtTime, w->edtOperator})
            QCOMPARE(e->text(), QString());
        QVERIFY(page->btnRun->isEnabled());
    }

    // An operation that reads the driver's properties (its version) or opens a file, but calls no method,
    // leaves the panel empty instead of showing the command before as its own.
    void operationWithoutDriverCallShowsNoStaleCommand()
    {
        auto w = Start();
        TfmProbeA *page = Find<TfmProbeA>(*w);
        QTest::mouseClick(page->btnRun, Qt::LeftButton);
        QVERIFY(!w->edtInput->text().isEmpty());
        page->CallsDriver = false;
        page->Body = [] { Driver().DriverVersion(); };
        QTest::mouseClick(page->btnRun, Qt::LeftButton);
        QCOMPARE(page->runs, 2);
        for (QLineEdit *e : {w->edtResult, w->edtInput, w->edtOutput, w->edtTime, w->edtOperator})
            QCOMPARE(e->text(), QString());
    }

    // A loop that ends normally on its last call's code (no more data) shows success, in the driver's words.
    void operationEndingNormallyOnACodeShowsSuccess()
    {
        auto w = Start();
        TfmProbeA *page = Find<TfmProbeA>(*w);
        // The operation before failed: the driver's last code is no success when the next one starts.
        Driver().injectResult(Tambrel::Method::Beep, 0x50);
        QTest::mouseClick(page->btnRun, Qt::LeftButton);
        QCOMPARE(w->edtResult->text(), QStringLiteral("(80) %1").arg(Driver().ResultCodeDescription()));
        page->CallsDriver = false;
        page->Body = [] {
            Driver().injectResult(Tambrel::Method::Beep, 8);
            Driver().Beep();
            PageNotifier().OperationSucceeded();
        };
        QTest::mouseClick(page->btnRun, Qt::LeftButton);
        QCOMPARE(w->edtResult->text(), QStringLiteral("(0) Ошибок нет"));
        QVERIFY(!w->edtInput->text().isEmpty());
        // The next operation that fails shows its code again.
        page->Body = [] {
            Driver().injectResult(Tambrel::Method::Beep, 8);
            Driver().Beep();
        };
        QTest::mouseClick(page->btnRun, Qt::LeftButton);
        QCOMPARE(w->edtResult->text(), QStringLiteral("(8) %1").arg(Driver().ResultCodeDescription()));
    }

    void statusPanelFailureDoesNotDisturbTheOperation()
    {
        auto w = Start();
        TfmProbeA *page = Find<TfmProbeA>(*w);
        w->edtResult->setText(QStringLiteral("old"));
        // The driver goes away during the operation and cannot be created again: the operation's own error
        // is shown once, the panel (cleared at the start) cannot be filled, and the buttons come back.
        page->Body = [] {
            FreeDriver();
            Tambrel::TQuorin::setCreationFailure(QStringLiteral("нет драйвера"));
        };
        QTest::mouseClick(page->btnRun, Qt::LeftButton);
        QCOMPARE(errors, QStringList{QStringLiteral("Ошибка создания объекта драйвера: нет драйвера")});
        QCOMPARE(w->edtResult->text(), QString());
        QCOMPARE(w->edtTime->text(), QString());
        QVERIFY(page->btnRun->isEnabled());
    }

    void startOfAnOperationPaintsButTakesNoInput()
    {
        auto w = Start();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        TfmProbeA *page = Find<TfmProbeA>(*w);
        w->edtResult->setText(QStringLiteral("old"));
        QEventLoop::ProcessEventsFlags seen;
        bool clearedBeforeMessages = false;
        const auto process = w->ProcessMessages;
        w->ProcessMessages = [&](QEventLoop::ProcessEventsFlags flags) {
            seen = flags;
            clearedBeforeMessages = w->edtResult->text().isEmpty();
            process(flags);
        };
        bool timerRan = false;
        int runsWhenTimerRan = -1;
        page->Body = [&] { runsWhenTimerRan = timerRan ? page->runs : -1; };
        // A non-input event pending as the operation starts runs before the operation's body.
        QTimer::singleShot(0, [&] { timerRan = true; });
        // A second click queued as the operation starts (the button is still enabled at that moment).
        const QPointF at = QRectF(page->btnRun->rect()).center();
        QCoreApplication::postEvent(page->btnRun, new QMouseEvent(QEvent::MouseButtonPress, at, page->btnRun->mapToGlobal(at),
                                                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(page->btnRun, new QMouseEvent(QEvent::MouseButtonRelease, at, page->btnRun->mapToGlobal(at),
                                                                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        QTest::mouseClick(page->btnRun, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(timerRan);
        QCOMPARE(runsWhenTimerRan, 1);
        QVERIFY(clearedBeforeMessages);
        QVERIFY(seen.testFlag(QEventLoop::ExcludeUserInputEvents));
        // The queued click did not run the handler inside the running one.
        QCOMPARE(page->maxDepth, 1);
        QCOMPARE(page->runs, 1);
    }

    // The status fields draw their boxes from a picture kept per size and state: they look exactly as a plain
    // line edit of the same palette does, at each size and state, also after a change of either.
    void statusFieldsLookAsPlainLineEdits()
    {
        auto w = Start();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        struct Case
        {
            QSize size;
            QString text;
            bool enabled;
        };
        const Case cases[] = {
            {QSize(200, 22), QString(), true},
            {QSize(200, 22), QStringLiteral("(0) Ошибок нет"), true},
            {QSize(90, 30), QStringLiteral("12 мс"), true},
            {QSize(200, 22), QStringLiteral("(0) Ошибок нет"), false},
            {QSize(200, 22), QString(), true},
        };
        for (QLineEdit *field : {w->edtResult, w->edtTime}) {
            for (const Case &c : cases) {
                QLineEdit plain;
                plain.setReadOnly(field->isReadOnly());
                plain.setPalette(field->palette());
                plain.setFont(field->font());
                for (QLineEdit *e : {field, &plain}) {
                    e->setFixedSize(c.size);
                    e->setText(c.text);
                    e->setCursorPosition(0);
                    e->setEnabled(c.enabled);
                }
                const auto image = [](QWidget *e) { return e->grab().toImage().convertToFormat(QImage::Format_ARGB32); };
                QCOMPARE(image(field), image(&plain));
            }
            field->setEnabled(true);
        }
    }

    // The status panel's controls carry the names the settings and the fault sweep know them by, each field
    // beside its own caption; the five fields of the operation's result take no typing.
    void statusPanelControls()
    {
        auto w = Start();
        const struct
        {
            QWidget *control;
            const char *name;
            QString caption; // of the label beside it (none for a button)
        } controls[] = {
            {w->edtResult, "edtResult", QStringLiteral("Результат:")},
            {w->edtInput, "edtInput", QStringLiteral("Передано:")},
            {w->edtOutput, "edtOutput", QStringLiteral("Принято:")},
            {w->edtTime, "edtTime", QStringLiteral("Время:")},
            {w->edtOperator, "edtOperator", QStringLiteral("Оператор:")},
            {w->edtPassword, "edtPassword", QStringLiteral("Пароль:")},
            {w->btnProperties, "btnProperties", QString()},
            {w->btnClose, "btnClose", QString()},
        };
        QHash<const QWidget *, QString> captions;
        for (const QLabel *label : w->pnlInfo->findChildren<QLabel *>())
            if (label->buddy())
                captions.insert(label->buddy(), label->text());
        for (const auto &c : controls) {
            QCOMPARE(w->pnlInfo->findChild<QWidget *>(QLatin1String(c.name)), c.control);
            QCOMPARE(captions.value(c.control), c.caption);
            if (auto *field = qobject_cast<QLineEdit *>(c.control))
                QCOMPARE(field->isReadOnly(), c.control != w->edtPassword);
        }
    }

    // Dragging the splitter sets the group list's width: never below 60 pixels, and a width past 200 (or the
    // longest group name) is refused, the list keeping its width.
    void splitterSetsTheListWidth()
    {
        auto w = Start();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QWidget *splitter = w->findChild<QWidget *>(QStringLiteral("Splitter"));
        QVERIFY(splitter);
        const int limit = qMax(200, w->ListNamesWidth());
        QVERIFY(limit + 1 < w->width() / 2);
        auto dragTo = [&](int width) {
            const QPoint at(2, 10), to = at + QPoint(width - w->ListBox->width(), 0);
            QTest::mousePress(splitter, Qt::LeftButton, {}, at);
            QTest::mouseMove(splitter, to);
            QTest::mouseRelease(splitter, Qt::LeftButton, {}, to);
            return w->ListBox->width();
        };
        QCOMPARE(dragTo(117), 117);
        QCOMPARE(dragTo(-300), 60);
        QCOMPARE(dragTo(limit), limit);
        QCOMPARE(dragTo(limit + 1), limit);
        QCOMPARE(dragTo(143), 143);
        QCOMPARE(dragTo(limit + 90), 143);
    }

    void captionByConnectionType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("serial") << 0 << QStringLiteral(" [Serial: COM3 Baudrate 4800]");
        QTest::newRow("dcom 1") << 1 << QStringLiteral(" [DCOM:server COM3 Baudrate 4800]");
        QTest::newRow("dcom 2") << 2 << QStringLiteral(" [DCOM:server COM3 Baudrate 4800]");
        QTest::newRow("tcp") << 6 << QStringLiteral(" [TCP: 10.0.0.5: 7778]");
        QTest::newRow("other") << 5 << QString();
    }
    void captionByConnectionType()
    {
        QFETCH(int, type);
        QFETCH(QString, suffix);
        auto w = Start();
        TDriver &d = Driver();
        d.setConnectionType(type);
        d.setComNumber(3);
        d.setBaudRate(1);
        d.setComputerName(QStringLiteral("server"));
        d.setIPAddress(QStringLiteral("10.0.0.5"));
        d.setTCPPort(7778);
        w->UpdateCaption();
        QCOMPARE(w->windowTitle(), w->GetDefCaption() + suffix);
        QCOMPARE(w->GetDefCaption(), QStringLiteral("Тест драйвера кассовой техники %1 (64-bit)").arg(GetFileVersionInfoStr()));
    }

    void passwordField()
    {
        auto w = Start();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QLineEdit *e = w->edtPassword;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("1a2-b"));
        QCOMPARE(e->text(), QStringLiteral("12"));
        QCOMPARE(Driver().Password(), 12);
        QVERIFY(errors.isEmpty());
        // Cleared: the error names the field, and the driver keeps its password; leaving the field puts it back.
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text(), QString());
        QCOMPARE(errors, QStringList{"Некорректное значение в поле \"Password\""});
        QCOMPARE(Driver().Password(), 1); // the last text that converted
        Find<TfmProbeA>(*w)->edtText->setFocus();
        QCOMPARE(e->text(), QStringLiteral("1"));
    }

    void passwordErrorBoxDoesNotLeaveTheField()
    {
        auto w = Start();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The error is shown in a modal box, as the program shows it; the box takes the activation.
        ModalCloser closer;
        SetErrorHandler([this, &w](const QString &m) {
            errors << m;
            QMessageBox box(QMessageBox::Critical, QString(), m, QMessageBox::Ok, w.get());
            box.exec();
        });
        QLineEdit *e = w->edtPassword;
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(closer.texts.size(), 1);
        // The field keeps what the user left in it; typing goes on from there.
        QCOMPARE(e->text(), QString());
        QTest::keyClicks(e, QStringLiteral("45"));
        QCOMPARE(e->text(), QStringLiteral("45"));
        QCOMPARE(Driver().Password(), 45);
        QCOMPARE(errors.size(), 1);
    }

    void passwordPaste_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("text");
        // The keyboard's paste and the field's context menu go through the same check; what was pasted is
        // never shown.
        for (bool menu : {false, true}) {
            const char *how = menu ? "menu" : "keys";
            QTest::addRow("%s: valid", how) << menu << QStringLiteral("77") << QString() << QStringLiteral("77");
            QTest::addRow("%s: too long", how) << menu << QString(1025, QLatin1Char('1'))
                                               << QStringLiteral("Некорректное значение в поле \"Password\"")
                                               << QStringLiteral("30");
            QTest::addRow("%s: not an integer", how) << menu << QStringLiteral("12ab")
                                                     << QStringLiteral("Некорректное значение в поле \"Password\"")
                                                     << QStringLiteral("30");
        }
    }
    void passwordPaste()
    {
        QFETCH(bool, menu);
        QFETCH(QString, clip);
        QFETCH(QString, error);
        QFETCH(QString, text);
        auto w = Start();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QGuiApplication::clipboard()->setText(clip);
        w->edtPassword->setFocus();
        w->edtPassword->selectAll();
        if (menu) {
            QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(2, 2), w->edtPassword->mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(w->edtPassword, &open);
            auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(popup);
            QAction *paste = nullptr;
            const auto actions = popup->actions();
            for (QAction *a : actions)
                if (a->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
                    paste = a;
            QVERIFY(paste);
            paste->trigger();
            popup->close();
        } else {
            QTest::keySequence(w->edtPassword, QKeySequence::Paste);
        }
        QCOMPARE(errors, error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(w->edtPassword->text(), text);
        QCOMPARE(Driver().Password(), text.toInt());
    }

    void languageMenu()
    {
        auto w = Start();
        QVERIFY(w->miRussian->isChecked());
        TTestPrompts prompts;
        w->miEnglish->trigger();
        QVERIFY(w->miEnglish->isChecked());
        QVERIFY(!w->miRussian->isChecked());
        QSettings ini(GetLanguageParamsFileName(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Locale/Lang")).toString(), QStringLiteral("EN"));
        // The language already chosen: written again, and the message again.
        w->miEnglish->trigger();
        QVERIFY(w->miEnglish->isChecked());
        w->miRussian->trigger();
        QVERIFY(w->miRussian->isChecked());
        QVERIFY(!w->miEnglish->isChecked());
        w->miRussian->trigger();
        QVERIFY(w->miRussian->isChecked());
        QVERIFY(!w->miEnglish->isChecked());
        QSettings ini2(GetLanguageParamsFileName(), QSettings::IniFormat);
        QCOMPARE(ini2.value(QStringLiteral("Locale/Lang")).toString(), QStringLiteral("RU"));
        const QString message = QStringLiteral("Information: Внимание: Для измения языка необходимо перезапустить приложение");
        QCOMPARE(prompts.log, (QStringList{message, message, message, message}));
        QCOMPARE(prompts.messages.at(0).parent, w.get());
    }

    void driverPropertiesButton()
    {
        auto w = Start();
        Driver().setPassword(7);
        w->edtPassword->blockSignals(true);
        w->edtPassword->setText(QStringLiteral("1"));
        w->edtPassword->blockSignals(false);
        g_calls.clear();
        // The driver's dialog comes through the prompts, as the program's own dialogs do.
        TTestPrompts prompts;
        QTest::mouseClick(w->btnProperties, Qt::LeftButton);
        QCOMPARE(prompts.log, QStringList{QStringLiteral("Dialog: fmQuorinProperties")});
        // Then the password in force, and the shown page refreshed.
        QCOMPARE(w->edtPassword->text(), QStringLiteral("7"));
        QCOMPARE(g_calls, QStringList{QStringLiteral("fmProbeA.UpdatePage")});
        // The menu item only opens the dialog.
        g_calls.clear();
        w->miShowProperties->trigger();
        QCOMPARE(prompts.log.size(), 2);
        QVERIFY(g_calls.isEmpty());
    }

    void languageWriteFailureKeepsTheMarks_data()
    {
        QTest::addColumn<bool>("fromEnglish");
        QTest::newRow("Russian chosen, English clicked") << false;
        QTest::newRow("English chosen, Russian clicked") << true;
    }
    void languageWriteFailureKeepsTheMarks()
    {
        QFETCH(bool, fromEnglish);
        auto w = Start();
        TTestPrompts prompts;
        if (fromEnglish)
            w->miEnglish->trigger();
        prompts.log.clear();
        // The language file cannot be written (a folder stands in its place).
        const QString file = GetLanguageParamsFileName();
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file));
        auto cleanup = qScopeGuard([&] { QDir(file).removeRecursively(); });
        (fromEnglish ? w->miRussian : w->miEnglish)->trigger();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(w->miRussian->isChecked(), !fromEnglish);
        QCOMPARE(w->miEnglish->isChecked(), fromEnglish);
        QVERIFY(prompts.log.isEmpty());
    }

    void aboutBox()
    {
        auto w = Start();
        TTestPrompts prompts;
        QString versions, simulated;
        QWidget *owner = nullptr;
        int closedWith = -1;
        TUrlCatcher browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
        prompts.dialogs << [&](QDialog &d) {
            auto &box = dynamic_cast<TfmAbout &>(d);
            versions = box.lblVersionDrv2->text() + QLatin1Char('|') + box.lblVersionTest2->text();
            simulated = box.lblRegister2->text();
            owner = box.parentWidget();
            // The link opens the maker's site in the browser; OK closes the box.
            Q_EMIT box.lblURL->linkActivated(TfmAbout::URL());
            box.btnOK->click();
            closedWith = box.result();
            return int(QDialog::Accepted);
        };
        w->miAbout->trigger();
        QCOMPARE(prompts.log, QStringList{QStringLiteral("Dialog: fmAbout")});
        QCOMPARE(browser.urls, QList<QUrl>{QUrl(TfmAbout::URL())});
        QCOMPARE(closedWith, int(QDialog::Accepted));
        // The driver component is built with the program and carries its version; the box says that the
        // register it drives is the simulated one.
        QCOMPARE(Driver().DriverVersion(), GetModuleVersion());
        QCOMPARE(QStringLiteral("%1.%2.%3.%4")
                     .arg(Driver().DriverMajorVersion())
                     .arg(Driver().DriverMinorVersion())
                     .arg(Driver().DriverRelease())
                     .arg(Driver().DriverBuild()),
                 GetModuleVersion());
        QCOMPARE(versions, GetModuleVersion() + QLatin1Char('|') + GetModuleVersion());
        QVERIFY2(simulated.contains(QStringLiteral("имитатор ККТ")), qPrintable(simulated));
        QCOMPARE(owner, w.get());
    }

    void switchingGroupsAndTabs()
    {
        auto w = Start();
        auto *group = qobject_cast<TfmTabbedPage *>(w->CurrentPage());
        g_calls.clear();
        // The user switches tabs: the page left hands its values on, the page shown refreshes.
        group->PageControl()->tabBar()->setCurrentIndex(1);
        QCOMPARE(g_calls, (QStringList{"fmProbeA.UpdateObject", "fmProbeB.UpdatePage"}));
        QCOMPARE(w->GetTabIndex(), 1);
        // Code sets the tab: no page is told.
        g_calls.clear();
        w->SetTab(0);
        QCOMPARE(group->PageControl()->currentIndex(), 0);
        QVERIFY(g_calls.isEmpty());
        // Another group.
        w->ListBox->setCurrentRow(1);
        QCOMPARE(g_calls, (QStringList{"fmProbeA.UpdateObject", "fmProbeC.UpdatePage"}));
        QVERIFY(!group->isVisible());
        QVERIFY(w->CurrentPage()->isVisible());
        // A group without pages.
        w->ListBox->setCurrentRow(11);
        QCOMPARE(w->GetTabIndex(), -1);
    }

    // Tabs that do not fit one row wrap into rows, all inside the group's width (no scroll arrows), each one
    // click away; the current tab's row lies next to the pages; the group asks for the room of its rows and
    // its pages and no more.
    void tabsWrapIntoRows()
    {
        TfmTabbedPage group;
        const QStringList captions{"Расширенное", "Проверка связи", "ЛУ", "Поиск устройства", "Сервер печати",
                                   "CashControl", "Презентер", "Принтер IBM", "Команда", "CashCore", "Тест", "Связь"};
        for (const QString &caption : captions)
            group.AddPage(new TfmProbe(nullptr, "fmProbe", caption));
        const int width = 420;
        group.resize(width, group.MinimumHeightAt(width));
        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        QVERIFY(!group.PageControl()->tabBar()->isVisible());
        QSet<int> rowTops;
        int bottom = 0;
        for (int i = 0; i < captions.size(); ++i) {
            const QRect tab = group.TabRect(i);
            QVERIFY(tab.isValid() && tab.left() >= 0 && tab.right() < width);
            rowTops << tab.top();
            bottom = qMax(bottom, tab.bottom());
        }
        QVERIFY(rowTops.size() > 1);
        QCOMPARE(group.TabRect(0).bottom(), bottom); // the current tab's row is the last
        for (int i : {11, 4, 0, 7}) {
            const QPoint centre = group.TabRect(i).center();
            QWidget *rows = group.childAt(centre);
            QVERIFY(rows);
            QTest::mouseClick(rows, Qt::LeftButton, {}, rows->mapFrom(&group, centre));
            QCOMPARE(group.PageControl()->currentIndex(), i);
            QCOMPARE(group.TabRect(i).bottom(), bottom);
        }
        QTest::qWait(0);
        // The page gets its room, and the hidden one-row bar of Qt's tab widget is not asked for on top.
        TPage *page = group.ActivePage();
        const int spare = page->height() - page->minimumSizeHint().height();
        QVERIFY2(spare >= 0 && spare < group.TabRect(0).height(), qPrintable(QString::number(spare)));
    }

    void restartRestoresTheWindow()
    {
        {
            auto w = Start();
            w->ListBox->setCurrentRow(0);
            qobject_cast<TfmTabbedPage *>(w->CurrentPage())->PageControl()->setCurrentIndex(1);
            Find<TfmProbeB>(*w)->cbMode->setCurrentIndex(1);
            Find<TfmProbeB>(*w)->edtText->setText(QStringLiteral("сохранено"));
            Find<TfmProbeC>(*w)->Memo->setPlainText(QString(5000, QLatin1Char('z')));
            w->edtPassword->setText(QStringLiteral("29"));
            w->resize(760, 540);
            w->move(20, 30);
        }
        QVERIFY(!DriverExists()); // freed when the window closed
        {
            auto s = OpenParamsKey();
            QCOMPARE(s->value("PageIndex").toInt(), 0);
            QCOMPARE(s->value("TabIndex").toInt(), 1);
            QCOMPARE(StoredGeometry(), QRect(20, 30, 760, 540));
            QCOMPARE(s->value("fmMain.pnlMain.pnlSite.fmTabbedPage.PageControl..fmProbeB.edtText").toString(),
                     QStringLiteral("сохранено"));
            QCOMPARE(s->value("fmMain.pnlMain.pnlSite.fmTabbedPage_1.PageControl..fmProbeC.Memo").toString().size(), 4096);
            // The password is kept in the secret store, never in the settings file.
            QVERIFY(!s->contains("fmMain.pnlMain.pnlInfo.edtPassword"));
            QCOMPARE(SecretStore::Read(QStringLiteral("fmMain.pnlMain.pnlInfo.edtPassword")), QStringLiteral("29"));
            QVERIFY(!s->contains("fmMain.pnlMain.pnlInfo.edtResult"));
        }
        auto w = Start();
        QVERIFY(errors.isEmpty());
        auto *group = qobject_cast<TfmTabbedPage *>(w->CurrentPage());
        QCOMPARE(w->ListBox->currentRow(), 0);
        QCOMPARE(group->PageControl()->currentIndex(), 1);
        QCOMPARE(Find<TfmProbeB>(*w)->cbMode->currentIndex(), 1);
        QCOMPARE(Find<TfmProbeA>(*w)->cbMode->currentIndex(), 0);
        QCOMPARE(Find<TfmProbeB>(*w)->edtText->text(), QStringLiteral("сохранено"));
        QCOMPARE(w->size(), QSize(760, 540));
        QCOMPARE(w->pos(), QPoint(20, 30));
        QCOMPARE(Driver().Password(), 29);
        QCOMPARE(w->edtPassword->text(), QStringLiteral("29"));
    }

    // The driver object freed while the program runs ("Удалить драйвер"): whatever uses the driver next (a
    // command, leaving the password field, typing a password) finds an object created anew that sends the
    // password the field shows, and the close keeps that password, not the object's default.
    void aDriverCreatedAnewSendsThePasswordShown_data()
    {
        QTest::addColumn<QString>("next");
        QTest::newRow("a command") << "command";
        QTest::newRow("leaving the field") << "leave";
        QTest::newRow("a password typed after") << "type";
    }
    void aDriverCreatedAnewSendsThePasswordShown()
    {
        QFETCH(QString, next);
        const QString key = QStringLiteral("fmMain.pnlMain.pnlInfo.edtPassword");
        QVERIFY(SecretStore::Write(key, QStringLiteral("73950182")));
        OpenParamsKey()->setValue("PageIndex", 0); // not the first start: the settings are restored
        auto w = Start();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(Driver().Password(), 73950182);
        w->edtPassword->setFocus();
        FreeDriver();
        QString expected = QStringLiteral("73950182");
        if (next == QLatin1String("command")) {
            Find<TfmProbeA>(*w)->btnRun->click();
            const QList<Tambrel::JournalEntry> sent = Driver().journal();
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.at(0).written(QStringLiteral("Password")).toInt(), 73950182);
        } else if (next == QLatin1String("leave")) {
            Find<TfmProbeA>(*w)->edtText->setFocus();
        } else if (next == QLatin1String("type")) {
            w->edtPassword->selectAll();
            QTest::keyClicks(w->edtPassword, QStringLiteral("61"));
            expected = QStringLiteral("61");
        }
        QCOMPARE(w->edtPassword->text(), expected);
        QCOMPARE(Driver().Password(), expected.toInt());
        FreeDriver();
        QCOMPARE(Driver().Password(), expected.toInt());
        w.reset();
        QCOMPARE(SecretStore::Read(key), expected);
        QVERIFY(errors.isEmpty());
    }

    // A page's note (a listener's port closed, data received) after an operation: shown alone, nothing of
    // the command before beside it.
    void statusNoteStandsAlone()
    {
        auto w = Start();
        QTest::mouseClick(Find<TfmProbeA>(*w)->btnRun, Qt::LeftButton);
        QVERIFY(!w->edtInput->text().isEmpty());
        PageNotifier().ShowStatus(QStringLiteral("Порт закрыт"));
        QCOMPARE(w->edtResult->text(), QStringLiteral("Порт закрыт"));
        for (QLineEdit *e : {w->edtInput, w->edtOutput, w->edtTime, w->edtOperator})
            QCOMPARE(e->text(), QString());
    }

    // While a page's operation runs on the GUI thread, the user may look at other groups: the status line
    // names the running page, and the other pages' buttons and the driver's settings start nothing.
    void otherPagesWaitForTheRunningOperation()
    {
        auto w = Start();
        TfmProbeA *running = Find<TfmProbeA>(*w);
        TfmProbeC *other = Find<TfmProbeC>(*w);
        {
            TPageLoop loop(running);
            w->ListBox->setCurrentRow(1);
            QVERIFY2(w->edtResult->text().contains(QStringLiteral("\"Запросы\"")), qPrintable(w->edtResult->text()));
            w->edtResult->clear();
            QTest::mouseClick(other->btnRun, Qt::LeftButton);
            QCOMPARE(other->runs, 0);
            QVERIFY(w->edtResult->text().contains(QStringLiteral("\"Запросы\"")));
            ModalCloser closer;
            QTest::mouseClick(w->btnProperties, Qt::LeftButton);
            w->miShowProperties->trigger();
            QVERIFY(closer.texts.isEmpty());
        }
        QTest::mouseClick(other->btnRun, Qt::LeftButton);
        QCOMPARE(other->runs, 1);
        QCOMPARE(w->edtResult->text(), QStringLiteral("(0) Ошибок нет"));
    }

    void storedIndexesOutOfRange_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("shownRow");
        QTest::addColumn<int>("shownTab");
        QTest::newRow("page -1") << -1 << 1 << 0 << 1;
        QTest::newRow("page 12") << 12 << 0 << 0 << 0;
        QTest::newRow("tab beyond") << 0 << 2 << 0 << 0;
        QTest::newRow("second group") << 1 << 0 << 1 << 0;
    }
    void storedIndexesOutOfRange()
    {
        QFETCH(int, page);
        QFETCH(int, tab);
        QFETCH(int, shownRow);
        QFETCH(int, shownTab);
        {
            auto s = OpenParamsKey();
            s->setValue("PageIndex", page);
            s->setValue("TabIndex", tab);
        }
        auto w = Start();
        QCOMPARE(w->ListBox->currentRow(), shownRow);
        QCOMPARE(qobject_cast<TfmTabbedPage *>(w->CurrentPage())->PageControl()->currentIndex(), shownTab);
    }

    void driverFailureOnRestoreKeepsTheStoredState()
    {
        {
            auto w = Start();
            w->ListBox->setCurrentRow(1);
            Find<TfmProbeC>(*w)->edtText->setText(QStringLiteral("до пароля"));
            w->resize(770, 560);
            w->move(30, 20);
        }
        Tambrel::TQuorin::setCreationFailure(QStringLiteral("Класс не зарегистрирован"));
        {
            auto w = Start();
            // The error is shown; the controls before the password keep their stored values; no group shown.
            QCOMPARE(errors, QStringList{QStringLiteral("Ошибка создания объекта драйвера: Класс не зарегистрирован")});
            QCOMPARE(Find<TfmProbeC>(*w)->edtText->text(), QStringLiteral("до пароля"));
            QCOMPARE(w->CurrentPage(), nullptr);
            QCOMPARE(w->ListBox->currentRow(), -1);
            QCOMPARE(w->stkPages->currentWidget(), w->pnlNoGroup);
            QVERIFY(!w->StateApplied());
            QVERIFY(!DriverExists());
            w->resize(700, 500);
            w->move(10, 10);
        }
        // Closing did not replace the stored group, tab and geometry by the unapplied ones.
        {
            auto s = OpenParamsKey();
            QCOMPARE(s->value("PageIndex").toInt(), 1);
            QCOMPARE(StoredGeometry(), QRect(30, 20, 770, 560));
            QCOMPARE(s->value("fmMain.pnlMain.pnlSite.fmTabbedPage_1.PageControl..fmProbeC.edtText").toString(),
                     QStringLiteral("до пароля"));
        }
        // Once the driver can be created again, the next start restores them.
        Tambrel::TQuorin::setCreationFailure(std::nullopt);
        errors.clear();
        auto w = Start();
        QVERIFY(errors.isEmpty());
        QCOMPARE(w->ListBox->currentRow(), 1);
        QCOMPARE(Placed(*w), QRect(30, 20, 770, 560));
    }

    void groupFailingToShowAtStartIsReportedOnce()
    {
        {
            auto s = OpenParamsKey();
            s->setValue("TabIndex", 1);
        }
        g_failUpdatePage = true;
        {
            auto w = Start();
            QCOMPARE(errors, QStringList{QStringLiteral("страница не обновлена")});
            QCOMPARE(g_calls.count(QStringLiteral("fmProbeA.UpdatePage")), 1);
            // The group is shown all the same, its tab set, and the window's state is kept as usual.
            QCOMPARE(w->ListBox->currentRow(), 0);
            QCOMPARE(w->CurrentPage(), w->stkPages->currentWidget());
            QCOMPARE(w->GetTabIndex(), 1);
            QVERIFY(w->StateApplied());
            g_failUpdatePage = false;
            w->ListBox->setCurrentRow(1);
            w->resize(700, 480);
            w->move(15, 25);
        }
        auto s = OpenParamsKey();
        QCOMPARE(s->value("PageIndex").toInt(), 1);
        QCOMPARE(StoredGeometry(), QRect(15, 25, 700, 480));
    }

    void firstStartWithoutDriverStillShowsGroupOne()
    {
        Tambrel::TQuorin::setCreationFailure(QStringLiteral("нет"));
        auto w = Start();
        QCOMPARE(errors, QStringList{QStringLiteral("Ошибка создания объекта драйвера: нет")});
        QCOMPARE(w->ListBox->currentRow(), 0);
        QVERIFY(w->CurrentPage());
        QVERIFY(w->miRussian->isChecked());
        QVERIFY(!w->miEnglish->isChecked());
        // A retry after the cause is gone creates it.
        Tambrel::TQuorin::setCreationFailure(std::nullopt);
        QTest::mouseClick(Find<TfmProbeA>(*w)->btnRun, Qt::LeftButton);
        QVERIFY(DriverExists());
        QCOMPARE(w->edtResult->text(), QStringLiteral("(0) Ошибок нет"));
    }

    void statusPanelShowsTheTimeAndRefreshesTheCaption()
    {
        auto w = Start();
        TfmProbeA *page = Find<TfmProbeA>(*w);
        // An operation whose call takes a while, after a wait for the user, and that changes the connection
        // settings on the way: the time is the call's.
        page->Body = [] {
            QThread::msleep(300);
            Tambrel::Sim::SimWorld::instance().defaultDevice()->internals.latencyUs = 40000;
            Driver().Beep();
            Driver().setComNumber(7);
            Driver().setBaudRate(2);
        };
        QTest::mouseClick(page->btnRun, Qt::LeftButton);
        Tambrel::Sim::SimWorld::instance().defaultDevice()->internals.latencyUs = 0;
        const QStringList time = w->edtTime->text().split(QLatin1Char(' '));
        QCOMPARE(time.size(), 2);
        QVERIFY2(time.at(0).toInt() >= 40 && time.at(0).toInt() < 300, qPrintable(w->edtTime->text()));
        QCOMPARE(time.at(1), QStringLiteral("мс"));
        QVERIFY(w->windowTitle().endsWith(QStringLiteral(" [Serial: COM7 Baudrate 9600]")));
    }

    void switchingGroupsKeepsTheWindowSize()
    {
        // The page of group 2 needs more room than group 1's, but less than the window has.
        g_probeCNeed = QSize(450, 280);
        {
            auto w = Start();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            const QSize opened = w->size();
            QCOMPARE(opened, TfmMain::kDefaultSize);
            for (int row : {1, 0, 11, 1, 0}) {
                w->ListBox->setCurrentRow(row);
                QCoreApplication::processEvents();
                QCOMPARE(w->size(), opened);
            }
            QCOMPARE(w->minimumSize().width() < opened.width(), true);
        }
        QCOMPARE(StoredGeometry().size(), TfmMain::kDefaultSize);
    }

    void pageAreaScrollsWhenThePageNeedsMore()
    {
        // More than any screen gives: the window opens at the screen's available area and the group that
        // needs it scrolls; the other groups do not.
        g_probeCNeed = QSize(3000, 2500);
        auto w = Start();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->size(), Area().size());
        QCoreApplication::processEvents();
        QCOMPARE(w->pnlSite->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(w->pnlSite->verticalScrollBar()->maximum(), 0);
        w->ListBox->setCurrentRow(1);
        QCoreApplication::processEvents();
        QVERIFY(w->pnlSite->horizontalScrollBar()->maximum() > 0);
        QVERIFY(w->pnlSite->verticalScrollBar()->maximum() > 0);
        QCOMPARE(w->size(), Area().size());
        w->ListBox->setCurrentRow(0);
        QCoreApplication::processEvents();
        QCOMPARE(w->pnlSite->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(w->size(), Area().size());
    }

    void windowOpensAtWhatThePagesNeed_data()
    {
        QTest::addColumn<QSize>("pageNeed");
        QTest::addColumn<int>("scrolledWidth");
        QTest::newRow("page's own minimum") << QSize(560, 380) << 0;
        QTest::newRow("scrolling panel's content") << QSize() << 560;
    }
    void windowOpensAtWhatThePagesNeed()
    {
        // A stored size smaller than the pages need grows to it; the stored position moves so that the
        // window stays on the screen.
        QFETCH(QSize, pageNeed);
        QFETCH(int, scrolledWidth);
        {
            auto s = OpenParamsKey();
            s->setValue("MPWidth", 700);
            s->setValue("MPHeigth", 480);
            s->setValue("MPLeft", 10);
            s->setValue("MPTop", 10);
        }
        g_probeCNeed = pageNeed;
        g_probeCScrolledWidth = scrolledWidth;
        auto w = Start();
        QVERIFY(w->size().width() > 700);
        QVERIFY(Area().contains(Placed(*w)));
        // Group 2's page is usable without scrolling sideways.
        w->ListBox->setCurrentRow(1);
        QCoreApplication::processEvents();
        QCOMPARE(w->pnlSite->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(w->pnlSite->verticalScrollBar()->maximum(), 0);
        if (TfmProbeC *page = Find<TfmProbeC>(*w); page->Scroll)
            QCOMPARE(page->Scroll->horizontalScrollBar()->maximum(), 0);
        else
            QVERIFY(w->size().height() > 480);
    }

    void storedGeometryIsKeptOnTheScreen_data()
    {
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<QRect>("expected");
        const QRect a = Area();
        const int right = a.right() + 1, bottom = a.bottom() + 1;
        const qint64 intMin = std::numeric_limits<int>::min(), intMax = std::numeric_limits<int>::max();
        QTest::newRow("smallest int position") << intMin << intMin << qint64(745) << qint64(510) << QRect(a.left(), a.top(), 745, 510);
        QTest::newRow("largest int position") << intMax << intMax << qint64(745) << qint64(510) << QRect(right - 745, bottom - 510, 745, 510);
        QTest::newRow("beyond int") << qint64(1) << qint64(-1) << qint64(1) << qint64(1) << QRect(a.left(), bottom - 510, 745, 510);
        QTest::newRow("far right and down") << qint64(5000) << qint64(4000) << qint64(600) << qint64(400) << QRect(right - 600, bottom - 400, 600, 400);
        QTest::newRow("half off the left") << qint64(a.left() - 300) << qint64(a.top() + 40) << qint64(600) << qint64(400) << QRect(a.left(), a.top() + 40, 600, 400);
        QTest::newRow("larger than the screen") << qint64(10) << qint64(10) << qint64(5000) << qint64(5000) << a;
        QTest::newRow("largest int size") << qint64(a.left() + 10) << qint64(a.top() + 10) << intMax << intMax << QRect(a.left() + 10, a.top() + 10, 745, 510);
        QTest::newRow("negative size") << qint64(a.left() + 20) << qint64(a.top() + 30) << qint64(-640) << qint64(-480) << QRect(a.left() + 20, a.top() + 30, 745, 510);
        QTest::newRow("on the screen") << qint64(a.left() + 20) << qint64(a.top() + 30) << qint64(640) << qint64(480) << QRect(a.left() + 20, a.top() + 30, 640, 480);
    }
    void storedGeometryIsKeptOnTheScreen()
    {
        QFETCH(qint64, left);
        QFETCH(qint64, top);
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(QRect, expected);
        {
            auto s = OpenParamsKey();
            s->setValue("MPLeft", left);
            s->setValue("MPTop", top);
            s->setValue("MPWidth", width);
            s->setValue("MPHeigth", height);
            if (QByteArray(QTest::currentDataTag()) == "beyond int") {
                s->setValue("MPLeft", QStringLiteral("-99999999999999"));
                s->setValue("MPTop", QStringLiteral("99999999999999"));
            }
        }
        {
            auto w = Start();
            QCOMPARE(Placed(*w), expected);
        }
        // What is saved back is the window as it was shown, not the stored value.
        QCOMPARE(StoredGeometry(), expected);
    }

    // A window closed maximised stores its normal place and the mark; it comes back maximised, and
    // un-maximised it takes that place, kept on the screen.
    void maximisedWindowComesBackMaximised_data()
    {
        QTest::addColumn<QRect>("normal");
        QTest::addColumn<QRect>("expected");
        const QRect a = Area();
        const QRect on(a.left() + 20, a.top() + 30, 760, 540);
        QTest::newRow("on the screen") << on << on;
        QTest::newRow("off the screen") << QRect(a.right() + 400, a.bottom() + 300, 600, 400)
                                        << QRect(a.right() + 1 - 600, a.bottom() + 1 - 400, 600, 400);
    }
    void maximisedWindowComesBackMaximised()
    {
        QFETCH(QRect, normal);
        QFETCH(QRect, expected);
        {
            auto w = Start();
            w->resize(normal.size());
            w->move(normal.topLeft());
            w->showMaximized();
            QTRY_VERIFY(w->isMaximized());
            QTRY_VERIFY(w->size() != normal.size());
        }
        QCOMPARE(StoredGeometry(), normal);
        QCOMPARE(OpenParamsKey()->value("MPMaximized").toInt(), 1);
        {
            auto w = Start();
            QTRY_VERIFY(w->isMaximized());
            w->showNormal();
            QTRY_VERIFY(!w->isMaximized());
            QTRY_COMPARE(Placed(*w), expected);
        }
        // Closed normal, it is stored without the mark and comes back normal.
        QCOMPARE(StoredGeometry(), expected);
        QCOMPARE(OpenParamsKey()->value("MPMaximized").toInt(), 0);
        auto w = Start();
        QVERIFY(!w->isMaximized());
        QCOMPARE(Placed(*w), expected);
    }

    void englishInterfaceHasNoRussianText()
    {
        // "EN" stored: the program starts with the English catalogues.
        const TInterfaceLanguage english(QStringLiteral("EN"));
        static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        QStringList texts;
        auto collect = [&texts](QWidget *root) {
            texts << root->windowTitle();
            const auto widgets = root->findChildren<QWidget *>();
            for (QWidget *w : widgets) {
                if (!w->isVisibleTo(root))
                    continue;
                if (auto *l = qobject_cast<QLabel *>(w))
                    texts << l->text();
                else if (auto *b = qobject_cast<QAbstractButton *>(w))
                    texts << b->text();
                else if (auto *e = qobject_cast<QLineEdit *>(w))
                    texts << e->text() << e->placeholderText();
                else if (auto *list = qobject_cast<QListWidget *>(w))
                    for (int i = 0; i < list->count(); ++i)
                        texts << list->item(i)->text();
            }
            const auto menus = root->findChildren<QMenu *>();
            for (QMenu *m : menus) {
                texts << m->title();
                const auto actions = m->actions();
                for (QAction *a : actions)
                    texts << a->text();
            }
        };
        TfmMain w(EmptyGroups());
        w.show();
        QVERIFY(errors.isEmpty());
        // The language menu marks the stored choice.
        QVERIFY(w.miEnglish->isChecked());
        QVERIFY(!w.miRussian->isChecked());
        collect(&w);
        TTestPrompts prompts;
        prompts.defaultDialog = [&](QDialog &d) {
            collect(&d);
            // The driver's own settings dialog comes through the prompts too: its lists' items are read as well.
            for (QComboBox *c : d.findChildren<QComboBox *>())
                for (int i = 0; i < c->count(); ++i)
                    texts << c->itemText(i);
            return int(QDialog::Rejected);
        };
        w.miAbout->trigger();
        w.miEnglish->trigger();
        w.miShowProperties->trigger();
        texts << prompts.log;
        QCOMPARE(prompts.log.size(), 3);
        QVERIFY(prompts.log.last().endsWith(QStringLiteral("fmQuorinProperties")));
        QStringList russian;
        for (const QString &t : std::as_const(texts))
            if (t.contains(cyrillic))
                russian << t;
        QVERIFY2(russian.isEmpty(), qPrintable(russian.join(QLatin1String(" | "))));
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("Cash register driver test ")));
        QVERIFY(w.ListBox->item(0)->text().endsWith(QStringLiteral("Status")));
    }

    void closeButtonAndExitCloseTheWindow()
    {
        auto w = Start();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Closing the main window ends the program's event loop (the timer only guards against a hang).
        bool lastWindowClosed = false;
        const auto watch = QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { lastWindowClosed = true; });
        QTimer::singleShot(0, w.get(), [&] { QTest::mouseClick(w->btnClose, Qt::LeftButton); });
        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, qApp, &QCoreApplication::quit);
        safety.start(60000);
        QCoreApplication::exec();
        QObject::disconnect(watch);
        QVERIFY(lastWindowClosed);
        QVERIFY(!w->isVisible());
        w->show();
        w->miExit->trigger();
        QVERIFY(!w->isVisible());
        // Escape does not close the main window.
        w->show();
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(w->isVisible());
    }

    void closingFreesPagesThenTheDriver()
    {
        QPointer<TPage> page;
        {
            auto w = Start();
            page = Find<TfmProbeA>(*w);
            QVERIFY(DriverExists());
        }
        QVERIFY(page.isNull());
        QVERIFY(!DriverExists());
        QVERIFY(!PageNotifier().OnChange);
    }
};

QTEST_MAIN(TestFmuMain)
#include "tst_fmuMain.moc"
