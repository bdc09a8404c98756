// The picture pages: the packing of rows into line data, the two black-and-white conversions on small
// pictures whose colours tell the measures apart, every load method against the register's graphics memory
// (line numbers, rows per command, the retry question), the print commands' journal, and the picture-file
// page whose loading the driver does itself.
#include "FieldCaptions.h"
#include "PrintingTestSupport.h"
#include "Prompts.h"
#include "fmuPrintImage.h"
#include "fmuPrintImage2.h"
#include "sim/SimHandlers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using namespace PrintingTest;
using Tambrel::Method;

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(White);
    return image;
}

// A picture whose every row differs: row r has black pixels at r mod width and at (3r + 7) mod width.
QImage striped(int width, int height)
{
    QImage image = blank(width, height);
    for (int y = 0; y < height; ++y) {
        image.setPixel(y % width, y, Black);
        image.setPixel((3 * y + 7) % width, y, Black);
    }
    return image;
}

// The picture as 0 (black) and 1 (white) per pixel, row by row.
QStringList pixels(const QImage &image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x)
            row += (image.pixel(x, y) & 0xFFFFFF) == 0 ? QLatin1Char('0') : QLatin1Char('1');
        rows.append(row);
    }
    return rows;
}

QByteArray bits(std::initializer_list<std::pair<int, int>> setBits, int size)
{
    QByteArray data(size, '\0');
    for (const auto &[byte, value] : setBits)
        data[byte] = char(value);
    return data;
}

} // namespace

