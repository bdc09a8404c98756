#pragma once
// What the cash-control listener does with the data it receives: a chunk of bytes becomes text (single-byte
// ANSI text, or OEM code page 866 text converted first), made into whole lines per sender, counted, kept
// for saving and shaped into memo lines.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QtGlobal>

#include <memory>

namespace tessarin {

// The text of a received chunk: from code page 866 when FromCP866 is set, else single-byte ANSI text.
QString ListenerText(const QByteArray &Data, bool FromCP866);
// Lines in a chunk of data: CR LF, CR or LF end a line; a last line without a break counts.
int ListenerLineCount(const QString &Data);
// A chunk as memo text: it starts on a new line after what is there (unless First); its own line breaks
// split it into lines; a last line break ends its last line.
QString ListenerChunkText(const QString &Data, bool First);

// The lines of a chunk that is whole by itself (a datagram): CR LF, CR or LF end a line; a last line without
// a break is a line too.
QStringList ListenerLines(const QString &Data);

// Received text made into whole lines, each sender (a connection) apart: a line that arrives over several
// reads is one line. What a sender has sent after its last line break waits until the break comes or the
// sender is gone (End); a CR LF pair split between two reads ends one line, not two.
class TListenerLines
{
public:
    // An unfinished line is let out as a line of its own once it is this long (a sender that never sends
    // a break cannot take all memory).
    static constexpr int kMaxLineLength = 65536;

    // The lines that Data ends for Source, in order.
    QStringList Add(qintptr Source, const QString &Data);
    // The unfinished line of Source (none when it has none), and Source is forgotten.
    QStringList End(qintptr Source);
    // The unfinished lines of every sender, and all are forgotten.
    QStringList EndAll();
    bool HasUnfinished(qintptr Source) const { return FPending.contains(Source); }

private:
    struct TPending
    {
        QString Text;
        bool AfterCR = false; // the last read ended with CR: a LF that comes first belongs to it
    };
    QHash<qintptr, TPending> FPending;
};

// Every line shown since the last clear, in a temporary file (a long flood does not fit in memory): what
// the listener saves. Lines are kept as the saved file has them, single-byte ANSI text with CR LF.
class TListenerStore
{
public:
    TListenerStore();
    ~TListenerStore();
    TListenerStore(const TListenerStore &) = delete;
    TListenerStore &operator=(const TListenerStore &) = delete;

    void Append(const QStringList &Lines);
    qint64 Lines() const { return FLines; }
    bool IsEmpty() const { return FLines == 0; }
    void Clear();
    // Writes every line kept to the file, whole or not at all (raises tessarin::Exception).
    void SaveTo(const QString &FileName);
    // Why lines could not be kept (the temporary file could not be made or written), empty when all were;
    // the lines that came after the failure are not kept.
    QString Error() const { return FError; }

private:
    std::unique_ptr<QTemporaryFile> FFile;
    qint64 FLines = 0;
    QString FError;
};

// Received text that waits to be shown, as memo lines in order (each chunk starts a line of its own, as
// ListenerChunkText shapes it). It keeps at most MaxLines lines: when more come, the oldest go, as a memo
// that keeps MaxLines lines would drop them anyway; so it holds a bounded amount whatever the input rate.
class TListenerBacklog
{
public:
    explicit TListenerBacklog(int MaxLines) : FMaxLines(MaxLines) {}

    void Add(const QString &Data);
    // Whole lines, each a memo line.
    void Add(const QStringList &Lines);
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
