// Runs on the GUI thread: the frame around a loop of driver steps (the stop button enabled only while it
// runs, a stop at the next step, the window's close), the memo lines held back until messages run, and the
// listing frame's last lines.
#include "Listing.h"
#include "MemoLines.h"
#include "TestEnvironment.h"
#include "untPages.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace tessarin;

namespace {

class TfmListing : public TPage
{
    Q_OBJECT
public:
    TfmListing()
    {
        setWindowTitle(QStringLiteral("Регистры"));
        auto *layout = new QVBoxLayout(this);
        btnRead = new QPushButton(QStringLiteral("Прочитать"), this);
        btnStop = new QPushButton(QStringLiteral("Прервать"), this);
        btnStop->setEnabled(false);
        layout->addWidget(Memo);
        layout->addWidget(btnRead);
        layout->addWidget(btnStop);
    }
    QStringList Lines() const { return Memo->toPlainText().split(QLatin1Char('\n')); }

    QPlainTextEdit *Memo = new QPlainTextEdit(this);
    QPushButton *btnRead;
    QPushButton *btnStop;
    TMemoLines FLines{Memo, 10, 12};
};

} // namespace

class TestListing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::init();
        PageNotifier().OnChange = nullptr;
    }

    // What ends a listing, and its last line.
    void listingEnds_data()
    {
        QTest::addColumn<int>("stopAt");     // the step at which "Прервать" is clicked (-1: never)
        QTest::addColumn<int>("failAt");     // the step at which the body ends with an error line
        QTest::addColumn<int>("abortAt");    // the step at which a Check fails
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<int>("lines");      // lines the body wrote
        QTest::addColumn<bool>("stopNote");  // the status line says the run was stopped
        QTest::newRow("to the end") << -1 << -1 << -1 << QStringLiteral(" 4") << 5 << false;
        QTest::newRow("stopped") << 2 << -1 << -1 << UserAbortLine() << 2 << true;
        QTest::newRow("stop after the last step") << 5 << -1 << -1 << QStringLiteral(" 4") << 5 << false;
        QTest::newRow("driver error") << -1 << 1 << -1 << ErrorAbortLine(51, QStringLiteral("нет")) << 1 << false;
        QTest::newRow("failed check") << -1 << -1 << 3 << SilentAbortLine() << 3 << false;
    }
    void listingEnds()
    {
        QFETCH(int, stopAt);
        QFETCH(int, failAt);
        QFETCH(int, abortAt);
        QFETCH(QString, lastLine);
        QFETCH(int, lines);
        QFETCH(bool, stopNote);
        QStringList notes;
        PageNotifier().OnStatus = [&notes](const QString &text) { notes << text; };
        PageNotifier().OnChange = [&notes](QObject *, TChangeType change) {
            if (change == ctStop)
                notes << QStringLiteral("<panel>");
        };
        auto clean = qScopeGuard([] {
            PageNotifier().OnStatus = nullptr;
            PageNotifier().OnChange = nullptr;
        });
        TfmListing page;
        page.show();
        page.Memo->setPlainText(QStringLiteral("старый отчёт"));
        bool stopEnabledDuring = false;
        RunListing(&page, page.btnStop, page.FLines, [&](TPageLoop &Loop) {
            stopEnabledDuring = page.btnStop->isEnabled() && !page.btnRead->isEnabled();
            for (int i = 0; i < 5; ++i) {
                if (i == stopAt)
                    page.btnStop->click();
                Loop.Step();
                if (i == failAt)
                    throw EListingAbort(ErrorAbortLine(51, QStringLiteral("нет")));
                if (i == abortAt)
                    TPage::Check(1);
                page.FLines.AddMemoLine(QString::number(i));
            }
            if (stopAt == 5)
                page.btnStop->click();
        });
        QVERIFY(stopEnabledDuring);
        QVERIFY(!page.btnStop->isEnabled());
        QVERIFY(page.btnRead->isEnabled());
        const QStringList shown = page.Lines();
        QCOMPARE(shown.last(), lastLine);
        const bool endedEarly = (stopAt >= 0 && stopAt < 5) || failAt >= 0 || abortAt >= 0;
        QCOMPARE(shown.size(), lines + (endedEarly ? 1 : 0));
        // Written after the frame's end, so that the panel's last result does not cover it.
        QStringList expected{QStringLiteral("<panel>")};
        if (stopNote)
            expected << QStringLiteral("Работа на странице \"Регистры\" прервана пользователем");
        QCOMPARE(notes, expected);
        QCOMPARE(shown.first(), QStringLiteral(" 0"));
        if (!endedEarly)
            QCOMPARE(page.Memo->textCursor().position(), 0);
    }

    // Closing the window ends the run at its next step; a page that was never shown runs on.
    void closingTheWindowStopsTheRun()
    {
        TfmListing page;
        page.show();
        int steps = 0;
        {
            TPageLoop loop(&page);
            for (; steps < 10 && loop.Pump(); ++steps)
                if (steps == 2)
                    page.close();
            QVERIFY(loop.Stopped());
        }
        QCOMPARE(steps, 3);

        TfmListing hidden;
        TPageLoop loop(&hidden);
        for (steps = 0; steps < 10 && loop.Pump(); ++steps) {
        }
        QCOMPARE(steps, 10);
    }

    // The lines wait while the run goes on and reach the memo when the messages run, in their order.
    void linesHeldBackUntilMessagesRun()
    {
        TfmListing page;
        page.show();
        {
            TPageLoop loop(&page, nullptr, &page.FLines);
            page.FLines.Clear();
            page.FLines.AddDirect(QStringLiteral("первая"));
            QVERIFY(page.Memo->toPlainText().isEmpty());
            loop.Step(); // the first step always lets messages run
            QCOMPARE(page.Memo->toPlainText(), QStringLiteral("первая"));
            page.FLines.AddLine(QStringLiteral("Имя"), QStringLiteral("значение"));
            page.FLines.AddSeparator();
        }
        QCOMPARE(page.Lines(), (QStringList{QStringLiteral("первая"), QStringLiteral(" Имя       : значение"),
                                            QStringLiteral(" ") + QString(40, QLatin1Char('-'))}));
        // Not held back any more.
        page.FLines.AddDirect(QStringLiteral("потом"));
        QCOMPARE(page.Lines().last(), QStringLiteral("потом"));
    }

    // A loop outside the page frame leaves the buttons and the status panel alone, and still keeps other
    // pages' operations out until it ends; its stop note reaches the status line after it.
    void loopWithoutTheFrame()
    {
        TfmListing page, other;
        int panel = 0;
        QStringList notes;
        PageNotifier().OnChange = [&panel](QObject *, TChangeType) { ++panel; };
        PageNotifier().OnStatus = [&notes](const QString &text) { notes << text; };
        auto clean = qScopeGuard([] { PageNotifier().OnStatus = nullptr; });
        bool otherRan = false;
        {
            TPageLoop loop(&page, nullptr, nullptr, false);
            QVERIFY(page.btnRead->isEnabled());
            QCOMPARE(TPage::RunningPage(), &page);
            CallHandler([&] {
                const TButtonsDisabled frame(&other);
                otherRan = true;
            });
            loop.Stop(QStringLiteral("остановлено"));
            QVERIFY(!loop.Pump());
            QCOMPARE(notes.size(), 1); // the refusal's
        }
        QVERIFY(!otherRan);
        QCOMPARE(panel, 0);
        QCOMPARE(notes.last(), QStringLiteral("остановлено"));
        QCOMPARE(TPage::RunningPage(), nullptr);
    }

    // A loop outside the frame does not start inside another page's operation either; the window's queued
    // input (a click on the run's stop button) is handled between two steps.
    void loopWaitsForOthersAndTakesQueuedInput()
    {
        TfmListing page, other;
        bool started = false;
        CallHandler([&] {
            const TButtonsDisabled frame(&other);
            TPageLoop loop(&page, nullptr, nullptr, false);
            started = true;
        });
        QVERIFY(!started);
        QCOMPARE(TPage::RunningPage(), nullptr);

        TPageLoop loop(&page, page.btnStop);
        QMetaObject::invokeMethod(page.btnStop, &QPushButton::click, Qt::QueuedConnection);
        QVERIFY(!loop.Pump());
        QVERIFY(loop.StopTaken());
    }

    // A report's lines: it may start with an empty line, a text of several lines (CR LF) adds them all;
    // lines held back reach the memo when the hold ends (with the caret at the top when asked for), and
    // clearing drops the lines still waiting.
    void memoLinesHeldBackAndCleared()
    {
        QPlainTextEdit memo;
        TMemoLines lines(&memo, 6, 4);
        QCOMPARE(MemoTextLines(&memo), QStringList());
        lines.AddDirect(QString());
        lines.AddDirect(QStringLiteral("a\r\nb"));
        QCOMPARE(MemoTextLines(&memo), (QStringList{"", "a", "b"}));
        memo.moveCursor(QTextCursor::End);
        lines.ToTop();
        QCOMPARE(memo.textCursor().position(), 0);

        memo.moveCursor(QTextCursor::End);
        lines.HoldBack(true);
        lines.AddLine(QStringLiteral("Имя"), QStringLiteral("7"));
        lines.ToTop();
        QCOMPARE(MemoTextLines(&memo).size(), 3);
        lines.HoldBack(false);
        QCOMPARE(MemoTextLines(&memo), (QStringList{"", "a", "b", " Имя   : 7"}));
        QCOMPARE(memo.textCursor().position(), 0);

        lines.HoldBack(true);
        lines.AddLine(QStringLiteral("Старое"), QStringLiteral("1"));
        lines.Clear();
        lines.AddLine(QStringLiteral("Новое"), QStringLiteral("2"));
        lines.HoldBack(false);
        QCOMPARE(MemoTextLines(&memo), (QStringList{" Новое : 2"}));

        // A line break at the end starts no further line.
        memo.setPlainText(QStringLiteral("x\ny\n"));
        QCOMPARE(MemoTextLines(&memo), (QStringList{"x", "y"}));
    }

    // The display forms in the user's locale: a time without its zone, a midnight date without a time, amounts
    // without group separators.
    void displayForms()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
        auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        const QDateTime afternoon(QDate(2031, 7, 8), QTime(13, 14, 15));
        QCOMPARE(TimeToStr(afternoon), QStringLiteral("13:14:15"));
        QCOMPARE(DateTimeToStr(afternoon), QStringLiteral("08.07.2031 13:14:15"));
        QCOMPARE(DateTimeToStr(QDateTime(QDate(2031, 7, 8), QTime(0, 0))), QStringLiteral("08.07.2031"));
        QCOMPARE(FloatToStr2(12345.678), QStringLiteral("12345,68"));
    }
};

QTEST_MAIN(TestListing)
#include "tst_Listing.moc"
