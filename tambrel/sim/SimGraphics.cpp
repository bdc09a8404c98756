// Graphics, lines and barcodes: loading the graphics memories line by line or in blocks, loading a picture
// file, printing loaded lines, raster lines, one- and two-dimensional barcodes.
#include "SimHandlers.h"

#include "../AnsiText.h"
#include "../QuorinPrivate.h"

#include <QImageReader>
#include <QSet>

#include <optional>

namespace Tambrel::Sim {

namespace {

// Row widths in bytes: an extended-memory row is 40 bytes (320 dots) and a 512-dot-memory row is
// 64 bytes; LoadGraphics512 uses one or the other as its longest allowed row.
constexpr int kExtendedRowBytes = 40;
constexpr int k512RowBytes = 64;
constexpr int kMaxLoadLineBytes = 80; // what LoadLineData takes at most (a row of the widest printers)

// Reads a numbered model parameter as an int, or gives the fallback when the model does not define
// that parameter.
int modelInt(const SimDevice &d, int number, int fallback)
{
    const ModelParam *p = d.model.param(number);
    return p ? p->value.toInt() : fallback;
}

// The longest command the model accepts, from model parameter 53, or 256 bytes when absent.
// LoadLineDataEx allows up to this minus 10 bytes of data, and LoadGraphics512 allows up to this
// minus 12.
int maxCmdLength(const SimDevice &d)
{
    return modelInt(d, 53, 256);
}

// The widest line the printer prints, in bytes.
int maxLineBytes(const SimDevice &d)
{
    // Model parameter 55 wins when positive. Otherwise the width comes from font 1's print width
    // in dots divided by 8 (576 dots give 72 bytes), and it is 72 when the model has no font 1.
    const int width = modelInt(d, 55, 0);
    if (width > 0)
        return width;
    const FontDef *f = d.model.font(1);
    return f ? f->printWidth / 8 : 72;
}

// Which of two views of one driver buffer the program wrote last before this call (text or hex); nullopt
// when it wrote neither.
std::optional<Prop> lastWritten(const CallContext &c, std::initializer_list<Prop> props)
{
    // Walks the pending writes from newest to oldest and returns the first one whose name matches
    // any of the listed properties. So the most recent write among them decides, whatever order
    // the list gives.
    for (auto it = c.q.pendingWrites.crbegin(); it != c.q.pendingWrites.crend(); ++it)
        for (Prop p : props)
            if (it->first == QLatin1String(propertyInfo(p).name))
                return p;
    return std::nullopt;
}

// The bytes of a buffer the driver holds as text or as hex text; nullopt for hex text that is not hex.
std::optional<QByteArray> bufferBytes(const CallContext &c, Prop text, Prop hex)
{
    const std::optional<Prop> last = lastWritten(c, {text, hex});
    // Only a hex write made after the text write selects the hex view. When neither was written,
    // the text view is used.
    if (last == hex)
        return hexTextToBytes(c.getString(hex));
    return textToAnsi(c.getString(text));
}

// Printing counts as possible only while the advanced mode is 0; every printing handler below
// returns WrongMode for any other value.
bool paperPresent(const CallContext &c)
{
    return c.device->ecrAdvancedMode == 0;
}

// Stores rows of rowBytes bytes into the memory from line `first` on; false when they do not fit.
bool storeRows(QMap<int, QByteArray> &memory, int capacity, int first, const QByteArray &data, int rowBytes)
{
    // The row count rounds up, so a short tail becomes a short last row: 85 bytes at 40 per row
    // make 3 rows, the last one 5 bytes. Empty data gives 0 rows and is rejected. The fit check
    // runs before any insert, so a rejected load leaves the memory unchanged: with first 1199,
    // three rows would end at 1201 and fail against 1200. Rows that fit replace whatever those
    // lines held.
    const int rows = int((data.size() + rowBytes - 1) / rowBytes);
    if (first < 1 || rows < 1 || first + rows - 1 > capacity)
        return false;
    for (int i = 0; i < rows; ++i)
        memory.insert(first + i, data.mid(qsizetype(i) * rowBytes, rowBytes));
    return true;
}

// Prints lines first..last of a memory; InvalidCommandParam when they lie outside it.
int printLines(CallContext &c, const QMap<int, QByteArray> &memory, int capacity, SimPrintout out)
{
    // Paper is checked before the line range, so a missing paper state reports WrongMode even for
    // a bad range.
    if (!paperPresent(c))
        return Code::WrongMode;
    const int first = c.getInt(Prop::FirstLineNumber);
    const int last = c.getInt(Prop::LastLineNumber);
    if (first < 1 || last < first || last > capacity)
        return Code::InvalidCommandParam;
    out.method = QString::fromLatin1(methodName(c.method));
    out.firstLine = first;
    out.lastLine = last;
    // Lines never loaded yield an empty row, so the printout always has last - first + 1 rows.
    for (int line = first; line <= last; ++line)
        out.rows.append(memory.value(line));
    // Printing only records the printout; the memory keeps its lines for later prints.
    c.device->graphics.printed.append(out);
    return Code::Ok;
}

// Records each ribbon and print flag as 0 or 1 under its property name.
SimPrintout ribbons(const CallContext &c)
{
    SimPrintout out;
    for (Prop p : {Prop::UseReceiptRibbon, Prop::UseJournalRibbon, Prop::UseSlipDocument, Prop::DelayedPrint,
                   Prop::UseSlipCheck})
        out.params.insert(QString::fromLatin1(propertyInfo(p).name), c.getBool(p) ? 1 : 0);
    return out;
}

// The ribbon flags plus both scale factors, as DrawScale and PrintGraphics512 record them.
SimPrintout scaled(const CallContext &c)
{
    SimPrintout out = ribbons(c);
    out.params.insert(QStringLiteral("VertScale"), c.getInt(Prop::VertScale));
    out.params.insert(QStringLiteral("HorizScale"), c.getInt(Prop::HorizScale));
    return out;
}

// Both scale factors must lie in 1..255; a zero in either rejects the command.
bool validScale(const CallContext &c)
{
    const int v = c.getInt(Prop::VertScale);
    const int h = c.getInt(Prop::HorizScale);
    return v >= 1 && v <= 255 && h >= 1 && h <= 255;
}

// Empty text counts as not all digits, so the numeric checks below also reject empty data.
bool allDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

// The check digit of an EAN-13 code of twelve digits.
QChar ean13CheckDigit(const QString &digits)
{
    // Digits at even positions weigh 1 and those at odd positions weigh 3. The check digit brings
    // the sum up to a multiple of ten: for "000000000001" the sum is 3, giving 7; a sum already
    // divisible by ten gives 0.
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (digits.at(i).unicode() - '0') * (i % 2 ? 3 : 1);
    return QChar('0' + (10 - sum % 10) % 10);
}

// The common part of every barcode printout: the calling method's name, the BarcodeType property
// and the data. Callers add their own parameters.
SimPrintout barcode(const CallContext &c, const QByteArray &data)
{
    SimPrintout out;
    out.method = QString::fromLatin1(methodName(c.method));
    out.barcodeType = c.getInt(Prop::BarcodeType);
    out.data = data;
    return out;
}

// The linear barcodes of PrintBarcodeLine and PrintBarcodeGraph: 0..12; some only as lines, some only as
// graphics.
constexpr int kLinesOnly[] = {0, 1, 2};
constexpr int kGraphicsOnly[] = {3, 10, 11};

// A linear search over a fixed array, sized by the template so the lists above need no separate
// length.
template<size_t N>
bool contains(const int (&list)[N], int value)
{
    for (int v : list)
        if (v == value)
            return true;
    return false;
}

// Checks run in order: paper, then symbology, then data and height. LineNumber is read as the
// barcode's height in lines, 1..1199.
int printLinearBarcode(CallContext &c, bool asGraphics)
{
    if (!paperPresent(c))
        return Code::WrongMode;
    const int type = c.getInt(Prop::BarcodeType);
    const QString data = c.getString(Prop::BarCode);
    const int height = c.getInt(Prop::LineNumber);
    // Types outside 0..12 are rejected first; then the type must not be on the other method's
    // exclusive list.
    if (type < 0 || type > 12 || (asGraphics ? contains(kLinesOnly, type) : contains(kGraphicsOnly, type)))
        return Code::InvalidCommandParam;
    if (data.isEmpty() || height < 1 || height > 1199)
        return Code::InvalidCommandParam;
    SimPrintout out = barcode(c, textToAnsi(data));
    out.params.insert(QStringLiteral("LineNumber"), height);
    out.params.insert(QStringLiteral("BarWidth"), c.getInt(Prop::BarWidth));
    out.params.insert(QStringLiteral("BarcodeAlignment"), c.getInt(Prop::BarcodeAlignment));
    out.params.insert(QStringLiteral("PrintBarcodeText"), c.getInt(Prop::PrintBarcodeText));
    if (asGraphics) {
        // The barcode is drawn into the extended graphics memory from FirstLineNumber on.
        const int first = c.getInt(Prop::FirstLineNumber);
        if (first < 1 || first + height - 1 > SimGraphics::ExtendedLines)
            return Code::InvalidCommandParam;
        out.firstLine = first;
        out.lastLine = first + height - 1;
    } else {
        // Only the line variant records the byte-swap flag.
        out.params.insert(QStringLiteral("LineSwapBytes"), c.getBool(Prop::LineSwapBytes) ? 1 : 0);
    }
    c.device->graphics.printed.append(out);
    return Code::Ok;
}

// The printer's own symbologies, and those of them that take digits only.
const QSet<int> kPrinterTypes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 20};
// Types 4, 6, 7, 8 and 10 may carry non-digits. Type 6 must instead pass the start/stop check
// below, and 9, 18 and 19 are not printer types at all.
const QSet<int> kNumericTypes = {0, 1, 2, 3, 5, 11, 12, 13, 14, 15, 16, 17, 20};

// At least three characters, with the first and last each one of the uppercase letters A..D:
// "A123B" passes, "A1" fails.
bool codabarData(const QString &data)
{
    auto isStartStop = [](QChar ch) { return ch >= QLatin1Char('A') && ch <= QLatin1Char('D'); };
    return data.size() >= 3 && isStartStop(data.front()) && isStartStop(data.back());
}

// The 2D symbologies: 0 PDF417, 1 DataMatrix, 2 Aztec, 3 QR, 131 QR for the alcohol register.
bool valid2DType(int type)
{
    return (type >= 0 && type <= 3) || type == 131;
}

// A 2D printout also records the five barcode parameters and the alignment under their property
// names.
SimPrintout barcode2D(const CallContext &c, const QByteArray &data)
{
    SimPrintout out = barcode(c, data);
    const Prop params[] = {Prop::BarcodeParameter1, Prop::BarcodeParameter2, Prop::BarcodeParameter3,
                           Prop::BarcodeParameter4, Prop::BarcodeParameter5, Prop::BarcodeAlignment};
    for (Prop p : params)
        out.params.insert(QString::fromLatin1(propertyInfo(p).name), c.getInt(p));
    return out;
}

} // namespace

