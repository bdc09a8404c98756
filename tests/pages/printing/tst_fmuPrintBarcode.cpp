// The barcode and line pages: the exact calls of each barcode command with its reference bar and cut (in
// each page's order), the first failure ending a handler, every sample of the printer's symbologies, the
// arbitrary hex line as typed and the black line's length check.
#include "FieldCaptions.h"
#include "PrintingTestSupport.h"
#include "fmuPrintBarcode.h"
#include "fmuPrintBarcodePrinter.h"
#include "fmuPrintLine.h"
#include "sim/SimHandlers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using namespace PrintingTest;
using Tambrel::Method;

namespace {

// Journal line of the font-metrics query that comes before the bar when "chbPrintMaxWidth" is
// checked; the barcode pages expect it just ahead of kMaxWidthLine.
const QString kFontLine = QStringLiteral("FontType=1 GetFontMetrics");
// The bar printed as a line: 72 bytes of 0xFF ten times. barcodeAsLine-style checks read it back
// as QByteArray(72, 0xFF) on the simulated register, and on the line page 576 dots of metrics give
// the same 72 (576 / 8).
const QString kMaxWidthLine = QStringLiteral("LineNumber=10 LineData=") + ff(72) + QStringLiteral(" PrintLine");
// Journal lines of the paper cut. The printer page's call order shows them as FeedDocument then
// CutCheck, so kCut is two lines, which the counts in allBarcodes and failureEndsTheHandler rely
// on.
const QStringList kCut = cutJournal();

QStringList graphBar()
{
    QStringList lines{"LineData=" + ff(80) + " LineNumber=1 LoadLineData"};
    for (int n = 2; n <= 10; ++n)
        lines.append(QStringLiteral("LineNumber=%1 LoadLineData").arg(n));
    lines.append(QStringLiteral("FirstLineNumber=1 LastLineNumber=10 Draw"));
    return lines;
}

} // namespace

// ---- "Штрихкод" ---------------------------------------------------------------------------------------

class tst_fmuPrintBarcode : public QObject, public PageFixture<TfmPrintBarcode>
{
    Q_OBJECT

private:
    // Finds the page's control of type T by object name; the same helper recurs in each fixture
    // below.
    template<class T>
    T *c(const char *name) { return control<T>(page.get(), name); }

private Q_SLOTS:
    // Each test gets a new page, initialised and shown, and cleanup closes it, so no field value
    // or list choice carries from one test to the next.
    void init()
    {
        makePage();
        page->Initialize();
        page->show();
    }
    void cleanup() { closePage(); }

    // The three lists' contents and order, which the register sees as indices.
    void lists()
    {
        auto *alignment = c<QComboBox>("cbBarcodeAlignment");
        QCOMPARE(alignment->count(), 3);
        QCOMPARE(alignment->itemText(0), QStringLiteral("По центру"));
        QCOMPARE(alignment->itemText(2), QStringLiteral("Вправо"));
        // Thirteen types, indices 0 to 12; the loop at the end checks each item's text against its
        // index.
        QCOMPARE(c<QComboBox>("cbBarcodeType")->count(), 13);
        QCOMPARE(c<QComboBox>("cbBarcodeType")->itemText(12), QStringLiteral("12. ITF 2 of 5 Interleaved"));
        // The text's place goes out as the item's index.
        auto *text = c<QComboBox>("cbPrintBarcodeText");
        // Collected in list order because the place goes out as the index: barcodeAsLine picks
        // index 3 and the journal shows PrintBarcodeText=3.
        QStringList places;
        for (int i = 0; i < text->count(); ++i)
            places.append(text->itemText(i));
        QCOMPARE(places, (QStringList{"не печатать", "под штрихкодом", "над штрихкодом", "под и над штрихкодом"}));
        QCOMPARE(alignment->itemText(1), QStringLiteral("Влево"));
        // The register takes the item's index as the type: every item shows its own number.
        for (int i = 0; i < 13; ++i)
            QVERIFY2(c<QComboBox>("cbBarcodeType")->itemText(i).startsWith(QString::number(i) + QLatin1Char('.')),
                     qPrintable(c<QComboBox>("cbBarcodeType")->itemText(i)));
    }

