// The 2D-barcode and PDF417 pages: the captions of each kind, a file sent as numbered 64-byte blocks of
// hex pairs and printed from the register's buffer, a text printed in one command, and a PDF417 symbol of
// a whole file with its layout parameters.
#include "FieldCaptions.h"
#include "PrintingTestSupport.h"
#include "Prompts.h"
#include "fmu2DBarcode.h"
#include "fmuPDF417.h"
#include "sim/SimHandlers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using namespace PrintingTest;
using Tambrel::Method;

namespace {

// Bytes that differ from block to block and from position to position.
QByteArray fileBytes(int size)
{
    QByteArray data;
    for (int i = 0; i < size; ++i)
        data.append(char((i * 7 + 3) & 0xFF));
    return data;
}

// Upper-case hex pairs, each followed by a blank.
QString hexPairs(const QByteArray &data)
{
    QString text;
    for (char b : data)
        text += QStringLiteral("%1 ").arg(quint8(b), 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

// Writes the file and opens it through the page's "Открыть файл".
void openFile(QWidget *page, QTemporaryDir &dir, const QByteArray &data)
{
    const QString path = dir.filePath(QStringLiteral("data%1.bin").arg(data.size()));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
    f.close();
    TTestPrompts prompts;
    prompts.files = {path};
    click(page, "btnOpenFile");
}

// Opens `data`, then cancels a second "Открыть файл": no error is shown and the status still names the file.
void openThenCancelOpen(QWidget *page, QTemporaryDir &dir, const QByteArray &data)
{
    openFile(page, dir, data);
    TTestPrompts prompts; // no file: the dialog is cancelled
    ShownErrors errors;
    click(page, "btnOpenFile");
    QVERIFY(errors.messages.isEmpty());
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("edtStatus"))->text(),
             QStringLiteral("Файл открыт, длина %1 байт").arg(data.size()));
}

} // namespace

class tst_fmu2DBarcode : public QObject, public PageFixture<Tfm2DBarcode>
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    template<class T>
    T *c(const char *name) { return control<T>(page.get(), name); }

    QStringList captions()
    {
        QStringList list;
        for (int i = 1; i <= 5; ++i)
            list.append(c<QLabel>(qPrintable(QStringLiteral("lblBarcodeParameter%1").arg(i)))->text());
        return list;
    }

