// The main window with the whole group table on a 1280 x 1024 screen, walked group by group and tab by tab as
// a user would: it opens at a size of about 1000 x 700 at most, and at that size every page shows its buttons
// and its report without sideways scrolling, in English and in Russian; and with "EN" stored no text the
// window, its pages and the start-up dialogs show is Russian (captions, buttons, labels, group and tab names,
// menus, list items, hints) apart from the data the register gives (the status panel's fields, the reports).
#include "GroupTable.h"
#include "InterfaceLanguage.h"
#include "LangUtils.h"
#include "Prompts.h"
#include "PageTestSupport.h"
#include "fmuExpayments.h"
#include "fmuExpayments2.h"
#include "fmuReasonCodes.h"
#include "fmuMain.h"
#include "fmuTabbedPage.h"
#include "untUtil.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>

using namespace tessarin;
using PageTest::click;
using PageTest::control;
using PageTest::memoLines;

namespace {

// What the pages may need at most: the window opens at that (and no larger) on a 1280 x 1024 screen. The
// widest page is the storage state, whose memo shows a register's status lines whole (56 characters) beside
// its two columns of buttons.
const QSize kLargestOpening(1100, 750);

bool HasCyrillic(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

QString PathOf(const QWidget *w)
{
    QStringList names;
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(w->objectName());
    return names.join(QLatin1Char('.'));
}

// Every text a widget shows of its own (children are walked separately); the data of the register (read-only
// fields and memos) is left out.
QStringList OwnTexts(const QWidget *w)
{
    QStringList texts{w->toolTip()};
    if (w->isWindow())
        texts << w->windowTitle();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        texts << b->text();
    if (auto *l = qobject_cast<const QLabel *>(w))
        texts << l->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        texts << g->title();
    if (auto *t = qobject_cast<const QTabWidget *>(w))
        for (int i = 0; i < t->count(); ++i)
            texts << t->tabText(i) << t->tabToolTip(i);
    if (auto *l = qobject_cast<const QListWidget *>(w))
        for (int i = 0; i < l->count(); ++i)
            texts << l->item(i)->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
    if (auto *e = qobject_cast<const QLineEdit *>(w)) {
        texts << e->placeholderText();
        if (!e->isReadOnly())
            texts << e->text(); // a default the user starts from
    }
    if (auto *m = qobject_cast<const QPlainTextEdit *>(w))
        if (!m->isReadOnly())
            texts << m->toPlainText();
    return texts;
}

void MenuTexts(const QList<QAction *> &actions, const QString &path, QStringList &found)
{
    for (QAction *a : actions) {
        for (const QString &text : {a->text(), a->toolTip()})
            if (HasCyrillic(text))
                found << path + QStringLiteral(": ") + text;
        if (a->menu())
            MenuTexts(a->menu()->actions(), path + QLatin1Char('/') + a->text(), found);
    }
}

// Russian texts of the widget and all widgets inside it (only those on screen, when asked).
void RussianTexts(const QWidget *root, bool visibleOnly, QStringList &found)
{
    QList<const QWidget *> widgets{root};
    for (const QWidget *w : root->findChildren<QWidget *>())
        widgets << w;
    for (const QWidget *w : std::as_const(widgets)) {
        if (visibleOnly && !w->isVisible())
            continue;
        for (const QString &text : OwnTexts(w))
            if (HasCyrillic(text))
                found << PathOf(w) + QStringLiteral(": ") + text;
    }
}

} // namespace

class tst_PagesInMainWindow : public QObject
{
    Q_OBJECT

private:
    std::optional<TInterfaceLanguage> FEnglish; // from the English check to the end of the English layout check

    std::unique_ptr<TfmMain> start()
    {
        auto w = std::make_unique<TfmMain>(GroupTable());
        w->show();
        return w;
    }

