// Hex texts: what a user types into a hex field, a stored hex setting, the driver's TransferBytes answer.
// Properties: only the conversion error is ever raised, exactly when the fiscal pages' reader stops short;
// whatever parses writes back to the same bytes; any bytes written as hex (with or without blanks) parse
// back to themselves.

#include "BinUtils.h"
#include "Exceptions.h"
#include "FuzzSupport.h"
#include "StringUtils.h"

using namespace tessarin;

namespace {

int hexDigits(const QString &text)
{
    int n = 0;
    for (QChar c : text)
        n += QStringLiteral("0123456789abcdefABCDEF").contains(c) ? 1 : 0;
    return n;
}

void checkText(const QString &text)
{
    // The fiscal pages' reader follows the same rule: it reads the whole text exactly when the shell's takes
    // it, and to the same bytes.
    bool complete = false;
    const QByteArray tolerant = StringUtils::HexToStr(text, &complete);
    QByteArray parsed;
    try {
        parsed = HexToBytes(text);
    } catch (const Exception &) {
        FUZZ_CHECK(!complete);
        return;
    }
    FUZZ_CHECK(complete && tolerant == parsed);
    const int digits = hexDigits(text);
    FUZZ_CHECK(parsed.size() <= digits && 2 * parsed.size() >= digits);
    FUZZ_CHECK(HexToBytes(BytesToHex(parsed)) == parsed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray raw(reinterpret_cast<const char *>(data), qsizetype(size));

    // Typed text and one-byte-per-character text go through the same parser.
    checkText(fuzz::utf8Text(data, size));
    QByteArray fromLatin1, fromText;
    bool latin1Ok = true, textOk = true;
    try {
        fromLatin1 = HexToStr(raw);
    } catch (const Exception &) {
        latin1Ok = false;
    }
    try {
        fromText = HexToBytes(fuzz::latin1Text(data, size));
    } catch (const Exception &) {
        textOk = false;
    }
    FUZZ_CHECK(latin1Ok == textOk && fromLatin1 == fromText);

    // The input as bytes: every way of writing them parses back.
    FUZZ_CHECK(HexToBytes(BytesToHex(raw)) == raw);
    FUZZ_CHECK(HexToStr(StrToHex(raw)) == raw);
    FUZZ_CHECK(HexToStr(StrToHex(raw, false)) == raw);
    FUZZ_CHECK(HexToStr(StrToHex(raw, true)) == raw);
    FUZZ_CHECK(BytesToHex(raw).size() == (raw.isEmpty() ? 0 : 3 * raw.size() - 1));
    return 0;
}
