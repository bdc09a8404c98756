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

#include <functional>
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
// reads is one line. What a sender has sent after its last line break waits until the break comes, the
// sender is gone (End) or the sender has been quiet for QuietTime (TakeQuiet): a sender that never ends its
// records with a break is shown all the same, and the rest of a line that comes after that is a line of its
// own. A CR LF pair split between two reads ends one line, not two; a break that comes right after a line
// let out without one (quiet, or at the longest length) ends that line and adds none.
class TListenerLines
{
public:
    // An unfinished line is let out as a line of its own once it is this long (a sender that never sends
    // a break cannot take all memory).
    static constexpr int kMaxLineLength = 65536;
    // How long a sender's unfinished line waits for more (ms): longer than a pause inside one record (a
    // lost piece of it is sent again after 200 to 300 ms), short enough that a line without a break shows
    // at once to a reader.
    static constexpr qint64 kQuietTime = 500;
    qint64 QuietTime = kQuietTime;

    // The lines that Data ends for Source, in order; Now (ms, any steady clock) is when it came.
    QStringList Add(qintptr Source, const QString &Data, qint64 Now);
    // The unfinished line of Source (none when it has none), and Source is forgotten.
    QStringList End(qintptr Source);
    // The unfinished lines of every sender, and all are forgotten.
    QStringList EndAll();
    // The unfinished lines of the senders that have sent nothing for QuietTime up to Now, the longest
    // waiting first. A sender for which MoreWaits is true (data that came is not read yet) keeps its line,
    // and its quiet time starts again.
    QStringList TakeQuiet(qint64 Now, const std::function<bool(qintptr Source)> &MoreWaits = {});
    // When the first unfinished line is due to be let out (on Add's clock); -1 when none waits.
    qint64 NextQuiet() const;
    bool HasUnfinished(qintptr Source) const { return !FPending.value(Source).Text.isEmpty(); }

private:
    struct TPending
    {
        QString Text;
        qint64 LastData = 0;   // when the sender's last data came
        bool AfterCR = false;  // the last read ended with CR: a LF that comes first belongs to it
        bool LetOut = false;   // a line was let out before its break: a break that comes first ends it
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
