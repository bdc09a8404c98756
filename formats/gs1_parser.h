#pragma once
// Marking codes of goods: a code is classified by its length, or by walking its GS1 application identifiers
// (AIs), which records where the identifiers of the Russian marking scheme are found; GetGTIN takes the GTIN
// out of a code. Pure computation on the arguments and two constant tables; no state, no driver.

#include <QString>
#include <QtGlobal>

namespace tessarin {

// The description of one code, filled with zeros before every parse. A position counts from 0 and is the
// index of the first character after the AI minus 2 (for a two-digit AI: where the AI begins).
#pragma pack(push, 1)
struct TMarkingDesc
{
    quint8 is_gtin_present;                   // AI 01 found
    quint8 is_sscc_present;                   // AI 00 found
    quint8 is_serial_present;                 // AI 21 found
    quint8 is_crypto_symmetric;               // AI 93 found
    quint8 is_crypto_asymmetric;              // AI 91 found
    quint8 is_crypto_asymmetric_short;        // never set here
    quint8 is_crypto_tobacco;                 // a 29-character code (short tobacco code)
    quint8 is_expdate_present;                // AI 17 found
    quint8 is_crypto_asymmetric_short_legacy; // never set here
    quint16 kpkiz_id_offset;                  // AI 91 or AI 93, the later one found
    quint16 kpkiz_sign_offset;                // AI 92
    quint16 kiz_id_offset;                    // AI 01 or AI 00, the later one found
    quint16 expdate_offset;                   // AI 17
    quint16 serial_offset;                    // AI 21
    quint16 serial_size;                      // length of the AI 21 value
    quint16 up_offset;                        // AI 8005
    quint16 up_size;                          // length of the AI 8005 value
    quint16 data_type;                        // product-code type (below)
    quint16 gtin_offset;                      // AI 01 alone (kiz_id_offset may name an AI 00 found later)
};
#pragma pack(pop)

// Product-code types (data_type).
constexpr quint16 kCodeEAN8 = 17672;
constexpr quint16 kCodeEAN13 = 17677;
constexpr quint16 kCodeITF14 = 18702;
constexpr quint16 kCodeGS1DataMatrix = 17485;
constexpr quint16 kCodeFur = 21062;

// The group separator (GS, FNC1 in the data) that ends a variable-length value.
constexpr quint8 kGS = 29;

// Digit count of the AIs by their first two digits; ended by first_digits 65535 (any other prefix: 2).
struct gs1_tag_size_desc
{
    quint16 first_digits;
    quint8 len;
};
extern const gs1_tag_size_desc gs1_tag_sizes[];

// The AIs the parser knows: fixed or variable length (len: the length, for a variable AI its maximum) and
// whether the value is all digits (GS1 format N); ended by tag 65535.
struct gs1_tag_desc
{
    quint16 tag;
    quint8 is_fixed;
    quint8 len;
    quint8 is_numeric;
};
extern const gs1_tag_desc gs1_tags[];

// Results of parse_gs1.
enum TGS1Result : int {
    GS1_OK = 0,
    GS1_BAD_AI = 1,          // a character that is no digit where an AI digit is expected, or an unknown AI
    GS1_BAD_VALUE = 2,       // a value of a numeric AI with a character other than a digit
    GS1_EMPTY_VALUE = 3,     // a variable-length value that is empty
    GS1_SHORT_VALUE = 4,     // a fixed-length value that runs past the end of the data
    GS1_BAD_FUR_CODE = 5,    // a 20-character code without "-" as its third and tenth characters
};

// Results of gs1_process_ai other than a byte count.
constexpr quint16 GS1_AI_END = 0;
constexpr quint16 GS1_AI_BAD_VALUE = 65532;
constexpr quint16 GS1_AI_SHORT_VALUE = 65533;
constexpr quint16 GS1_AI_UNKNOWN = 65534;
constexpr quint16 GS1_AI_EMPTY = 65535;

int parse_gs1(const quint8 *data, quint16 length, TMarkingDesc &desc);
// The AI walk alone, whatever the length (parse_gs1 walks only codes its lengths do not classify); desc is
// filled as by parse_gs1 but for data_type.
int parse_gs1_elements(const quint8 *data, quint16 length, TMarkingDesc &desc);
// The number of digits of the AI that begins with the given digits (read so far, as a number).
quint8 gs1_check_ai_size(quint32 ai);
// Records the AI found just before Position (data[0..length) is the whole code) and returns how many bytes
// its value (with a separator that ends it) takes, or one of the GS1_AI_* codes.
quint16 gs1_process_ai(quint16 ai, const quint8 *data, quint16 length, quint16 position, TMarkingDesc &desc);
void gs1_post_process_ai(quint16 ai, TMarkingDesc &desc, quint16 length);

// Whether the digits end with their GS1 check digit (the standard modulo-10 check of GTINs, SSCCs, GLNs).
bool gs1_check_digit_valid(const QByteArray &digits);

// The GTIN of a GS1 DataMatrix code: the 14 digits of its AI 01 (of a 29-character code: those of its AI 01
// when its characters are GS1 elements with a valid GTIN there, else its first 14 characters, a tobacco
// pack's GTIN), when they are digits with a valid check digit; otherwise an empty text.
QString GetGTIN(const QString &code);

} // namespace tessarin
