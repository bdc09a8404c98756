// Marking codes as a scanner delivers them (any bytes, any length).
// Properties: every offset and size the parser records for a code it accepts lies within the code; a GTIN taken out of a code is
// 14 digits with a valid check digit and stands in the code itself.

#include "FuzzSupport.h"
#include "gs1_parser.h"

#include <algorithm>
#include <memory>

using namespace tessarin;

namespace {

// A position names where an AI begins (for a four-digit AI: its third digit); its value follows the AI.
void checkWithin(quint16 offset, quint16 size, quint16 length)
{
    FUZZ_CHECK(offset <= length);
    if (size > 0)
        FUZZ_CHECK(int(offset) + 2 + size <= length);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The parser counts a code's length in 16 bits (GetGTIN takes no longer code): up to that limit.
    if (size > 65535)
        return 0;
    const quint16 length = quint16(size);
    // A copy of exactly the code's bytes, so that a read past its end is found.
    std::unique_ptr<quint8[]> code(new quint8[size ? size : 1]);
    if (size)
        std::memcpy(code.get(), data, size);

    for (auto parse : {&parse_gs1, &parse_gs1_elements}) {
        TMarkingDesc desc;
        std::memset(&desc, 0xA5, sizeof desc);
        const int result = parse(code.get(), length, desc);
        FUZZ_CHECK(result >= GS1_OK && result <= GS1_BAD_FUR_CODE);
        if (result != GS1_OK)
            continue; // what a refused code left in the description is not used
        if (desc.is_serial_present)
            checkWithin(desc.serial_offset, desc.serial_size, length);
        if (desc.up_size)
            checkWithin(desc.up_offset, desc.up_size, length);
        for (quint16 offset : {desc.kpkiz_id_offset, desc.kpkiz_sign_offset, desc.kiz_id_offset, desc.expdate_offset,
                               desc.gtin_offset})
            checkWithin(offset, 0, length);
    }

    const QString text = fuzz::latin1Text(data, size);
    const QString gtin = GetGTIN(text);
    if (!gtin.isEmpty()) {
        FUZZ_CHECK(gtin.size() == 14);
        const QByteArray digits = gtin.toLatin1();
        FUZZ_CHECK(std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }));
        FUZZ_CHECK(gs1_check_digit_valid(digits));
        FUZZ_CHECK(text.contains(gtin));
    }
    return 0;
}
