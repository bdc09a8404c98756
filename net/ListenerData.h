#pragma once
// What the cash-control listener does with the data it receives: a chunk of bytes becomes text (single-byte
// ANSI text, or OEM code page 866 text converted first), counted as lines and shaped into memo lines.

#include <QByteArray>
#include <QString>

namespace tessarin {

// The text of a received chunk: from code page 866 when FromCP866 is set, else single-byte ANSI text.
QString ListenerText(const QByteArray &Data, bool FromCP866);
// Lines in a chunk of data: CR LF, CR or LF end a line; a last line without a break counts.
int ListenerLineCount(const QString &Data);
// A chunk as memo text: it starts on a new line after what is there (unless First); its own line breaks
// split it into lines; a last line break ends its last line.
QString ListenerChunkText(const QString &Data, bool First);

} // namespace tessarin
