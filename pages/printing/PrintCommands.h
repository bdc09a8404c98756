#pragma once
// Paper commands that the barcode, 2D-barcode and PDF417 pages run after printing: feeding and cutting,
// and the full-width reference bar. Each driver result is checked (a failure ends the handler silently).

namespace tessarin {

class TDriver;

// Feeds ten lines of the receipt ribbon, then a full cut.
void FeedAndCut(TDriver &d);
// A solid bar ten dots high across the whole print width of font 1, printed as a graphics line.
void PrintMaxWidthLine(TDriver &d);

} // namespace tessarin
