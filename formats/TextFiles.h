#pragma once
// Plain text files as users keep them: the characters in UTF-8 (with or without its byte order mark), in
// UTF-16 or UTF-32 with their marks, or as single-byte text of the Windows code page (1251); lines that end
// in CR LF, LF or CR. A file read and written back in the format it was read in keeps its bytes.

#include <QByteArray>
#include <QString>
#include <QStringConverter>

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
// Lines (joined by LF) as a file of the format. Text the Windows code page cannot hold is written as UTF-8,
// so that nothing typed is lost.
QByteArray EncodeTextFile(const QString &Text, const TTextFileFormat &Format = {});

} // namespace tessarin
