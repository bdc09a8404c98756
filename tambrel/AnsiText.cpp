/*
 * Connects the driver's byte-valued text to QString through the shared code-page helpers, and
 * converts bytes to and from spaced hex text.
 */
#include "AnsiText.h"

#include "CodePages.h"

namespace Tambrel {

// The programs' code page (the formats library) is the driver's too.
QString ansiToText(const QByteArray &bytes)
{
    return tessarin::AnsiBytesToText(bytes);
}

QByteArray textToAnsi(const QString &text)
{
    return tessarin::TextToAnsiBytes(text);
}

QString bytesToHexText(const QByteArray &bytes)
{
    // toHex writes lower case; upper-casing turns "0a ff" into "0A FF".
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace Tambrel

namespace Tambrel {
std::optional<QByteArray> hexTextToBytes(const QString &text)
{
    QByteArray out;
    QString pending;
    // Turns the one or two buffered characters into a byte; an unparsable group fails the whole
    // parse.
    auto flush = [&]() -> bool {
        if (pending.isEmpty())
            return true;
        bool ok = false;
        const int v = pending.toInt(&ok, 16);
        if (!ok)
            return false;
        out.append(char(v));
        pending.clear();
        return true;
    };
    for (QChar c : text) {
        if (c.isSpace()) {
            if (!flush())
                return std::nullopt;
            continue;
        }
        // Digits are taken in pairs: "ABC" gives 0xAB, then 0x0C at the end, and a lone digit
        // before a blank is a byte of its own.
        pending.append(c);
        if (pending.size() == 2 && !flush())
            return std::nullopt;
    }
    if (!flush())
        return std::nullopt;
    return out;
}
} // namespace Tambrel
