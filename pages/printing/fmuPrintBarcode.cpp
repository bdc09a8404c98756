/*
 * Builds the barcode page and prints a barcode through the driver in three ways. The first uses
 * the EAN-13 command with only the data set, the second prints a graphics line, and the third
 * loads graphics and draws it from a first line. Each handler prints the barcode, then runs the
 * optional reference bar and the optional cut. The line and graphics paths print the bar in the
 * same form as their barcode. The alignment list is filled in Initialize rather than in the
 * constructor, so Initialize must run before a print reads its index.
 */
#include "fmuPrintBarcode.h"

#include "AnsiText.h"
#include "FormKit.h"
#include "PrintCommands.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>

namespace tessarin {

namespace {

// The register needs a moment between printing and the paper commands that follow.
void Pause()
{
    QThread::msleep(100);
}

} // namespace

TfmPrintBarcode::TfmPrintBarcode(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmPrintBarcode"));
    setWindowTitle(tr("Штрихкод"));

    edtBarcode = kit::Edit(this, "edtBarcode", {.text = QStringLiteral("12345678901234567890"), .maxLength = 4096});
    seBarWidth = kit::Spin(this, "seBarWidth", 0, 255, 2);
    cbBarcodeType = kit::Combo(this, "cbBarcodeType",
                               {tr("0. Code128A (только линии)"), tr("1. Code128B (только линии)"),
                                tr("2. Code128C (только линии)"), tr("3. QR Code (только графика)"),
                                QStringLiteral("4. Code128 auto"), QStringLiteral("5. Code39"),
                                QStringLiteral("6. Code93"), QStringLiteral("7. ITF14"), QStringLiteral("8. UPCA"),
                                QStringLiteral("9. UPCE"), tr("10. PDF417 (только графика)"),
                                tr("11. AZTEC (только графика)"), QStringLiteral("12. ITF 2 of 5 Interleaved")});
    // Left empty here and filled by Initialize. Until then its current index is -1, and that value
    // would be written to BarcodeAlignment.
    cbBarcodeAlignment = kit::Combo(this, "cbBarcodeAlignment");
    cbPrintBarcodeText = kit::Combo(this, "cbPrintBarcodeText",
                                    {tr("не печатать"), tr("под штрихкодом"), tr("над штрихкодом"),
                                     tr("под и над штрихкодом")});
    // The barcode height in dots, written as LineNumber by the line and graphics handlers.
    seLineNumber = kit::Spin(this, "seLineNumber", 0, 1199, 100);
    seFirstLineNumber = kit::Spin(this, "seFirstLineNumber", 0, 1199, 1);
    chbLineSwapBytes = kit::Check(this, "chbLineSwapBytes", tr("Переворачивать байты"));
    chbCutPaper = kit::Check(this, "chbCutPaper", tr("Выполнять отрезку"), true);
    chbPrintMaxWidth = kit::Check(this, "chbPrintMaxWidth", tr("Печатать максимальную ширину"));
    btnPrintBarcode = kit::Button(this, "btnPrintBarcode", tr("Печать штрихкода (EAN13)"));
    btnPrintBarcodeLine = kit::Button(this, "btnPrintBarcodeLine", tr("Печать штрихкода линией"));
    btnPrintBarcodeGraph = kit::Button(this, "btnPrintBarcodeGraph", tr("Печать штрихкода графикой"));

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Form{
                {"lblBarcode", tr("Данные штрихкода:"), edtBarcode},
                {"lblBarWidth", tr("Ширина штриха, точек:"), seBarWidth},
                {"lblBarcodeType", tr("Тип штрихкода:"), cbBarcodeType},
                {"lblBarcodeAlignment", tr("Выравнивание:"), cbBarcodeAlignment},
                {"lblPrintBarcodeText", tr("Печать текста:"), cbPrintBarcodeText},
                {"lblLineNumber", tr("Высота штрихкода, точек:"), seLineNumber},
                {"lblFirstLineNumber", tr("Номер первой линии:"), seFirstLineNumber},
                {chbLineSwapBytes},
                {chbCutPaper},
                {chbPrintMaxWidth},
            },
            kit::Stretch{},
        }),
        kit::Buttons{btnPrintBarcode, btnPrintBarcodeLine, btnPrintBarcodeGraph},
    }.attachTo(this);

    BindClick(btnPrintBarcode, this, &TfmPrintBarcode::btnPrintBarcodeClick);
    BindClick(btnPrintBarcodeLine, this, &TfmPrintBarcode::btnPrintBarcodeLineClick);
    BindClick(btnPrintBarcodeGraph, this, &TfmPrintBarcode::btnPrintBarcodeGraphClick);
}

