#pragma once
// Plain text files as users keep them: the characters in UTF-8 (with or without its byte order mark), in
// UTF-16 or UTF-32 with their marks, or as single-byte text of the Windows code page (1251); lines that end
// in CR LF, LF or CR. A file read and written back in the format it was read in keeps its bytes.

#include <QByteArray>
#include <QString>
#include <QStringConverter>

#include <variant>

namespace tessarin {

struct TTextFileFormat
{
    bool Ansi = false;                                         // single-byte text of the Windows code page
    QStringConverter::Encoding Encoding = QStringConverter::Utf8; // otherwise
    bool Bom = false;                                          // the file starts with the byte order mark
    bool CrLf = false;                                         // lines end in CR LF (else in LF)
    bool FinalBreak = true;                                    // the last line ends in a line break too

    bool operator==(const TTextFileFormat &) const = default;
};

struct TTextFileContent
{
    QString Text; // the lines joined by LF, without a break after the last one
    TTextFileFormat Format;
};

// A file's text and format. With a byte order mark the file is read in the mark's encoding; without one,
// as UTF-8 when it is valid UTF-8, otherwise as the Windows code page.
TTextFileContent DecodeTextFile(const QByteArray &Data);
// Where a file read by a program (not shown to a person to edit) stops being text.
struct TTextFileFault
{
    enum TKind {
        BadSequence,     // bytes that form no character of the encoding the file is read in
        NulByte,         // a zero byte: no text file holds one
        Utf16WithoutMark // zero bytes as UTF-16 text has them, but no byte order mark tells its byte order
    };
    TKind Kind = BadSequence;
    QString Encoding;     // the encoding the file is read in ("UTF-8", "UTF-16LE", ...); empty for the zero bytes
    qsizetype Offset = 0; // the first byte that breaks it, counted from 0
    int Line = 1;         // its line, from 1 (0 for UTF-16 without a mark: read as bytes, it has no lines)
    int Column = 1;       // the character of that line it stands at, from 1 (0 likewise)
};

// A file as DecodeTextFile reads it, or where it breaks. With a byte order mark the file must be valid in
// the mark's encoding. Without one: a file with a zero byte is no text; a valid UTF-8 file is UTF-8; a file
// whose valid UTF-8 sequences outnumber its invalid ones is UTF-8 with a fault (a character cut at the end,
// a stray byte, a line pasted in another encoding); any other is of the Windows code page, where the
// letters of a word are bytes that never form UTF-8 sequences.
std::variant<TTextFileContent, TTextFileFault> DecodeStrictTextFile(const QByteArray &Data);
// Lines (joined by LF) as a file of the format. Text the Windows code page cannot hold is written as UTF-8,
// so that nothing typed is lost.
QByteArray EncodeTextFile(const QString &Text, const TTextFileFormat &Format = {});

} // namespace tessarin
