#pragma once
// Paper commands that the barcode, 2D-barcode and PDF417 pages run after printing: feeding and cutting,
// and the full-width reference bar. Each driver result is checked (a failure ends the handler silently);
// while they succeed, the status panel shows the print's result.

namespace tessarin {

class TDriver;

// The print just made is the command's result: the paper steps that follow it (the reference bar, the feed
// and the cut) show on the status panel only when they fail.
void KeepPrintResult(TDriver &d);
// Feeds ten lines of the receipt ribbon, then a full cut.
void FeedAndCut(TDriver &d);
// A solid bar ten dots high across the whole print width of font 1, printed as a graphics line.
void PrintMaxWidthLine(TDriver &d);

} // namespace tessarin