    // A fresh page starts on the first barcode type, as every list does: it draws its graphics from the first
    // line, "0. Code128A" of the default data, the text not printed; as a line, the bytes are not swapped.
    void graphicsStartOnLineOne()
    {
        click(page.get(), "btnPrintBarcodeGraph");
        QCOMPARE(journalText().value(0), QStringLiteral("UseReceiptRibbon=true LineNumber=100 FirstLineNumber=1 "
                                                        "BarCode=12345678901234567890 BarcodeType=0 BarWidth=2 "
                                                        "BarcodeAlignment=0 PrintBarcodeText=0 PrintBarcodeGraph"));
        Driver().clearJournal();
        click(page.get(), "btnPrintBarcodeLine");
        // Only the tail is checked: the swap box starts unchecked.
        QVERIFY2(journalText().value(0).endsWith(QStringLiteral(" LineSwapBytes=false PrintBarcodeLine")),
                 qPrintable(journalText().value(0)));
    }

    // Each field beside the caption naming it: the height and the first line take the same range.
    void captions()
    {
        // Pairs of field name and the caption expected beside it; captionOf finds the label by
        // layout position, not by name.
        const QList<QPair<const char *, QString>> expected{
            {"edtBarcode", "Данные штрихкода:"}, {"seBarWidth", "Ширина штриха, точек:"},
            {"cbBarcodeType", "Тип штрихкода:"}, {"cbBarcodeAlignment", "Выравнивание:"},
            {"cbPrintBarcodeText", "Печать текста:"}, {"seLineNumber", "Высота штрихкода, точек:"},
            {"seFirstLineNumber", "Номер первой линии:"}};
        // A mismatch names its field through QCOMPARE's message only as a value pair, so each pair
        // is compared in turn.
        for (const auto &[field, caption] : expected)
            QCOMPARE(captionOf(page.get(), field), caption);
    }

    // EAN-13: the barcode, then the bar, then the cut (the bar first, the cut last on this page).
    void ean13WithBarAndCut()
    {
        // With the box checked the bar follows the barcode; the cut box is checked on a fresh
        // page, so kCut ends the journal.
        c<QCheckBox>("chbPrintMaxWidth")->setChecked(true);
        StatusPanel panel;
        click(page.get(), "btnPrintBarcode");
        QCOMPARE(journalText(),
                 (QStringList{"BarCode=12345678901234567890 PrintBarCode", kFontLine, kMaxWidthLine} + kCut));
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        // The register keeps the first twelve digits and adds the EAN-13 check digit: 1+3+5+7+9+1
        // = 26, 3·(2+4+6+8+0+2) = 66, 92 → 100 − 92 = 8.
        QCOMPARE(dev->graphics.printed.first().data, QByteArray("1234567890128"));
        QCOMPARE(dev->graphics.printed.at(1).method, QStringLiteral("PrintLine"));
        // The second printed item is the bar, 72 bytes of 0xFF.
        QCOMPARE(dev->graphics.printed.at(1).data, QByteArray(72, char(0xFF)));
    }

    void barcodeAsLine()
    {
        // Every field is moved off its default so each property in the journal line proves its own
        // source: seLineNumber gives LineNumber=120, seBarWidth BarWidth=3, and so on.
        c<QLineEdit>("edtBarcode")->setText(QStringLiteral("ABC-123"));
        c<QComboBox>("cbBarcodeType")->setCurrentIndex(5);
        c<QComboBox>("cbBarcodeAlignment")->setCurrentIndex(2);
        c<QComboBox>("cbPrintBarcodeText")->setCurrentIndex(3);
        c<QSpinBox>("seLineNumber")->setValue(120);
        c<QSpinBox>("seBarWidth")->setValue(3);
        c<QCheckBox>("chbLineSwapBytes")->setChecked(true);
        click(page.get(), "btnPrintBarcodeLine");
        QCOMPARE(journalText(),
                 QStringList{"UseReceiptRibbon=true LineNumber=120 BarCode=ABC-123 BarcodeType=5 BarWidth=3 "
                             "BarcodeAlignment=2 PrintBarcodeText=3 LineSwapBytes=true PrintBarcodeLine"}
                     + kCut);
        // The simulated register records the same type, height and alignment it was sent.
        const auto &printed = dev->graphics.printed.first();
        QCOMPARE(printed.barcodeType, 5);
        QCOMPARE(printed.params.value("LineNumber"), 120);
        QCOMPARE(printed.params.value("BarcodeAlignment"), 2);
    }

