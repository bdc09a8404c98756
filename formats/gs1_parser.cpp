#include "gs1_parser.h"

#include <cstring>

namespace tessarin {

// AIs of three or four digits, by their first two digits (GS1 General Specifications, the AI table).
const gs1_tag_size_desc gs1_tag_sizes[] = {
    {24, 3}, {25, 3}, {40, 3}, {41, 3}, {70, 4}, {80, 4}, {65535, 0},
};

// The AIs of marking codes with their GS1 formats; 91 to 94 (company internal in GS1, up to 90 characters)
// have the lengths of the Russian marking scheme. AI 17 (expiry date) is N6 of predefined length.
const gs1_tag_desc gs1_tags[] = {
    {0, 1, 18, 1},     // SSCC
    {1, 1, 14, 1},     // GTIN
    {2, 1, 14, 1},     // GTIN of contained trade items
    {10, 0, 20, 0},    // batch or lot number
    {11, 1, 6, 1},     // production date
    {13, 1, 6, 1},     // packaging date
    {15, 1, 6, 1},     // best before date
    {17, 1, 6, 1},     // expiration date
    {21, 0, 20, 0},    // serial number
    {240, 0, 30, 0},   // additional product identification
    {250, 0, 30, 0},   // secondary serial number
    {253, 0, 30, 0},   // global document type identifier
    {30, 0, 8, 1},     // variable count
    {37, 0, 8, 1},     // count of trade items
    {402, 1, 17, 1},   // global shipment identification number
    {410, 1, 13, 1},   // ship to / deliver to GLN
    {411, 1, 13, 1},   // bill to GLN
    {412, 1, 13, 1},   // purchased from GLN
    {413, 1, 13, 1},   // ship for GLN
    {414, 1, 13, 1},   // GLN of a physical location
    {7003, 0, 10, 1},  // expiration date and time
    {8005, 0, 6, 1},   // price per unit of measure
    {91, 0, 4, 0},     // verification key identifier
    {92, 0, 88, 0},    // verification code
    {93, 0, 4, 0},     // verification code (symmetric)
    {94, 1, 1, 0},
    {65535, 0, 0, 0},
};

namespace {

bool isDigit(quint8 b)
{
    return b >= '0' && b <= '9';
}

const gs1_tag_desc *findTag(quint16 ai)
{
    for (const gs1_tag_desc *t = gs1_tags; t->tag != 65535; ++t)
        if (t->tag == ai)
            return t;
    return nullptr;
}

} // namespace

quint8 gs1_check_ai_size(quint32 ai)
{
    quint32 prefix = ai;
    if (prefix >= 1000)
        prefix /= 100;
    if (prefix >= 100)
        prefix /= 10;
    for (const gs1_tag_size_desc *s = gs1_tag_sizes; s->first_digits != 65535; ++s)
        if (s->first_digits == prefix)
            return s->len;
    return 2;
}

void gs1_post_process_ai(quint16 ai, TMarkingDesc &desc, quint16 length)
{
    switch (ai) {
    case 21:
        desc.serial_size = length;
        break;
    case 8005:
        desc.up_size = length;
        break;
    default:
        break;
    }
}

quint16 gs1_process_ai(quint16 ai, const quint8 *data, quint16 length, quint16 position, TMarkingDesc &desc)
{
    const gs1_tag_desc *tag = findTag(ai);
    if (!tag)
        return GS1_AI_UNKNOWN;
    const quint16 at = quint16(position - 2);
    switch (ai) {
    case 0:
        desc.is_sscc_present = 1;
        desc.kiz_id_offset = at;
        break;
    case 1:
        desc.is_gtin_present = 1;
        desc.kiz_id_offset = at;
        desc.gtin_offset = at;
        break;
    case 17:
        desc.is_expdate_present = 1;
        desc.expdate_offset = at;
        break;
    case 21:
        desc.is_serial_present = 1;
        desc.serial_offset = at;
        break;
    case 91:
        desc.is_crypto_asymmetric = 1;
        desc.kpkiz_id_offset = at;
        break;
    case 8005:
        desc.up_offset = at;
        break;
    case 92:
        desc.kpkiz_sign_offset = at;
        return GS1_AI_END;
    case 93:
        desc.is_crypto_symmetric = 1;
        desc.kpkiz_id_offset = at;
        return GS1_AI_END;
    default:
        break;
    }

    const int rest = int(length) - int(position);
    if (tag->is_fixed) {
        if (rest < tag->len)
            return GS1_AI_SHORT_VALUE;
        if (tag->is_numeric)
            for (int j = 0; j < tag->len; ++j)
                if (!isDigit(data[position + j]))
                    return GS1_AI_BAD_VALUE;
        gs1_post_process_ai(ai, desc, tag->len);
        // A separator is not needed after a fixed-length value; one that is there anyway is passed over.
        if (rest > tag->len && data[position + tag->len] == kGS)
            return quint16(tag->len + 1);
        return tag->len;
    }

    for (int j = 0;; ++j) {
        if (j >= rest || data[position + j] == kGS) {
            // The value ends at a separator (consumed with it) or, the last of the code, with the data.
            if (j == 0)
                return GS1_AI_EMPTY;
            gs1_post_process_ai(ai, desc, quint16(j));
            return quint16(j < rest ? j + 1 : j);
        }
        if (j == tag->len) {
            gs1_post_process_ai(ai, desc, quint16(j));
            return quint16(j);
        }
        if (tag->is_numeric && !isDigit(data[position + j]))
            return GS1_AI_BAD_VALUE;
    }
}

int parse_gs1(const quint8 *data, quint16 length, TMarkingDesc &desc)
{
    std::memset(&desc, 0, sizeof desc);
    switch (length) {
    case 8:
        desc.data_type = kCodeEAN8;
        return GS1_OK;
    case 13:
        desc.data_type = kCodeEAN13;
        return GS1_OK;
    case 14:
        desc.data_type = kCodeITF14;
        return GS1_OK;
    case 29:
        desc.is_crypto_tobacco = 1;
        desc.data_type = kCodeGS1DataMatrix;
        return GS1_OK;
    case 20:
        if (data[2] != '-' || data[9] != '-')
            return GS1_BAD_FUR_CODE;
        desc.data_type = kCodeFur;
        return GS1_OK;
    default:
        break;
    }

    const int result = parse_gs1_elements(data, length, desc);
    desc.data_type = kCodeGS1DataMatrix;
    return result;
}

int parse_gs1_elements(const quint8 *data, quint16 length, TMarkingDesc &desc)
{
    std::memset(&desc, 0, sizeof desc);
    quint32 ai = 0;
    quint8 digits = 0;
    int position = 0;
    while (position < length) {
        const quint8 b = data[position++];
        if (!isDigit(b))
            return GS1_BAD_AI;
        ai = digits == 0 ? quint32(b - '0') : ai * 10 + quint32(b - '0');
        ++digits;
        if (digits < 2 || gs1_check_ai_size(ai) != digits)
            continue;
        const quint16 taken = gs1_process_ai(quint16(ai), data, length, quint16(position), desc);
        switch (taken) {
        case GS1_AI_END:
            return GS1_OK;
        case GS1_AI_UNKNOWN:
            return GS1_BAD_AI;
        case GS1_AI_EMPTY:
            return GS1_EMPTY_VALUE;
        case GS1_AI_SHORT_VALUE:
            return GS1_SHORT_VALUE;
        case GS1_AI_BAD_VALUE:
            return GS1_BAD_VALUE;
        default:
            break;
        }
        position += taken;
        ai = 0;
        digits = 0;
    }
    // Data that end inside an AI hold no complete element.
    return digits == 0 ? GS1_OK : GS1_BAD_AI;
}

bool gs1_check_digit_valid(const QByteArray &digits)
{
    const int n = int(digits.size());
    if (n < 2)
        return false;
    int sum = 0;
    for (int i = 0; i < n; ++i)
        if (!isDigit(quint8(digits.at(i))))
            return false;
    // From the digit next to the check digit leftwards, the weights are 3, 1, 3, 1...
    for (int i = n - 2, weight = 3; i >= 0; --i, weight = 4 - weight)
        sum += (digits.at(i) - '0') * weight;
    return (10 - sum % 10) % 10 == digits.at(n - 1) - '0';
}

QString GetGTIN(const QString &code)
{
    if (code.size() < 8 || code.size() > 65535)
        return {};
    QByteArray bytes(code.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < code.size(); ++i)
        bytes[i] = char(code.at(i).unicode() & 0xFF);
    TMarkingDesc desc;
    if (parse_gs1(reinterpret_cast<const quint8 *>(bytes.constData()), quint16(bytes.size()), desc) != GS1_OK
        || desc.data_type != kCodeGS1DataMatrix)
        return {};
    // The characters themselves must be the digits (not just their low bytes).
    const auto valid = [](const QString &gtin) {
        if (gtin.size() != 14)
            return false;
        for (QChar c : gtin)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        return gs1_check_digit_valid(gtin.toLatin1());
    };
    QString gtin;
    if (desc.is_crypto_tobacco) {
        // 29 characters may be GS1 elements after all, AI 01 among them; when that AI holds no GTIN, it is a
        // tobacco pack's code, whose serial number follows the GTIN's 14 digits directly.
        TMarkingDesc elements;
        if (parse_gs1_elements(reinterpret_cast<const quint8 *>(bytes.constData()), quint16(bytes.size()), elements)
                == GS1_OK
            && elements.is_gtin_present) {
            const QString candidate = code.mid(elements.gtin_offset + 2, 14);
            if (valid(candidate))
                return candidate;
        }
        gtin = code.left(14);
    } else if (desc.is_gtin_present) {
        gtin = code.mid(desc.gtin_offset + 2, 14);
    } else {
        return {}; // an SSCC or a code without AI 01 carries no GTIN
    }
    return valid(gtin) ? gtin : QString();
}

} // namespace tessarin
