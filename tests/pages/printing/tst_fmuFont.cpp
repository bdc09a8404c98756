// The fonts page: the metric lines (colons in one column), all fonts, the sample print, loading a font file
// (chosen, or the small font beside the program; a missing file), the hash of the loaded font and its reset.
#include "PageTestSupport.h"
#include "Prompts.h"
#include "fmuFont.h"
#include "sim/SimDevice.h"

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;

class tst_fmuFont : public QObject, public PageFixture<TfmFont>
{
    Q_OBJECT

private:
    QStringList lines() { return memoLines(page.get()); }

private Q_SLOTS:
    void init()
    {
        openPage();
        Driver().clearJournal();
    }
    void cleanup() { closePage(); }

    void freshPageFont()
    {
        click(page.get(), "btnGetFontMetrics");
        QCOMPARE(journalText(), QStringList{"FontType=1 GetFontMetrics"});
    }

    void metrics_data()
    {
        QTest::addColumn<int>("font");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("font 2") << 2 << QStringList{"", " Ширина печати в точках  : 576", " Ширина символа в точках : 10",
                                                    " Высота символа в точках : 20", " Количество шрифтов      : 7",
                                                    " Символов в строке       : 57"};
        // No character width: no characters per line.
        QTest::newRow("font 7") << 7 << QStringList{"", " Ширина печати в точках  : 576", " Ширина символа в точках : 0",
                                                    " Высота символа в точках : 24", " Количество шрифтов      : 7"};
        QTest::newRow("no such font") << 12 << QStringList{};
    }
    void metrics()
    {
        QFETCH(int, font);
        QFETCH(QStringList, expected);
        control<QSpinBox>(page.get(), "seFontType")->setValue(font);
        // An earlier answer does not stay (a refused query shows nothing).
        control<QPlainTextEdit>(page.get(), "Memo")->setPlainText(QStringLiteral("earlier"));
        click(page.get(), "btnGetFontMetrics");
        QCOMPARE(journalText(), QStringList{QStringLiteral("FontType=%1 GetFontMetrics").arg(font)});
        QCOMPARE(lines(), expected);
        for (const QString &l : expected)
            QVERIFY(l.isEmpty() || l.indexOf(':') == 25);
    }

    void allFonts()
    {
        click(page.get(), "btnGetFontsMetrics");
        const QStringList l = lines();
        QCOMPARE(l.mid(0, 2), (QStringList{"", " Количество шрифтов      : 7"}));
        const QString rule = " " + QString(33, '-');
        QCOMPARE(int(l.count(rule)), 7);
        QCOMPARE(l.mid(2, 6), (QStringList{rule, " Номер шрифта            : 1", " Ширина печати в точках  : 576",
                                           " Ширина символа в точках : 12", " Высота символа в точках : 24",
                                           " Символов в строке       : 48"}));
        QCOMPARE(l.last(), " Высота символа в точках : 24"); // font 7: no characters per line
        QCOMPARE(methods().size(), 8);
        QCOMPARE(journalText().first(), QStringLiteral("FontType=1 GetFontMetrics")); // the count comes with font 1
        // A refused count lists nothing, and the earlier listing does not stay.
        Driver().clearJournal();
        Driver().injectResult(Method::GetFontMetrics, 0x33);
        click(page.get(), "btnGetFontsMetrics");
        QVERIFY(lines().isEmpty());
        QCOMPARE(methods().size(), 1);
        // A failing font ends the listing.
        Driver().clearJournal();
        Driver().injectSequence(Method::GetFontMetrics, {0, 0, 0, 0x33});
        click(page.get(), "btnGetFontsMetrics");
        QCOMPARE(int(lines().count(rule)), 2);
        QVERIFY(buttonsEnabled(page.get()));
    }