    void barcodeAsGraphics()
    {
        c<QComboBox>("cbBarcodeType")->setCurrentIndex(3);
        c<QSpinBox>("seFirstLineNumber")->setValue(5);
        c<QCheckBox>("chbPrintMaxWidth")->setChecked(true);
        c<QCheckBox>("chbCutPaper")->setChecked(false);
        click(page.get(), "btnPrintBarcodeGraph");
        QCOMPARE(journalText(),
                 QStringList{"UseReceiptRibbon=true LineNumber=100 FirstLineNumber=5 BarCode=12345678901234567890 "
                             "BarcodeType=3 BarWidth=2 BarcodeAlignment=0 PrintBarcodeText=0 PrintBarcodeGraph"}
                     + graphBar());
        QCOMPARE(dev->graphics.printed.first().firstLine, 5);
        QCOMPARE(dev->graphics.printed.first().lastLine, 104);
        QCOMPARE(dev->graphics.printed.last().rows, QList<QByteArray>(10, QByteArray(80, char(0xFF))));

        // Without the bar: the barcode alone.
        c<QCheckBox>("chbPrintMaxWidth")->setChecked(false);
        Driver().clearJournal();
        click(page.get(), "btnPrintBarcodeGraph");
        QCOMPARE(methods(), QStringList{"PrintBarcodeGraph"});
    }

    // The first failure ends the handler: no bar and no cut after a failed barcode.
    void failureEndsTheHandler_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("calls");
        QTest::newRow("EAN-13") << "btnPrintBarcode" << "PrintBarCode" << 1;
        QTest::newRow("line") << "btnPrintBarcodeLine" << "PrintBarcodeLine" << 1;
        QTest::newRow("graphics") << "btnPrintBarcodeGraph" << "PrintBarcodeGraph" << 1;
        QTest::newRow("bar as line") << "btnPrintBarcode" << "GetFontMetrics" << 2;
        QTest::newRow("bar as graphics") << "btnPrintBarcodeGraph" << "LoadLineData" << 2;
        QTest::newRow("bar's drawing") << "btnPrintBarcodeGraph" << "Draw" << 12;
        QTest::newRow("bar's line") << "btnPrintBarcode" << "PrintLine" << 3;
        QTest::newRow("feed") << "btnPrintBarcodeLine" << "FeedDocument" << 4;
    }
    void failureEndsTheHandler()
    {
        QFETCH(QString, button);
        QFETCH(QString, method);
        QFETCH(int, calls);
        // Graphics use type 4, which the graphics command takes; the others use type 0.
        c<QComboBox>("cbBarcodeType")->setCurrentIndex(button == "btnPrintBarcodeGraph" ? 4 : 0);
        c<QCheckBox>("chbPrintMaxWidth")->setChecked(true);
        StatusPanel panel;
        // The method name must exist, as the optional is dereferenced without a check; 0x50 shows
        // on the panel as 80.
        Driver().injectResult(*Tambrel::findMethod(method), 0x50);
        click(page.get(), qPrintable(button));
        // The count and the last name together prove nothing ran after the failure.
        QCOMPARE(methods().size(), calls);
        QCOMPARE(methods().last(), method);
        QCOMPARE(panel.result, QStringLiteral("(80) Идет печать результатов выполнения предыдущей команды"));
        // Buttons disabled for the print are enabled again even when it ends early.
        QVERIFY(buttonsEnabled(page.get()));
    }

    // Every command prints a type it takes: the first one, the page's start, as a line; as graphics it takes
    // "4. Code128 auto". With the cut, the status panel shows the barcode's own result (its bytes, not the
    // cut's), unless the cut fails.
    void defaultsPrintByEveryCommand_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("type");
        QTest::newRow("EAN-13") << "btnPrintBarcode" << 0;
        QTest::newRow("line") << "btnPrintBarcodeLine" << 0;
        QTest::newRow("graphics") << "btnPrintBarcodeGraph" << 4;
    }
    void defaultsPrintByEveryCommand()
    {
        QFETCH(QString, button);
        QFETCH(int, type);
        c<QComboBox>("cbBarcodeType")->setCurrentIndex(type);
        // printResultKeptWithCut needs the cut to run after the barcode, so the default of the cut
        // box is checked first.
        QVERIFY(c<QCheckBox>("chbCutPaper")->isChecked());
        printResultKeptWithCut(page.get(), button);
        // A QCOMPARE failing inside the helper returns only from the helper; this stops the test
        // from going on after it.
        if (QTest::currentTestFailed())
            return;
        StatusPanel panel;
        // Now the cut fails: its code, 0x50 shown as 80, replaces the barcode's result on the
        // panel.
        Driver().injectResult(Method::CutCheck, 0x50);
        click(page.get(), qPrintable(button));
        QCOMPARE(panel.result, QStringLiteral("(80) Идет печать результатов выполнения предыдущей команды"));
        QCOMPARE(panel.input, Driver().ECRInput());
    }

    // A type the command cannot print: the register refuses it.
    void registerRefusesTheType()
    {
        // Index 10 is PDF417, which the line command does not take.
        c<QComboBox>("cbBarcodeType")->setCurrentIndex(10); // PDF417: graphics only
        StatusPanel panel;
        click(page.get(), "btnPrintBarcodeLine");
        // One call only: the refused barcode ends the handler before any bar or cut.
        QCOMPARE(methods(), QStringList{"PrintBarcodeLine"});
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));
    }
};

