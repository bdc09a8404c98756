// What the cash-control listener receives from the network: a chunk of bytes shown as text (from code
// page 866 or as single-byte ANSI text) and counted as lines, and the port text of its servers.
// Properties: the single-byte text is lossless; a chunk's line count is the number of memo lines it makes
// (none for nothing); the memo text holds no carriage return; an accepted port is 0 to 65535.

#include "CodePages.h"
#include "Exceptions.h"
#include "FuzzSupport.h"
#include "ListenerData.h"
#include "WSockets.h"

#include <arpa/inet.h>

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
