#pragma once
// Paper commands that the barcode, 2D-barcode and PDF417 pages run after printing: feeding and cutting,
// and the full-width reference bar. Each driver result is checked (a failure ends the handler silently);
// while they succeed, the status panel shows the print's result.

#include <functional>

namespace tessarin {

class TDriver;

// The print just made is the command's result: the paper steps that follow it (the reference bar, the feed
// and the cut) show on the status panel only when they fail.
void KeepPrintResult(TDriver &d);
// Feeds ten lines of the receipt ribbon, then a full cut. BetweenCalls, when given, runs between two calls
// (a page's run lets the window's messages run there).
void FeedAndCut(TDriver &d, const std::function<void()> &BetweenCalls = {});
// A solid bar ten dots high across the whole print width of font 1, printed as a graphics line; BetweenCalls
// as for FeedAndCut.
void PrintMaxWidthLine(TDriver &d, const std::function<void()> &BetweenCalls = {});

} // namespace tessarin
