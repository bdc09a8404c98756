/*
 * Turns received bytes into text and lines for the cash-control listener. Free functions convert
 * and split single chunks. TListenerLines keeps a hash entry per sender between Add calls, holding
 * the unfinished tail of a line plus flags for a trailing CR and for a line already let out; tails
 * are released by End, EndAll or TakeQuiet. TListenerStore appends lines to a temporary file made
 * on first use, and TListenerBacklog queues memo lines up to a fixed count.
 */
#include "ListenerData.h"

#include "CodePages.h"
#include "FileUtils.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace tessarin {

QString ListenerText(const QByteArray &Data, bool FromCP866)
{
    return AnsiBytesToText(FromCP866 ? Str866To1251(Data) : Data);
}

// Example: for "a\r\nb" the CR counts 1 and its LF is skipped, start moves to 3, and the trailing
// "b" counts once more, giving 2. "a\n" gives 1 and an empty text gives 0.
int ListenerLineCount(const QString &Data)
{
    int count = 0;
    qsizetype i = 0;
    qsizetype start = 0;
    while (i < Data.size()) {
        const QChar c = Data.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            ++count;
            if (c == QLatin1Char('\r') && i + 1 < Data.size() && Data.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < Data.size())
        ++count;
    return count;
}

QString ListenerChunkText(const QString &Data, bool First)
{
    QString text = Data;
    // CR LF is replaced before a lone CR; otherwise each pair would become two breaks. For
    // example, "a\r\n" ends as "a", or as "\na" when not First.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (!First)
        text.prepend(QLatin1Char('\n'));
    return text;
}

QStringList ListenerLines(const QString &Data)
{
    // Empty data gives no lines, whereas split would give one empty line.
    if (Data.isEmpty())
        return {};
    return ListenerChunkText(Data, true).split(QLatin1Char('\n'));
}

QStringList TListenerLines::Add(qintptr Source, const QString &Data, qint64 Now)
{
    if (Data.isEmpty())
        return {};
    QStringList lines;
    // operator[] creates an entry for a sender not seen before.
    TPending &pending = FPending[Source];
    pending.LastData = Now;
    qsizetype i = 0;
    // A LF that completes a CR at the end of the previous read is dropped. For example, "ab\r"
    // then "\ncd" gives the one line "ab" and leaves "cd" pending.
    if (pending.AfterCR && Data.at(0) == QLatin1Char('\n'))
        i = 1;
    bool endsLetOut = pending.LetOut; // until the first character that is no break
    pending.AfterCR = false;
    pending.LetOut = false;
    qsizetype start = i;
    for (; i < Data.size(); ++i) {
        const QChar c = Data.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            endsLetOut = false;
            continue;
        }
        // A break right after a let-out line only closes that line; later breaks in the same read
        // add lines as usual.
        if (!endsLetOut)
            lines.append(pending.Text + Data.mid(start, i - start));
        endsLetOut = false;
        pending.Text.clear();
        if (c == QLatin1Char('\r')) {
            // A CR as the last character may be completed by a LF in the next read.
            if (i + 1 == Data.size())
                pending.AfterCR = true;
            else if (Data.at(i + 1) == QLatin1Char('\n'))
                ++i;
        }
        start = i + 1;
    }
    pending.Text += Data.mid(start);
    // A tail of exactly 2 × 65536 characters becomes two lines with LetOut set, so a break that
    // follows adds no empty line. A shorter remainder stays pending with LetOut false.
    while (pending.Text.size() >= kMaxLineLength) {
        lines.append(pending.Text.left(kMaxLineLength));
        pending.Text.remove(0, kMaxLineLength);
        pending.LetOut = pending.Text.isEmpty();
    }
    // Entries with nothing waiting are removed, so the hash holds only senders that are mid-line.
    if (pending.Text.isEmpty() && !pending.AfterCR && !pending.LetOut)
        FPending.remove(Source);
    return lines;
}

QStringList TListenerLines::End(qintptr Source)
{
    const TPending pending = FPending.take(Source);
    return pending.Text.isEmpty() ? QStringList() : QStringList{pending.Text};
}

