/*
 * Prints a line of dots in two ways. A line given as hex bytes can be repeated a number of times,
 * to the chosen targets, optionally with byte swapping. A solid black line of a chosen byte length
 * can also be repeated. Both write the driver's line data and count and then call PrintLine.
 */
#include "fmuPrintLine.h"

#include "AnsiText.h"
#include "FormKit.h"
#include "PrintTargets.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tessarin {

TfmPrintLine::TfmPrintLine(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmPrintLine"));
    setWindowTitle(tr("Линия"));

    QGroupBox *gbLine = kit::Group(this, "gbLine", tr("Печать произвольной линии"));
    edtLineData = kit::Edit(gbLine, "edtLineData",
                            {.text = QStringLiteral("FF FF FF FF FF FF FF FF FF FF FF FF "), .maxLength = 4096,
                             .filter = kit::HexText});
    seLineNumber = kit::Spin(gbLine, "seLineNumber", 1, 65535, 10);
    chbLineSwapBytes = kit::Check(gbLine, "chbLineSwapBytes", tr("Переворачивать байты"));
    Targets.Create(gbLine);
    btnPrintLine = kit::Button(gbLine, "btnPrintLine", tr("Печать линии"));

    QGroupBox *gbBlackLine = kit::Group(this, "gbBlackLine", tr("Печать черной линии"));
    seLineCount = kit::Spin(gbBlackLine, "seLineCount", 0, 65535, 20);
    seByteCount = kit::Spin(gbBlackLine, "seByteCount", 0, 65535, 0);
    btnBlackLine = kit::Button(gbBlackLine, "btnBlackLine", tr("Печать линии"));

    kit::Column{
        kit::Boxed(gbLine, kit::Row{
            kit::Stretched(kit::Form{
                {"lblLineData", tr("Данные, Hex:"), edtLineData},
                {"lblLineNumber", tr("Количество, 0..65535:"), seLineNumber},
                {chbLineSwapBytes},
                {kit::Row{Targets.chbUseReceiptRibbon, Targets.chbUseJournalRibbon, Targets.chbUseSlipDocument,
                          kit::Stretch{}}},
                {kit::Row{Targets.chbDelayedPrint, Targets.chkUseSlipCheck, kit::Stretch{}}},
            }),
            kit::Buttons{btnPrintLine},
        }),
        kit::Boxed(gbBlackLine, kit::Row{
            kit::Stretched(kit::Form{
                {"lblLineCount", tr("Количество линий:"), seLineCount},
                {"lblByteCount", tr("Длина линии, байт:"), seByteCount},
            }),
            kit::Buttons{btnBlackLine},
        }),
        kit::Stretch{},
    }.attachTo(this);

    BindClick(btnPrintLine, this, &TfmPrintLine::btnPrintLineClick);
    BindClick(btnBlackLine, this, &TfmPrintLine::btnBlackLineClick);
}

void TfmPrintLine::btnPrintLineClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // Targets are written only for the hex line; the black line uses whatever the driver already
    // holds.
    Targets.Write(d);
    d.setLineDataHex(edtLineData->text());
    d.setLineNumber(seLineNumber->value());
    d.setLineSwapBytes(chbLineSwapBytes->isChecked());
    Check(d.PrintLine());
}

void TfmPrintLine::btnBlackLineClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // Font 1 is selected before reading the line width, so the width is measured for that font.
    d.setFontType(1);
    int width = d.MaxLineWidth();
    if (width == 0) {
        Check(d.GetFontMetrics());
        // Print width in dots is turned into bytes, e.g. 576 dots give 72 bytes.
        width = d.PrintWidth() / 8;
    }
    const int count = seByteCount->value();
    // Longer lines are refused; a length of 0 passes and sends empty line data.
    if (count > width)
        throw Exception(tr("Неверная длина линии"));
    // Every byte 0xFF, so each of count·8 dots is black.
    d.setLineData(Tambrel::ansiToText(QByteArray(count, char(0xFF))));
    d.setLineNumber(seLineCount->value());
    Check(d.PrintLine());
}

} // namespace tessarin