// ---- "Штрихкод 2" -------------------------------------------------------------------------------------

class tst_fmuPrintBarcodePrinter : public QObject, public PageFixture<TfmPrintBarcodePrinter>
{
    Q_OBJECT

private:
    template<class T>
    T *c(const char *name) { return control<T>(page.get(), name); }

private Q_SLOTS:
    void init()
    {
        makePage();
        page->Initialize();
        page->show();
    }
    void cleanup() { closePage(); }

    // Each symbology's name beside the code the printer gets for it (the codes 9, 18 and 19 are no type).
    void symbologies()
    {
        // Text and item data per entry; 9, 18 and 19 are skipped, so from PDF417 onwards the index
        // and the code differ.
        const QList<QPair<QString, int>> expected{
            {"UPC-A", 0}, {"UPC-E", 1}, {"EAN13 (JAN)", 2}, {"EAN8 (JAN)", 3}, {"CODE39", 4}, {"ITF", 5},
            {"CODABAR", 6}, {"CODE93", 7}, {"CODE128", 8}, {"PDF417", 10}, {"GS1 Omnidirectional", 11},
            {"GS1 Truncated", 12}, {"GS1 Limited", 13}, {"GS1 Expanded", 14}, {"GS1 Stacked", 15},
            {"GS1 Stacked Omnidirectional", 16}, {"GS1 Expanded Stacked", 17}, {"CODE32", 20}};
        auto *types = c<QComboBox>("cbBarcodeType");
        QList<QPair<QString, int>> shown;
        // Text and data are read together so a list shifted by one fails here.
        for (int i = 0; i < types->count(); ++i)
            shown.append({types->itemText(i), types->itemData(i).toInt()});
        QCOMPARE(shown, expected);
        QCOMPARE(types->currentIndex(), 0);
    }

