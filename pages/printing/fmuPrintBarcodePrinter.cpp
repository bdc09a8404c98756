/*
 * Builds the printer-barcode page, which prints barcodes with the printer's own barcode command,
 * and holds the two fixed tables it uses. PrinterBarcodes fills the type list in Initialize, and
 * each item keeps its code as item data. SampleBarcodes drives the print-all loop, which prints a
 * dashed rule, the caption and the barcode for each sample. Width, height, HRI font and HRI
 * position are written once per click by WriteCommonParams and stay in force for every barcode of
 * that click. Both handlers run inside a TPageLoop, which pumps the window's messages between
 * driver commands, and only the print-all loop reads the stop result.
 */
#include "fmuPrintBarcodePrinter.h"

#include "FormKit.h"
#include "Listing.h"
#include "PrintCommands.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tessarin {

const QList<TBarcode> &PrinterBarcodes()
{
    // The codes are not contiguous: 9, 18 and 19 are absent. The list index is therefore not the
    // code, so the combo keeps each code as item data.
    static const QList<TBarcode> list = {
        {0, "UPC-A"},
        {1, "UPC-E"},
        {2, "EAN13 (JAN)"},
        {3, "EAN8 (JAN)"},
        {4, "CODE39"},
        {5, "ITF"},
        {6, "CODABAR"},
        {7, "CODE93"},
        {8, "CODE128"},
        {10, "PDF417"},
        {11, "GS1 Omnidirectional"},
        {12, "GS1 Truncated"},
        {13, "GS1 Limited"},
        {14, "GS1 Expanded"},
        {15, "GS1 Stacked"},
        {16, "GS1 Stacked Omnidirectional"},
        {17, "GS1 Expanded Stacked"},
        {20, "CODE32"},
    };
    return list;
}

const QList<TBarcodeParams> &SampleBarcodes()
{
    // Holds 17 samples in the code order of PrinterBarcodes, with no sample for CODE32. CODABAR's
    // data begins and ends with a letter instead of a digit.
    static const QList<TBarcodeParams> list = {
        {"UPC-A: ", "123456789012", 0},
        {"UPC-E: ", "123456789012", 1},
        {"EAN13: ", "123456789012", 2},
        {"EAN8: ", "1234567", 3},
        {"CODE39: ", "123456789012", 4},
        {"ITF25: ", "123456789012", 5},
        {"CODABAR: ", "A123456789012D", 6},
        {"CODE93: ", "123456789012", 7},
        {"CODE128: ", "123456789012", 8},
        {"PDF417: ", "123456789012", 10},
        {"GS1 DataBar Omnidirectional: ", "1234567890123", 11},
        {"GS1 DataBar Truncated: ", "1234567890123", 12},
        {"GS1 DataBar Limited: ", "1234567890123", 13},
        {"GS1 DataBar Expanded: ", "123456789012", 14},
        {"GS1 DataBar Stacked: ", "1234567890123", 15},
        {"GS1 DataBar Stacked Omnidirectional: ", "1234567890123", 16},
        {"GS1 DataBar Expanded Stacked: ", "123456789012", 17},
    };
    return list;
}

TfmPrintBarcodePrinter::TfmPrintBarcodePrinter(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmPrintBarcodePrinter"));
    setWindowTitle(tr("Штрихкод 2"));

    edtBarcode = kit::Edit(this, "edtBarcode", {.text = QStringLiteral("12345678901234567890"), .maxLength = 4096});
    seBarWidth = kit::Spin(this, "seBarWidth", 0, 255, 2);
    // Empty until Initialize fills it from PrinterBarcodes.
    cbBarcodeType = kit::Combo(this, "cbBarcodeType");
    seLineNumber = kit::Spin(this, "seLineNumber", 0, 1199, 100);
    seFontType = kit::Spin(this, "seFontType", 0, 255, 0);
    seHRIPosition = kit::Spin(this, "seHRIPosition", 0, 255, 0);
    chbCutPaper = kit::Check(this, "chbCutPaper", tr("Выполнять отрезку"), true);
    chbPrintMaxWidth = kit::Check(this, "chbPrintMaxWidth", tr("Печатать максимальную ширину"), true);
    btnPrintBarcode = kit::Button(this, "btnPrintBarcode", tr("Печать штрихкода средствами принтера"));
    btnPrintAllBarcodes = kit::Button(this, "btnPrintAllBarcodes", tr("Печатать все штрих-коды"));
    btnStop = kit::Button(this, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Form{
                {"lblBarcode", tr("Данные штрихкода:"), edtBarcode},
                {"lblBarWidth", tr("Ширина штриха, точек:"), seBarWidth},
                {"lblBarcodeType", tr("Тип штрихкода:"), cbBarcodeType},
                {"lblLineNumber", tr("Высота штрихкода, точек:"), seLineNumber},
                {"lblFontType", tr("Шрифт HRI"), seFontType},
                {"lblHRIPosition", tr("Позиция HRI:"), seHRIPosition},
                {chbCutPaper},
                {chbPrintMaxWidth},
            },
            kit::Stretch{},
        }),
        kit::Buttons{btnPrintBarcode, btnPrintAllBarcodes, btnStop},
    }.attachTo(this);

    BindClick(btnPrintBarcode, this, &TfmPrintBarcodePrinter::btnPrintBarcodeClick);
    BindClick(btnPrintAllBarcodes, this, &TfmPrintBarcodePrinter::btnPrintAllBarcodesClick);
}

