#pragma once
// The register's graphics: its graphics memories (lines loaded by number), the 2D-barcode data blocks, and
// a record of every picture, line and barcode it printed.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace Tambrel::Sim {

// One thing the register printed other than a text line.
struct SimPrintout
{
    QString method;           // the driver method that printed it
    QList<QByteArray> rows;   // graphics: the rows printed, top first (an empty row where nothing was loaded)
    int firstLine = 0;        // graphics: the memory's lines printed
    int lastLine = 0;
    int barcodeType = 0;      // barcodes: the symbology as the method numbers it
    QByteArray data;          // barcodes: the data (text as single-byte text); lines: one line's bytes
    // What else the method took: the ribbons, scales, bar width, height, alignment, text position, the five
    // 2D parameters, the repeat count of a line..., by property name.
    QMap<QString, int> params;
};

struct SimGraphics
{
    // Line numbers run from 1. The graphics memory of LoadLineData and Draw holds 200 lines; the extended
    // graphics memory (LoadLineDataEx, WideLoadLineData, LoadImage, DrawEx, DrawScale, and buffer 0 of
    // LoadGraphics512) and the 512-dot memory (buffer 1) hold 1200 lines each. A row is 40 bytes (320 dots)
    // in the extended memory and 64 bytes (512 dots) in the 512-dot memory.
    static constexpr int BasicLines = 200;
    static constexpr int ExtendedLines = 1200;
    static constexpr int Lines512 = 1200;
    static constexpr int BlockSize = 64;  // a 2D-barcode data block
    static constexpr int BlockCount = 1024;

    QMap<int, QByteArray> basic;
    QMap<int, QByteArray> extended;
    QMap<int, QByteArray> memory512;
    QMap<int, QByteArray> blocks; // 2D-barcode data by block number
    QList<SimPrintout> printed;
};

} // namespace Tambrel::Sim