class tst_fmuPrintImage : public QObject, public PageFixture<TfmPrintImage>
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    QSpinBox *spin(const char *name) { return control<QSpinBox>(page.get(), name); }

    QString save(const QImage &image, const QString &name = QStringLiteral("picture.bmp"))
    {
        const QString path = dir.filePath(name);
        if (!image.save(path)) // in the format the name's suffix says
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Opens the picture through the page's file dialog; the journal starts empty afterwards.
    void open(const QImage &image, const QString &name = QStringLiteral("picture.bmp"))
    {
        TTestPrompts prompts;
        prompts.files = {save(image, name)};
        click(page.get(), "btnOpenPicture");
        QCOMPARE(page->Picture().size(), image.size());
        Driver().clearJournal();
    }

private Q_SLOTS:
    void init() { openPage(); }
    void cleanup() { closePage(); }

    // ---- packing ------------------------------------------------------------------------------------

    void lineData_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("bufferType");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QByteArray>("expected");
        // Dots 0, 9 and 99 black (bit 0 of byte 0, bit 1 of byte 1, bit 3 of byte 12); dot 3 almost black.
        QImage narrow = blank(100, 1);
        narrow.setPixel(0, 0, Black);
        narrow.setPixel(9, 0, Black);
        narrow.setPixel(99, 0, Black);
        narrow.setPixel(3, 0, qRgb(1, 1, 1));
        const QByteArray narrowBits = bits({{0, 0x01}, {1, 0x02}, {12, 0x08}}, 13);
        QTest::newRow("100 dots, 320-dot row") << narrow << 0 << false << narrowBits + QByteArray(27, '\0');
        QTest::newRow("100 dots, 512-dot row") << narrow << 1 << false << narrowBits + QByteArray(51, '\0');
        QTest::newRow("100 dots, cut") << narrow << 0 << true << narrowBits;
        QTest::newRow("100 dots, 512 cut") << narrow << 1 << true << narrowBits;
        // Dots 319 and 320: the last of a 320-dot row and the first beyond it; dot 511 the last of 512.
        QImage wide = blank(600, 1);
        wide.setPixel(319, 0, Black);
        wide.setPixel(320, 0, Black);
        wide.setPixel(511, 0, Black);
        wide.setPixel(512, 0, Black);
        QTest::newRow("600 dots, 320-dot row") << wide << 0 << false << bits({{39, 0x80}}, 40);
        QTest::newRow("600 dots, cut to 320") << wide << 0 << true << bits({{39, 0x80}}, 40);
        QTest::newRow("600 dots, 512-dot row") << wide << 1 << true << bits({{39, 0x80}, {40, 0x01}, {63, 0x80}}, 64);
    }
    void lineData()
    {
        QFETCH(QImage, picture);
        QFETCH(int, bufferType);
        QFETCH(bool, cut);
        QFETCH(QByteArray, expected);
        const QByteArray line = GetLineData(picture, 0, bufferType, cut);
        QCOMPARE(line.toHex(' '), expected.toHex(' '));
        // A dot beyond the row sets no bit past its end (the array's closing zero stays).
        QCOMPARE(line.constData()[line.size()], '\0');
    }

    void blockData_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("last");
        QTest::newRow("inside") << 2 << 4 << 4 << false;
        QTest::newRow("ends on the last row") << 7 << 4 << 4 << true;
        QTest::newRow("cut at the last row") << 9 << 4 << 2 << true;
        QTest::newRow("no rows") << 1 << 0 << 0 << false;
        QTest::newRow("starts past the last row") << 11 << 4 << 0 << true;
    }
    void blockData()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(bool, last);
        const QImage picture = striped(20, 10);
        bool lastBlock = !last;
        int rowCount = -1;
        const QByteArray block = GetBlockData(picture, 0, first, count, lastBlock, rowCount);
        QCOMPARE(rowCount, rows);
        QCOMPARE(lastBlock, last);
        QByteArray expected;
        for (int r = first; r < first + rows; ++r)
            expected += GetLineData(picture, r - 1, 0, true);
        QCOMPARE(block.size(), qsizetype(3 * rows));
        QCOMPARE(block, expected);
    }

    // ---- black and white ----------------------------------------------------------------------------

    // The global threshold is the mean of R²+G²+B²: pure red counts brighter than mid grey, where luminance
    // or R+G+B would call it darker. A pixel at the mean stays white.
    void globalThreshold()
    {
        QImage picture = blank(3, 1);
        picture.setPixel(0, 0, qRgb(255, 0, 0));     // 65025
        picture.setPixel(1, 0, qRgb(100, 100, 100)); // 30000
        picture.setPixel(2, 0, qRgb(150, 150, 150)); // 67500
        QCOMPARE(GetPixelColor(picture, 0, 0), 65025);
        QCOMPARE(GetAvColor(picture), (65025 + 30000 + 67500) / 3.0);
        MonochromeImage(picture);
        QCOMPARE(picture.depth(), 1);
        QCOMPARE(pixels(picture), QStringList{"101"});

        // A picture whose sum of R²+G²+B² is beyond 32 bits: 12000 white pixels.
        QImage large = blank(120, 100);
        large.fill(qRgb(255, 255, 255));
        QCOMPARE(GetAvColor(large), 195075.0);

        QImage flat = blank(2, 2);
        flat.fill(qRgb(40, 40, 40));
        MonochromeImage(flat);
        QCOMPARE(pixels(flat), (QStringList{"11", "11"}));
    }

    // The local threshold compares the R+G+B of the eight neighbours with eight times the pixel's own, on the
    // inner pixels only: the last column and row become white, column 0 and row 0 are not written and keep
    // the nearer of black and white.
    void localThreshold_data()
    {
        QTest::addColumn<QRgb>("centre");
        QTest::addColumn<QRgb>("around");
        QTest::addColumn<QChar>("result");
        // Blue 250 (sum 250) among grey 80 (sum 240): white by R+G+B; luminance would say black.
        QTest::newRow("blue among grey") << qRgb(0, 0, 250) << qRgb(80, 80, 80) << QChar('1');
        // Red 250 (sum 250) among grey 90 (sum 270): black by R+G+B; R²+G²+B² would say white.
        QTest::newRow("red among grey") << qRgb(250, 0, 0) << qRgb(90, 90, 90) << QChar('0');
        QTest::newRow("same colour") << qRgb(90, 90, 90) << qRgb(90, 90, 90) << QChar('1');
        // Nothing is brighter than black: the last column and row stay white even where the picture is black.
        QTest::newRow("black") << Black << Black << QChar('1');
    }
    void localThreshold()
    {
        QFETCH(QRgb, centre);
        QFETCH(QRgb, around);
        QFETCH(QChar, result);
        QImage picture(3, 3, QImage::Format_RGB32);
        picture.fill(around);
        picture.setPixel(1, 1, centre);
        QCOMPARE(ColorToInt(centre), qRed(centre) + qGreen(centre) + qBlue(centre));
        QList<int> progress;
        MonochromeImage2(picture, [&progress](int value, int maximum) {
            QCOMPARE(maximum, 6);
            progress.append(value);
        });
        QCOMPARE(picture.depth(), 1);
        // Grey 80, grey 90 and black are nearer to black: column 0 and row 0 stay dark.
        QCOMPARE(pixels(picture), (QStringList{"000", QStringLiteral("0%1").arg(result) + "1", "011"}));
        QCOMPARE(progress, (QList<int>{1, 2, 4, 5}));
    }

    void conversionsOnThePage()
    {
        QImage picture = blank(4, 3);
        picture.setPixel(1, 1, qRgb(30, 30, 30));
        picture.setPixel(2, 1, qRgb(250, 250, 250));
        open(picture);
        click(page.get(), "btnMonochrome1");
        QCOMPARE(pixels(page->Picture()), (QStringList{"1111", "1011", "1111"}));
        // Pure white and black, no tint.
        QCOMPARE(page->Picture().pixel(0, 0), White);
        QCOMPARE(page->Picture().pixel(1, 1), Black);
        QVERIFY(!control<QProgressBar>(page.get(), "ProgressBar")->isVisible());
        QVERIFY(control<QLabel>(page.get(), "Image")->pixmap().toImage().size() == QSize(4, 3));
        // The page shows the converted picture, not the one it had.
        QCOMPARE(pixels(control<QLabel>(page.get(), "Image")->pixmap().toImage()),
                 (QStringList{"1111", "1011", "1111"}));
        QVERIFY(methods().isEmpty());
        QVERIFY(buttonsEnabled(page.get()));

        // The second button converts by the local threshold (a grey field around a white dot: the global one
        // makes the field black, the local one only the dot's ring).
        QImage spot(5, 5, QImage::Format_RGB32);
        spot.fill(qRgb(100, 100, 100));
        spot.setPixel(2, 2, qRgb(255, 255, 255));
        open(spot);
        QImage local = spot, global = spot;
        MonochromeImage2(local, {});
        MonochromeImage(global, {});
        QVERIFY(pixels(local) != pixels(global));
        click(page.get(), "btnMonochrome2");
        QCOMPARE(page->Picture().depth(), 1);
        QCOMPARE(pixels(page->Picture()), pixels(local));
    }

    // The conversions and the row-by-row loads run as one operation of the page (which holds the driver for
    // the whole of it): the status panel starts and ends once.
    void longRunsAreOneOperation_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *b : {"btnMonochrome1", "btnLoadImage", "btnLoadLineDataEx", "btnLoadGraphics512"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void longRunsAreOneOperation()
    {
        QFETCH(QString, button);
        dev = placeModel({{51, false}}); // row by row also for the extended load
        open(striped(16, 3));
        StatusPanel panel;
        click(page.get(), qPrintable(button));
        QCOMPARE(panel.starts, 1);
        QCOMPARE(panel.stops, 1);
        QVERIFY(buttonsEnabled(page.get()));
    }

    // ---- the page without a picture -----------------------------------------------------------------

    void withoutPictureNothingHappens_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *b : {"btnMonochrome1", "btnMonochrome2", "btnLoadImage", "btnLoadLineDataEx",
                              "btnWideLoadLineData", "btnLoadGraphics512"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void withoutPictureNothingHappens()
    {
        QFETCH(QString, button);
        StatusPanel panel;
        click(page.get(), qPrintable(button));
        QCOMPARE(panel.starts, 0);
        QVERIFY(methods().isEmpty());
    }

    // ---- opening ------------------------------------------------------------------------------------

    void openSetsTheLineNumbers()
    {
        placeModel({{27, 5}});
        TTestPrompts prompts;
        prompts.files = {save(striped(80, 120))};
        click(page.get(), "btnOpenPicture");
        QCOMPARE(prompts.log, QStringList{"Open: Открыть изображение"});
        QCOMPARE(control<QLabel>(page.get(), "lblImageSize")->text(), QStringLiteral("80x120"));
        QCOMPARE(journalText(), QStringList{"ModelParamNumber=27 ReadModelParamValue"});
        QCOMPARE(spin("seFirstLineNumber")->value(), 5);
        QCOMPARE(spin("seLastLineNumber")->value(), 124);
    }

    void openFailures()
    {
        open(striped(8, 4));
        {
            // A file that is no picture: the error is shown, the picture stays.
            const QString path = dir.filePath(QStringLiteral("text.bmp"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture");
            f.close();
            TTestPrompts prompts;
            prompts.files = {path};
            ShownErrors errors;
            click(page.get(), "btnOpenPicture");
            QCOMPARE(errors.messages.size(), 1);
            QVERIFY2(errors.messages.first().contains(path), qPrintable(errors.messages.first()));
            QCOMPARE(page->Picture().size(), QSize(8, 4));
            QVERIFY(buttonsEnabled(page.get()));
        }
        {
            // The model parameter cannot be read: the picture is shown, the line fields keep their values.
            spin("seFirstLineNumber")->setValue(9);
            StatusPanel panel;
            TTestPrompts prompts;
            prompts.files = {save(striped(8, 30), QStringLiteral("other.bmp"))};
            Driver().injectResult(Method::ReadModelParamValue, 0x37);
            click(page.get(), "btnOpenPicture");
            QCOMPARE(page->Picture().size(), QSize(8, 30));
            QCOMPARE(spin("seFirstLineNumber")->value(), 9);
            QCOMPARE(panel.result, QStringLiteral("(55) Команда не поддерживается в данной реализации ККТ"));
        }
        {
            // Cancelled: nothing, no error either.
            TTestPrompts prompts;
            ShownErrors errors;
            Driver().clearJournal();
            click(page.get(), "btnOpenPicture");
            QVERIFY(methods().isEmpty());
            QCOMPARE(errors.messages, QStringList());
            QCOMPARE(page->Picture().size(), QSize(8, 30));
        }
    }

    // A picture with transparency is laid over white paper: a transparent pixel, whatever colour its bits
    // hold, is white in the preview and sets no dot; a half-transparent black one is grey, an opaque one
    // black.
    void transparentPixelsAreWhite()
    {
        QImage picture(16, 1, QImage::Format_ARGB32);
        picture.fill(Qt::transparent); // colour bits 0: black if the alpha were ignored
        picture.setPixel(9, 0, qRgba(0, 0, 0, 255));
        picture.setPixel(10, 0, qRgba(0, 0, 0, 128));
        picture.setPixel(12, 0, qRgba(0, 0, 0, 255));
        open(picture, QStringLiteral("transparent.png"));
        click(page.get(), "btnWideLoadLineData");
        const QList<Tambrel::JournalEntry> loads = calls(QStringLiteral("WideLoadLineData"));
        QCOMPARE(loads.size(), 1);
        QCOMPARE(bytesWritten(loads[0], QStringLiteral("LineData")).toHex(' '), bits({{1, 0x12}}, 40).toHex(' '));
        const QImage shown = page->Picture();
        QCOMPARE(shown.pixel(0, 0), White);
        QCOMPARE(shown.pixel(9, 0), Black);
        QVERIFY(qGray(shown.pixel(10, 0)) > 100 && qGray(shown.pixel(10, 0)) < 160);
        // Made black and white, the transparent pixels stay white.
        click(page.get(), "btnMonochrome1");
        QCOMPARE(pixels(page->Picture()).first().left(9), QStringLiteral("111111111"));
    }

    // ---- loading ------------------------------------------------------------------------------------

    // Row by row into the 200-line memory: a picture of 250 rows loads rows 0..199 as lines 1..200.
    void loadImage()
    {
        const QImage picture = striped(100, 250);
        open(picture);
        control<QComboBox>(page.get(), "cbGraphBufferType")->setCurrentIndex(1);
        click(page.get(), "btnLoadImage");
        const QList<Tambrel::JournalEntry> loads = calls(QStringLiteral("LoadLineData"));
        QCOMPARE(loads.size(), 200);
        QCOMPARE(methods().size(), 200);
        for (int r = 0; r < 200; ++r) {
            QCOMPARE(loads[r].written(QStringLiteral("LineNumber")).toInt(), r + 1);
            QCOMPARE(bytesWritten(loads[r], QStringLiteral("LineData")), GetLineData(picture, r, 1, false));
            QCOMPARE(dev->graphics.basic.value(r + 1).size(), 64);
        }
        QVERIFY(!control<QProgressBar>(page.get(), "ProgressBar")->isVisible());
        QVERIFY(buttonsEnabled(page.get()));
    }

    // Row by row into the extended memory (a model without block loading): every row, from the first line.
    void loadLineDataEx()
    {
        dev = placeModel({{51, false}});
        const QImage picture = striped(100, 250);
        open(picture);
        spin("seFirstLineNumber")->setValue(11);
        Driver().clearJournal();
        click(page.get(), "btnLoadLineDataEx");
        const QList<Tambrel::JournalEntry> loads = calls(QStringLiteral("LoadLineDataEx"));
        QCOMPARE(loads.size(), 250);
        for (int r = 0; r < 250; ++r) {
            QCOMPARE(loads[r].written(QStringLiteral("LineNumber")).toInt(), r + 11);
            QCOMPARE(bytesWritten(loads[r], QStringLiteral("LineData")), GetLineData(picture, r, 0, false));
        }
        QCOMPARE(dev->graphics.extended.value(11 + 249), GetLineData(picture, 249, 0, false));
    }

    // Blocks sized from MaxCmdLength, numbered from the first graphics line of the model.
    void blockGraphics_data()
    {
        QTest::addColumn<int>("maxCmdLength");
        QTest::addColumn<int>("rowsPerCommand");
        QTest::newRow("250 bytes") << 250 << 6;
        QTest::newRow("50 bytes") << 50 << 1;
    }
    void blockGraphics()
    {
        QFETCH(int, maxCmdLength);
        QFETCH(int, rowsPerCommand);
        dev = placeModel({{53, maxCmdLength}, {27, 3}});
        const QImage picture = striped(64, 20);
        open(picture);
        click(page.get(), "btnLoadLineDataEx");
        const QList<Tambrel::JournalEntry> loads = calls(QStringLiteral("LoadLineDataEx"));
        QCOMPARE(loads.size(), (20 + rowsPerCommand - 1) / rowsPerCommand);
        int row = 0;
        for (const Tambrel::JournalEntry &e : loads) {
            QCOMPARE(e.written(QStringLiteral("LineNumber")).toInt(), row + 3);
            QByteArray expected;
            for (int i = 0; i < rowsPerCommand && row < 20; ++i, ++row)
                expected += GetLineData(picture, row, 0, false);
            QCOMPARE(bytesWritten(e, QStringLiteral("LineData")), expected);
        }
        for (int r = 0; r < 20; ++r)
            QCOMPARE(dev->graphics.extended.value(r + 3), GetLineData(picture, r, 0, false));
    }

    // A command too short for one row is refused before anything is sent (it used to send empty commands
    // without end).
    void blockGraphicsWithoutRoomForARow()
    {
        dev = placeModel({{53, 49}});
        open(striped(64, 20));
        ShownErrors errors;
        click(page.get(), "btnLoadLineDataEx");
        QVERIFY(calls(QStringLiteral("LoadLineDataEx")).isEmpty());
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages.first().contains(QStringLiteral("49")), qPrintable(errors.messages.first()));
        QVERIFY(buttonsEnabled(page.get()));
        QVERIFY(!control<QProgressBar>(page.get(), "ProgressBar")->isVisible());

        // The 512 load: a row of 512 dots takes 64 bytes, a 49-byte command none; nothing is sent, nothing hangs.
        open(striped(600, 20));
        control<QComboBox>(page.get(), "cbGraphBufferType")->setCurrentIndex(1);
        click(page.get(), "btnLoadGraphics512");
        QVERIFY(calls(QStringLiteral("LoadGraphics512")).isEmpty());
        QVERIFY(buttonsEnabled(page.get()));
    }

    void wideLoad()
    {
        const QImage picture = striped(48, 30);
        open(picture);
        spin("seFirstLineNumber")->setValue(7);
        click(page.get(), "btnWideLoadLineData");
        const QList<Tambrel::JournalEntry> loads = calls(QStringLiteral("WideLoadLineData"));
        QCOMPARE(methods(), QStringList{"WideLoadLineData"});
        QByteArray expected;
        for (int r = 0; r < 30; ++r)
            expected += GetLineData(picture, r, 0, false);
        QCOMPARE(bytesWritten(loads.first(), QStringLiteral("LineData")), expected);
        QCOMPARE(loads.first().written(QStringLiteral("LineNumber")).toInt(), 7);
        QCOMPARE(dev->graphics.extended.value(7 + 29), GetLineData(picture, 29, 0, false));
    }

    void graphics512_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("bufferType");
        QTest::addColumn<int>("lineLength");
        QTest::addColumn<int>("rowsPerCommand");
        QTest::newRow("400 dots, extended buffer") << 400 << 0 << 40 << 5;
        QTest::newRow("100 dots, extended buffer") << 100 << 0 << 13 << 18;
        QTest::newRow("100 dots, 512 buffer") << 100 << 1 << 13 << 18;
        QTest::newRow("600 dots, 512 buffer") << 600 << 1 << 64 << 3;
    }
    void graphics512()
    {
        QFETCH(int, width);
        QFETCH(int, bufferType);
        QFETCH(int, lineLength);
        QFETCH(int, rowsPerCommand);
        dev = placeModel({{53, 250}});
        const int height = 40;
        const QImage picture = striped(width, height);
        open(picture);
        // The buffer is picked by its caption: each caption sends its own buffer type.
        auto *buffers = control<QComboBox>(page.get(), "cbGraphBufferType");
        buffers->setCurrentIndex(buffers->findText(bufferType == 0 ? QStringLiteral("Буфер расшир. графики")
                                                                   : QStringLiteral("Буфер графики 512")));
        spin("seFirstLineNumber")->setValue(21);
        click(page.get(), "btnLoadGraphics512");
        const QList<Tambrel::JournalEntry> loads = calls(QStringLiteral("LoadGraphics512"));
        QCOMPARE(methods().size(), loads.size() + 1); // and MaxCmdLength
        QCOMPARE(loads.size(), (height + rowsPerCommand - 1) / rowsPerCommand);
        int row = 1;
        for (const Tambrel::JournalEntry &e : loads) {
            const int rows = qMin(rowsPerCommand, height - row + 1);
            QCOMPARE(e.written(QStringLiteral("FirstLineNumber")).toInt(), row + 20);
            QCOMPARE(e.written(QStringLiteral("LineLength")).toInt(), lineLength);
            QCOMPARE(e.written(QStringLiteral("LineNumber")).toInt(), rows);
            QCOMPARE(e.written(QStringLiteral("GraphBufferType")).toInt(), bufferType);
            QCOMPARE(bytesWritten(e, QStringLiteral("LineData")).size(), qsizetype(rows * lineLength));
            row += rows;
        }
        const auto &memory = bufferType == 0 ? dev->graphics.extended : dev->graphics.memory512;
        for (int r = 0; r < height; ++r)
            QCOMPARE(memory.value(21 + r), GetLineData(picture, r, bufferType, true));
    }

    // ---- failed loads and the question --------------------------------------------------------------

    // A failed row answered Yes is sent again, in both row-by-row loads (a model without block loading; the
    // extended load numbers its lines from the first line asked).
    void failedRowAskedAndRepeated_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("first");
        QTest::newRow("row by row") << "btnLoadImage" << "LoadLineData" << 1;
        QTest::newRow("extended, row by row") << "btnLoadLineDataEx" << "LoadLineDataEx" << 11;
    }
    void failedRowAskedAndRepeated()
    {
        QFETCH(QString, button);
        QFETCH(QString, method);
        QFETCH(int, first);
        dev = placeModel({{51, false}});
        open(striped(16, 3));
        spin("seFirstLineNumber")->setValue(11);
        TTestPrompts prompts;
        prompts.buttons = {QMessageBox::Yes};
        Driver().injectSequence(*Tambrel::findMethod(method), {0, 0x33});
        click(page.get(), qPrintable(button));
        QList<int> lines;
        for (const Tambrel::JournalEntry &e : calls(method))
            lines.append(e.written(QStringLiteral("LineNumber")).toInt());
        QCOMPARE(lines, (QList<int>{first, first + 1, first + 1, first + 2}));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().text, QStringLiteral("Error 51: Некорректные параметры в команде\n\rContinue?"));
        QCOMPARE(prompts.messages.first().title, ApplicationTitle());
        QCOMPARE(prompts.messages.first().buttons, QMessageBox::Yes | QMessageBox::No);
    }

    // "No" ends the load at once; the status panel keeps the failure.
    void failedRowAnsweredNo_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("method");
        QTest::newRow("row by row") << "btnLoadImage" << "LoadLineData";
        QTest::newRow("blocks") << "btnLoadLineDataEx" << "LoadLineDataEx";
        QTest::newRow("512") << "btnLoadGraphics512" << "LoadGraphics512";
    }
    void failedRowAnsweredNo()
    {
        QFETCH(QString, button);
        QFETCH(QString, method);
        open(striped(16, 30));
        TTestPrompts prompts;
        prompts.buttons = {QMessageBox::No};
        StatusPanel panel;
        Driver().injectResult(*Tambrel::findMethod(method), 80, -1);
        click(page.get(), qPrintable(button));
        QCOMPARE(calls(method).size(), 1);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(panel.result, QStringLiteral("(80) Идет печать результатов выполнения предыдущей команды"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // A failed block answered Yes: the load goes on with the next block (that block is not sent again).
    void failedBlockContinuesWithTheNext()
    {
        dev = placeModel({{53, 250}});
        open(striped(16, 14));
        TTestPrompts prompts;
        prompts.buttons = {QMessageBox::Yes};
        Driver().injectSequence(Method::LoadLineDataEx, {0x33});
        click(page.get(), "btnLoadLineDataEx");
        QStringList lines;
        for (const Tambrel::JournalEntry &e : calls(QStringLiteral("LoadLineDataEx")))
            lines.append(e.written(QStringLiteral("LineNumber")).toString());
        QCOMPARE(lines, (QStringList{"1", "7", "13"}));
        QVERIFY(!dev->graphics.extended.contains(1));
        QVERIFY(dev->graphics.extended.contains(14));
    }

    // A failed 512 block answered Yes is sent again, the last block too.
    void failed512BlockSentAgain()
    {
        dev = placeModel({{53, 250}});
        const QImage picture = striped(320, 8);
        open(picture);
        TTestPrompts prompts;
        prompts.buttons = {QMessageBox::Yes};
        Driver().injectSequence(Method::LoadGraphics512, {0, 0x33});
        click(page.get(), "btnLoadGraphics512");
        QStringList firsts;
        for (const Tambrel::JournalEntry &e : calls(QStringLiteral("LoadGraphics512")))
            firsts.append(e.written(QStringLiteral("FirstLineNumber")).toString());
        QCOMPARE(firsts, (QStringList{"1", "6", "6"}));
        QCOMPARE(dev->graphics.extended.value(8), GetLineData(picture, 7, 0, true));
    }

    // ---- printing -----------------------------------------------------------------------------------

    void printCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("journal");
        const QString ex = "UseReceiptRibbon=true UseJournalRibbon=false UseSlipDocument=true DelayedPrint=true "
                           "UseSlipCheck=true FirstLineNumber=3 LastLineNumber=7";
        QTest::newRow("draw") << "btnDraw" << "FirstLineNumber=3 LastLineNumber=7 Draw";
        QTest::newRow("extended") << "btnDrawEx" << ex + " DrawEx";
        QTest::newRow("scaled") << "btnPrintScale" << ex + " VertScale=2 HorizScale=4 DrawScale";
        QTest::newRow("512") << "btnPrintGraphics512" << ex + " VertScale=2 HorizScale=4 PrintGraphics512";
    }
    void printCommands()
    {
        QFETCH(QString, button);
        QFETCH(QString, journal);
        spin("seFirstLineNumber")->setValue(3);
        spin("seLastLineNumber")->setValue(7);
        spin("edtVertScale")->setValue(2);
        spin("edtHorizScale")->setValue(4);
        control<QCheckBox>(page.get(), "chbUseJournalRibbon")->setChecked(false);
        control<QCheckBox>(page.get(), "chbDelayedPrint")->setChecked(true);
        control<QCheckBox>(page.get(), "chkUseSlipCheck")->setChecked(true);
        StatusPanel panel;
        click(page.get(), qPrintable(button));
        QCOMPARE(journalText(), QStringList{journal});
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QCOMPARE(dev->graphics.printed.size(), 1);
        QCOMPARE(dev->graphics.printed.first().firstLine, 3);
        QCOMPARE(dev->graphics.printed.first().lastLine, 7);
    }

    // A fresh page prints lines 1 to 200 at scale 1, and each scale's caption stands beside its own box.
    void freshPageScaledPrint()
    {
        QCOMPARE(captionOf(page.get(), "edtVertScale"), QStringLiteral("Коэф. верт. масшт.:"));
        QCOMPARE(captionOf(page.get(), "edtHorizScale"), QStringLiteral("Коэф. гориз. масшт.:"));
        click(page.get(), "btnPrintScale");
        QCOMPARE(journalText(), QStringList{"UseReceiptRibbon=true UseJournalRibbon=true UseSlipDocument=true "
                                            "DelayedPrint=false UseSlipCheck=false FirstLineNumber=1 "
                                            "LastLineNumber=200 VertScale=1 HorizScale=1 DrawScale"});
    }

    // What was loaded is what is printed.
    void loadAndPrint()
    {
        const QImage picture = striped(64, 12);
        open(picture);
        click(page.get(), "btnWideLoadLineData");
        spin("seLastLineNumber")->setValue(12);
        click(page.get(), "btnDrawEx");
        QCOMPARE(dev->graphics.printed.size(), 1);
        const auto &rows = dev->graphics.printed.first().rows;
        QCOMPARE(rows.size(), 12);
        for (int r = 0; r < 12; ++r)
            QCOMPARE(rows.at(r), GetLineData(picture, r, 0, false));

        // Lines outside the memory: the register refuses, the panel shows it.
        StatusPanel panel;
        spin("seLastLineNumber")->setValue(201);
        click(page.get(), "btnDraw");
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));
    }
};

