/*
 * Paper steps shared by the barcode pages. Each driver call is checked, so a failure ends the step
 * before the next call.
 */
#include "PrintCommands.h"

#include "AnsiText.h"
#include "untDriver.h"
#include "untPages.h"

#include <QByteArray>

namespace tessarin {

void KeepPrintResult(TDriver &d)
{
    PageNotifier().KeepResult(LastCallResult(d));
}

void FeedAndCut(TDriver &d, const std::function<void()> &BetweenCalls)
{
    // Only the receipt ribbon is selected, so the feed moves that ribbon alone.
    d.setUseJournalRibbon(false);
    d.setUseReceiptRibbon(true);
    d.setUseSlipDocument(false);
    d.setStringQuantity(10);
    TDriver::Check(d.FeedDocument());
    if (BetweenCalls)
        BetweenCalls();
    d.setCutType(true);
    TDriver::Check(d.CutCheck());
}

void PrintMaxWidthLine(TDriver &d, const std::function<void()> &BetweenCalls)
{
    d.setFontType(1);
    TDriver::Check(d.GetFontMetrics());
    if (BetweenCalls)
        BetweenCalls();
    // Each 0xFF byte is eight dark dots, so a 576-dot width gives 72 bytes.
    const int width = d.PrintWidth() / 8;
    d.setLineNumber(10);
    d.setLineData(Tambrel::ansiToText(QByteArray(qMax(0, width), char(0xFF))));
    TDriver::Check(d.PrintLine());
}

} // namespace tessarin
