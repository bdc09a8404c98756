#pragma once
// What the cash-control listener does with the data it receives: a chunk of bytes becomes text (single-byte
// ANSI text, or OEM code page 866 text converted first), counted as lines and shaped into memo lines.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tessarin {

// The text of a received chunk: from code page 866 when FromCP866 is set, else single-byte ANSI text.
QString ListenerText(const QByteArray &Data, bool FromCP866);
// Lines in a chunk of data: CR LF, CR or LF end a line; a last line without a break counts.
int ListenerLineCount(const QString &Data);
// A chunk as memo text: it starts on a new line after what is there (unless First); its own line breaks
// split it into lines; a last line break ends its last line.
QString ListenerChunkText(const QString &Data, bool First);

// Received text that waits to be shown, as memo lines in order (each chunk starts a line of its own, as
// ListenerChunkText shapes it). It keeps at most MaxLines lines: when more come, the oldest go, as a memo
// that keeps MaxLines lines would drop them anyway; so it holds a bounded amount whatever the input rate.
class TListenerBacklog
{
public:
    explicit TListenerBacklog(int MaxLines) : FMaxLines(MaxLines) {}

    void Add(const QString &Data);
    // At most Count of the oldest lines, joined by line breaks; they leave the backlog.
    QString Take(int Count);
    void Clear();
    int Lines() const { return int(FLines.size()); }
    bool IsEmpty() const { return FLines.isEmpty(); }
    // Lines were dropped since the last call: everything shown before them would be out of a memo of
    // MaxLines lines by the time the backlog is shown.
    bool TakeOverflow();

private:
    int FMaxLines;
    QStringList FLines;
    bool FOverflow = false;
};

} // namespace tessarin
