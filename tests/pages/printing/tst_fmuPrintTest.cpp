// The print tests: the locked print loop (what one pass sends, a port locked elsewhere, stop on error), the
// speed and font tests; the encoding page's generators, the printing of the memo and its file.
#include "CharTables.h"
#include "PageTestSupport.h"
#include "MemoLines.h"
#include "PrintingTestSupport.h"
#include "Prompts.h"
#include "fmuPrintTest.h"
#include "fmuTestEncoding.h"
#include "sim/SimDevice.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimWorld;

class tst_fmuPrintTest : public QObject
{
    Q_OBJECT

    QString label(QWidget *page, const char *name) { return control<QLabel>(page, name)->text(); }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { freshDriver(); }

    void lockedPass()
    {
        TfmPrintTest page;
        page.show();
        // Nothing runs yet: nothing to stop.
        QVERIFY(!control<QPushButton>(&page, "btnStopPrintWithLock")->isEnabled());
        StatusPanel panel;
        // Stopped after the first pass: the loop ends before the next one.
        click(&page, "btnStartPrintWithLock");
        QVERIFY(!control<QPushButton>(&page, "btnStartPrintWithLock")->isEnabled());
        QTRY_COMPARE(label(&page, "lblRepCount"), QStringLiteral("1"));
        click(&page, "btnStopPrintWithLock");
        QTRY_VERIFY(control<QPushButton>(&page, "btnStartPrintWithLock")->isEnabled());
        const QStringList j = journalText();
        const QString pid = QString::number(QCoreApplication::applicationPid());
        QCOMPARE(j.at(0), QStringLiteral("LockPort"));
        QCOMPARE(j.at(1), "StringForPrinting=" + QString(31, '-') + " PrintString");
        QCOMPARE(j.at(3), "StringForPrinting=1: Строка для печати(ID:" + pid + ") PrintString");
        QCOMPARE(j.at(21), "StringForPrinting=10: Строка для печати(ID:" + pid + ") PrintString");
        QCOMPARE(j.mid(23), (QStringList{"CutType=true FeedDocument", "CutCheck", "UnlockPort", "Disconnect"}));
        QCOMPARE(label(&page, "lblRepCount"), QStringLiteral("1"));
        QCOMPARE(label(&page, "lblErrCount"), QStringLiteral("0"));
        QVERIFY(control<QPushButton>(&page, "btnStartPrintWithLock")->isEnabled());
        QVERIFY(!control<QPushButton>(&page, "btnStopPrintWithLock")->isEnabled());
        // The loop shows its results in its own labels: its passes leave the status panel alone.
        QCOMPARE(panel.starts, 0);
    }

    // The figures of a pass on a register that takes its time over each command: the command time is the
    // pass's milliseconds (at least its calls' latency), the speed the passes a second it gives.
    void passFigures()
    {
        TfmPrintTest page;
        page.show();
        auto dev = SimWorld::instance().defaultDevice();
        Driver().Connect(); // the register's latency applies to calls of a connected driver
        dev->internals.latencyUs = 3000;
        auto reset = qScopeGuard([&] { dev->internals.latencyUs = 0; });
        click(&page, "btnStartPrintWithLock");
        QTRY_COMPARE(label(&page, "lblRepCount"), QStringLiteral("1"));
        click(&page, "btnStopPrintWithLock");
        QTRY_VERIFY(control<QPushButton>(&page, "btnStartPrintWithLock")->isEnabled());
        QCOMPARE(label(&page, "lblRepCount"), QStringLiteral("1"));
        const int commandMs = label(&page, "lblCommandTime").toInt();
        QVERIFY2(commandMs >= 25 * 3, qPrintable(label(&page, "lblCommandTime")));
        QCOMPARE(label(&page, "lblTxSpeed"), QString::number(1000 / commandMs));
        QCOMPARE(label(&page, "lblErrRate"), QStringLiteral("0.00"));
    }