    void samplePrint()
    {
        control<QSpinBox>(page.get(), "seFontType")->setValue(2);
        dev->paper.clear();
        click(page.get(), "btnTestPrint");
        const QStringList j = journalText();
        QCOMPARE(j.size(), 18);
        QCOMPARE(j.first(), "FontType=2 StringForPrinting=Шрифт 2 PrintStringWithFont");
        QVERIFY(j.at(2).startsWith("StringForPrinting=0x10 "));
        QCOMPARE(j.last(), "StringQuantity=15 FeedDocument");
        const QStringList printed = Driver().journal().at(16).written("StringForPrinting").toString().split(' ');
        QCOMPARE(printed.first(), "0xf0");
        QCOMPARE(Driver().journal().at(11).written("StringForPrinting").toString().left(5), "0xa0 ");
        const QString table = Driver().journal().at(16).written("StringForPrinting").toString().mid(5);
        QCOMPARE(table.size(), 16);
        QCOMPARE(table.at(15), QChar(0xFF));
        // Every row goes whole with its code in front: no character in it breaks or ends the printed line.
        static const QRegularExpression lineEnd(QStringLiteral("[\\x00\\n\\x0b\\f\\r\\x{85}]"));
        for (int i = 0; i < 16; ++i) {
            const QString row = Driver().journal().at(1 + i).written("StringForPrinting").toString();
            QVERIFY2(row.size() == 5 + 16 && !row.contains(lineEnd), qPrintable(QString::number(i)));
        }
        QCOMPARE(dev->paper.first(), "Шрифт 2");
        // A failing line ends the print: the font's name, a line of the table.
        for (int failing : {1, 2}) {
            Driver().clearJournal();
            QList<int> codes(failing - 1, 0);
            Driver().injectSequence(Method::PrintStringWithFont, codes << 0x50);
            StatusPanel panel;
            click(page.get(), "btnTestPrint");
            QCOMPARE(methods().size(), failing);
            QCOMPARE(panel.result, "(80) Идет печать результатов выполнения предыдущей команды");
        }
    }

    // Closing the window ends the fonts' listing with the fonts read so far, and the sample print after the
    // line in print.
    void windowCloseEndsRun()
    {
        {
            CloseWindowAfter close(page.get(), "GetFontMetrics", 3);
            click(page.get(), "btnGetFontsMetrics");
        }
        QCOMPARE(methods(), QStringList(3, "GetFontMetrics"));
        const QStringList l = lines();
        QCOMPARE(int(l.count(" " + QString(33, '-'))), 2);
        QCOMPARE(l.last(), " Символов в строке       : 57"); // font 2
        QVERIFY(buttonsEnabled(page.get()));

        // Closed after a line of the table, and after the last line: the feed does not come either.
        for (int lines : {4, 17}) {
            page->show();
            Driver().clearJournal();
            {
                CloseWindowAfter close(page.get(), "PrintStringWithFont", lines);
                click(page.get(), "btnTestPrint");
            }
            QCOMPARE(methods(), QStringList(lines, "PrintStringWithFont"));
            QVERIFY(buttonsEnabled(page.get()));
        }
    }

    // Loading a font: a chosen file, the small font beside the program (missing here), the hash and reset.
    void loadFont()
    {
        QTemporaryDir dir;
        QFile font(dir.filePath("user.spf"));
        QVERIFY(font.open(QIODevice::WriteOnly));
        font.write(QByteArray::fromHex("53504601000c18") + QByteArray(300, '\x55'));
        font.close();

        TTestPrompts prompts;
        click(page.get(), "btnLoadFont"); // cancelled
        QVERIFY(methods().isEmpty());
        prompts.files << font.fileName();
        click(page.get(), "btnLoadFont");
        QCOMPARE(journalText(), QStringList{"FileName=" + font.fileName() + " LoadFont"});
        QCOMPARE(lines(), QStringList{"Шрифт загружен"});

        click(page.get(), "btnReadFontHash");
        QCOMPARE(lines().size(), 1);
        QCOMPARE(lines().first().size(), 16 * 3 - 1);

        click(page.get(), "btnResetFont");
        Driver().clearJournal();
        StatusPanel panel;
        click(page.get(), "btnReadFontHash");
        QCOMPARE(panel.result, "(52) Нет данных");
        QCOMPARE(lines(), QStringList()); // not the hash of the font reset

        const QString small = TfmFont::GetSmallFontFileName();
        QCOMPARE(small, QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Fonts/font_9.spf"));
        QVERIFY(!QFile::exists(small));
        Driver().clearJournal();
        click(page.get(), "btnLoadSmallFont");
        QCOMPARE(journalText(), QStringList{"FileName=" + small + " LoadFont"});
        QCOMPARE(lines(), QStringList{"Ошибка загрузки шрифта"});
        QCOMPARE(panel.result, "(-13) Ошибка открытия файла");
        QVERIFY(buttonsEnabled(page.get()));
    }
};

QTEST_MAIN(tst_fmuFont)
#include "tst_fmuFont.moc"
