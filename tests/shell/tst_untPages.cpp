// The page frame: the registry, the notifier, the buttons around an operation, the silent abort and how
// handler exceptions reach the error handler.
#include "BaseForm.h"
#include "Prompts.h"
#include "SequenceLock.h"
#include "TestEnvironment.h"
#include "untDriver.h"
#include "untPages.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>

using namespace tessarin;

namespace {

class TfmPageA : public TPage
{
    Q_OBJECT
public:
    using TPage::TPage;
};

class TfmPageB : public TfmPageA
{
    Q_OBJECT
public:
    using TfmPageA::TfmPageA;
};

class TfmPageC : public TPage
{
    Q_OBJECT
public:
    using TPage::TPage;
};

// A page with buttons nested in a panel, one disabled by design, and an edit.
class TfmButtons : public TPage
{
    Q_OBJECT
public:
    explicit TfmButtons(QWidget *parent = nullptr) : TPage(parent)
    {
        auto *layout = new QVBoxLayout(this);
        panel = new QWidget(this);
        auto *inner = new QVBoxLayout(panel);
        btnInner = new QPushButton(QStringLiteral("inner"), panel);
        inner->addWidget(btnInner);
        btnRun = new QPushButton(QStringLiteral("run"), this);
        btnDisabled = new QPushButton(QStringLiteral("off"), this);
        btnDisabled->setEnabled(false);
        edit = new QLineEdit(this);
        check = new QCheckBox(this);
        layout->addWidget(panel);
        layout->addWidget(btnRun);
        layout->addWidget(btnDisabled);
        layout->addWidget(edit);
        layout->addWidget(check);
    }
    QWidget *panel;
    QPushButton *btnInner, *btnRun, *btnDisabled;
    QLineEdit *edit;
    QCheckBox *check;
};

// A form that is not a page: the base behaviour.
class TfmForm : public TBaseForm
{
    Q_OBJECT
public:
    TfmForm()
    {
        auto *layout = new QVBoxLayout(this);
        btnA = new QPushButton(QStringLiteral("a"), this);
        btnOff = new QPushButton(QStringLiteral("off"), this);
        btnOff->setEnabled(false);
        btnB = new QPushButton(QStringLiteral("b"), this);
        layout->addWidget(btnA);
        layout->addWidget(btnOff);
        layout->addWidget(btnB);
    }
    QPushButton *btnA, *btnOff, *btnB;
};

} // namespace

class TestUntPages : public QObject
{
    Q_OBJECT

    QStringList errors;

private Q_SLOTS:
    void init()
    {
        TestEnvironment::init();
        errors.clear();
        SetErrorHandler([this](const QString &m) { errors << m; });
        PageNotifier().OnChange = nullptr;
    }
    void cleanup() { PageNotifier().OnChange = nullptr; }

    void registryOwnsItsPages()
    {
        QPointer<TPage> a = new TfmPageA;
        QPointer<TPage> b = new TfmPageB;
        QPointer<TPage> c = new TfmPageC;
        {
            TPages pages;
            QVERIFY(!pages.HasList());
            QCOMPARE(pages.Count(), 0);
            a->SetOwner(&pages);
            b->SetOwner(&pages);
            c->SetOwner(&pages);
            QCOMPARE(pages.Count(), 3);
            QCOMPARE(b->Index(), 1);
            QCOMPARE(pages.Items(2), c.data());
            QCOMPARE(pages.GetItemIndex(c), 2);
            QVERIFY(pages.ValidIndex(2));
            QVERIFY(!pages.ValidIndex(3));
            QVERIFY(!pages.ValidIndex(-1));
            QVERIFY_THROWS_EXCEPTION(Exception, pages.Items(3));
            QVERIFY_THROWS_EXCEPTION(Exception, pages.Items(-1));
            // A page freed on its own leaves the registry.
            delete b;
            QCOMPARE(pages.Count(), 2);
            QCOMPARE(c->Index(), 1);
        }
        // Freeing the registry freed the rest.
        QVERIFY(a.isNull());
        QVERIFY(c.isNull());
    }