    // On a slow register the window's messages run between every two commands of a pass (26 commands from
    // LockPort to UnlockPort), so that the window answers while the pass goes on.
    void passLetsMessagesRunBetweenCommands()
    {
        TfmPrintTest page;
        page.show();
        auto *start = control<QPushButton>(&page, "btnStartPrintWithLock");
        QList<int> seen = callsWhenMessagesRan([&] {
            click(&page, "btnStartPrintWithLock");
            QTRY_VERIFY_WITH_TIMEOUT(methods().contains(QStringLiteral("UnlockPort")), 30000);
            click(&page, "btnStopPrintWithLock");
            QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 30000);
        });
        QCOMPARE(methods().count(QStringLiteral("LockPort")), 1);
        seen.removeAll(0); // before the pass
        QList<int> betweenTwo;
        for (int calls = 1; calls < 26; ++calls)
            betweenTwo << calls;
        QCOMPARE(seen.mid(0, 25), betweenTwo);
    }

    // With "Остановка при ошибке" the loop goes on while its passes succeed.
    void stopOnErrorGoesOnWhileFine()
    {
        TfmPrintTest page;
        page.show();
        control<QCheckBox>(&page, "chbStopOnError")->setChecked(true);
        click(&page, "btnStartPrintWithLock");
        QTRY_COMPARE(label(&page, "lblRepCount"), QStringLiteral("2"));
        click(&page, "btnStopPrintWithLock");
        QTRY_VERIFY(control<QPushButton>(&page, "btnStartPrintWithLock")->isEnabled());
        QCOMPARE(label(&page, "lblErrCount"), QStringLiteral("0"));
    }

    // A port locked by another program: passes count, nothing prints and nothing is unlocked.
    void lockedElsewhere()
    {
        Tambrel::TQuorin other;
        QCOMPARE(other.LockPort(), 0);
        TfmPrintTest page;
        page.show();
        click(&page, "btnStartPrintWithLock");
        QTest::qWait(350);
        click(&page, "btnStopPrintWithLock");
        QTRY_VERIFY(control<QPushButton>(&page, "btnStartPrintWithLock")->isEnabled());
        QVERIFY(label(&page, "lblRepCount").toInt() >= 2);
        QCOMPARE(label(&page, "lblErrCount"), QStringLiteral("0"));
        const QStringList m = methods();
        QCOMPARE(QSet<QString>(m.begin(), m.end()), (QSet<QString>{"LockPort", "Disconnect"}));
        other.UnlockPort();
    }

    // The other tests run beside the loop; when they end, the loop still has its buttons: "Прервать" on,
    // "Начать" off (no second loop). The stop of the loop is at hand meanwhile.
    void loopButtonsStayWhileOtherTestsRun()
    {
        TfmPrintTest page;
        page.show();
        auto *start = control<QPushButton>(&page, "btnStartPrintWithLock");
        auto *stop = control<QPushButton>(&page, "btnStopPrintWithLock");
        click(&page, "btnStartPrintWithLock");
        for (const char *other : {"btnFonts", "btnStartSpeedPrintTest"}) {
            click(&page, other);
            QTest::qWait(20);
            QVERIFY2(!start->isEnabled() && stop->isEnabled(), other);
        }
        // While the speed test takes events between its lines.
        bool stopAtHand = false;
        QTimer::singleShot(0, &page, [&] { stopAtHand = stop->isEnabled() && !start->isEnabled(); });
        click(&page, "btnStartSpeedPrintTest");
        QVERIFY(stopAtHand);
        click(&page, "btnStopPrintWithLock");
        QTRY_VERIFY(start->isEnabled());
        QVERIFY(!stop->isEnabled());
        QVERIFY(!control<QPushButton>(&page, "btnStopSpeedPrintTest")->isEnabled());
        QCOMPARE(methods().filter("Disconnect").size(), 1);
    }

    // Leaving the page for another one (the window stays) ends the loop, and the status line says so once.
    void leavingThePageStopsTheLoop()
    {
        QWidget window;
        auto *page = new TfmPrintTest(&window);
        window.show();
        QStringList statuses;
        PageNotifier().OnStatus = [&](const QString &text) { statuses.append(text); };
        auto reset = qScopeGuard([] { PageNotifier().OnStatus = nullptr; });
        click(page, "btnStartPrintWithLock");
        QTRY_COMPARE(label(page, "lblRepCount"), QStringLiteral("1"));
        page->hide();
        QTRY_VERIFY(control<QPushButton>(page, "btnStartPrintWithLock")->isEnabled());
        QCOMPARE(statuses, QStringList{QStringLiteral("Работа на странице \"Тесты\" остановлена: страница закрыта")});
        QCOMPARE(methods().filter("LockPort").size(), 1);
    }

    // Leaving the page while the speed test prints ends it after the line in print, and the status line says so.
    void leavingThePageStopsTheSpeedTest()
    {
        QWidget window;
        auto *page = new TfmPrintTest(&window);
        window.show();
        control<QSpinBox>(page, "sePrintCount")->setValue(1000);
        QStringList statuses;
        PageNotifier().OnStatus = [&](const QString &text) { statuses.append(text); };
        auto reset = qScopeGuard([] { PageNotifier().OnStatus = nullptr; });
        QTimer::singleShot(0, page, [page] { page->hide(); });
        click(page, "btnStartSpeedPrintTest");
        QVERIFY(methods().size() < 1000);
        QCOMPARE(statuses, QStringList{QStringLiteral("Работа на странице \"Тесты\" остановлена: страница закрыта")});
    }

    // A lock that raises instead of answering counts as refused: the pass prints nothing and unlocks nothing,
    // and counts no error.
    void lockRaising()
    {
        TfmPrintTest page;
        page.show();
        auto dev = SimWorld::instance().defaultDevice();
        Driver().Connect(); // the register's hook runs for calls of a connected driver
        Driver().clearJournal();
        int locks = 0;
        dev->internals.onCall = [&](Method m, int) {
            if (m == Method::LockPort && ++locks == 1)
                throw std::runtime_error("the port is gone");
        };
        click(&page, "btnStartPrintWithLock");
        QTRY_COMPARE(label(&page, "lblRepCount"), QStringLiteral("2"));
        click(&page, "btnStopPrintWithLock");
        QTRY_VERIFY(control<QPushButton>(&page, "btnStartPrintWithLock")->isEnabled());
        dev->internals.onCall = nullptr;
        // The call that raised leaves no entry; the second pass alone printed and unlocked.
        const QStringList m = methods();
        QCOMPARE(m.filter("LockPort").size(), 1);
        QCOMPARE(m.filter("PrintString").size(), 11);
        QCOMPARE(m.filter("UnlockPort").size(), 1);
        QCOMPARE(label(&page, "lblErrCount"), QStringLiteral("0"));
    }

    void stopOnError()
    {
        TfmPrintTest page;
        control<QCheckBox>(&page, "chbStopOnError")->setChecked(true);
        Driver().injectSequence(Method::PrintString, {0, 0x73});
        // A pass that takes no measurable time shows no figures: this one takes a few milliseconds.
        auto dev = SimWorld::instance().defaultDevice();
        Driver().Connect(); // the register's hook runs for calls of a connected driver
        dev->internals.onCall = [](Method m, int) {
            if (m == Method::PrintString)
                QThread::msleep(2);
        };
        auto reset = qScopeGuard([&] { dev->internals.onCall = nullptr; });
        click(&page, "btnStartPrintWithLock");
        QTRY_VERIFY(control<QPushButton>(&page, "btnStartPrintWithLock")->isEnabled());
        // The inner loop left at the failing line; the pass was still finished and unlocked.
        QCOMPARE(methods().filter("PrintString").size(), 2);
        QCOMPARE(methods().mid(methods().size() - 2), (QStringList{"UnlockPort", "Disconnect"}));
        // One pass, and it failed.
        QCOMPARE(label(&page, "lblRepCount"), QStringLiteral("1"));
        QCOMPARE(label(&page, "lblErrCount"), QStringLiteral("1"));
        QCOMPARE(label(&page, "lblErrRate"), QStringLiteral("100.00"));
    }

    void speedTest()
    {
        TfmPrintTest page;
        control<QSpinBox>(&page, "sePrintCount")->setValue(3);
        click(&page, "btnStartSpeedPrintTest");
        QCOMPARE(journalText(), (QStringList{"FontType=1 UseReceiptRibbon=true UseJournalRibbon=false "
                                             "StringForPrinting=Строка  1 PrintString",
                                             "StringForPrinting=Строка  2 PrintString",
                                             "StringForPrinting=Строка  3 PrintString"}));
        QVERIFY(!control<QPushButton>(&page, "btnStopSpeedPrintTest")->isEnabled());
        QVERIFY2(QRegularExpression("^\\d+\\.\\d{3}$").match(label(&page, "lblSpeedPrinting")).hasMatch(),
                 qPrintable(label(&page, "lblSpeedPrinting")));
        // A failing line ends the test.
        Driver().clearJournal();
        Driver().injectSequence(Method::PrintString, {0, 0x33});
        click(&page, "btnStartSpeedPrintTest");
        QCOMPARE(methods(), (QStringList{"PrintString", "PrintString"}));
        control<QSpinBox>(&page, "sePrintCount")->setValue(0);
        Driver().clearJournal();
        click(&page, "btnStartSpeedPrintTest");
        QCOMPARE(label(&page, "lblSpeedPrinting"), QString());
        QVERIFY(methods().isEmpty());
        // "Прервать" clicked as the test starts (the page takes its messages before the first line): no line.
        control<QSpinBox>(&page, "sePrintCount")->setValue(1000);
        QTimer::singleShot(0, &page, [&page] { click(&page, "btnStopSpeedPrintTest"); });
        click(&page, "btnStartSpeedPrintTest");
        QCOMPARE(methods(), QStringList());
        QVERIFY(control<QPushButton>(&page, "btnStartSpeedPrintTest")->isEnabled());
    }

    // The speed shows three decimals with the locale's decimal point and no thousands separator: thousands
    // of lines a second on a register that answers at once.
    void speedWithoutThousandsSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        TfmPrintTest page;
        control<QSpinBox>(&page, "sePrintCount")->setValue(5000);
        click(&page, "btnStartSpeedPrintTest");
        const QString shown = label(&page, "lblSpeedPrinting");
        QVERIFY2(QRegularExpression("^\\d{4,},\\d{3}$").match(shown).hasMatch(), qPrintable(shown));
    }

    // The speed is the lines a second the register prints: at 2 ms a line, at most 500.
    void speedFigure()
    {
        TfmPrintTest page;
        auto dev = SimWorld::instance().defaultDevice();
        Driver().Connect(); // the register's latency applies to calls of a connected driver
        dev->internals.latencyUs = 2000;
        auto reset = qScopeGuard([&] { dev->internals.latencyUs = 0; });
        control<QSpinBox>(&page, "sePrintCount")->setValue(5);
        click(&page, "btnStartSpeedPrintTest");
        const double speed = label(&page, "lblSpeedPrinting").toDouble();
        QVERIFY2(speed > 1 && speed <= 500, qPrintable(label(&page, "lblSpeedPrinting")));
    }

    // Each font's name, then digits as many as a line of that font holds (40 where the font tells no width),
    // on the receipt ribbon only.
    void fonts()
    {
        TfmPrintTest page;
        click(&page, "btnFonts");
        const QString digits = QStringLiteral("0123456789").repeated(8);
        QStringList expected{"UseReceiptRibbon=true UseJournalRibbon=false FontType=1 GetFontMetrics"};
        const QList<QPair<int, int>> widths{{1, 48}, {2, 57}, {3, 24}, {4, 48}, {5, 72}, {6, 36}, {7, 40}};
        for (const auto &[font, width] : widths)
            expected << QStringLiteral("FontType=%1 GetFontMetrics").arg(font)
                     << QStringLiteral("StringForPrinting=Шрифт %1 PrintStringWithFont").arg(font)
                     << "StringForPrinting=" + digits.left(width) + " PrintStringWithFont";
        QCOMPARE(journalText(), expected);
    }

    // A failing command ends the fonts' print there, and its code shows.
    void fontsEndAtTheFirstFailure_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("calls");
        QTest::newRow("metrics before the fonts") << int(Method::GetFontMetrics) << QList<int>{0x33} << 1;
        QTest::newRow("metrics of font 2") << int(Method::GetFontMetrics) << QList<int>{0, 0, 0x33} << 5;
        QTest::newRow("name of font 1") << int(Method::PrintStringWithFont) << QList<int>{0x33} << 3;
        QTest::newRow("digits of font 1") << int(Method::PrintStringWithFont) << QList<int>{0, 0x33} << 4;
    }
    void fontsEndAtTheFirstFailure()
    {
        QFETCH(int, method);
        QFETCH(QList<int>, codes);
        QFETCH(int, calls);
        TfmPrintTest page;
        // A print before leaves the font count in the driver: a refused query does not go on with it.
        click(&page, "btnFonts");
        Driver().clearJournal();
        Driver().injectSequence(Method(method), codes);
        StatusPanel panel;
        click(&page, "btnFonts");
        QCOMPARE(methods().size(), calls);
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));
        QVERIFY(buttonsEnabled(&page));
    }

    // Closing the window ends the fonts' print after the line in print.
    void fontsEndWithTheWindow()
    {
        TfmPrintTest page;
        page.show();
        {
            CloseWindowAfter close(&page, "PrintStringWithFont", 3);
            click(&page, "btnFonts");
        }
        const QStringList m = methods();
        QCOMPARE(m.filter("PrintStringWithFont").size(), 3);
        QCOMPARE(m.last(), "PrintStringWithFont");
        QVERIFY(buttonsEnabled(&page));
    }

    void generators()
    {
        const QStringList cp = CodePageLines();
        QCOMPARE(cp.size(), 16);
        QCOMPARE(cp.at(0).left(5), QStringLiteral("0x00 "));
        QCOMPARE(cp.at(0).size(), 5 + 16);
        // The characters that would break or end a line stand as blanks; the others as themselves.
        QCOMPARE(cp.at(0).mid(5), QStringLiteral(" \x01\x02\x03\x04\x05\x06\x07\x08\t    \x0e\x0f"));
        QCOMPARE(cp.at(8).at(5 + 5), QLatin1Char(' '));
        QCOMPARE(cp.at(8).at(5 + 6), QChar(0x86));
        QCOMPARE(cp.at(15), QStringLiteral("0xf0 ") + QString::fromUcs4(U"ðñòóôõö÷øùúûüýþÿ"));
        const QStringList ecr = EcrCodePageLines();
        QCOMPARE(ecr.size(), 32);
        QCOMPARE(ecr.first(), QStringLiteral("0x00 &#0;&#1;&#2;&#3;&#4;&#5;&#6;&#7;"));
        QCOMPARE(ecr.last(), QStringLiteral("0xf8 &#248;&#249;&#250;&#251;&#252;&#253;&#254;&#255;"));
        const QStringList arm = ArmenianLines();
        QCOMPARE(arm.size(), 12);
        QCOMPARE(arm.first(), QStringLiteral("0x0530: ") + QString::fromUcs4(U"\u0530\u0531\u0532\u0533\u0534\u0535\u0536\u0537"));
        QVERIFY(arm.last().startsWith("0x0588: "));
    }

    void printMemo()
    {
        TfmTestEncoding page;
        page.show();
        click(&page, "edtFontCodepage");
        const QString table = control<QPlainTextEdit>(&page, "Memo")->toPlainText();
        QVERIFY(table.startsWith(QStringLiteral("0x00 ")));
        QVERIFY(table.endsWith(CodePageLines().last()));
        // One line a code row, each sent whole with its code in front.
        QCOMPARE(control<QLabel>(&page, "lblStrCount")->text(), QStringLiteral("16"));
        click(&page, "btnPrint");
        const QList<Tambrel::JournalEntry> rows = PrintingTest::calls("PrintStringWithFont");
        QCOMPARE(rows.size(), 16);
        for (int i = 0; i < rows.size(); ++i) {
            const QString row = rows[i].written("StringForPrinting").toString();
            QCOMPARE(row.size(), 5 + 16);
            QVERIFY2(row.startsWith(QStringLiteral("0x%1 ").arg(16 * i, 2, 16, QLatin1Char('0'))), qPrintable(row));
        }
        Driver().clearJournal();
        click(&page, "edtEcrCodePage");
        QCOMPARE(control<QLabel>(&page, "lblStrCount")->text(), QStringLiteral("32"));
        control<QSpinBox>(&page, "seFontType")->setValue(3);
        click(&page, "btnPrint");
        const QStringList j = journalText();
        QCOMPARE(j.size(), 32);
        QCOMPARE(j.first(), QStringLiteral("FontType=3 UseReceiptRibbon=true UseJournalRibbon=true UseSlipDocument=true "
                                           "UseSlipCheck=false StringForPrinting=0x00 &#0;&#1;&#2;&#3;&#4;&#5;&#6;&#7; "
                                           "PrintStringWithFont"));
        // Stop after the first line; a failing line ends the run.
        Driver().clearJournal();
        QTimer::singleShot(0, &page, [&] { click(&page, "btnStop"); });
        click(&page, "btnPrint");
        QCOMPARE(methods().size(), 1);
        Driver().clearJournal();
        Driver().injectSequence(Method::PrintStringWithFont, {0, 0x73});
        click(&page, "btnPrint");
        QCOMPARE(methods().size(), 2);
        QVERIFY(!control<QPushButton>(&page, "btnStop")->isEnabled());

        // With no text there is nothing to print: it says so, and nothing is sent.
        ShownErrors errors;
        control<QPlainTextEdit>(&page, "Memo")->clear();
        Driver().clearJournal();
        click(&page, "btnPrint");
        QCOMPARE(errors.messages, QStringList{"Нет текста для печати: поле \"Текст\" пусто"});
        QVERIFY(methods().isEmpty());
        QVERIFY(buttonsEnabled(&page));
    }

    void fileAndFont()
    {
        TfmTestEncoding page;
        TTestPrompts prompts;
        QTemporaryDir dir;
        const QString path = dir.filePath("t.txt");
        click(&page, "btnArmenianText");
        prompts.files = {path};
        click(&page, "btnSave");
        control<QPlainTextEdit>(&page, "Memo")->clear();
        prompts.files = {path};
        click(&page, "btnOpen");
        QCOMPARE(memoLines(&page), ArmenianLines());
        // The font chosen shows the memo in it; a cancelled choice changes nothing.
        const auto choose = [](int size, bool accept) {
            return [size, accept](QDialog &d) {
                auto &dialog = static_cast<QFontDialog &>(d);
                QFont font = dialog.currentFont();
                font.setPointSize(size);
                dialog.setCurrentFont(font);
                if (!accept)
                    return int(QDialog::Rejected);
                dialog.accept();
                return dialog.result();
            };
        };
        prompts.dialogs = {choose(23, true), choose(31, false)};
        click(&page, "btnFont1");
        QCOMPARE(prompts.log.last(), QStringLiteral("Dialog: dlgFont"));
        QCOMPARE(control<QPlainTextEdit>(&page, "Memo")->font().pointSize(), 23);
        click(&page, "btnFont1");
        QCOMPARE(control<QPlainTextEdit>(&page, "Memo")->font().pointSize(), 23);
    }

    // A file of the Windows code page, the page's own subject, reads as such (its no-break space included),
    // prints as read and is saved back unchanged; a line break at the memo's end starts no further line.
    void codePageFile()
    {
        TfmTestEncoding page;
        page.show();
        TTestPrompts prompts;
        QTemporaryDir dir;
        const QString path = dir.filePath("cp1251.txt");
        const QByteArray file("\xCA\xEE\xE4\xEE\xE2\xE0\xFF\xA0\xF1\xF2\xF0\xE0\xED\xE8\xF6\xE0\r\n\xB9 1251\r\n");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
        out.close();
        prompts.files = {path};
        click(&page, "btnOpen");
        auto *memo = control<QPlainTextEdit>(&page, "Memo");
        QCOMPARE(MemoTextLines(memo), (QStringList{QString::fromUtf8("Кодовая\u00A0страница"), QString::fromUtf8("№ 1251")}));
        QCOMPARE(control<QLabel>(&page, "lblStrCount")->text(), QStringLiteral("2"));
        click(&page, "btnPrint");
        QCOMPARE(methods().size(), 2);
        QCOMPARE(Driver().journal().at(0).written("FontType").toInt(), 1); // a fresh page's font
        QCOMPARE(Driver().journal().at(0).written("StringForPrinting").toString(), QString::fromUtf8("Кодовая\u00A0страница"));
        prompts.files = {path};
        click(&page, "btnSave");
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), file);
        out.close();

        memo->setPlainText(QStringLiteral("a\nb\n"));
        QCOMPARE(control<QLabel>(&page, "lblStrCount")->text(), QStringLiteral("2"));
        Driver().clearJournal();
        click(&page, "btnPrint");
        QCOMPARE(methods().size(), 2);
    }

    // Cancelled file dialogs neither report an error nor change the memo.
    void cancelledFileDialogs()
    {
        TfmTestEncoding page;
        TTestPrompts prompts; // no file: each dialog is cancelled
        ShownErrors errors;
        click(&page, "btnArmenianText");
        click(&page, "btnOpen");
        click(&page, "btnSave");
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
        QCOMPARE(memoLines(&page), ArmenianLines());
    }

    // A save the file system refuses part way (the file size limit of the process) is reported, and the
    // file saved before stays as it was.
    void refusedSave()
    {
        TfmTestEncoding page;
        TTestPrompts prompts;
        ShownErrors errors;
        QTemporaryDir dir;
        const QString path = dir.filePath("t.txt");
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        earlier.close();
        click(&page, "btnArmenianText");
        QVERIFY(control<QPlainTextEdit>(&page, "Memo")->toPlainText().toUtf8().size() > 100);
        prompts.files = {path};
        PrintingTest::withFileSizeLimit(100, [&] { click(&page, "btnSave"); });
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages.at(0).startsWith(QStringLiteral("Не удалось записать файл \"%1\"").arg(path)),
                 qPrintable(errors.messages.at(0)));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"t.txt"});
    }
};

QTEST_MAIN(tst_fmuPrintTest)
#include "tst_fmuPrintTest.moc"