    // One barcode: its code from the list item; the cut comes before the bar on this page.
    void oneBarcode()
    {
        // Index 6 is CODABAR, code 6, whose data needs the A and D start and stop letters.
        c<QComboBox>("cbBarcodeType")->setCurrentIndex(6);
        c<QLineEdit>("edtBarcode")->setText(QStringLiteral("A1234D"));
        c<QSpinBox>("seLineNumber")->setValue(80);
        c<QSpinBox>("seBarWidth")->setValue(3);
        c<QSpinBox>("seHRIPosition")->setValue(2);
        c<QSpinBox>("seFontType")->setValue(1);
        click(page.get(), "btnPrintBarcode");
        // This page's order: barcode, cut, then font metrics and bar.
        QCOMPARE(journalText(),
                 QStringList{"LineNumber=80 BarWidth=3 HRIPosition=2 FontType=1 BarcodeType=6 BarCode=A1234D "
                             "PrintBarcodeUsingPrinter"}
                     + kCut + QStringList({kFontLine, kMaxWidthLine}));
        const auto &printed = dev->graphics.printed.first();
        QCOMPARE(printed.barcodeType, 6);
        QCOMPARE(printed.params.value("HRIPosition"), 2);
        QCOMPARE(printed.params.value("FontType"), 1);

        Driver().clearJournal();
        // Index 17 is CODE32, whose code is 20, proving the item data, not the index, goes out.
        c<QComboBox>("cbBarcodeType")->setCurrentIndex(17);
        c<QLineEdit>("edtBarcode")->setText(QStringLiteral("123456"));
        // Both boxes off leave the barcode alone; the journal shows only the properties that
        // changed, height and the rest staying from the first print.
        c<QCheckBox>("chbCutPaper")->setChecked(false);
        c<QCheckBox>("chbPrintMaxWidth")->setChecked(false);
        click(page.get(), "btnPrintBarcode");
        QCOMPARE(journalText(), QStringList{"LineNumber=80 BarWidth=3 HRIPosition=2 FontType=1 BarcodeType=20 "
                                            "BarCode=123456 PrintBarcodeUsingPrinter"});

        // Each box does its own part: the width line without the cut.
        Driver().clearJournal();
        // Bar on, cut still off: the bar follows the barcode directly.
        c<QCheckBox>("chbPrintMaxWidth")->setChecked(true);
        click(page.get(), "btnPrintBarcode");
        QCOMPARE(journalText(), QStringList{"LineNumber=80 BarWidth=3 HRIPosition=2 FontType=1 BarcodeType=20 "
                                            "BarCode=123456 PrintBarcodeUsingPrinter"}
                                    + QStringList({kFontLine, kMaxWidthLine}));
    }

