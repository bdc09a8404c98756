#include "TextFiles.h"

#include "CodePages.h"

namespace tessarin {

TTextFileContent DecodeTextFile(const QByteArray &Data)
{
    TTextFileContent content;
    TTextFileFormat &format = content.Format;
    QString text;
    if (const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(Data)) {
        format.Encoding = *bom;
        format.Bom = true;
        QStringDecoder decoder(*bom); // the mark itself is left out
        text = decoder.decode(Data);
    } else {
        QStringDecoder utf8(QStringConverter::Utf8);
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
    QStringEncoder encoder(Format.Encoding, Format.Bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

} // namespace tessarin