private Q_SLOTS:
    void init() { openPage(); }
    void cleanup() { closePage(); }

    // Each parameter's caption stands in the row of its own box: the value typed beside a caption is the
    // parameter the caption names.
    void captionsBesideTheirBoxes()
    {
        for (int i = 1; i <= 5; ++i) {
            auto *label = c<QLabel>(qPrintable(QStringLiteral("lblBarcodeParameter%1").arg(i)));
            auto *box = c<QSpinBox>(qPrintable(QStringLiteral("seBarcodeParameter%1").arg(i)));
            QGridLayout *grid = nullptr;
            for (QGridLayout *g : page->findChildren<QGridLayout *>())
                if (g->indexOf(box) >= 0)
                    grid = g;
            QVERIFY2(grid, qPrintable(box->objectName()));
            QVERIFY(grid->indexOf(label) >= 0);
            int labelRow = -1, labelColumn = -1, boxRow = -2, boxColumn = -1, span = 0;
            grid->getItemPosition(grid->indexOf(label), &labelRow, &labelColumn, &span, &span);
            grid->getItemPosition(grid->indexOf(box), &boxRow, &boxColumn, &span, &span);
            QCOMPARE(boxRow, labelRow);
            QVERIFY(labelColumn < boxColumn);
        }
        // The fixed fields beside the captions naming them; the alignment items in the order of the values the
        // driver takes (0 centre, 1 left, 2 right).
        const std::pair<const char *, const char *> fields[] = {{"cbBarcodeType", "Тип штрихкода:"},
                                                                {"seBarcodeDataLength", "Длина данных:"},
                                                                {"seStartBlockNumber", "Начальный блок:"},
                                                                {"cbBarcodeAlignment", "Выравнивание:"}};
        for (const auto &[field, caption] : fields)
            QCOMPARE(captionOf(page.get(), field), QString::fromUtf8(caption));
        QStringList alignments;
        for (int i = 0; i < c<QComboBox>("cbBarcodeAlignment")->count(); ++i)
            alignments << c<QComboBox>("cbBarcodeAlignment")->itemText(i);
        QCOMPARE(alignments, (QStringList{"по центру", "влево", "вправо"}));
    }

    void kinds_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("captions");
        const QStringList qr = {"Версия, 0=авто:", "Маска, 0=авто:", "Размер точки, 3-8:", "Не используется",
                                "Ур. коррекц. ошибок, 0-3:"};
        QTest::newRow("PDF 417") << 0 << 0
                                 << QStringList{"Количество столбцов:", "Количество рядов:", "Ширина:", "Высота:",
                                                "Ур. коррекц. ошибок:"};
        QTest::newRow("DATAMATRIX") << 1 << 1
                                    << QStringList{"Схема кодирования:", "Поворот:", "Размер точки:", "Размер символа:",
                                                   "Не используется"};
        QTest::newRow("AZTEC") << 2 << 2
                               << QStringList{"Схема кодирования:", "Не используется", "Размер точки:",
                                              "Размер символа:", "Ур. коррекц. ошибок:"};
        QTest::newRow("QR Code") << 3 << 3 << qr;
        QTest::newRow("ЕГАИС") << 4 << 131 << qr;
    }
    void kinds()
    {
        QFETCH(int, index);
        QFETCH(int, code);
        QFETCH(QStringList, captions);
        c<QComboBox>("cbBarcodeType")->setCurrentIndex(index);
        QCOMPARE(c<QComboBox>("cbBarcodeType")->currentText(), QString::fromUtf8(QTest::currentDataTag()));
        QCOMPARE(this->captions(), captions);
        c<QLineEdit>("edtBarcode")->setText(QStringLiteral("2D"));
        click(page.get(), "btnLoadAndPrint");
        QCOMPARE(journalText(),
                 QStringList{QStringLiteral("BarCode=2D BarcodeType=%1 BarcodeStartBlockNumber=0 BarcodeParameter1=0 "
                                            "BarcodeParameter2=0 BarcodeParameter3=6 BarcodeParameter4=0 "
                                            "BarcodeParameter5=2 BarcodeAlignment=0 DelayedPrint=false "
                                            "LoadAndPrint2DBarcode")
                                 .arg(code)});
        QCOMPARE(dev->graphics.printed.last().barcodeType, code);
    }

    // 130 bytes: three blocks of 64, 64 and 2 bytes, numbered from 0, as hex pairs each with a blank; the
    // last block may hold a single byte.
    void loadBlocks_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("130 bytes") << 130;
        QTest::newRow("64 bytes") << 64;
        QTest::newRow("129 bytes: one in the last block") << 129;
    }
    void loadBlocks()
    {
        QFETCH(int, size);
        const QByteArray data = fileBytes(size);
        openFile(page.get(), dir, data);
        QCOMPARE(c<QLineEdit>("edtStatus")->text(), QStringLiteral("Файл открыт, длина %1 байт").arg(size));
        QVERIFY(methods().isEmpty());
        c<QSpinBox>("seStartBlockNumber")->setValue(5);
        click(page.get(), "btnLoadData");
        QStringList expected;
        for (int b = 0; b * 64 < size; ++b)
            expected.append(QStringLiteral("BlockType=0 BlockNumber=%1 BlockDataHex=%2 LoadBlockData")
                                .arg(b)
                                .arg(hexPairs(data.mid(b * 64, 64))));
        QCOMPARE(journalText(), expected);
        QCOMPARE(c<QSpinBox>("seStartBlockNumber")->value(), 0);
        QCOMPARE(c<QSpinBox>("seBarcodeDataLength")->value(), size);
        QCOMPARE(dev->graphics.blocks.last().size(), qsizetype(size % 64 == 0 ? 64 : size % 64));

        // Printed from the register's buffer: the whole file.
        Driver().clearJournal();
        c<QComboBox>("cbBarcodeType")->setCurrentIndex(1);
        c<QSpinBox>("seBarcodeParameter1")->setValue(11);
        c<QSpinBox>("seBarcodeParameter5")->setValue(15);
        c<QComboBox>("cbBarcodeAlignment")->setCurrentIndex(1);
        c<QCheckBox>("chkDelayedPrint")->setChecked(true);
        c<QCheckBox>("chbCutPaper")->setChecked(true);
        click(page.get(), "btnPrint2DBarcode");
        QCOMPARE(journalText(),
                 QStringList{QStringLiteral("BarcodeType=1 BarcodeDataLength=%1 BarcodeType=1 BarcodeStartBlockNumber=0 "
                                            "BarcodeParameter1=11 BarcodeParameter2=0 BarcodeParameter3=6 "
                                            "BarcodeParameter4=0 BarcodeParameter5=15 BarcodeAlignment=1 "
                                            "DelayedPrint=true Print2DBarcode")
                                 .arg(size)}
                     + cutJournal());
        QCOMPARE(dev->graphics.printed.first().data, data);
        QCOMPARE(dev->graphics.printed.first().params.value("BarcodeParameter5"), 15);
    }

    void loadWithoutFile()
    {
        c<QSpinBox>("seStartBlockNumber")->setValue(5);
        c<QSpinBox>("seBarcodeDataLength")->setValue(7);
        click(page.get(), "btnLoadData");
        QVERIFY(methods().isEmpty());
        QCOMPARE(c<QSpinBox>("seStartBlockNumber")->value(), 0);
        QCOMPARE(c<QSpinBox>("seBarcodeDataLength")->value(), 0);
        QCOMPARE(c<QLineEdit>("edtStatus")->text(), QStringLiteral("Файл не открыт"));
    }

    // A failing block ends the load there; the fields keep their values.
    void failingBlock()
    {
        openFile(page.get(), dir, fileBytes(200));
        c<QSpinBox>("seStartBlockNumber")->setValue(5);
        StatusPanel panel;
        Driver().injectSequence(Method::LoadBlockData, {0, 0x33});
        click(page.get(), "btnLoadData");
        QCOMPARE(methods().size(), 2);
        QCOMPARE(c<QSpinBox>("seStartBlockNumber")->value(), 5);
        QCOMPARE(c<QSpinBox>("seBarcodeDataLength")->value(), 0);
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));
    }

    // A failed print from the register's buffer ends there, uncut; the printed text's result is not checked,
    // so that paper is cut all the same. Either way the print's failure shows, not the cut's success.
    void cutAfterAFailedPrint_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("print");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("from the buffer") << QStringLiteral("btnPrint2DBarcode") << int(Method::Print2DBarcode)
                                         << QStringList{"Print2DBarcode"};
        QTest::newRow("from the text") << QStringLiteral("btnLoadAndPrint") << int(Method::LoadAndPrint2DBarcode)
                                       << QStringList{"LoadAndPrint2DBarcode", "FeedDocument", "CutCheck"};
    }
    void cutAfterAFailedPrint()
    {
        QFETCH(QString, button);
        QFETCH(int, print);
        QFETCH(QStringList, calls);
        c<QCheckBox>("chbCutPaper")->setChecked(true);
        Driver().injectResult(Method(print), 0x33);
        StatusPanel panel;
        click(page.get(), button.toLatin1().constData());
        QCOMPARE(methods(), calls);
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));
    }

    // With the cut on, the status panel shows the print's own call, not the cut's.
    void printResultShownWithTheCut_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("from the buffer") << QStringLiteral("btnPrint2DBarcode");
        QTest::newRow("from the text") << QStringLiteral("btnLoadAndPrint");
    }
    void printResultShownWithTheCut()
    {
        QFETCH(QString, button);
        openFile(page.get(), dir, fileBytes(100));
        click(page.get(), "btnLoadData");
        c<QLineEdit>("edtBarcode")->setText(QStringLiteral("2D"));
        printResultKeptWithCut(page.get(), button);
    }

    // A cancelled "Открыть файл" keeps the file opened before.
    void cancelledOpenKeepsTheFile()
    {
        openThenCancelOpen(page.get(), dir, fileBytes(10));
        if (QTest::currentTestFailed())
            return;
        click(page.get(), "btnLoadData");
        QCOMPARE(c<QSpinBox>("seBarcodeDataLength")->value(), 10);
    }

    void openFailure()
    {
        openFile(page.get(), dir, fileBytes(10));
        TTestPrompts prompts;
        prompts.files = {dir.filePath(QStringLiteral("missing.bin"))};
        ShownErrors errors;
        click(page.get(), "btnOpenFile");
        QCOMPARE(errors.messages.size(), 1);
        QCOMPARE(c<QLineEdit>("edtStatus")->text(), QStringLiteral("Файл открыт, длина 10 байт"));
        click(page.get(), "btnLoadData");
        QCOMPARE(c<QSpinBox>("seBarcodeDataLength")->value(), 10);
    }
};