void TfmPrintBarcodePrinter::Initialize()
{
    cbBarcodeType->clear();
    for (const TBarcode &b : PrinterBarcodes())
        cbBarcodeType->addItem(QString::fromLatin1(b.Name), b.Code);
    cbBarcodeType->setCurrentIndex(0);
}

void TfmPrintBarcodePrinter::PrintMaxWidthLine(TPageLoop &Loop)
{
    if (!chbPrintMaxWidth->isChecked())
        return;
    Loop.Pump();
    // The callback lets the shared helper pump messages between its own driver calls, as
    // FeedAndCut does below.
    tessarin::PrintMaxWidthLine(Driver(), [&Loop] { Loop.Pump(); });
}

void TfmPrintBarcodePrinter::CutPaper(TPageLoop &Loop)
{
    if (!chbCutPaper->isChecked())
        return;
    Loop.Pump();
    FeedAndCut(Driver(), [&Loop] { Loop.Pump(); });
}

void TfmPrintBarcodePrinter::WriteCommonParams()
{
    TDriver &d = Driver();
    d.setLineNumber(seLineNumber->value());
    d.setBarWidth(seBarWidth->value());
    d.setHRIPosition(seHRIPosition->value());
    d.setFontType(seFontType->value());
}

void TfmPrintBarcodePrinter::PrintBarcode(const TBarcodeParams &Barcode)
{
    TDriver &d = Driver();
    // A rule of 35 dashes, followed by the caption, separates each sample from the one before it.
    d.setStringForPrinting(QString(35, QLatin1Char('-')));
    Check(d.PrintString());
    d.setStringForPrinting(QString::fromLatin1(Barcode.Text));
    Check(d.PrintString());
    // Only the type and data change per sample. Width, height and HRI settings stay as
    // WriteCommonParams left them for the whole run.
    d.setBarcodeType(Barcode.BarcodeType);
    d.setBarCode(QString::fromLatin1(Barcode.Data));
    Check(d.PrintBarcodeUsingPrinter());
}

// The barcode, then the feed and cut and the reference bar: up to five commands, with the window's messages
// run between them. The paper steps go to their end.
void TfmPrintBarcodePrinter::btnPrintBarcodeClick()
{
    TPageLoop loop(this);
    TDriver &d = Driver();
    WriteCommonParams();
    // With no item chosen (index -1, as before Initialize) the type is 0. Otherwise the type is
    // the item's code, so choosing "PDF417" at index 9 sends 10.
    d.setBarcodeType(cbBarcodeType->currentIndex() < 0 ? 0 : cbBarcodeType->currentData().toInt());
    d.setBarCode(edtBarcode->text());
    Check(d.PrintBarcodeUsingPrinter());
    KeepPrintResult(d);
    CutPaper(loop);
    PrintMaxWidthLine(loop);
}

// "Прервать" ends the samples between two barcodes; the paper is cut as after the last one.
void TfmPrintBarcodePrinter::btnPrintAllBarcodesClick()
{
    TPageLoop loop(this, btnStop);
    WriteCommonParams();
    for (const TBarcodeParams &b : SampleBarcodes()) {
        // The loop pumps before every sample, the first one included. A stop seen before the first
        // sample therefore prints no barcodes at all.
        if (!loop.Pump())
            break;
        PrintBarcode(b);
    }
    CutPaper(loop);
    PrintMaxWidthLine(loop);
}

} // namespace tessarin
