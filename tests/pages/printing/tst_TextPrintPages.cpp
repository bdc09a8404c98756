// The five text printing pages driven through their controls on the simulated register: the property
// writes before each call, memo printing and the buffer listing as loops that stop on "Прервать" and on a
// failing or busy register, the memo's lines, text files, titles with their through number, attributes
// and the paper operations.
#include "AnsiText.h"
#include "FieldCaptions.h"
#include "PageTestSupport.h"
#include "PrintingTestSupport.h"
#include "Prompts.h"
#include "fmuPrintAttribute.h"
#include "fmuPrintBuffer.h"
#include "fmuPrintHeader.h"
#include "fmuPrintOperations.h"
#include "fmuPrintText.h"
#include "sim/SimDevice.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

// The ribbon flags of the text page in a pattern that tells them apart.
const QString kFiveFlags = QStringLiteral(
    "UseReceiptRibbon=true UseJournalRibbon=false UseSlipDocument=true CarryStrings=true DelayedPrint=false");

} // namespace

class tst_TextPrintPages : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<SimDevice> dev;

    void setFlags(QWidget *page)
    {
        control<QCheckBox>(page, "chbUseReceiptRibbon")->setChecked(true);
        control<QCheckBox>(page, "chbUseJournalRibbon")->setChecked(false);
        control<QCheckBox>(page, "chbUseSlipDocument")->setChecked(true);
        control<QCheckBox>(page, "chbCarryStrings")->setChecked(true);
        control<QCheckBox>(page, "chbDelayedPrint")->setChecked(false);
        control<QCheckBox>(page, "chkUseSlipCheck")->setChecked(true);
    }

    // The memo printed with the page's "Печать"; the register prints what it gets.
    void printMemo(TfmPrintText &page, const QString &text)
    {
        control<QPlainTextEdit>(&page, "Memo")->setPlainText(text);
        click(&page, "btnPrint");
    }

