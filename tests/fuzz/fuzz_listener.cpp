// What the cash-control listener receives from the network: a chunk of bytes shown as text (from code
// page 866 or as single-byte ANSI text) and counted as lines, and the port text of its servers.
// Properties: the single-byte text is lossless; a chunk's line count is the number of memo lines it makes
// (none for nothing); the memo text holds no carriage return; a connection's reads, however they cut the
// text, make the lines the text makes as a whole, and a quiet sender's line let out early only splits a line
// in pieces (no text lost or doubled, no empty line added); an accepted port is 0 to 65535.

#include "CodePages.h"
#include "Exceptions.h"
#include "FuzzSupport.h"
#include "ListenerData.h"
#include "WSockets.h"

#include <arpa/inet.h>

#include <algorithm>

namespace {

int emptyLines(const QStringList &lines)
{
    return int(std::count_if(lines.cbegin(), lines.cend(), [](const QString &l) { return l.isEmpty(); }));
}

// The text read in pieces of a length the control byte sets; with its high bit, the sender goes quiet after
// some of the reads.
void checkConnectionLines(const QString &text, uint8_t control)
{
    if (text.size() >= tessarin::TListenerLines::kMaxLineLength)
        return; // a line that long is let out in pieces
    const QStringList whole = tessarin::ListenerLines(text);
    for (const bool quiet : {false, (control & 0x80) != 0}) {
        tessarin::TListenerLines lines;
        const qsizetype piece = control % 7 + 1;
        QStringList made;
        qint64 now = 0;
        for (qsizetype at = 0, read = 0; at < text.size(); at += piece, ++read) {
            now += 1000;
            made += lines.Add(1, text.mid(at, piece), now);
            if (quiet && (read + control / 7) % 3 == 0) {
                const QStringList letOut = lines.TakeQuiet(now + lines.QuietTime);
                for (const QString &line : letOut)
                    FUZZ_CHECK(!line.isEmpty());
                made += letOut;
            }
        }
        made += lines.End(1);
        if (!quiet) {
            FUZZ_CHECK(made == whole);
        } else {
            FUZZ_CHECK(made.join(QString()) == whole.join(QString()));
            FUZZ_CHECK(emptyLines(made) == emptyLines(whole));
            FUZZ_CHECK(made.size() >= whole.size());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QByteArray &chunk : {bytes, tessarin::Str866To1251(bytes)}) {
        const QString text = tessarin::AnsiBytesToText(chunk);
        FUZZ_CHECK(tessarin::TextToAnsiBytes(text) == chunk);
        const int lines = tessarin::ListenerLineCount(text);
        const QString shown = tessarin::ListenerChunkText(text, true);
        FUZZ_CHECK(!shown.contains(QLatin1Char('\r')));
        if (text.isEmpty())
            FUZZ_CHECK(lines == 0);
        else
            FUZZ_CHECK(lines == int(shown.count(QLatin1Char('\n'))) + 1);
        FUZZ_CHECK(tessarin::ListenerChunkText(text, false) == QLatin1Char('\n') + shown);
        checkConnectionLines(text, size > 0 ? data[0] : 0);
    }

    tessarin::TUDPServer server;
    sockaddr_in addr{};
    const QString port = fuzz::latin1Text(data, std::min<size_t>(size, 32));
    try {
        if (server.GetAnySockAddrIn(port, addr))
            FUZZ_CHECK(addr.sin_addr.s_addr == htonl(INADDR_ANY));
    } catch (const tessarin::Exception &) {
    }
    return 0;
}
