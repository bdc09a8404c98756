#include "TextFiles.h"

#include "CodePages.h"

namespace tessarin {

namespace {

// A half of a surrogate pair on its own (what a decoder makes of some malformed input) is no character: it
// becomes the replacement character, as it would when the text is written.
void ReplaceLoneSurrogates(QString &Text)
{
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        if (c.isHighSurrogate() && i + 1 < Text.size() && Text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            Text[i] = QChar::ReplacementCharacter;
    }
}

// The line (from 1) and the character of that line (from 1) that follow a text.
void PositionAfter(QStringView text, TTextFileFault &fault)
{
    fault.Line = 1;
    fault.Column = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && (i + 1 == text.size() || text.at(i + 1) != QLatin1Char('\n')))) {
            ++fault.Line;
            fault.Column = 1;
        } else if (c != QLatin1Char('\r') && !c.isLowSurrogate()) {
            ++fault.Column;
        }
    }
}

// The UTF-8 sequences of bytes, as the standard's table of well-formed sequences has them.
struct TUtf8Scan
{
    qsizetype Valid = 0;        // sequences of two to four bytes that form a character
    qsizetype Invalid = 0;      // places where the bytes form none
    qsizetype FirstInvalid = -1;
};

TUtf8Scan ScanUtf8(const QByteArray &Data, qsizetype From)
{
    TUtf8Scan scan;
    const qsizetype size = Data.size();
    qsizetype i = From;
    while (i < size) {
        const uchar b = uchar(Data.at(i));
        if (b < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence the lead byte starts, and the range its second byte must lie in.
        int length = 0;
        uchar low = 0x80, high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0)
                low = 0xA0;
            else if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0)
                low = 0x90;
            else if (b == 0xF4)
                high = 0x8F;
        }
        // The bytes that belong to the sequence so far: a broken one is passed over as far as it went.
        int matched = length > 0 ? 1 : 0;
        while (matched > 0 && matched < length && i + matched < size) {
            const uchar next = uchar(Data.at(i + matched));
            const bool fits = matched == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
            if (!fits)
                break;
            ++matched;
        }
        if (length > 0 && matched == length) {
            ++scan.Valid;
            i += length;
            continue;
        }
        ++scan.Invalid;
        if (scan.FirstInvalid < 0)
            scan.FirstInvalid = i;
        i += qMax(1, matched);
    }
    return scan;
}

// The first code unit of a text with a byte order mark that is no character (a half of a surrogate pair
// alone, a unit cut off at the end, a number past the last character) or a zero; -1 when there is none.
qsizetype FirstBadUnit(const QByteArray &Data, QStringConverter::Encoding Encoding, qsizetype From, bool &Zero)
{
    // A mark tells the byte order: the encodings are those of one order.
    const bool wide = Encoding == QStringConverter::Utf32LE || Encoding == QStringConverter::Utf32BE;
    const bool bigEndian = Encoding == QStringConverter::Utf16BE || Encoding == QStringConverter::Utf32BE;
    const int unit = wide ? 4 : 2;
    auto at = [&](qsizetype i) {
        quint32 value = 0;
        for (int k = 0; k < unit; ++k) {
            const quint32 byte = uchar(Data.at(i + (bigEndian ? k : unit - 1 - k)));
            value = (value << 8) | byte;
        }
        return value;
    };
    Zero = false;
    for (qsizetype i = From; i < Data.size(); i += unit) {
        if (i + unit > Data.size())
            return i;
        const quint32 value = at(i);
        if (value == 0) {
            Zero = true;
            return i;
        }
        if (wide) {
            if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
                return i;
        } else if (value >= 0xDC00 && value <= 0xDFFF) {
            return i;
        } else if (value >= 0xD800 && value <= 0xDBFF) {
            if (i + 2 * unit > Data.size())
                return i;
            const quint32 next = at(i + unit);
            if (next < 0xDC00 || next > 0xDFFF)
                return i;
            i += unit;
        }
    }
    return -1;
}

QString EncodingName(QStringConverter::Encoding Encoding)
{
    return QString::fromLatin1(QStringConverter::nameForEncoding(Encoding));
}

} // namespace

