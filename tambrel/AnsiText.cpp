#include "AnsiText.h"

#include <array>

namespace Tambrel {
namespace {

constexpr std::array<char16_t, 64> kUpper = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char16_t toUnicode(unsigned char b)
{
    if (b < 0x80)
        return b;
    if (b >= 0xC0)
        return char16_t(0x0410 + (b - 0xC0));
    return kUpper[b - 0x80];
}

int fromUnicode(char16_t c)
{
    if (c < 0x80)
        return c;
    if (c >= 0x0410 && c <= 0x044F)
        return 0xC0 + (c - 0x0410);
    for (int i = 0; i < int(kUpper.size()); ++i)
        if (kUpper[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QString ansiToText(const QByteArray &bytes)
{
    QString s;
    s.resize(bytes.size());
    for (int i = 0; i < bytes.size(); ++i)
        s[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return s;
}

QByteArray textToAnsi(const QString &text)
{
    QByteArray b;
    b.resize(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const int v = fromUnicode(text[i].unicode());
        b[i] = char(v < 0 ? '?' : v);
    }
    return b;
}

QString bytesToHexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace Tambrel

namespace Tambrel {
std::optional<QByteArray> hexTextToBytes(const QString &text)
{
    QByteArray out;
    QString pending;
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
        pending.append(c);
        if (pending.size() == 2 && !flush())
            return std::nullopt;
    }
    if (!flush())
        return std::nullopt;
    return out;
}
} // namespace Tambrel