    void emptiedRegistryDropsItsList()
    {
        TPages pages, other;
        auto *a = new TfmPageA;
        a->SetOwner(&pages);
        QVERIFY(pages.HasList());
        // Moving a page takes it out of its first registry.
        a->SetOwner(&other);
        QCOMPARE(pages.Count(), 0);
        QVERIFY(!pages.HasList());
        QCOMPARE(a->Owner(), &other);
        a->SetOwner(nullptr);
        QVERIFY(!other.HasList());
        other.RemoveItem(a); // not in it: nothing happens
        QCOMPARE(other.Count(), 0);
        QVERIFY_THROWS_EXCEPTION(Exception, a->Index());
        a->SetOwner(&pages);
        QVERIFY(pages.HasList());
        pages.Clear();
        QCOMPARE(pages.Count(), 0);
    }

    void pageByClassFindsTheFirstOfAFamily()
    {
        TPages pages;
        auto *c = new TfmPageC;
        auto *b = new TfmPageB;
        auto *a = new TfmPageA;
        c->SetOwner(&pages);
        b->SetOwner(&pages);
        a->SetOwner(&pages);
        QCOMPARE(pages.PageByClass<TfmPageA>(), b);
        QCOMPARE(pages.PageByClass(TfmPageA::staticMetaObject), b);
        QCOMPARE(pages.PageByClass<TfmPageB>(), b);
        QCOMPARE(pages.PageByClass<TfmPageC>(), c);
        QCOMPARE(pages.PageByClass(TPage::staticMetaObject), c);
        QCOMPARE(pages.PageByClass(TfmButtons::staticMetaObject), nullptr);
        TPages none;
        QCOMPARE(none.PageByClass<TfmPageA>(), nullptr);
    }

