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