    // Shows every page of the window in turn (group, then each of its tabs) and runs the check on it.
    void walkPages(TfmMain &w, const std::function<void(TPage *page)> &check)
    {
        for (int row = 0; row < w.ListBox->count(); ++row) {
            w.ListBox->setCurrentRow(row);
            QApplication::processEvents();
            auto *group = qobject_cast<TfmTabbedPage *>(w.CurrentPage());
            QVERIFY(group);
            for (int tab = 0; tab < group->PageControl()->count(); ++tab) {
                group->PageControl()->setCurrentIndex(tab);
                QApplication::processEvents();
                TPage *page = group->ActivePage();
                QVERIFY(page && page->isVisible());
                check(page);
            }
        }
    }

    // Shows the page of that name as a user would: its group, then its tab.
    static TPage *showPage(TfmMain &w, const char *name)
    {
        for (int row = 0; row < w.ListBox->count(); ++row) {
            w.ListBox->setCurrentRow(row);
            auto *group = qobject_cast<TfmTabbedPage *>(w.CurrentPage());
            for (int tab = 0; group && tab < group->PageControl()->count(); ++tab) {
                group->PageControl()->setCurrentIndex(tab);
                if (group->ActivePage()->objectName() == QLatin1String(name)) {
                    QApplication::processEvents();
                    return group->ActivePage();
                }
            }
        }
        return nullptr;
    }

    // Buttons and report memos of the page lie inside the visible width of every scrolling area around them
    // (the page's own, the window's page area) and of the window: no sideways scrolling is needed for them,
    // and neither area scrolls sideways. A report memo shows at least 30 characters of a line.
    static void checkFits(TPage *page, QStringList &problems)
    {
        for (QWidget *a = page; a; a = a->parentWidget())
            if (auto *scroll = qobject_cast<QAbstractScrollArea *>(a))
                if (scroll->horizontalScrollBar()->isVisible())
                    problems << PathOf(scroll) + QStringLiteral(": scrolls sideways");
        if (auto *scroll = page->findChild<QScrollArea *>(QStringLiteral("ScrollBox")))
            if (scroll->horizontalScrollBar()->isVisible())
                problems << PathOf(scroll) + QStringLiteral(": scrolls sideways (needs %1 px, has %2 px)")
                                                 .arg(scroll->widget()->minimumSizeHint().width())
                                                 .arg(scroll->viewport()->width());
        QList<QWidget *> shown;
        for (QPushButton *b : page->findChildren<QPushButton *>())
            shown << b;
        for (QPlainTextEdit *m : page->findChildren<QPlainTextEdit *>())
            shown << m;
        for (QWidget *w : std::as_const(shown)) {
            if (!w->isVisible())
                continue;
            for (QWidget *a = w->parentWidget(); a; a = a->parentWidget()) {
                auto *scroll = qobject_cast<QAbstractScrollArea *>(a->parentWidget());
                if (!a->isWindow() && !(scroll && scroll->viewport() == a))
                    continue;
                const int left = w->mapTo(a, QPoint(0, 0)).x();
                if (left < 0 || left + w->width() > a->width())
                    problems << PathOf(w) + QStringLiteral(": %1..%2 outside the %3 px of %4")
                                                .arg(left)
                                                .arg(left + w->width())
                                                .arg(a->width())
                                                .arg(PathOf(a));
            }
            auto *memo = qobject_cast<QPlainTextEdit *>(w);
            if (memo && memo->isReadOnly()) {
                const int chars = memo->viewport()->width() / memo->fontMetrics().horizontalAdvance(QLatin1Char('0'));
                if (chars < 30)
                    problems << PathOf(w) + QStringLiteral(": shows %1 characters").arg(chars);
            }
        }
    }

    // A line edit shows its whole text: with the cursor at its end, the start of the text is still in view.
    static bool ShowsWhole(QLineEdit *edit)
    {
        const auto cursorLeft = [edit](int position) {
            edit->setCursorPosition(position);
            edit->repaint(); // the edit scrolls its text to the cursor when it paints
            return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        };
        const int start = cursorLeft(0);
        const int end = cursorLeft(int(edit->text().length()));
        cursorLeft(0);
        return end - start >= edit->fontMetrics().horizontalAdvance(edit->text()) - 1;
    }