    void check_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("aborts");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("negative") << -1 << true;
        QTest::newRow("80") << 80 << true;
    }
    void check()
    {
        QFETCH(int, code);
        QFETCH(bool, aborts);
        bool ranToEnd = false;
        CallHandler([&] {
            TPage::Check(code);
            ranToEnd = true;
        });
        QCOMPARE(ranToEnd, !aborts);
        QVERIFY(errors.isEmpty()); // silent
    }

    void notifierCallsItsHandler()
    {
        QList<TChangeType> seen;
        PageNotifier().DoChange(ctStart); // nothing assigned: nothing happens
        PageNotifier().OnChange = [&](QObject *sender, TChangeType t) {
            QCOMPARE(sender, &PageNotifier());
            seen << t;
        };
        PageNotifier().DoChange(ctStart);
        PageNotifier().DoChange(ctStop);
        QCOMPARE(seen, (QList<TChangeType>{ctStart, ctStop}));
        QCOMPARE(&PageNotifier(), &PageNotifier());
    }

    void enableButtonsNotifiesFirstThenTouchesOnlyButtons()
    {
        TfmButtons page;
        page.show();
        QList<bool> enabledAtNotify;
        PageNotifier().OnChange = [&](QObject *, TChangeType) { enabledAtNotify << page.btnRun->isEnabled(); };
        page.EnableButtons(false);
        for (QPushButton *b : {page.btnInner, page.btnRun, page.btnDisabled})
            QVERIFY(!b->isEnabled());
        QVERIFY(page.edit->isEnabled());
        QVERIFY(page.check->isEnabled());
        page.EnableButtons(true);
        // The notifier ran before the buttons changed, both times.
        QCOMPARE(enabledAtNotify, (QList<bool>{true, false}));
        // Each button gets back the state it had: the one disabled by design stays disabled.
        QVERIFY(page.btnInner->isEnabled());
        QVERIFY(page.btnRun->isEnabled());
        QVERIFY(!page.btnDisabled->isEnabled());
    }

    // A button the handler enables for its run (its "Прервать") is disabled again at the end; nested
    // operations of one page give back what each found.
    void frameGivesBackWhatItFound()
    {
        TfmButtons page;
        {
            const TButtonsDisabled run(&page);
            page.btnDisabled->setEnabled(true);
            {
                const TButtonsDisabled inner(&page);
                QVERIFY(!page.btnDisabled->isEnabled());
            }
            QVERIFY(page.btnDisabled->isEnabled());
            QVERIFY(!page.btnRun->isEnabled());
        }
        QVERIFY(!page.btnDisabled->isEnabled());
        QVERIFY(page.btnRun->isEnabled());
        QVERIFY(page.btnInner->isEnabled());
    }

    // A worker's run ends while a later operation of its page holds the buttons: that one gives back what
    // the run found when it ends, the run's stop button off.
    void runEndingInsideALaterOperation()
    {
        TfmButtons page;
        page.show();
        TPageRun run(&page);
        std::atomic<bool> go{false};
        bool finished = false;
        run.Start({}, [&go] { while (!go) QThread::msleep(1); }, [&run, &finished] { finished = run.Finish(); });
        // A run carried by a worker holds no other page back.
        QCOMPARE(TPage::RunningPage(), nullptr);
        page.btnDisabled->setEnabled(true);
        {
            const TButtonsDisabled handler(&page);
            go = true;
            QTRY_VERIFY(finished);
            QVERIFY(!page.btnRun->isEnabled());
            QVERIFY(!run.Finish()); // once only
        }
        QVERIFY(page.btnRun->isEnabled());
        QVERIFY(page.btnInner->isEnabled());
        QVERIFY(!page.btnDisabled->isEnabled());
    }

    // While a page's operation runs on the GUI thread (its loop takes events), another page's does not start
    // inside it: the status line names the running page; the running page's own operations nest.
    void anotherPagesOperationWaitsForTheRunningOne()
    {
        TfmButtons a, b;
        a.setWindowTitle(QStringLiteral("Полное состояние"));
        QStringList notes;
        PageNotifier().OnStatus = [&notes](const QString &text) { notes << text; };
        auto clean = qScopeGuard([] { PageNotifier().OnStatus = nullptr; });
        int ranA = 0, ranB = 0;
        CallHandler([&] {
            const TButtonsDisabled frame(&a);
            QCOMPARE(TPage::RunningPage(), &a);
            CallHandler([&] {
                const TButtonsDisabled inner(&b);
                ++ranB;
            });
            CallHandler([&] {
                const TButtonsDisabled inner(&a);
                ++ranA;
            });
            QVERIFY_THROWS_EXCEPTION(EAbort, TPage::CheckNoRunningPage());
        });
        QCOMPARE(ranA, 1);
        QCOMPARE(ranB, 0);
        QCOMPARE(notes.size(), 2);
        QVERIFY2(notes.at(0).contains(QStringLiteral("\"Полное состояние\"")), qPrintable(notes.at(0)));
        // The refused operation changed nothing; once the first has ended, the other starts.
        QVERIFY(b.btnRun->isEnabled());
        QCOMPARE(TPage::RunningPage(), nullptr);
        CallHandler([&] {
            const TButtonsDisabled frame(&b);
            ++ranB;
        });
        QCOMPARE(ranB, 1);
        TPage::CheckNoRunningPage();
    }

    // The frame works on the buttons the page has when an operation starts, however the page changed since
    // the last one: a button put anywhere inside it is disabled and given back, one taken out or deleted is
    // left alone.
    void frameFollowsButtonsAddedAndRemoved_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("added to the page") << 0;
        QTest::newRow("added to a nested panel") << 1;
        QTest::newRow("in a panel built apart, then put in") << 2;
        QTest::newRow("inside a panel added since") << 3;
        QTest::newRow("taken out of the page") << 4;
        QTest::newRow("deleted") << 5;
    }
    void frameFollowsButtonsAddedAndRemoved()
    {
        QFETCH(int, change);
        TfmButtons page;
        page.EnableButtons(false);
        page.EnableButtons(true);
        QWidget outside;
        QPointer<QPushButton> added, removed;
        switch (change) {
        case 0: added = new QPushButton(&page); break;
        case 1: added = new QPushButton(page.panel); break;
        case 2: {
            auto *built = new QWidget;
            added = new QPushButton(built);
            built->setParent(page.panel);
            break;
        }
        case 3: {
            auto *panel = new QWidget(page.panel);
            page.EnableButtons(false); // the new panel is walked once before the button comes
            page.EnableButtons(true);
            added = new QPushButton(panel);
            break;
        }
        case 4: removed = page.btnInner; removed->setParent(&outside); break;
        case 5: delete page.btnInner; break;
        }
        page.EnableButtons(false);
        if (added)
            QVERIFY(!added->isEnabled());
        if (removed)
            QVERIFY(removed->isEnabled());
        QVERIFY(!page.btnRun->isEnabled());
        page.EnableButtons(true);
        if (added)
            QVERIFY(added->isEnabled());
        QVERIFY(page.btnRun->isEnabled());
        QVERIFY(!page.btnDisabled->isEnabled());
        if (removed) {
            // Disabled on its own out there, it stays so through the page's next operation.
            removed->setEnabled(false);
            page.EnableButtons(false);
            page.EnableButtons(true);
            QVERIFY(!removed->isEnabled());
        }
    }

    void enableButtonsGivesTheFocusBack()
    {
        TfmButtons page;
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.btnInner->setFocus();
        QVERIFY(page.btnInner->hasFocus());
        page.EnableButtons(false);
        page.EnableButtons(true);
        QVERIFY(page.btnInner->hasFocus());
        // An operation started from an edit ends on the button remembered before.
        page.edit->setFocus();
        page.EnableButtons(false);
        page.EnableButtons(true);
        QVERIFY(page.btnInner->hasFocus());
    }

    void baseFormKeepsDisabledButtonsDisabled()
    {
        TfmForm form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.btnA->setFocus();
        form.EnableButtons(false);
        QVERIFY(!form.btnA->isEnabled());
        form.EnableButtons(true);
        QVERIFY(form.btnA->isEnabled());
        QVERIFY(!form.btnOff->isEnabled());
        QVERIFY(form.btnB->isEnabled());
        // The focus goes back to the button that had it, not to another one that came back.
        QVERIFY(form.btnA->hasFocus());
        // A button the form's own logic disables after a run stays disabled through the next one.
        form.btnB->setEnabled(false);
        form.EnableButtons(false);
        form.EnableButtons(true);
        QVERIFY(form.btnA->isEnabled());
        QVERIFY(!form.btnB->isEnabled());
    }

    // A form shown as a window of its own closes on Escape, as a dialog does.
    void windowFormClosesOnEscape()
    {
        TfmForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    }

    void handlerExceptionsStopAtTheHandler()
    {
        CallHandler([] { throw Exception(QStringLiteral("Некорректное значение")); });
        CallHandler([] { throw std::runtime_error("system failure"); });
        CallHandler([] { throw Tambrel::ComponentError(QStringLiteral("component")); });
        CallHandler([] { throw EAbort(); });
        CallHandler([] { throw 42; });
        QCOMPARE(errors.size(), 4);
        QCOMPARE(errors.at(0), QStringLiteral("Некорректное значение"));
        QCOMPARE(errors.at(1), QStringLiteral("system failure"));
        QCOMPARE(errors.at(2), QStringLiteral("component"));
    }

    void boundHandlersRunThroughTheFrame()
    {
        TfmButtons page;
        int runs = 0;
        QObject::connect(page.btnRun, &QPushButton::clicked, &page, [&] {
            CallHandler([&] {
                ++runs;
                throw Exception(QStringLiteral("ошибка"));
            });
        });
        QTest::mouseClick(page.btnRun, Qt::LeftButton);
        QCOMPARE(runs, 1);
        QCOMPARE(errors, QStringList{QStringLiteral("ошибка")});
    }

    void captureKeepsTheFirstErrorForTheCaller()
    {
        THandlerErrorCapture capture;
        CallHandler([] { throw EAbort(); });
        QVERIFY(!capture.HasError());
        CallHandler([] { throw Exception(QStringLiteral("first")); });
        CallHandler([] { throw Exception(QStringLiteral("second")); });
        QVERIFY(errors.isEmpty());
        try {
            capture.Rethrow();
            QFAIL("expected the kept error");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("first"));
        }
        capture.Rethrow(); // once only
    }

    // The page frame holds the driver from the operation's start to its end; an end without a start lets go
    // of nothing and gives back nothing.
    void frameHoldsTheDriver()
    {
        TfmButtons page;
        QVERIFY(!DriverSequenceLock().heldByCurrentThread());
        page.EnableButtons(false);
        QVERIFY(DriverSequenceLock().heldByCurrentThread());
        page.EnableButtons(true);
        QVERIFY(!DriverSequenceLock().heldByCurrentThread());
        const TDriverSequence sequence;
        page.btnRun->setEnabled(false);
        page.EnableButtons(true);
        QVERIFY(DriverSequenceLock().heldByCurrentThread());
        QVERIFY(!page.btnRun->isEnabled());
    }

    // A button deleted while the operation runs: the others get their states back.
    void buttonDeletedDuringTheOperation()
    {
        TfmButtons page;
        page.EnableButtons(false);
        delete page.btnInner;
        page.EnableButtons(true);
        QVERIFY(page.btnRun->isEnabled());
        QVERIFY(!page.btnDisabled->isEnabled());
    }

    // A background run: Prepare in the frame (buttons off, driver held), the worker without the GUI thread
    // holding the driver, one start and one stop for the status panel, the stop once the worker has ended and
    // holding the driver. A failing Prepare closes the frame again and starts nothing.
    void backgroundRun()
    {
        TfmButtons page;
        QStringList events;
        PageNotifier().OnChange = [&](QObject *, TChangeType t) {
            events << QStringLiteral("%1 held=%2 run=%3")
                          .arg(t == ctStart ? QStringLiteral("start") : QStringLiteral("stop"))
                          .arg(DriverSequenceLock().heldByCurrentThread())
                          .arg(page.btnRun->isEnabled());
        };
        TPageRun run(&page);
        bool prepared = false;
        std::atomic<bool> go{false};
        auto release = qScopeGuard([&go] { go = true; }); // a failed check does not leave the worker waiting
        bool finished = false;
        run.Start([&] { prepared = !page.btnRun->isEnabled() && DriverSequenceLock().heldByCurrentThread(); },
                  [&go] { while (!go) QThread::msleep(1); }, [&run, &finished] { finished = run.Finish(); });
        QVERIFY(prepared);
        QVERIFY(run.Running());
        QVERIFY(!DriverSequenceLock().heldByCurrentThread());
        // A handler's end while the worker carries the operation on leaves the run's buttons off.
        page.EnableButtons(true);
        QVERIFY(!page.btnRun->isEnabled());
        QCOMPARE(events, (QStringList{"start held=1 run=1", "stop held=0 run=0"}));
        events.clear();
        go = true;
        QTRY_VERIFY(finished);
        QCOMPARE(events, QStringList{"stop held=1 run=0"});
        QVERIFY(page.btnRun->isEnabled());
        QVERIFY(!run.Running());
        QVERIFY(!DriverSequenceLock().heldByCurrentThread());

        events.clear();
        bool executed = false;
        CallHandler([&] {
            run.Start([] { throw Exception(QStringLiteral("нет бумаги")); }, [&executed] { executed = true; }, [] {});
        });
        QCOMPARE(errors, QStringList{QStringLiteral("нет бумаги")});
        QCOMPARE(events, (QStringList{"start held=1 run=1", "stop held=1 run=0"}));
        QVERIFY(!run.Running());
        QVERIFY(page.btnRun->isEnabled());
        QVERIFY(!DriverSequenceLock().heldByCurrentThread());
        QCOMPARE(TPage::RunningPage(), nullptr);
        QTest::qWait(20);
        QVERIFY(!executed);

        // A worker's error reaches the completion, which shows it once the run has ended.
        errors.clear();
        run.Start({}, [] { throw Exception(QStringLiteral("Нет связи")); }, [&run] {
            run.Finish();
            run.RethrowFatalException();
        });
        QTRY_COMPARE(errors, QStringList{QStringLiteral("Нет связи")});
        QVERIFY(page.btnRun->isEnabled());
    }

    // A page freed in the middle of its operation holds no other page back.
    void freedRunningPageHoldsNoOtherBack()
    {
        auto *a = new TfmButtons;
        TfmButtons b;
        a->EnableButtons(false);
        QCOMPARE(TPage::RunningPage(), a);
        delete a;
        DriverSequenceLock().releaseAll(); // the hold the freed page took
        QCOMPARE(TPage::RunningPage(), nullptr);
        bool ran = false;
        CallHandler([&] {
            const TButtonsDisabled frame(&b);
            ran = true;
        });
        QVERIFY(ran);
    }

    // The status line's notes name the page.
    void stopNotes()
    {
        TfmButtons page;
        page.setWindowTitle(QStringLiteral("Печать"));
        QStringList notes;
        PageNotifier().OnStatus = [&notes](const QString &text) { notes << text; };
        auto clean = qScopeGuard([] { PageNotifier().OnStatus = nullptr; });
        page.NoteStoppedOnLeaving();
        page.NoteStopped();
        QCOMPARE(notes, (QStringList{QStringLiteral("Работа на странице \"Печать\" остановлена: страница закрыта"),
                                     QStringLiteral("Работа на странице \"Печать\" прервана пользователем")}));
    }

    // Free waits for the worker to end; the run's completion does not come any more.
    void freeWaitsForTheWorker()
    {
        TfmButtons page;
        TPageRun run(&page);
        std::atomic<bool> ended{false};
        bool completed = false;
        run.Start({}, [&ended] {
            QThread::msleep(50);
            ended = true;
        }, [&completed] { completed = true; });
        run.Free();
        QVERIFY(ended);
        QTest::qWait(20);
        QVERIFY(!completed);
    }

    // With no error handler installed, a handler's error goes to a message box with the program's title.
    void errorWithoutAHandlerShowsAMessageBox()
    {
        SetErrorHandler(nullptr);
        const QString title = ApplicationTitle();
        SetApplicationTitle(QStringLiteral("Тест драйвера"));
        auto restore = qScopeGuard([&title] { SetApplicationTitle(title); });
        TTestPrompts prompts;
        CallHandler([] { throw Exception(QStringLiteral("Неверный пароль")); });
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.at(0).icon, QMessageBox::Critical);
        QCOMPARE(prompts.messages.at(0).title, QStringLiteral("Тест драйвера"));
        QCOMPARE(prompts.messages.at(0).text, QStringLiteral("Неверный пароль"));
    }

    // A result kept by one operation is not shown at the end of the next one.
    void keptResultLastsOneOperation()
    {
        TDriver &d = Driver();
        d.Beep();
        PageNotifier().DoChange(ctStart);
        PageNotifier().KeepResult({0, QStringLiteral("Печать чека"), QStringLiteral("11 22"), QStringLiteral("33")});
        QCOMPARE(PageNotifier().OperationResult(d).Description, QStringLiteral("Печать чека"));
        PageNotifier().DoChange(ctStart);
        const TCallResult shown = PageNotifier().OperationResult(d);
        QCOMPARE(shown.Description, d.ResultCodeDescription());
        QCOMPARE(shown.Input, d.ECRInput());
        PageNotifier().DoChange(ctStop);
    }

    void embeddedPageIgnoresEscape()
    {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *page = new TfmButtons(&host);
        layout->addWidget(page);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::keyClick(page->edit, Qt::Key_Escape);
        QVERIFY(page->isVisible());
    }
};

QTEST_MAIN(TestUntPages)
#include "tst_untPages.moc"