void TfmPrintBarcode::Initialize()
{
    // Cleared first, so a second Initialize does not add the three items again.
    cbBarcodeAlignment->clear();
    cbBarcodeAlignment->addItems({tr("По центру"), tr("Влево"), tr("Вправо")});
    cbBarcodeAlignment->setCurrentIndex(0);
}

void TfmPrintBarcode::PrintMaxWidthLine()
{
    if (!chbPrintMaxWidth->isChecked())
        return;
    tessarin::PrintMaxWidthLine(Driver());
    // The pause comes after the bar, so a cut that follows waits for it.
    Pause();
}

void TfmPrintBarcode::PrintMaxWidthGraph()
{
    if (!chbPrintMaxWidth->isChecked())
        return;
    TDriver &d = Driver();
    // The pause comes before any graphics is loaded, after the barcode command has returned.
    Pause();
    d.setLineData(Tambrel::ansiToText(QByteArray(80, char(0xFF))));
    for (int n = 1; n <= 10; ++n) {
        d.setLineNumber(n);
        Check(d.LoadLineData());
    }
    d.setFirstLineNumber(1);
    d.setLastLineNumber(10);
    Check(d.Draw());
}

void TfmPrintBarcode::CutPaper()
{
    if (!chbCutPaper->isChecked())
        return;
    // Pauses on both sides of the feed and cut, so the next command also waits.
    Pause();
    FeedAndCut(Driver());
    Pause();
}

// BarCode, BarcodeType, BarWidth, BarcodeAlignment and PrintBarcodeText from the page.
void TfmPrintBarcode::WriteBarcodeParams()
{
    TDriver &d = Driver();
    d.setBarCode(edtBarcode->text());
    d.setBarcodeType(cbBarcodeType->currentIndex());
    d.setBarWidth(seBarWidth->value());
    d.setBarcodeAlignment(cbBarcodeAlignment->currentIndex());
    d.setPrintBarcodeText(cbPrintBarcodeText->currentIndex());
}

void TfmPrintBarcode::btnPrintBarcodeClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // Only the data is set. Type, width, alignment and text position keep whatever the driver
    // holds, for example from an earlier line or graphics print.
    d.setBarCode(edtBarcode->text());
    Check(d.PrintBarCode());
    KeepPrintResult(d);
    PrintMaxWidthLine();
    CutPaper();
}

void TfmPrintBarcode::btnPrintBarcodeLineClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // Each line or graphics print selects the receipt ribbon again before its parameters are
    // written.
    d.setUseReceiptRibbon(true);
    d.setLineNumber(seLineNumber->value());
    WriteBarcodeParams();
    d.setLineSwapBytes(chbLineSwapBytes->isChecked());
    Check(d.PrintBarcodeLine());
    KeepPrintResult(d);
    PrintMaxWidthLine();
    CutPaper();
}

void TfmPrintBarcode::btnPrintBarcodeGraphClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setUseReceiptRibbon(true);
    d.setLineNumber(seLineNumber->value());
    // Only the graphics path writes FirstLineNumber.
    d.setFirstLineNumber(seFirstLineNumber->value());
    WriteBarcodeParams();
    Check(d.PrintBarcodeGraph());
    KeepPrintResult(d);
    // The graphics form of the reference bar, to match the graphics barcode, in place of the line
    // form used by the other two handlers.
    PrintMaxWidthGraph();
    CutPaper();
}

} // namespace tessarin