    // The fields whose texts were cut: the RNM page's numbers (the serial number its button reads, the
    // RNM it generates) and the status line saying that another page's operation runs.
    static void checkFieldsShowTheirTexts(TfmMain &w, QStringList &problems)
    {
        TPage *rnm = showPage(w, "fmRNM");
        QVERIFY(rnm);
        control<QLineEdit>(rnm, "edtNumber")->setText(QStringLiteral("9999999999"));
        control<QLineEdit>(rnm, "edtINN")->setText(QStringLiteral("999999999999"));
        click(rnm, "btnGetSerial");
        click(rnm, "btnOpenDrawer");
        QCOMPARE(control<QLineEdit>(rnm, "edtSerial")->text().length(), 16);
        QCOMPARE(control<QLineEdit>(rnm, "edtRNM")->text().length(), 16);
        for (const char *name : {"edtNumber", "edtINN", "edtSerial", "edtRNM"})
            if (!ShowsWhole(control<QLineEdit>(rnm, name)))
                problems << QStringLiteral("fmRNM.%1: \"%2\" cut").arg(QLatin1String(name), control<QLineEdit>(rnm, name)->text());
        // The page with the longest name among those whose operations run on the GUI thread holds one.
        auto *running = w.findChild<TPage *>(QStringLiteral("fmWorkTotalizer"));
        QVERIFY(running);
        running->EnableButtons(false);
        {
            const auto end = qScopeGuard([running] { running->EnableButtons(true); });
            click(rnm, "btnGetSerial");
            QVERIFY2(w.edtResult->text().contains(running->windowTitle()), qPrintable(w.edtResult->text()));
            if (!ShowsWhole(w.edtResult))
                problems << QStringLiteral("status line: \"%1\" cut (%2 px of text in a %3 px field)")
                                .arg(w.edtResult->text())
                                .arg(w.edtResult->fontMetrics().horizontalAdvance(w.edtResult->text()))
                                .arg(w.edtResult->width());
        }
        // The reason-code chooser opens without a sideways scroll.
        TfmReasonCodes reasons;
        reasons.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reasons));
        auto *codes = reasons.findChild<QScrollArea *>(QStringLiteral("scrlbx"));
        QVERIFY(codes);
        if (codes->horizontalScrollBar()->maximum() > 0)
            problems << QStringLiteral("fmReasonCodes: scrolls sideways by %1 px").arg(codes->horizontalScrollBar()->maximum());
    }

    void checkLayout()
    {
        auto w = start();
        QVERIFY2(w->width() <= kLargestOpening.width() && w->height() <= kLargestOpening.height(),
                 qPrintable(QStringLiteral("the window opens at %1 x %2").arg(w->width()).arg(w->height())));
        QStringList problems;
        // The group list shows every group's name whole.
        for (int row = 0; row < w->ListBox->count(); ++row) {
            const QString name = w->ListBox->item(row)->text();
            if (w->ListBox->fontMetrics().horizontalAdvance(name) > w->ListBox->viewport()->width())
                problems << QStringLiteral("group list: \"%1\" cut").arg(name);
        }
        int pages = 0;
        walkPages(*w, [&](TPage *page) {
            ++pages;
            checkFits(page, problems);
            // Nor does the window's page area scroll up and down (a group's tabs take their rows).
            if (w->pnlSite->verticalScrollBar()->isVisible())
                problems << PathOf(page) + QStringLiteral(": the page area scrolls");
        });
        int listed = 0;
        for (const TGroupDef &group : GroupTable())
            listed += int(group.Pages.size());
        QCOMPARE(pages, listed);
        checkFieldsShowTheirTexts(*w, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

private Q_SLOTS:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1280, 1024)); }

    void init()
    {
        PageTest::freshDriver();
        OpenParamsKey()->clear();
        SetErrorHandler([](const QString &message) { QFAIL(qPrintable(message)); });
    }
    void cleanup()
    {
        SetErrorHandler(nullptr);
        FreeDriver();
    }

    // English first, as a program start with "EN" stored: the group table takes its captions once, in the
    // language installed when it is first asked for.
    void englishInterface()
    {
        FEnglish.emplace(QStringLiteral("EN"));

        auto w = start();
        TfmExPayments2 exPayments2;
        TfmExPayments exPayments;
        TfmReasonCodes reasonCodes;
        QStringList found;
        RussianTexts(w.get(), true, found);
        MenuTexts(w->MainMenu->actions(), QStringLiteral("menu"), found);
        walkPages(*w, [&](TPage *page) { RussianTexts(page, true, found); });
        for (QWidget *dialog : {static_cast<QWidget *>(&exPayments2), static_cast<QWidget *>(&exPayments),
                                static_cast<QWidget *>(&reasonCodes)})
            RussianTexts(dialog, false, found);
        found.removeDuplicates();
        for (const QString &text : std::as_const(found))
            qWarning("Russian text in the English interface: %s", qUtf8Printable(text));
        QVERIFY2(found.isEmpty(), "Russian texts in the English interface (listed above)");

        // What the driver gives and the pages make of it is English too: the status panel's result, decoded
        // status values, dates in the English forms, the payment gateway's log, counts.
        TPage *status = showPage(*w, "fmDeviceStatus");
        QVERIFY(status);
        click(status, "btnEcrStatus");
        QCOMPARE(w->edtResult->text(), QStringLiteral("(0) No errors"));
        const QStringList statusLines = memoLines(status);
        QVERIFY(statusLines.size() > 10);
        QVERIFY2(!HasCyrillic(statusLines.join(QLatin1Char('\n'))), qPrintable(statusLines.join(QLatin1Char('\n'))));

        TPage *fn = showPage(*w, "fmFN");
        click(fn, "btnFNGetStatus");
        const QString fnReport = memoLines(fn).join(QLatin1Char('\n'));
        QVERIFY2(!HasCyrillic(fnReport), qPrintable(fnReport));
        static const QRegularExpression englishDate(QStringLiteral("\\b\\d\\d/\\d\\d/\\d{4}\\b"));
        QVERIFY2(fnReport.contains(englishDate), qPrintable(fnReport));

        TPage *gateway = showPage(*w, "fmLusmar");
        click(gateway, "btnCreatePayData");
        click(gateway, "btnCancel");
        QCOMPARE(w->edtResult->text(), QStringLiteral("(0) No errors"));
        const QStringList log = memoLines(gateway, "memResult");
        QCOMPARE(log.size(), 5);
        QCOMPARE(log.at(0), QStringLiteral("CREATE PAY DATA"));
        QVERIFY(log.at(1).startsWith(QStringLiteral("Processing response: ")));
        QCOMPARE(log.at(2), QStringLiteral("CANCEL"));
        QVERIFY2(log.at(3).startsWith(QStringLiteral("Pay status:6 [")) && !HasCyrillic(log.at(3)), qPrintable(log.at(3)));
        QVERIFY(log.at(4).startsWith(QStringLiteral("Processing respnose: ")));
        click(gateway, "btnCancel"); // nothing left to cancel
        QVERIFY2(w->edtResult->text().startsWith(QStringLiteral("(115) ")) && !HasCyrillic(w->edtResult->text()),
                 qPrintable(w->edtResult->text()));

        QTemporaryDir dir;
        const QString oneByte = dir.filePath(QStringLiteral("one.bin"));
        QFile file(oneByte);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("1") == 1);
        file.close();
        TTestPrompts prompts;
        prompts.files = {oneByte};
        TPage *barcode = showPage(*w, "fm2DBarcode");
        click(barcode, "btnOpenFile");
        QCOMPARE(control<QLineEdit>(barcode, "edtStatus")->text(), QStringLiteral("File open, 1 byte long"));
    }

    void pagesFitInEnglish() { checkLayout(); }

    void pagesFitInRussian()
    {
        FEnglish.reset();
        const TInterfaceLanguage russian(QStringLiteral("RU"));
        checkLayout();
    }
};

// The screen the pages are designed for: 1280 x 1024.
int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
               < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    tst_PagesInMainWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_PagesInMainWindow.moc"
