/*
 * Converts single-byte text between code page 1251 and Unicode, and between the 866 and 1251
 * pages. Bytes below 0x80 stay unchanged in every direction. The 1251 bytes 0xC0..0xFF map by
 * arithmetic onto one Unicode run, and 0x80..0xBF map through kUpper, whose reverse search serves
 * TextToAnsiBytes. The 1251-to-866 table is built on first use by inverting Char866To1251.
 */
#include "CodePages.h"

#include <array>

namespace tessarin {

namespace {

// Unicode of the 1251 bytes 0x80..0xBF (0xC0..0xFF are U+0410..U+044F).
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
    // 0xC0..0xFF map onto one contiguous run: 0xC1 gives U+0411.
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
    // A linear search over the 64 entries; -1 when the character is absent, which TextToAnsiBytes
    // writes as '?'.
    for (int i = 0; i < int(kUpper.size()); ++i)
        if (kUpper[i] == c)
            return 0x80 + i;
    return -1;
}

// 1251 -> 866: the inverse of the 866 -> 1251 conversion.
const std::array<quint8, 256> &OemTable()
{
    // Built once, on first use; C++ runs the initialisation of a local static only once, even with
    // several threads.
    static const std::array<quint8, 256> table = [] {
        std::array<quint8, 256> t;
        t.fill(quint8('?'));
        // Going from 255 down, a lower 866 byte overwrites a higher one, so where two 866 bytes
        // give the same 1251 byte, the lowest wins.
        for (int oem = 255; oem >= 0; --oem) {
            const quint8 ansi = Char866To1251(quint8(oem));
            // 866 bytes that convert to '?' are skipped so they do not claim t['?']; that entry
            // comes from '?' itself, and 1251 bytes no 866 byte reaches keep the '?' fill.
            if (ansi != '?' || oem == '?')
                t[ansi] = quint8(oem);
        }
        return t;
    }();
    return table;
}

} // namespace

QString AnsiBytesToText(const QByteArray &bytes)
{
    QString s;
    s.resize(bytes.size());
    for (int i = 0; i < bytes.size(); ++i)
        s[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return s;
}

QByteArray TextToAnsiBytes(const QString &text)
{
    QByteArray b;
    b.resize(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const int v = fromUnicode(text[i].unicode());
        b[i] = char(v < 0 ? '?' : v);
    }
    return b;
}

quint8 Char866To1251(quint8 C)
{
    if (C < 0x80)
        return C;
    // 0x80..0xAF shift up by 0x40: 0x80 gives 0xC0.
    if (C <= 0xAF) // А..Я а..п
        return quint8(C + 0x40);
    if (C <= 0xDF) // box drawing
        return '?';
    // 0xE0..0xEF shift up by 0x10: 0xE0 gives 0xF0.
    if (C <= 0xEF) // р..я
        return quint8(C + 0x10);
    static const quint8 upper[16] = {
        0xA8, 0xB8, // Ё ё
        0xAA, 0xBA, // Є є
        0xAF, 0xBF, // Ї ї
        0xA1, 0xA2, // Ў ў
        0xB0,       // °
        '?',        // ∙
        0xB7,       // ·
        '?',        // √
        0xB9,       // №
        0xA4,       // ¤
        '?',        // ■
        0xA0,       // no-break space
    };
    // C is 0xF0..0xFF here, so C - 0xF0 indexes the 16 entries.
    return upper[C - 0xF0];
}

QByteArray Str866To1251(const QByteArray &Text)
{
    QByteArray result(Text);
    for (char &c : result)
        c = char(Char866To1251(quint8(c)));
    return result;
}

QByteArray AnsiToOem(const QByteArray &Text)
{
    const std::array<quint8, 256> &table = OemTable();
    QByteArray result(Text);
    for (char &c : result)
        c = char(table[quint8(c)]);
    return result;
}

} // namespace tessarin