private Q_SLOTS:
    void init()
    {
        freshDriver();
        dev = SimWorld::instance().defaultDevice();
    }
    void cleanup() { dev.reset(); }

    // ---- "Текст" ----

    void singleLines_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("journal");
        const QString six = kFiveFlags + QStringLiteral(" UseSlipCheck=true");
        QTest::newRow("line") << "btnPrintString" << six + " StringForPrinting=Проба PrintString";
        QTest::newRow("wide") << "btnPrintWideString" << kFiveFlags + " StringForPrinting=Проба PrintWideString";
        QTest::newRow("font") << "btnPrintStringWithFont"
                              << kFiveFlags + " StringForPrinting=Проба FontType=3 PrintStringWithFont";
        QTest::newRow("wrap") << "btnPrintStringWithWrap" << six + " StringForPrinting=Проба PrintStringWithWrap";
    }
    void singleLines()
    {
        QFETCH(QString, button);
        QFETCH(QString, journal);
        TfmPrintText page;
        setFlags(&page);
        control<QLineEdit>(&page, "edtStringForPrinting")->setText(QStringLiteral("Проба"));
        control<QSpinBox>(&page, "seFontType")->setValue(3);
        StatusPanel panel;
        click(&page, button.toLatin1().constData());
        QCOMPARE(journalText(), QStringList{journal});
        // One operation of the page: it holds the driver and the status panel sees it start and end.
        QCOMPARE(panel.starts, 1);
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QCOMPARE(dev->paper.last(), QStringLiteral("Проба"));
        QVERIFY(!control<QPushButton>(&page, "btnStop")->isEnabled());
    }

    // What a fresh page sends and shows: nothing to stop yet, each caption beside its own input.
    void freshPageLine()
    {
        TfmPrintText page;
        QVERIFY(!control<QPushButton>(&page, "btnStop")->isEnabled());
        QCOMPARE(captionOf(&page, "edtStringForPrinting"), QStringLiteral("Строка:"));
        QCOMPARE(control<QLabel>(&page, "lblFontType")->text(), QStringLiteral("Шрифт:")); // beside the box's row
        click(&page, "btnPrintString");
        click(&page, "btnPrintStringWithFont");
        const QString flags = QStringLiteral("UseReceiptRibbon=true UseJournalRibbon=true UseSlipDocument=true "
                                             "CarryStrings=false DelayedPrint=false");
        QCOMPARE(journalText(),
                 QStringList({flags + " UseSlipCheck=false StringForPrinting=Строка для печати PrintString",
                              flags + " StringForPrinting=Строка для печати FontType=1 PrintStringWithFont"}));
    }

    // The memo line by line: the flags and the font once, then each line; a line break at the end starts
    // no line, and an empty memo prints nothing.
    void memoPrinting()
    {
        TfmPrintText page;
        setFlags(&page);
        control<QSpinBox>(&page, "seFontType")->setValue(2);
        printMemo(page, QStringLiteral("первая\nвторая\n\nчетвертая\n"));
        QCOMPARE(journalText(), QStringList({kFiveFlags + " FontType=2 StringForPrinting=первая PrintStringWithFont",
                                             "StringForPrinting=вторая PrintStringWithFont",
                                             "StringForPrinting= PrintStringWithFont",
                                             "StringForPrinting=четвертая PrintStringWithFont"}));
        QCOMPARE(dev->paper.mid(dev->paper.size() - 4),
                 QStringList({"первая", "вторая", QString(), "четвертая"}));

        Driver().clearJournal();
        printMemo(page, QString());
        QVERIFY(methods().isEmpty());
        QCOMPARE(Driver().FontType(), 2);
        QVERIFY(control<QPushButton>(&page, "btnPrint")->isEnabled());
        QVERIFY(!control<QPushButton>(&page, "btnStop")->isEnabled());
    }

    // "Прервать" is seen between lines: the line in progress is printed, the next is not.
    void memoPrintingStops()
    {
        TfmPrintText page;
        page.show();
        auto *stop = control<QPushButton>(&page, "btnStop");
        bool othersOff = false; // no second command starts while the memo prints
        QTimer::singleShot(0, stop, [&] {
            othersOff = !control<QPushButton>(&page, "btnPrint")->isEnabled()
                        && !control<QPushButton>(&page, "btnPrintString")->isEnabled();
            stop->click();
        });
        printMemo(page, QStringLiteral("1\n2\n3"));
        QVERIFY(othersOff);
        QCOMPARE(methods(), QStringList{"PrintStringWithFont"});
        QCOMPARE(dev->paper.last(), QStringLiteral("1"));
        QVERIFY(!stop->isEnabled());
        QVERIFY(control<QPushButton>(&page, "btnPrint")->isEnabled());
    }

    // A failing or busy register ends the run at that line; the lines before stay printed.
    void memoPrintingEndsOnFailure_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("status");
        QTest::newRow("busy on the second line") << QList<int>{0, 0x50} << 2
                                                 << "(80) Идет печать результатов выполнения предыдущей команды";
        QTest::newRow("no connection at once") << QList<int>{-1} << 1 << "(-1) Нет связи";
    }
    void memoPrintingEndsOnFailure()
    {
        QFETCH(QList<int>, codes);
        QFETCH(int, calls);
        QFETCH(QString, status);
        TfmPrintText page;
        Driver().injectSequence(Method::PrintStringWithFont, codes);
        StatusPanel panel;
        printMemo(page, QStringLiteral("1\n2\n3\n4"));
        QCOMPARE(methods().size(), calls);
        QCOMPARE(panel.result, status);
        QVERIFY(control<QPushButton>(&page, "btnPrint")->isEnabled());
        QVERIFY(!control<QPushButton>(&page, "btnStop")->isEnabled());
    }

    void lineCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("count");
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("one line") << "строка" << "1";
        QTest::newRow("break at the end") << "a\nb\n" << "2";
        QTest::newRow("empty lines") << "\n\n" << "2";
    }
    void lineCount()
    {
        QFETCH(QString, text);
        QFETCH(QString, count);
        TfmPrintText page;
        QCOMPARE(control<QLabel>(&page, "lblStrCount")->text(), QStringLiteral("14")); // the sample verse
        control<QPlainTextEdit>(&page, "Memo")->setPlainText(text);
        QCOMPARE(control<QLabel>(&page, "lblStrCount")->text(), count);
    }

    // Files: the memo's lines written and read back; a file of the Windows code page is read as such; a
    // missing file is reported and the memo stays; a cancelled dialog changes nothing.
    void textFiles()
    {
        QTemporaryDir dir;
        TfmPrintText page;
        ShownErrors errors;
        TTestPrompts prompts;
        auto *memo = control<QPlainTextEdit>(&page, "Memo");
        memo->setPlainText(QStringLiteral("строка 1\nстрока 2"));
        const QString saved = dir.filePath("saved.txt");
        prompts.files = {saved};
        click(&page, "btnSaveToFile");
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("строка 1\nстрока 2\n"));
        file.close();

        const QString ansi = dir.filePath("ansi.txt");
        QFile out(ansi);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(Tambrel::textToAnsi(QStringLiteral("Привет\r\nмир\r\n")));
        out.close();
        prompts.files = {ansi};
        click(&page, "btnOpenFile");
        QCOMPARE(memo->toPlainText(), QStringLiteral("Привет\nмир"));
        // Saved again, the file keeps its code page and its line breaks.
        prompts.files = {ansi};
        click(&page, "btnSaveToFile");
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), Tambrel::textToAnsi(QStringLiteral("Привет\r\nмир\r\n")));
        out.close();

        prompts.files = {saved};
        click(&page, "btnOpenFile");
        QCOMPARE(memo->toPlainText(), QStringLiteral("строка 1\nстрока 2"));
        QCOMPARE(control<QLabel>(&page, "lblStrCount")->text(), QStringLiteral("2"));

        prompts.files = {dir.filePath("missing.txt")};
        click(&page, "btnOpenFile");
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages[0].startsWith(QStringLiteral("Не удается открыть файл")));
        QCOMPARE(memo->toPlainText(), QStringLiteral("строка 1\nстрока 2"));

        click(&page, "btnOpenFile"); // no file chosen
        QCOMPARE(memo->toPlainText(), QStringLiteral("строка 1\nстрока 2"));
        QVERIFY(methods().isEmpty());
    }

    // A file longer than what the memo takes as typing is read whole and stays whole: keys typed then add
    // nothing, and saving writes the whole file back. Typing stops at the limit, a paste keeps what fits.
    void memoLimitBoundsTypingOnly()
    {
        QTemporaryDir dir;
        TfmPrintText page;
        page.show();
        TTestPrompts prompts;
        QByteArray file;
        for (int i = 1; i <= 600; ++i)
            file += QStringLiteral("строка %1 из длинного файла\n").arg(i, 3, 10, QLatin1Char('0')).toUtf8();
        const QString path = dir.filePath("long.txt");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
        out.close();
        prompts.files = {path};
        click(&page, "btnOpenFile");
        auto *memo = control<QPlainTextEdit>(&page, "Memo");
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, "xyz");
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(control<QLabel>(&page, "lblStrCount")->text(), QStringLiteral("600"));
        const QString copy = dir.filePath("copy.txt");
        prompts.files = {copy};
        click(&page, "btnSaveToFile");
        QFile saved(copy);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), file);

        memo->setPlainText(QString(4090, QLatin1Char('a')));
        memo->moveCursor(QTextCursor::Start);
        QTest::keyClicks(memo, "0123456789");
        QCOMPARE(memo->toPlainText(), QStringLiteral("012345") + QString(4090, QLatin1Char('a')));
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        QGuiApplication::clipboard()->setText(QStringLiteral("XYZW"));
        memo->paste();
        QCOMPARE(memo->toPlainText(), QStringLiteral("XY2345") + QString(4090, QLatin1Char('a')));
    }

    // A save the disk refuses part way is reported, and the file saved there before stays as it was.
    void refusedSave()
    {
        QTemporaryDir dir;
        TfmPrintText page;
        ShownErrors errors;
        TTestPrompts prompts;
        const QString path = dir.filePath("t.txt");
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        earlier.close();
        control<QPlainTextEdit>(&page, "Memo")->setPlainText(QString(300, QLatin1Char('z')));
        prompts.files = {path};
        PrintingTest::withFileSizeLimit(100, [&] { click(&page, "btnSaveToFile"); });
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages.at(0).startsWith(QStringLiteral("Не удалось записать файл \"%1\"").arg(path)));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
    }

    void nonfiscalDocument()
    {
        TfmPrintText page;
        StatusPanel panel;
        click(&page, "btnCloseNonFiscalDocument");
        QCOMPARE(panel.result, QStringLiteral("(115) Команда не поддерживается в данном режиме"));
        click(&page, "btnOpenNonfiscalDocument");
        click(&page, "btnCloseNonFiscalDocument");
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QCOMPARE(methods(), QStringList({"CloseNonFiscalDocument", "OpenNonfiscalDocument", "CloseNonFiscalDocument"}));
        QCOMPARE(panel.starts, 3); // each an operation of the page
        QCOMPARE(dev->paper.last(), dev->print.trailer.last());
    }

    // ---- "Клише" ----

    void header()
    {
        TfmPrintHeader page;
        StatusPanel panel;
        click(&page, "btnPrintDocumentTitle"); // what a fresh page sends
        QCOMPARE(journalText(), QStringList{"DocumentNumber=0 DocumentName=Заголовок документа PrintDocumentTitle"});
        Driver().clearJournal();
        control<QLineEdit>(&page, "edtDocumentName")->setText(QStringLiteral("НАКЛАДНАЯ"));
        control<QSpinBox>(&page, "seDocumentNumber")->setValue(12);
        click(&page, "btnPrintDocumentTitle");
        QCOMPARE(control<QLineEdit>(&page, "edtOpenDocumentNumber")->text(), QString::number(dev->print.throughNumber));
        QCOMPARE(dev->print.throughNumber, 59); // the second title of the day
        click(&page, "btnPrintCliche");
        QCOMPARE(dev->paper.mid(dev->paper.size() - 3), dev->print.cliche);
        click(&page, "btnPrintTrailer");
        click(&page, "btnFinishDocument");
        control<QCheckBox>(&page, "chkFinishDocumentMode")->setChecked(false);
        click(&page, "btnFinishDocument");
        QCOMPARE(journalText(), QStringList({"DocumentNumber=12 DocumentName=НАКЛАДНАЯ PrintDocumentTitle",
                                             "PrintCliche", "PrintTrailer", "FinishDocumentMode=1 FinishDocument",
                                             "FinishDocumentMode=0 FinishDocument"}));
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));

        // A refused title leaves no through number on the page.
        dev->receipt.open = true;
        click(&page, "btnPrintDocumentTitle");
        QCOMPARE(panel.result, QStringLiteral("(74) Открыт чек - операция невозможна"));
        QVERIFY(control<QLineEdit>(&page, "edtOpenDocumentNumber")->text().isEmpty());
    }

    // ---- "Реквизиты" ----

    void attributes()
    {
        TfmPrintAttribute page;
        click(&page, "btnPrintAttribute"); // a fresh page's number and value
        QCOMPARE(journalText(), QStringList{"AttributeNumber=1 AttributeValue=test1 PrintAttribute"});
        Driver().clearJournal();
        control<QSpinBox>(&page, "seAttributeNumber")->setValue(7);
        control<QPlainTextEdit>(&page, "memAttribute")->setPlainText(QStringLiteral("Иванов\nкассир"));
        click(&page, "btnPrintAttribute");
        QCOMPARE(journalText(), QStringList{"AttributeNumber=7 AttributeValue=Иванов\r\nкассир PrintAttribute"});
        QCOMPARE(dev->paper.mid(dev->paper.size() - 2), QStringList({"7: Иванов", "7: кассир"}));

        // All numbers from 0 to 255, each with a blank, whatever the register answers (it refuses those
        // above 127).
        Driver().clearJournal();
        StatusPanel panel;
        click(&page, "btnPrintAttributes");
        const QList<Tambrel::JournalEntry> journal = Driver().journal();
        QCOMPARE(journal.size(), 256);
        for (int i = 0; i < 256; ++i) {
            QCOMPARE(journal[i].method, QStringLiteral("PrintAttribute"));
            QCOMPARE(journal[i].written("AttributeNumber").toInt(), i);
            QCOMPARE(journal[i].written("AttributeValue").toString(), QStringLiteral(" "));
        }
        QCOMPARE(journal[127].result, 0);
        QCOMPARE(journal[128].result, 0x33);
        QCOMPARE(panel.starts, 1);
        QVERIFY(buttonsEnabled(&page));
    }

    // ---- "Буфер" ----

    void buffer()
    {
        TfmPrintText text;
        TfmPrintBuffer page;
        QVERIFY(!control<QPushButton>(&page, "btnStop")->isEnabled()); // nothing to stop yet
        click(&page, "btnClearPrintBuffer");
        printMemo(text, QStringLiteral("alpha\nbeta \ngamma"));
        const int printed = int(dev->paper.size());
        Driver().clearJournal();

        click(&page, "btnReadPrintBufferLineNumber");
        QCOMPARE(memoLines(&page), QStringList({"Количество строк в буфере печати : 3",
                                                QStringLiteral("Количество напечатаных строк : %1").arg(printed)}));

        // A fresh page reads the first line with every character; each format item sends its own number.
        click(&page, "btnReadPrintBufferLine");
        QCOMPARE(memoLines(&page).size(), 1);
        QVERIFY(memoLines(&page).at(0).startsWith(QStringLiteral("alpha    "))); // padded to the paper's width
        QCOMPARE(journalText().last(), QStringLiteral("LineNumber=0 PrintBufferFormat=2 ReadPrintBufferLine"));
        auto *format = control<QComboBox>(&page, "cbPrintBufferFormat");
        QCOMPARE(QStringList({format->itemText(0), format->itemText(1), format->itemText(2)}),
                 QStringList({"Без изменений", "Только текст", "Все символы"}));

        control<QSpinBox>(&page, "seLineNumber")->setValue(1);
        format->setCurrentIndex(1); // text only: no trailing blank
        click(&page, "btnReadPrintBufferLine");
        QCOMPARE(memoLines(&page), QStringList{"beta"});
        QCOMPARE(journalText().last(), QStringLiteral("LineNumber=1 PrintBufferFormat=1 ReadPrintBufferLine"));

        control<QComboBox>(&page, "cbPrintBufferFormat")->setCurrentIndex(0);
        Driver().clearJournal();
        click(&page, "btnReadPrintBuffer");
        QCOMPARE(memoLines(&page), QStringList({"000: alpha", "001: beta ", "002: gamma"}));
        QCOMPARE(journalText(), QStringList({"PrintBufferFormat=0 ReadPrintBufferLineNumber",
                                             "LineNumber=0 ReadPrintBufferLine", "LineNumber=1 ReadPrintBufferLine",
                                             "LineNumber=2 ReadPrintBufferLine"}));

        click(&page, "btnClear");
        QVERIFY(memoLines(&page).isEmpty());
        click(&page, "btnClearPrintBuffer");
        click(&page, "btnReadPrintBuffer");
        QVERIFY(memoLines(&page).isEmpty()); // an empty buffer lists nothing
    }

    // Each command starts on an empty memo, and a failing read shows nothing of an earlier answer.
    void bufferAnswers()
    {
        TfmPrintText text;
        TfmPrintBuffer page;
        click(&page, "btnClearPrintBuffer");
        printMemo(text, QStringLiteral("alpha\nbeta"));
        click(&page, "btnReadPrintBufferLineNumber");
        click(&page, "btnReadPrintBufferLineNumber");
        QCOMPARE(memoLines(&page).size(), 2);
        click(&page, "btnClearPrintBuffer");
        QVERIFY(memoLines(&page).isEmpty());

        printMemo(text, QStringLiteral("alpha\nbeta"));
        click(&page, "btnReadPrintBufferLineNumber");
        Driver().injectResult(Method::ReadPrintBufferLineNumber, 0x50);
        click(&page, "btnReadPrintBufferLineNumber");
        QVERIFY(memoLines(&page).isEmpty());
        click(&page, "btnReadPrintBufferLine");
        QCOMPARE(memoLines(&page).size(), 1);
        Driver().injectResult(Method::ReadPrintBufferLine, 0x50);
        click(&page, "btnReadPrintBufferLine");
        QVERIFY(memoLines(&page).isEmpty());
    }

    // The listing stops on "Прервать" (saying so) and at the first failing read, keeping the lines read before.
    void bufferListingEnds()
    {
        TfmPrintText text;
        TfmPrintBuffer page;
        page.show();
        control<QComboBox>(&page, "cbPrintBufferFormat")->setCurrentIndex(0); // the lines as printed
        click(&page, "btnClearPrintBuffer");
        printMemo(text, QStringLiteral("1\n2\n3\n4"));

        // While the listing runs, "Прервать" is the only button: no second command starts meanwhile.
        auto *stop = control<QPushButton>(&page, "btnStop");
        auto *list = control<QPushButton>(&page, "btnReadPrintBuffer");
        bool othersOff = false;
        QTimer::singleShot(0, stop, [&] {
            othersOff = !list->isEnabled() && !control<QPushButton>(&page, "btnClearPrintBuffer")->isEnabled();
            stop->click();
        });
        StatusNotes status;
        click(&page, "btnReadPrintBuffer");
        QVERIFY(othersOff);
        QCOMPARE(memoLines(&page), (QStringList{"000: 1", "<Прервано пользователем>"}));
        QCOMPARE(status.notes, QStringList{"Работа на странице \"Буфер\" прервана пользователем"});
        QVERIFY(!stop->isEnabled());

        StatusPanel panel;
        Driver().injectSequence(Method::ReadPrintBufferLine, {0, 0, 0x50});
        click(&page, "btnReadPrintBuffer");
        QCOMPARE(memoLines(&page), QStringList({"000: 1", "001: 2"}));
        QCOMPARE(panel.result, QStringLiteral("(80) Идет печать результатов выполнения предыдущей команды"));
        QVERIFY(control<QPushButton>(&page, "btnReadPrintBuffer")->isEnabled());
        QVERIFY(!stop->isEnabled());

        // A failing count ends before any line.
        Driver().injectResult(Method::ReadPrintBufferLineNumber, -1);
        click(&page, "btnReadPrintBuffer");
        QVERIFY(memoLines(&page).isEmpty());
        QCOMPARE(panel.result, QStringLiteral("(-1) Нет связи"));
    }

    // ---- "Операции" ----

    void paperOperations()
    {
        TfmPrintOperations page;
        StatusPanel panel;
        // Each list's index is what the register gets: every item shows what it sends.
        const auto items = [&page](const char *name) {
            auto *box = control<QComboBox>(&page, name);
            QStringList texts;
            for (int i = 0; i < box->count(); ++i)
                texts.append(box->itemText(i));
            return texts;
        };
        QCOMPARE(items("cbCutType"), QStringList({"полная", "неполная"}));
        QCOMPARE(items("cbJrnOperationType"), QStringList({"Печать", "Очистка"}));
        // What a fresh page sends.
        for (const char *button : {"btnFeedDocument", "btnStartTest", "btnCutCheck", "btnJournalOperation"})
            click(&page, button);
        QCOMPARE(journalText(),
                 QStringList({"UseReceiptRibbon=true UseJournalRibbon=true UseSlipDocument=false StringQuantity=15 "
                              "FeedDocument",
                              "RunningPeriod=1 Test", "CutType=false CutCheck", "OperationType=0 JournalOperation"}));
        click(&page, "btnInterruptTest");
        Driver().clearJournal();

        control<QCheckBox>(&page, "chbUseJournalRibbon2")->setChecked(false);
        control<QCheckBox>(&page, "chkUseSlipDocument")->setChecked(true);
        control<QSpinBox>(&page, "seStringQuantity")->setValue(3);
        control<QSpinBox>(&page, "sePeriod")->setValue(5);
        control<QComboBox>(&page, "cbCutType")->setCurrentIndex(1);
        control<QComboBox>(&page, "cbJrnOperationType")->setCurrentIndex(1);
        for (const char *button : {"btnFeedDocument", "btnContinuePrint", "btnStartTest", "btnInterruptTest",
                                   "btnCutCheck", "btnJournalOperation"})
            click(&page, button);
        QCOMPARE(journalText(),
                 QStringList({"UseReceiptRibbon=true UseJournalRibbon=false UseSlipDocument=true StringQuantity=3 "
                              "FeedDocument",
                              "ContinuePrint", "RunningPeriod=5 Test", "InterruptTest", "CutType=true CutCheck",
                              "OperationType=1 JournalOperation"}));
        // The model has no control tape.
        QCOMPARE(panel.result, QStringLiteral("(55) Команда не поддерживается в данной реализации ККТ"));
        QVERIFY(!dev->print.testRunning);
    }
};

QTEST_MAIN(tst_TextPrintPages)
#include "tst_TextPrintPages.moc"