// Some methods share a command code (0xC4, 0xC5, 0xDE). That is allowed because the table is keyed
// by method; only registering one method twice is noted by the table.
void registerGraphics(HandlerTable &t)
{
    // ---- loading -------------------------------------------------------------------------------------
    t.add(Method::LoadLineData, 0xC0, [](CallContext &c) {
        // The line must lie in 1..200 and the data, once converted to single-byte text, must be at
        // most 80 bytes. The data replaces the line as given, without padding.
        const int line = c.getInt(Prop::LineNumber);
        const QByteArray data = textToAnsi(c.getString(Prop::LineData));
        if (line < 1 || line > SimGraphics::BasicLines || data.size() > kMaxLoadLineBytes)
            return Code::InvalidCommandParam;
        c.device->graphics.basic.insert(line, data);
        return Code::Ok;
    });
    t.add(Method::LoadLineDataEx, 0xC4, [](CallContext &c) {
        const QByteArray data = textToAnsi(c.getString(Prop::LineData));
        // One command carries whole rows, as many as the command's length allows.
        if (data.isEmpty() || data.size() > maxCmdLength(*c.device) - 10)
            return Code::InvalidCommandParam;
        // The data is cut into 40-byte rows from LineNumber on. With the default 256-byte command,
        // the 246 allowed bytes make 7 rows, the last one 6 bytes.
        if (!storeRows(c.device->graphics.extended, SimGraphics::ExtendedLines, c.getInt(Prop::LineNumber), data,
                       kExtendedRowBytes))
            return Code::InvalidCommandParam;
        return Code::Ok;
    });
    // Unlike LoadLineDataEx, no per-call length limit applies; only the fit into the 1200 lines is
    // checked.
    t.add(Method::WideLoadLineData, 0xC4, [](CallContext &c) {
        // The driver sends the rows in as many commands as they need.
        const QByteArray data = textToAnsi(c.getString(Prop::LineData));
        if (!storeRows(c.device->graphics.extended, SimGraphics::ExtendedLines, c.getInt(Prop::LineNumber), data,
                       kExtendedRowBytes))
            return Code::InvalidCommandParam;
        return Code::Ok;
    });
    t.add(Method::LoadGraphics512, 0x4D, [](CallContext &c) {
        const int buffer = c.getInt(Prop::GraphBufferType);
        const int length = c.getInt(Prop::LineLength);
        const int rows = c.getInt(Prop::LineNumber);
        const QByteArray data = textToAnsi(c.getString(Prop::LineData));
        // Buffer 0 is the extended memory with 40-byte rows, and buffer 1 is the 512-dot memory
        // with 64-byte rows. The row width is picked before the buffer is range-checked, but it is
        // only used once the check passes.
        const int rowBytes = buffer == 0 ? kExtendedRowBytes : k512RowBytes;
        if (buffer < 0 || buffer > 1 || length < 1 || length > rowBytes || rows < 1)
            return Code::InvalidCommandParam;
        // The data must be exactly LineLength × LineNumber bytes, plus a 12-byte header within the
        // command length. For example, buffer 1, length 64 and 3 rows need 192 bytes, and 204 ≤
        // 256 passes.
        if (data.size() != qsizetype(length) * rows || 12 + data.size() > maxCmdLength(*c.device))
            return Code::InvalidCommandParam;
        SimGraphics &g = c.device->graphics;
        // Rows are stored LineLength bytes each, so they can be narrower than the memory's row.
        // The row count storeRows derives equals LineNumber because the size was checked exactly.
        if (!storeRows(buffer == 0 ? g.extended : g.memory512,
                       buffer == 0 ? SimGraphics::ExtendedLines : SimGraphics::Lines512,
                       c.getInt(Prop::FirstLineNumber), data, length))
            return Code::InvalidCommandParam;
        return Code::Ok;
    });
    t.add(Method::LoadImage, 0xC4, [](CallContext &c) {
        // The driver reads the picture file itself and loads it into the extended graphics memory: a dot is
        // black where the pixel is nearer to black than to white; the picture is centred when asked.
        QImageReader reader(c.getString(Prop::FileName));
        const QImage picture = reader.read();
        // A file that is missing or in an unreadable format gives a null image and
        // InvalidParameter, before anything is stored.
        if (picture.isNull())
            return Code::InvalidParameter;
        const int first = c.getInt(Prop::LineNumber);
        const int dots = kExtendedRowBytes * 8;
        // Centring shifts the picture by half the spare width: a 200-pixel-wide picture starts at
        // dot 60. A picture wider than 320 pixels gets no offset, and its columns past dot 319 are
        // dropped by the loop bound.
        const int offset = c.getBool(Prop::CenterImage) ? qMax(0, (dots - picture.width()) / 2) : 0;
        QByteArray data;
        for (int y = 0; y < picture.height(); ++y) {
            QByteArray row(kExtendedRowBytes, '\0');
            for (int x = 0; x < picture.width() && x + offset < dots; ++x) {
                const QRgb p = picture.pixel(x, y);
                // A pixel is black when its channel average is below 127.5: (127,127,127) gives
                // 762 < 765 and is black, while (128,128,128) gives 768 and is white. Alpha is not
                // looked at.
                if (2 * (qRed(p) + qGreen(p) + qBlue(p)) < 3 * 255) {
                    const int dot = x + offset;
                    // Dots fill each byte from its lowest bit: dot 9 sets bit 1 of byte 1.
                    row[dot / 8] = char(quint8(row[dot / 8]) | (1 << (dot % 8)));
                }
            }
            data += row;
        }
        if (!storeRows(c.device->graphics.extended, SimGraphics::ExtendedLines, first, data, kExtendedRowBytes))
            return Code::InvalidCommandParam;
        // Reports back the lines the picture now occupies.
        c.set(Prop::FirstLineNumber, first);
        c.set(Prop::LastLineNumber, first + picture.height() - 1);
        return Code::Ok;
    });

    // ---- printing loaded lines -----------------------------------------------------------------------
    t.add(Method::Draw, 0xC1, [](CallContext &c) {
        // The basic memory's printout records no ribbon or scale parameters.
        return printLines(c, c.device->graphics.basic, SimGraphics::BasicLines, SimPrintout{});
    });
    t.add(Method::DrawEx, 0xC3, [](CallContext &c) {
        return printLines(c, c.device->graphics.extended, SimGraphics::ExtendedLines, ribbons(c));
    });
    t.add(Method::DrawScale, 0x4F, [](CallContext &c) {
        if (!validScale(c))
            return Code::InvalidCommandParam;
        return printLines(c, c.device->graphics.extended, SimGraphics::ExtendedLines, scaled(c));
    });
    t.add(Method::PrintGraphics512, 0x4E, [](CallContext &c) {
        if (!validScale(c))
            return Code::InvalidCommandParam;
        SimGraphics &g = c.device->graphics;
        // The memory the last LoadGraphics512 named.
        if (c.getInt(Prop::GraphBufferType) == 0)
            return printLines(c, g.extended, SimGraphics::ExtendedLines, scaled(c));
        // Any GraphBufferType other than 0, including values LoadGraphics512 would refuse, prints
        // from the 512-dot memory.
        return printLines(c, g.memory512, SimGraphics::Lines512, scaled(c));
    });

    // ---- raster lines --------------------------------------------------------------------------------
    t.add(Method::PrintLine, 0xC5, [](CallContext &c) {
        if (!paperPresent(c))
            return Code::WrongMode;
        // Hex text that is not hex fails with InvalidParameter before the width is checked.
        const std::optional<QByteArray> data = bufferBytes(c, Prop::LineData, Prop::LineDataHex);
        if (!data)
            return Code::InvalidParameter;
        const int count = c.getInt(Prop::LineNumber);
        // The line's bytes must fit the printer width. LineNumber is read here as a repeat count
        // of 0..65535, and 0 is accepted.
        if (data->size() > maxLineBytes(*c.device) || count < 0 || count > 65535)
            return Code::InvalidCommandParam;
        SimPrintout out = ribbons(c);
        out.method = QStringLiteral("PrintLine");
        out.data = *data;
        out.params.insert(QStringLiteral("LineNumber"), count);
        out.params.insert(QStringLiteral("LineSwapBytes"), c.getBool(Prop::LineSwapBytes) ? 1 : 0);
        c.device->graphics.printed.append(out);
        return Code::Ok;
    });

    // ---- linear barcodes -----------------------------------------------------------------------------
    t.add(Method::PrintBarCode, 0xC2, [](CallContext &c) {
        if (!paperPresent(c))
            return Code::WrongMode;
        // EAN-13: the first twelve digits and the check digit the register computes.
        const QString text = c.getString(Prop::BarCode);
        // More than twelve characters are accepted if all are digits. Only the first twelve are
        // used, and any thirteenth digit given is replaced by the computed one.
        if (text.size() < 12 || !allDigits(text))
            return Code::InvalidCommandParam;
        const QString digits = text.left(12);
        SimPrintout out = barcode(c, textToAnsi(digits + ean13CheckDigit(digits)));
        // Overrides the BarcodeType property that barcode() copied.
        out.barcodeType = 2; // EAN-13
        c.device->graphics.printed.append(out);
        return Code::Ok;
    });
    t.add(Method::PrintBarcodeLine, 0xC5, [](CallContext &c) { return printLinearBarcode(c, false); });
    t.add(Method::PrintBarcodeGraph, 0xC4, [](CallContext &c) { return printLinearBarcode(c, true); });
    t.add(Method::PrintBarcodeUsingPrinter, 0xC5, [](CallContext &c) {
        if (!paperPresent(c))
            return Code::WrongMode;
        const int type = c.getInt(Prop::BarcodeType);
        const QString data = c.getString(Prop::BarCode);
        // Membership is checked first, then the digit rule for numeric types and the start/stop
        // rule for type 6.
        if (!kPrinterTypes.contains(type) || data.isEmpty())
            return Code::InvalidCommandParam;
        if ((kNumericTypes.contains(type) && !allDigits(data)) || (type == 6 && !codabarData(data)))
            return Code::InvalidCommandParam;
        SimPrintout out = barcode(c, textToAnsi(data));
        out.params.insert(QStringLiteral("LineNumber"), c.getInt(Prop::LineNumber));
        out.params.insert(QStringLiteral("BarWidth"), c.getInt(Prop::BarWidth));
        out.params.insert(QStringLiteral("HRIPosition"), c.getInt(Prop::HRIPosition));
        out.params.insert(QStringLiteral("FontType"), c.getInt(Prop::FontType));
        c.device->graphics.printed.append(out);
        return Code::Ok;
    });

    // ---- 2D barcodes ---------------------------------------------------------------------------------
    t.add(Method::LoadBlockData, 0xDD, [](CallContext &c) {
        const std::optional<QByteArray> data = bufferBytes(c, Prop::BlockData, Prop::BlockDataHex);
        if (!data)
            return Code::InvalidParameter;
        const int number = c.getInt(Prop::BlockNumber);
        // The block type must be 0, the number 0..1023, and the data 1..64 bytes. A valid load
        // replaces the block's earlier contents.
        if (c.getInt(Prop::BlockType) != 0 || number < 0 || number >= SimGraphics::BlockCount || data->isEmpty()
            || data->size() > SimGraphics::BlockSize)
            return Code::InvalidCommandParam;
        c.device->graphics.blocks.insert(number, *data);
        return Code::Ok;
    });
    t.add(Method::Print2DBarcode, 0xDE, [](CallContext &c) {
        if (!paperPresent(c))
            return Code::WrongMode;
        const int type = c.getInt(Prop::BarcodeType);
        const int length = c.getInt(Prop::BarcodeDataLength);
        int block = c.getInt(Prop::BarcodeStartBlockNumber);
        if (!valid2DType(type) || length < 1 || block < 0)
            return Code::InvalidCommandParam;
        // The data loaded from the start block on; blocks missing on the way leave it short.
        const SimGraphics &g = c.device->graphics;
        QByteArray data;
        // Consecutive blocks are joined until there is enough data or a block is missing. For a
        // length of 100 from block 5, blocks 5 and 6 give 128 bytes, which are cut to 100; without
        // block 6 only 64 bytes remain and the command fails.
        while (data.size() < length && g.blocks.contains(block))
            data += g.blocks.value(block++);
        if (data.size() < length)
            return Code::InvalidCommandParam;
        SimPrintout out = barcode2D(c, data.left(length));
        // The start block is read again because `block` was advanced by the loop.
        out.params.insert(QStringLiteral("BarcodeStartBlockNumber"), c.getInt(Prop::BarcodeStartBlockNumber));
        c.device->graphics.printed.append(out);
        return Code::Ok;
    });
    t.add(Method::LoadAndPrint2DBarcode, 0xDE, [](CallContext &c) {
        if (!paperPresent(c))
            return Code::WrongMode;
        // The data of the buffer the program wrote last: the barcode text or the block data.
        std::optional<QByteArray> data;
        // The newest write among the three buffers wins; when none was written, the barcode text
        // is used. Only the hex path can fail.
        const std::optional<Prop> last = lastWritten(c, {Prop::BarCode, Prop::BlockData, Prop::BlockDataHex});
        if (last == Prop::BlockDataHex)
            data = hexTextToBytes(c.getString(Prop::BlockDataHex));
        else if (last == Prop::BlockData)
            data = textToAnsi(c.getString(Prop::BlockData));
        else
            data = textToAnsi(c.getString(Prop::BarCode));
        if (!data)
            return Code::InvalidParameter;
        // The type is checked after the data is read. All of the data is printed, with no length
        // property and no use of the loaded blocks.
        if (!valid2DType(c.getInt(Prop::BarcodeType)) || data->isEmpty())
            return Code::InvalidCommandParam;
        c.device->graphics.printed.append(barcode2D(c, *data));
        return Code::Ok;
    });
}

} // namespace Tambrel::Sim