QStringList TListenerLines::EndAll()
{
    QStringList lines;
    for (const TPending &pending : std::as_const(FPending))
        if (!pending.Text.isEmpty())
            lines.append(pending.Text);
    FPending.clear();
    return lines;
}

QStringList TListenerLines::TakeQuiet(qint64 Now, const std::function<bool(qintptr)> &MoreWaits)
{
    QList<std::pair<qint64, qintptr>> due;
    for (auto it = FPending.begin(); it != FPending.end(); ++it) {
        if (it->Text.isEmpty() || Now - it->LastData < QuietTime)
            continue;
        if (MoreWaits && MoreWaits(it.key()))
            it->LastData = Now;
        else
            due.append({it->LastData, it.key()});
    }
    // Pairs sort by LastData first, so the sender quiet longest comes first; the key breaks ties.
    std::sort(due.begin(), due.end());
    QStringList lines;
    for (const auto &[since, source] : std::as_const(due)) {
        TPending &pending = FPending[source];
        lines.append(std::exchange(pending.Text, QString()));
        // The entry stays, with empty text and LetOut set, so a break that arrives next only ends
        // the line just let out.
        pending.LetOut = true;
    }
    return lines;
}

qint64 TListenerLines::NextQuiet() const
{
    qint64 next = -1;
    for (const TPending &pending : FPending)
        if (!pending.Text.isEmpty() && (next < 0 || pending.LastData + QuietTime < next))
            next = pending.LastData + QuietTime;
    return next;
}

TListenerStore::TListenerStore() = default;
TListenerStore::~TListenerStore() = default;

void TListenerStore::Append(const QStringList &Lines)
{
    // After a failure, nothing more is written or counted until Clear.
    if (Lines.isEmpty() || !FError.isEmpty())
        return;
    if (!FFile) {
        // The file is created only when the first lines arrive; XXXXXX is QTemporaryFile's pattern
        // for a unique part of the name.
        FFile = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/CashControl-XXXXXX.txt"));
        if (!FFile->open()) {
            FError = FFile->errorString();
            return;
        }
    }
    QByteArray bytes;
    for (const QString &line : Lines)
        bytes += TextToAnsiBytes(line) + "\r\n";
    // On a short write the error is set and the lines are not counted.
    if (FFile->write(bytes) != bytes.size()) {
        FError = FFile->errorString();
        return;
    }
    FLines += Lines.size();
}

void TListenerStore::Clear()
{
    FFile.reset();
    FLines = 0;
    FError.clear();
}

void TListenerStore::SaveTo(const QString &FileName)
{
    if (!FFile) {
        // If nothing was ever appended, the file is written empty.
        WriteFileData(FileName, QByteArray());
        return;
    }
    WriteFileFrom(FileName, *FFile);
    // The file position is put back at the end, so later Append calls write after the lines
    // already kept.
    FFile->seek(FFile->size());
}

void TListenerBacklog::Add(const QString &Data)
{
    Add(ListenerChunkText(Data, true).split(QLatin1Char('\n')));
}

void TListenerBacklog::Add(const QStringList &lines)
{
    const qsizetype room = FMaxLines - FLines.size();
    if (lines.size() > room) {
        FOverflow = true;
        // Example with FMaxLines 100 and 90 lines held: 30 new lines give room 10 and drop 20,
        // leaving 100. 250 new lines drop all 90, skip the first 150 and keep the last 100.
        const qsizetype drop = qMin(FLines.size(), lines.size() - room);
        FLines.remove(0, drop);
    }
    // A chunk of more lines than the whole backlog keeps only its last ones.
    const qsizetype skip = qMax<qsizetype>(0, lines.size() - FMaxLines);
    FLines.append(lines.mid(skip));
}

QString TListenerBacklog::Take(int Count)
{
    // A Count above the number held takes them all; the joined text has no trailing break.
    const qsizetype n = qMin<qsizetype>(Count, FLines.size());
    const QString text = FLines.mid(0, n).join(QLatin1Char('\n'));
    FLines.remove(0, n);
    return text;
}

void TListenerBacklog::Clear()
{
    FLines.clear();
    FOverflow = false;
}

bool TListenerBacklog::TakeOverflow() { return std::exchange(FOverflow, false); }

} // namespace tessarin