// ---- the picture-file page ----------------------------------------------------------------------------

class tst_fmuPrintImage2 : public QObject, public PageFixture<TfmPrintImage2>
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    QSpinBox *spin(const char *name) { return control<QSpinBox>(page.get(), name); }

private Q_SLOTS:
    void init() { openPage(); }
    void cleanup() { closePage(); }

    void openLoadAndPrint()
    {
        QImage picture = blank(16, 30);
        picture.setPixel(0, 0, Black);
        const QString path = dir.filePath(QStringLiteral("logo.bmp"));
        QVERIFY(picture.save(path, "BMP"));

        TTestPrompts prompts;
        prompts.files = {path};
        click(page.get(), "btnOpen");
        QCOMPARE(control<QLineEdit>(page.get(), "edtFileName")->text(), path);
        QCOMPARE(control<QLabel>(page.get(), "Image")->pixmap().size(), QSize(16, 30));
        QVERIFY(methods().isEmpty());
        {
            // A second open cancelled: no error, the file and its picture stay.
            ShownErrors errors;
            click(page.get(), "btnOpen");
            QCOMPARE(errors.messages, QStringList());
            QCOMPARE(control<QLineEdit>(page.get(), "edtFileName")->text(), path);
            QCOMPARE(control<QLabel>(page.get(), "Image")->pixmap().size(), QSize(16, 30));
        }

        control<QCheckBox>(page.get(), "chbShowProgress")->setChecked(true);
        spin("seFirstLineNumber")->setValue(50);
        click(page.get(), "btnLoad");
        QCOMPARE(journalText(),
                 QStringList{"LineNumber=1 ShowProgress=true CenterImage=true FileName=" + path + " LoadImage"});
        QCOMPARE(spin("seFirstLineNumber")->value(), 1);
        QCOMPARE(spin("seLastLineNumber")->value(), 30);
        // Centred in 320 dots: dot 0 of the picture is dot 152 of the line.
        QCOMPARE(dev->graphics.extended.value(1), bits({{19, 0x01}}, 40));

        Driver().clearJournal();
        click(page.get(), "btnDraw");
        click(page.get(), "btnDrawEx");
        QCOMPARE(journalText(),
                 (QStringList{"FirstLineNumber=1 LastLineNumber=30 Draw",
                              "UseReceiptRibbon=true UseJournalRibbon=true UseSlipDocument=true DelayedPrint=false "
                              "UseSlipCheck=false FirstLineNumber=1 LastLineNumber=30 DrawEx"}));
        QCOMPARE(dev->graphics.printed.last().rows.first(), bits({{19, 0x01}}, 40));

        // Not centred: dot 0 of the picture is dot 0 of the line.
        control<QCheckBox>(page.get(), "chbCenterImage")->setChecked(false);
        Driver().clearJournal();
        click(page.get(), "btnLoad");
        QCOMPARE(journalText(),
                 QStringList{"LineNumber=1 ShowProgress=true CenterImage=false FileName=" + path + " LoadImage"});
        QCOMPARE(dev->graphics.extended.value(1), bits({{0, 0x01}}, 40));
    }

    // A fresh page prints lines 1 to 200, each number beside its own caption.
    void freshPagePrints()
    {
        QCOMPARE(captionOf(page.get(), "seFirstLineNumber"), QStringLiteral("Номер первой строки:"));
        QCOMPARE(captionOf(page.get(), "seLastLineNumber"), QStringLiteral("Номер последней строки:"));
        click(page.get(), "btnDraw");
        QCOMPARE(journalText(), QStringList{"FirstLineNumber=1 LastLineNumber=200 Draw"});
    }

    // A file the driver cannot read: the panel shows the code, the line fields show what the driver holds.
    void loadFailure()
    {
        Driver().setFirstLineNumber(4);
        Driver().setLastLineNumber(9);
        control<QLineEdit>(page.get(), "edtFileName")->setText(dir.filePath(QStringLiteral("missing.bmp")));
        StatusPanel panel;
        click(page.get(), "btnLoad");
        QCOMPARE(panel.result, QStringLiteral("(-3) Некорректное значение параметра"));
        QCOMPARE(spin("seFirstLineNumber")->value(), 4);
        QCOMPARE(spin("seLastLineNumber")->value(), 9);
        QVERIFY(buttonsEnabled(page.get()));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int status = 0;
    {
        tst_fmuPrintImage t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        tst_fmuPrintImage2 t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "tst_fmuPrintImage.moc"