    // On a slow register the barcode and its four paper commands let the window's messages run between every
    // two of them; what is sent is the same.
    void oneBarcodeLetsMessagesRun()
    {
        // The returned list holds the number of calls already made each time window messages were
        // handled during the click.
        const QList<int> seen = callsWhenMessagesRan([this] { click(page.get(), "btnPrintBarcode"); });
        QCOMPARE(methods(), (QStringList{"PrintBarcodeUsingPrinter", "FeedDocument", "CutCheck", "GetFontMetrics",
                                         "PrintLine"}));
        // {1, 2, 3, 4}: messages ran after each of the first four of the five calls, so between
        // every two of them.
        QCOMPARE(seen, (QList<int>{1, 2, 3, 4}));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // A failing barcode ends the handler before the cut, a failing cut before the bar; the code shows.
    void failureEndsTheHandler_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("calls");
        QTest::newRow("barcode") << int(Method::PrintBarcodeUsingPrinter) << 1;
        // The cut fails at its CutCheck, the third call after the barcode and FeedDocument; the
        // bar never comes.
        QTest::newRow("cut") << int(Method::CutCheck) << 3;
    }
    void failureEndsTheHandler()
    {
        QFETCH(int, method);
        QFETCH(int, calls);
        StatusPanel panel;
        Driver().injectResult(Method(method), 0x50);
        click(page.get(), "btnPrintBarcode");
        QCOMPARE(methods().size(), calls);
        // Compares by name so the failing method is the last one sent.
        QCOMPARE(methods().last(), QString::fromLatin1(Tambrel::methodName(Method(method))));
        QCOMPARE(panel.result, QStringLiteral("(80) Идет печать результатов выполнения предыдущей команды"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // Each field beside the caption naming it: "Шрифт HRI" and "Позиция HRI:" take the same range, as do the
    // bar's width and the font.
    void captions()
    {
        const QList<QPair<const char *, QString>> expected{
            {"edtBarcode", "Данные штрихкода:"}, {"seBarWidth", "Ширина штриха, точек:"},
            {"cbBarcodeType", "Тип штрихкода:"}, {"seLineNumber", "Высота штрихкода, точек:"},
            {"seFontType", "Шрифт HRI"}, {"seHRIPosition", "Позиция HRI:"}};
        // Same layout-based check as on the first page.
        for (const auto &[field, caption] : expected)
            QCOMPARE(captionOf(page.get(), field), caption);
    }

    // Seventeen samples (no CODE32), each under a rule and its caption.
    void allBarcodes()
    {
        // Defaults print: the cut and the bar stay on.
        click(page.get(), "btnPrintAllBarcodes");
        const QStringList lines = journalText();
        // The page's height, bar width, HRI position and font are set before the first rule, so
        // the journal shows them on its first line only.
        QCOMPARE(lines.first(), QStringLiteral("LineNumber=100 BarWidth=2 HRIPosition=0 FontType=0 StringForPrinting=")
                                    + QString(35, QLatin1Char('-')) + QStringLiteral(" PrintString"));
        // Each sample's caption above its own data and type.
        struct Sample
        {
            QString caption;
            QString data;
            int type;
        };
        // Seventeen samples in list order, CODE32 (20) left out.
        const QList<Sample> samples{
            {"UPC-A: ", "123456789012", 0}, {"UPC-E: ", "123456789012", 1}, {"EAN13: ", "123456789012", 2},
            {"EAN8: ", "1234567", 3}, {"CODE39: ", "123456789012", 4}, {"ITF25: ", "123456789012", 5},
            {"CODABAR: ", "A123456789012D", 6}, {"CODE93: ", "123456789012", 7}, {"CODE128: ", "123456789012", 8},
            {"PDF417: ", "123456789012", 10}, {"GS1 DataBar Omnidirectional: ", "1234567890123", 11},
            {"GS1 DataBar Truncated: ", "1234567890123", 12}, {"GS1 DataBar Limited: ", "1234567890123", 13},
            {"GS1 DataBar Expanded: ", "123456789012", 14}, {"GS1 DataBar Stacked: ", "1234567890123", 15},
            {"GS1 DataBar Stacked Omnidirectional: ", "1234567890123", 16},
            {"GS1 DataBar Expanded Stacked: ", "123456789012", 17}};
        // Three lines per sample (rule, caption, barcode), 17 · 3 = 51, plus four: the two cut
        // lines, the font query and the bar.
        QCOMPARE(lines.size(), 17 * 3 + 4);
        for (int i = 0; i < samples.size(); ++i) {
            // The first rule is skipped here because its line carries the property prefix checked
            // above.
            if (i > 0)
                QCOMPARE(lines.at(3 * i), "StringForPrinting=" + QString(35, QLatin1Char('-')) + " PrintString");
            QCOMPARE(lines.at(3 * i + 1), "StringForPrinting=" + samples[i].caption + " PrintString");
            QCOMPARE(lines.at(3 * i + 2), QStringLiteral("BarcodeType=%1 BarCode=%2 PrintBarcodeUsingPrinter")
                                              .arg(samples[i].type)
                                              .arg(samples[i].data));
        }
        // The tail starts at 51 and must be exactly cut, metrics and bar.
        QCOMPARE(lines.mid(17 * 3), kCut + QStringList({kFontLine, kMaxWidthLine}));
        // Types read from what the register recorded, not the journal, so the device got each
        // code.
        QList<int> types;
        for (const auto &p : dev->graphics.printed)
            if (p.method == QLatin1String("PrintBarcodeUsingPrinter"))
                types.append(p.barcodeType);
        QCOMPARE(types, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17}));
        // The paper starts with the rule of 35 dashes and the first caption.
        QCOMPARE(dev->paper.mid(0, 2), (QStringList{QString(35, QLatin1Char('-')), "UPC-A: "}));
    }

    // "Прервать" ends the samples before the next barcode; the paper is cut and the bar printed all the same.
    void allBarcodesStop()
    {
        auto *stop = c<QPushButton>("btnStop");
        // The stop button is enabled only while the samples print.
        QVERIFY(!stop->isEnabled());
        bool stopAtHand = false;
        // A zero timer fires once the handler lets messages run, during the print; it records that
        // stop is enabled and printing is blocked, then presses stop.
        QTimer::singleShot(0, stop, [&] {
            stopAtHand = stop->isEnabled() && !c<QPushButton>("btnPrintBarcode")->isEnabled();
            stop->click();
        });
        // The click returns only after the handler ends, so the timer has fired by the next line.
        click(page.get(), "btnPrintAllBarcodes");
        QVERIFY(stopAtHand);
        // Stopped before any rule or sample reached the driver: only the cut and the bar run.
        QCOMPARE(methods(), (QStringList{"FeedDocument", "CutCheck", "GetFontMetrics", "PrintLine"}));
        QVERIFY(!stop->isEnabled());
        QVERIFY(buttonsEnabled(page.get()));
    }

    // The first failing command ends the samples there: no further line, barcode or cut.
    void allBarcodesEndAtTheFirstFailure_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("calls");
        // calls counts commands up to the failure: the first rule (1), its caption (2), or the
        // second sample's barcode after rule, caption, barcode, rule, caption (6).
        QTest::newRow("rule") << int(Method::PrintString) << QList<int>{0x33} << 1;
        QTest::newRow("caption") << int(Method::PrintString) << QList<int>{0, 0x33} << 2;
        QTest::newRow("second barcode") << int(Method::PrintBarcodeUsingPrinter) << QList<int>{0, 0x33} << 6;
    }
    void allBarcodesEndAtTheFirstFailure()
    {
        QFETCH(int, method);
        QFETCH(QList<int>, codes);
        QFETCH(int, calls);
        StatusPanel panel;
        Driver().injectSequence(Method(method), codes);
        click(page.get(), "btnPrintAllBarcodes");
        QCOMPARE(methods().size(), calls);
        QCOMPARE(methods().last(), QString::fromLatin1(Tambrel::methodName(Method(method))));
        // 0x33 shows on the panel as 51.
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));
    }
};