TTextFileContent DecodeTextFile(const QByteArray &Data)
{
    TTextFileContent content;
    TTextFileFormat &format = content.Format;
    QString text;
    if (const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(Data)) {
        format.Encoding = *bom;
        format.Bom = true;
        // The mark itself is left out; a sequence cut off at the end is read as a replacement character.
        QStringDecoder decoder(*bom, QStringConverter::Flag::Stateless);
        text = decoder.decode(Data);
        ReplaceLoneSurrogates(text);
    } else {
        // Stateless: a sequence cut off at the end makes the text no UTF-8 (a file of the code page that ends
        // in a letter would otherwise lose it).
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = utf8.decode(Data);
        if (utf8.hasError()) {
            format.Ansi = true;
            text = AnsiBytesToText(Data);
        }
    }
    format.CrLf = text.contains(QLatin1String("\r\n"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    format.FinalBreak = text.endsWith(QLatin1Char('\n'));
    if (format.FinalBreak)
        text.chop(1);
    content.Text = text;
    return content;
}

std::variant<TTextFileContent, TTextFileFault> DecodeStrictTextFile(const QByteArray &Data)
{
    TTextFileFault fault;
    if (const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(Data)) {
        const qsizetype mark = *bom == QStringConverter::Utf8 ? 3
                               : (*bom == QStringConverter::Utf16LE || *bom == QStringConverter::Utf16BE) ? 2
                                                                                                          : 4;
        fault.Encoding = EncodingName(*bom);
        bool zero = false;
        if (*bom == QStringConverter::Utf8) {
            const TUtf8Scan scan = ScanUtf8(Data, mark);
            fault.Offset = scan.FirstInvalid;
            const qsizetype nul = Data.indexOf('\0', mark);
            if (nul >= 0 && (fault.Offset < 0 || nul < fault.Offset)) {
                fault.Offset = nul;
                zero = true;
            }
        } else {
            fault.Offset = FirstBadUnit(Data, *bom, mark, zero);
        }
        if (fault.Offset < 0)
            return DecodeTextFile(Data);
        fault.Kind = zero ? TTextFileFault::NulByte : TTextFileFault::BadSequence;
        QStringDecoder decoder(*bom, QStringConverter::Flag::Stateless);
        PositionAfter(QString(decoder.decode(Data.first(fault.Offset))), fault);
        return fault;
    }

    if (const qsizetype nul = Data.indexOf('\0'); nul >= 0) {
        // UTF-16 has a zero beside every character of the first 256 (digits, blanks, the colon, the line
        // breaks), always on the same side of it.
        qsizetype even = 0;
        qsizetype odd = 0;
        for (qsizetype i = 0; i < Data.size(); ++i)
            if (Data.at(i) == '\0')
                ++((i % 2 == 0) ? even : odd);
        fault.Kind = qMax(even, odd) >= 2 && qMin(even, odd) * 9 <= qMax(even, odd) ? TTextFileFault::Utf16WithoutMark
                                                                                      : TTextFileFault::NulByte;
        fault.Offset = nul;
        if (fault.Kind == TTextFileFault::Utf16WithoutMark) {
            fault.Line = fault.Column = 0;
        } else {
            const QByteArray before = Data.first(nul);
            PositionAfter(ScanUtf8(before, 0).Invalid == 0 ? QString::fromUtf8(before) : AnsiBytesToText(before), fault);
        }
        return fault;
    }
    const TUtf8Scan scan = ScanUtf8(Data, 0);
    if (scan.Invalid > 0 && scan.Valid > scan.Invalid) {
        fault.Encoding = EncodingName(QStringConverter::Utf8);
        fault.Offset = scan.FirstInvalid;
        PositionAfter(QString::fromUtf8(Data.first(fault.Offset)), fault);
        return fault;
    }
    return DecodeTextFile(Data);
}

QByteArray EncodeTextFile(const QString &Text, const TTextFileFormat &Format)
{
    QString text = Text;
    if (Format.FinalBreak)
        text += QLatin1Char('\n');
    if (Format.CrLf)
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (Format.Ansi) {
        const QByteArray bytes = TextToAnsiBytes(text);
        if (AnsiBytesToText(bytes) == text)
            return bytes;
        return text.toUtf8();
    }
    // The mark is the character U+FEFF in the file's encoding (written also before an empty text).
    if (Format.Bom)
        text.prepend(QChar(QChar::ByteOrderMark));
    QStringEncoder encoder(Format.Encoding);
    return encoder.encode(text);
}

} // namespace tessarin