class tst_fmuPDF417 : public QObject, public PageFixture<TfmPDF417>
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    template<class T>
    T *c(const char *name) { return control<T>(page.get(), name); }

private Q_SLOTS:
    void init() { openPage(); }
    void cleanup() { closePage(); }

    // The defaults: automatic columns and rows, module width 3, symbol height 3; the whole file in one
    // command; then the cut.
    void defaults()
    {
        const QByteArray data = fileBytes(100);
        openFile(page.get(), dir, data);
        QCOMPARE(c<QLineEdit>("edtStatus")->text(), QStringLiteral("Файл открыт, длина 100 байт"));
        QCOMPARE(c<QComboBox>("cbColumnCount")->itemText(0), QStringLiteral("0, autoselect"));
        QCOMPARE(c<QComboBox>("cbColumnCount")->count(), 31);
        // The register gets each list's index (plus 2 for the sizes): every item shows what it sends.
        const auto items = [this](const char *name) {
            QStringList texts;
            for (int i = 0; i < c<QComboBox>(name)->count(); ++i)
                texts.append(c<QComboBox>(name)->itemText(i));
            return texts;
        };
        const QStringList sizes{"2", "3", "4", "5", "6", "7", "8"};
        QCOMPARE(items("cbModuleWidth"), sizes);
        QCOMPARE(items("cbSymbolHeight"), sizes);
        QCOMPARE(items("cbBarcodeAlignment"), QStringList({"по центру", "влево", "вправо"}));
        QCOMPARE(items("cbColumnCount").at(30), QStringLiteral("30"));
        // Each caption stands beside the box of what it names (the form puts a caption in its box's row).
        QCOMPARE(c<QLabel>("lblModuleWidth")->text(), QStringLiteral("Ширина модуля, 2..8:"));
        QCOMPARE(c<QLabel>("lblSymbolHeight")->text(), QStringLiteral("Высота символа, 2..8:"));
        QCOMPARE(c<QLabel>("lblColumnCount")->text(), QStringLiteral("Количество колонок, 0..30:"));
        QCOMPARE(c<QLabel>("lblRowCount")->text(), QStringLiteral("Количество рядов, 0, 3..90:"));
        click(page.get(), "btnPrintPDF417");
        QCOMPARE(journalText(),
                 QStringList{"BarcodeType=0 BlockDataHex=" + hexPairs(data)
                             + " BarcodeParameter1=0 BarcodeParameter2=0 BarcodeParameter3=3 BarcodeParameter4=3 "
                               "BarcodeParameter5=0 BarcodeAlignment=0 LoadAndPrint2DBarcode"}
                     + cutJournal());
        QCOMPARE(dev->graphics.printed.first().data, data);
    }

    void parameters()
    {
        openFile(page.get(), dir, fileBytes(3));
        c<QComboBox>("cbColumnCount")->setCurrentIndex(30);
        c<QSpinBox>("seRowCount")->setValue(12);
        c<QComboBox>("cbModuleWidth")->setCurrentIndex(6);
        c<QComboBox>("cbSymbolHeight")->setCurrentIndex(0);
        c<QSpinBox>("seErrorCorrectionLevel")->setValue(5);
        c<QComboBox>("cbBarcodeAlignment")->setCurrentIndex(2);
        c<QCheckBox>("chbCutPaper")->setChecked(false);
        click(page.get(), "btnPrintPDF417");
        QCOMPARE(journalText(), QStringList{"BarcodeType=0 BlockDataHex=03 0A 11  BarcodeParameter1=30 "
                                            "BarcodeParameter2=12 BarcodeParameter3=8 BarcodeParameter4=2 "
                                            "BarcodeParameter5=5 BarcodeAlignment=2 LoadAndPrint2DBarcode"});
    }

    // Without a file the register gets no data and refuses; nothing is cut after a failed print.
    void withoutFile()
    {
        StatusPanel panel;
        click(page.get(), "btnPrintPDF417");
        QCOMPARE(methods(), QStringList{"LoadAndPrint2DBarcode"});
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));
    }

    void printResultShownWithTheCut()
    {
        openFile(page.get(), dir, fileBytes(20));
        printResultKeptWithCut(page.get(), QStringLiteral("btnPrintPDF417"));
    }

    // A cancelled "Открыть файл" keeps the file opened before.
    void cancelledOpenKeepsTheFile()
    {
        const QByteArray data = fileBytes(10);
        openThenCancelOpen(page.get(), dir, data);
        if (QTest::currentTestFailed())
            return;
        click(page.get(), "btnPrintPDF417");
        QCOMPARE(dev->graphics.printed.first().data, data);
    }

    void cutAlone()
    {
        click(page.get(), "btnCutPaper");
        QCOMPARE(journalText(), cutJournal());
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int status = 0;
    {
        tst_fmu2DBarcode t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        tst_fmuPDF417 t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "tst_fmu2DBarcode.moc"