// ---- "Линия" ------------------------------------------------------------------------------------------

class tst_fmuPrintLine : public QObject, public PageFixture<TfmPrintLine>
{
    Q_OBJECT

private:
    template<class T>
    T *c(const char *name) { return control<T>(page.get(), name); }

private Q_SLOTS:
    // openPage sets up and shows the line page for each test.
    void init() { openPage(); }
    void cleanup() { closePage(); }

    // The hex text goes to the driver as typed, trailing blank included.
    void hexLine()
    {
        // Each box and the count moved from their defaults so every property in the journal line
        // comes from its own control.
        c<QCheckBox>("chbUseJournalRibbon")->setChecked(false);
        c<QCheckBox>("chkUseSlipCheck")->setChecked(true);
        c<QCheckBox>("chbLineSwapBytes")->setChecked(true);
        c<QSpinBox>("seLineNumber")->setValue(3);
        click(page.get(), "btnPrintLine");
        // LineDataHex ends in a blank before LineNumber: the text goes out untrimmed.
        QCOMPARE(journalText(),
                 QStringList{"UseReceiptRibbon=true UseJournalRibbon=false UseSlipDocument=true DelayedPrint=false "
                             "UseSlipCheck=true LineDataHex=FF FF FF FF FF FF FF FF FF FF FF FF  LineNumber=3 "
                             "LineSwapBytes=true PrintLine"});
        const auto &printed = dev->graphics.printed.first();
        // Twelve hex pairs give twelve 0xFF bytes on the register.
        QCOMPARE(printed.data, QByteArray(12, char(0xFF)));
        QCOMPARE(printed.params.value("LineNumber"), 3);
        // The register records the checked slip box as 1.
        QCOMPARE(printed.params.value("UseSlipCheck"), 1);
        // The captions stand beside their own boxes (the form puts each in its box's row).
        QCOMPARE(c<QLabel>("lblLineData")->text(), QStringLiteral("Данные, Hex:"));
        QCOMPARE(c<QLabel>("lblLineNumber")->text(), QStringLiteral("Количество, 0..65535:"));
    }

    // What a fresh page sends: the sample line ten times, a black line of no bytes twenty times.
    void freshPage()
    {
        // Defaults: both ribbons and the slip document on, ten repeats.
        click(page.get(), "btnPrintLine");
        QCOMPARE(journalText(),
                 QStringList{"UseReceiptRibbon=true UseJournalRibbon=true UseSlipDocument=true DelayedPrint=false "
                             "UseSlipCheck=false LineDataHex=FF FF FF FF FF FF FF FF FF FF FF FF  LineNumber=10 "
                             "LineSwapBytes=false PrintLine"});
        // The byte count starts at 0, so the black line sends empty data twenty times.
        click(page.get(), "btnBlackLine");
        QCOMPARE(journalText().last(), QStringLiteral("LineData= LineNumber=20 PrintLine"));
    }

    // Parameter 55 sets the largest line in bytes; 0 sends the page to GetFontMetrics, whose 576
    // dots allow 576 / 8 = 72 bytes. A count above the limit shows "Неверная длина линии" and
    // nothing prints.
    void blackLine_data()
    {
        QTest::addColumn<int>("maxLineWidth");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<QString>("error");
        // The first journal line also shows FontType=1, set before the read.
        const QString model55 = QStringLiteral("FontType=1 ModelParamNumber=55 ReadModelParamValue");
        const QString model55Again = QStringLiteral("ModelParamNumber=55 ReadModelParamValue");
        QTest::newRow("72 of 72") << 72 << 72 << QStringList{model55, "LineData=" + ff(72) + " LineNumber=20 PrintLine"}
                                  << QString();
        QTest::newRow("73 of 72") << 72 << 73 << QStringList{model55} << "Неверная длина линии";
        QTest::newRow("72 of 576 dots") << 0 << 72
                                        << QStringList{model55, "GetFontMetrics",
                                                       "LineData=" + ff(72) + " LineNumber=20 PrintLine"}
                                        << QString();
        QTest::newRow("73 of 576 dots") << 0 << 73 << QStringList{model55, "GetFontMetrics"} << "Неверная длина линии";
        QTest::newRow("none") << 72 << 0 << QStringList{model55, "LineData= LineNumber=20 PrintLine"} << QString();
    }
    void blackLine()
    {
        QFETCH(int, maxLineWidth);
        QFETCH(int, bytes);
        QFETCH(QStringList, journal);
        QFETCH(QString, error);
        // A model with parameter 55 set to the row's width replaces the register for this test.
        dev = placeModel({{55, maxLineWidth}});
        c<QSpinBox>("seByteCount")->setValue(bytes);
        ShownErrors errors;
        click(page.get(), "btnBlackLine");
        QCOMPARE(journalText(), journal);
        // Exactly one message when the length is refused, none otherwise.
        QCOMPARE(errors.messages, error.isEmpty() ? QStringList() : QStringList{error});
        // One printed line on success, none on refusal.
        QCOMPARE(dev->graphics.printed.size(), error.isEmpty() ? 1 : 0);
        QVERIFY(buttonsEnabled(page.get()));
    }

    void blackLineFailures()
    {
        StatusPanel panel;
        // 0x73 shows as 115 on the panel.
        Driver().injectResult(Method::PrintLine, 0x73);
        click(page.get(), "btnBlackLine");
        QCOMPARE(panel.result, QStringLiteral("(115) Команда не поддерживается в данном режиме"));

        // With parameter 55 at 0 the metrics are needed; their failure (0x33, shown as 51) ends
        // the handler before PrintLine.
        dev = placeModel({{55, 0}});
        Driver().injectResult(Method::GetFontMetrics, 0x33);
        click(page.get(), "btnBlackLine");
        QCOMPARE(methods().last(), QStringLiteral("GetFontMetrics"));
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Each fixture's result is ORed in, so any failing fixture makes the exit status nonzero.
    int status = 0;
    {
        // Scoped so each fixture is destroyed before the next one runs.
        tst_fmuPrintBarcode t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        tst_fmuPrintBarcodePrinter t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        tst_fmuPrintLine t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "tst_fmuPrintBarcode.moc"
