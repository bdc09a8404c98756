// Fiscal tags beyond the plain tag commands: the driver's descriptions of tag numbers, the receipt's
// attributes that have methods of their own (customer's and sender's e-mail, the user attribute) and the
// item code of format 1.05 (tag 1162) composed from the code type and the code.
#include "SimHandlers.h"

#include "../AnsiText.h"
#include "../DriverText.h"
#include "../QuorinPrivate.h"

#include <QHash>

namespace Tambrel::Sim {

namespace {

// Result code returned directly when a text exceeds its tag's byte limit.
constexpr int TLVTooLarge = 0x10;

// Tag types as the driver numbers them.
enum TagType { tByte = 0, tUInt16 = 1, tUInt32 = 2, tVLN = 3, tBits = 5, tUnixTime = 6, tString = 7, tSTLV = 8,
               tBytes = 9, tFVLN = 11 };

// One entry of the tag table: the driver's type number, the largest value length in bytes and the
// untranslated description that driverText translates.
struct TagDescription
{
    int type;
    int length; // bytes of the value (the largest for texts and containers)
    const char *text;
};

// The tags the driver knows by number.
const QHash<int, TagDescription> &tagDescriptions()
{
    // Built once on first call and shared afterwards. The lengths here are also the limits that
    // textLimit enforces.
    static const QHash<int, TagDescription> tags = {
        {1005, {tString, 256, QT_TRANSLATE_NOOP("Tambrel", "адрес оператора перевода")}},
        {1008, {tString, 64, QT_TRANSLATE_NOOP("Tambrel", "телефон или электронный адрес покупателя")}},
        {1009, {tString, 256, QT_TRANSLATE_NOOP("Tambrel", "адрес расчетов")}},
        {1016, {tString, 12, QT_TRANSLATE_NOOP("Tambrel", "ИНН оператора перевода")}},
        {1018, {tString, 12, QT_TRANSLATE_NOOP("Tambrel", "ИНН пользователя")}},
        {1020, {tVLN, 6, QT_TRANSLATE_NOOP("Tambrel", "сумма расчета, указанного в чеке (БСО)")}},
        {1021, {tString, 64, QT_TRANSLATE_NOOP("Tambrel", "кассир")}},
        {1023, {tFVLN, 8, QT_TRANSLATE_NOOP("Tambrel", "количество предмета расчета")}},
        {1026, {tString, 64, QT_TRANSLATE_NOOP("Tambrel", "наименование оператора перевода")}},
        {1031, {tVLN, 6, QT_TRANSLATE_NOOP("Tambrel", "сумма по чеку (БСО) наличными")}},
        {1038, {tUInt32, 4, QT_TRANSLATE_NOOP("Tambrel", "номер смены")}},
        {1040, {tUInt32, 4, QT_TRANSLATE_NOOP("Tambrel", "номер ФД")}},
        {1042, {tUInt32, 4, QT_TRANSLATE_NOOP("Tambrel", "номер чека за смену")}},
        {1044, {tString, 24, QT_TRANSLATE_NOOP("Tambrel", "операция платежного агента")}},
        {1048, {tString, 256, QT_TRANSLATE_NOOP("Tambrel", "наименование пользователя")}},
        {1055, {tByte, 1, QT_TRANSLATE_NOOP("Tambrel", "применяемая система налогообложения")}},
        {1057, {tByte, 1, QT_TRANSLATE_NOOP("Tambrel", "признак агента")}},
        {1073, {tString, 19, QT_TRANSLATE_NOOP("Tambrel", "телефон платежного агента")}},
        {1074, {tString, 19, QT_TRANSLATE_NOOP("Tambrel", "телефон оператора по приему платежей")}},
        {1075, {tString, 19, QT_TRANSLATE_NOOP("Tambrel", "телефон оператора перевода")}},
        {1079, {tVLN, 6, QT_TRANSLATE_NOOP("Tambrel", "цена за единицу предмета расчета с учетом скидок и наценок")}},
        {1081, {tVLN, 6, QT_TRANSLATE_NOOP("Tambrel", "сумма по чеку (БСО) безналичными")}},
        {1082, {tVLN, 6, QT_TRANSLATE_NOOP("Tambrel", "сумма оплаты безналичными")}},
        {1084, {tSTLV, 320, QT_TRANSLATE_NOOP("Tambrel", "дополнительный реквизит пользователя")}},
        {1085, {tString, 64, QT_TRANSLATE_NOOP("Tambrel", "наименование дополнительного реквизита пользователя")}},
        {1086, {tString, 256, QT_TRANSLATE_NOOP("Tambrel", "значение дополнительного реквизита пользователя")}},
        {1102, {tVLN, 6, QT_TRANSLATE_NOOP("Tambrel", "сумма НДС чека по ставке 20%")}},
        {1117, {tString, 64, QT_TRANSLATE_NOOP("Tambrel", "адрес электронной почты отправителя чека")}},
        {1162, {tBytes, 32, QT_TRANSLATE_NOOP("Tambrel", "код товара")}},
        {1171, {tString, 19, QT_TRANSLATE_NOOP("Tambrel", "телефон поставщика")}},
        {1173, {tByte, 1, QT_TRANSLATE_NOOP("Tambrel", "тип коррекции")}},
        {1174, {tSTLV, 292, QT_TRANSLATE_NOOP("Tambrel", "основание для коррекции")}},
        {1177, {tString, 256, QT_TRANSLATE_NOOP("Tambrel", "описание коррекции")}},
        {1178, {tUnixTime, 4, QT_TRANSLATE_NOOP("Tambrel", "дата совершения корректируемого расчета")}},
        {1179, {tString, 32, QT_TRANSLATE_NOOP("Tambrel", "номер предписания налогового органа")}},
        {1187, {tString, 256, QT_TRANSLATE_NOOP("Tambrel", "место расчетов")}},
        {1191, {tString, 64, QT_TRANSLATE_NOOP("Tambrel", "дополнительный реквизит предмета расчета")}},
        {1192, {tString, 16, QT_TRANSLATE_NOOP("Tambrel", "дополнительный реквизит чека (БСО)")}},
        {1197, {tString, 16, QT_TRANSLATE_NOOP("Tambrel", "единица измерения предмета расчета")}},
        {1199, {tByte, 1, QT_TRANSLATE_NOOP("Tambrel", "ставка НДС")}},
        {1203, {tString, 12, QT_TRANSLATE_NOOP("Tambrel", "ИНН кассира")}},
        {1212, {tByte, 1, QT_TRANSLATE_NOOP("Tambrel", "признак предмета расчета")}},
        {1214, {tByte, 1, QT_TRANSLATE_NOOP("Tambrel", "признак способа расчета")}},
        {1222, {tByte, 1, QT_TRANSLATE_NOOP("Tambrel", "признак агента по предмету расчета")}},
        {1223, {tSTLV, 512, QT_TRANSLATE_NOOP("Tambrel", "данные агента")}},
        {1224, {tSTLV, 512, QT_TRANSLATE_NOOP("Tambrel", "данные поставщика")}},
        {1225, {tString, 256, QT_TRANSLATE_NOOP("Tambrel", "наименование поставщика")}},
        {1226, {tString, 12, QT_TRANSLATE_NOOP("Tambrel", "ИНН поставщика")}},
        {1227, {tString, 256, QT_TRANSLATE_NOOP("Tambrel", "покупатель (клиент)")}},
        {1228, {tString, 12, QT_TRANSLATE_NOOP("Tambrel", "ИНН покупателя (клиента)")}},
        {1235, {tSTLV, 320, QT_TRANSLATE_NOOP("Tambrel", "сведения об оплате безналичными")}},
        {1236, {tByte, 1, QT_TRANSLATE_NOOP("Tambrel", "признак способа оплаты безналичными")}},
        {1237, {tString, 256, QT_TRANSLATE_NOOP("Tambrel", "идентификаторы безналичной оплаты")}},
        {1238, {tString, 256, QT_TRANSLATE_NOOP("Tambrel", "дополнительные сведения о безналичной оплате")}},
        {1243, {tString, 10, QT_TRANSLATE_NOOP("Tambrel", "дата рождения покупателя (клиента)")}},
        {1244, {tString, 3, QT_TRANSLATE_NOOP("Tambrel", "гражданство")}},
        {1245, {tString, 2, QT_TRANSLATE_NOOP("Tambrel", "код вида документа, удостоверяющего личность")}},
        {1246, {tString, 64, QT_TRANSLATE_NOOP("Tambrel", "данные документа, удостоверяющего личность")}},
        {1254, {tString, 256, QT_TRANSLATE_NOOP("Tambrel", "адрес покупателя (клиента)")}},
        {1256, {tSTLV, 1024, QT_TRANSLATE_NOOP("Tambrel", "сведения о покупателе (клиенте)")}},
        {1260, {tSTLV, 384, QT_TRANSLATE_NOOP("Tambrel", "отраслевой реквизит предмета расчета")}},
        {1261, {tSTLV, 384, QT_TRANSLATE_NOOP("Tambrel", "отраслевой реквизит чека")}},
        {1262, {tString, 3, QT_TRANSLATE_NOOP("Tambrel", "идентификатор ФОИВ")}},
        {1263, {tString, 10, QT_TRANSLATE_NOOP("Tambrel", "дата документа основания")}},
        {1264, {tString, 32, QT_TRANSLATE_NOOP("Tambrel", "номер документа основания")}},
        {1265, {tString, 256, QT_TRANSLATE_NOOP("Tambrel", "значение отраслевого реквизита")}},
        {1270, {tSTLV, 144, QT_TRANSLATE_NOOP("Tambrel", "операционный реквизит чека")}},
        {1271, {tByte, 1, QT_TRANSLATE_NOOP("Tambrel", "идентификатор операции")}},
        {1272, {tString, 64, QT_TRANSLATE_NOOP("Tambrel", "данные операции")}},
        {1273, {tUnixTime, 4, QT_TRANSLATE_NOOP("Tambrel", "дата, время операции")}},
        {1290, {tBits, 4, QT_TRANSLATE_NOOP("Tambrel", "признаки условий применения ККТ")}},
    };
    return tags;
}

// Looks up TagNumber and fills the type, length and translated description; for an unknown tag
// nothing is set.
int describeTag(CallContext &c)
{
    const auto &tags = tagDescriptions();
    const auto it = tags.find(c.getInt(Prop::TagNumber));
    if (it == tags.end())
        return Code::InvalidParameter; // the driver knows no such tag
    c.set(Prop::TagType, it->type);
    c.set(Prop::TagValueLength, it->length);
    c.set(Prop::TagDescription, driverText(it->text));
    return Code::Ok;
}

// ---- receipt attributes with methods of their own --------------------------------------------------------

int textLimit(int tag)
{
    // QHash::value returns a value-initialized entry for a missing tag, so an unknown tag's limit
    // is 0 and any nonempty text counts as too large.
    return tagDescriptions().value(tag).length;
}

// A string tag of the open receipt.
Handler sendTextTag(int tag, Prop property)
{
    // The closure copies tag and property, so each registered method keeps its own pair.
    return [tag, property](CallContext &c) {
        SimDevice &d = *c.device;
        const QString text = c.getString(property);
        // Checks run in this order: a closed receipt is reported before an empty text, and an
        // empty text before a long one.
        if (!d.receipt.open)
            return Code::FNWrongState;
        if (text.isEmpty())
            return Code::FNInvalidParams;
        // The limit is in bytes after textToAnsi: for tag 1008, with a limit of 64, a 65-byte
        // address returns TLVTooLarge.
        if (textToAnsi(text).size() > textLimit(tag))
            return TLVTooLarge;
        d.receipt.tags.append(SimTag{tag, tString, text, {}});
        return Code::Ok;
    };
}

// Adds tag 1084 holding two child tags, name 1085 and value 1086. Unlike sendTextTag, it accepts
// an empty name or value.
int sendUserAttribute(CallContext &c)
{
    SimDevice &d = *c.device;
    const QString name = c.getString(Prop::UserAttributeName);
    const QString value = c.getString(Prop::UserAttributeValue);
    if (!d.receipt.open)
        return Code::FNWrongState;
    // The limits are 64 bytes for the name and 256 for the value, each counted after textToAnsi.
    if (textToAnsi(name).size() > textLimit(1085) || textToAnsi(value).size() > textLimit(1086))
        return TLVTooLarge;
    d.receipt.tags.append(SimTag{1084, tSTLV, {}, {SimTag{1085, tString, name, {}}, SimTag{1086, tString, value, {}}}});
    return Code::Ok;
}

// ---- item code (tag 1162) --------------------------------------------------------------------------------

// Code types: the two bytes that begin the tag's value.
constexpr int kUnknownCode = 0;
// Code type numbers are used as they stand and are written into the value as two bytes, high byte
// first.
constexpr int kEAN8 = 17672;
constexpr int kEAN13 = 17677;
constexpr int kITF14 = 18702;
constexpr int kGS1DataMatrix = 17485;
constexpr int kFur = 21062;
constexpr int kEGAIS2 = 50452;
constexpr int kEGAIS3 = 50462;
// Byte limit on a code of unknown type: with the two type bytes, 30 gives 32, the length the table
// lists for tag 1162.
constexpr int kMaxUnknownCode = 30;
// Byte limit on a GS1 serial: 2 type bytes, 6 GTIN bytes and 24 serial bytes also make 32.
constexpr int kMaxSerial = 24;

// True only for exactly count ASCII digits: "0123" with count 4 passes, while "12a4" or "123"
// fails.
bool allDigits(const QByteArray &text, int count)
{
    if (text.size() != count)
        return false;
    for (char ch : text)
        if (ch < '0' || ch > '9')
            return false;
    return true;
}

// A number of digits as the six bytes of the tag, most significant first.
QByteArray digitsToBytes(const QByteArray &digits)
{
    // Callers pass at most 14 digits, and the largest such value, 99999999999999, is below 2^48,
    // so six bytes hold it without loss.
    quint64 value = digits.toULongLong();
    QByteArray bytes(6, '\0');
    // Fills from the last byte backwards, taking the low 8 bits each time, so the most significant
    // byte ends up first: "1234" gives 00 00 00 00 04 D2.
    for (int i = 5; i >= 0; --i) {
        bytes[i] = char(value & 0xFF);
        value >>= 8;
    }
    return bytes;
}

// The code sent as a barcode: BarCode as text, or BarcodeHex as its bytes, whichever was written last.
bool barcodeBytes(const CallContext &c, QByteArray &bytes)
{
    // Equal stamps, such as when neither property was written, take BarCode. Hex text that does
    // not parse returns false, which itemCode reports as InvalidParameter.
    if (c.lastWrite(Prop::BarcodeHex) > c.lastWrite(Prop::BarCode)) {
        const std::optional<QByteArray> parsed = hexTextToBytes(c.getString(Prop::BarcodeHex));
        if (!parsed)
            return false;
        bytes = *parsed;
        return true;
    }
    bytes = textToAnsi(c.getString(Prop::BarCode));
    return true;
}

int itemCode(CallContext &c)
{
    SimDevice &d = *c.device;
    // The marking type decides both the validation and how the data is encoded; an unlisted type
    // is rejected.
    const int type = c.getInt(Prop::MarkingType);
    QByteArray data;
    switch (type) {
    case kGS1DataMatrix: {
        const QByteArray gtin = textToAnsi(c.getString(Prop::GTIN));
        const QByteArray serial = textToAnsi(c.getString(Prop::SerialNumber));
        // The GTIN must be exactly 14 digits and the serial 1 to 24 bytes; the GTIN is packed into
        // 6 bytes and the serial stays raw.
        if (!allDigits(gtin, 14) || serial.isEmpty() || serial.size() > kMaxSerial)
            return Code::InvalidParameter;
        data = digitsToBytes(gtin) + serial;
        break;
    }
    case kUnknownCode:
    case kEAN8:
    case kEAN13:
    case kITF14:
    case kFur:
    case kEGAIS2:
    case kEGAIS3: {
        QByteArray code;
        if (!barcodeBytes(c, code))
            return Code::InvalidParameter;
        bool ok = false;
        switch (type) {
        case kUnknownCode: ok = !code.isEmpty() && code.size() <= kMaxUnknownCode; break;
        case kEAN8: ok = allDigits(code, 8); break;
        case kEAN13: ok = allDigits(code, 13); break;
        case kITF14: ok = allDigits(code, 14); break;
        // The fur code is checked only for a length of 20 bytes with '-' at offsets 2 and 9.
        case kFur: ok = code.size() == 20 && code.at(2) == '-' && code.at(9) == '-'; break;
        case kEGAIS2: ok = code.size() == 23; break;
        case kEGAIS3: ok = code.size() == 14; break;
        default: break;
        }
        if (!ok)
            return Code::InvalidParameter;
        // Only the three all-digit types are packed into six bytes; the other types keep their
        // bytes as sent.
        data = type == kEAN8 || type == kEAN13 || type == kITF14 ? digitsToBytes(code) : code;
        break;
    }
    default:
        return Code::InvalidParameter;
    }
    // The code is validated before the receipt state, so a bad code reports InvalidParameter even
    // when no receipt is open.
    if (!d.receipt.open || d.receipt.items.isEmpty())
        return Code::FNWrongState; // there is no position to bind the code to
    QByteArray value;
    // The value is the type's high byte, then its low byte, then the data: type 0 with barcode
    // "AB" gives 00 00 41 42.
    value.append(char(type >> 8));
    value.append(char(type & 0xFF));
    value.append(data);
    // The code is attached to the receipt's last item, not to the receipt.
    d.receipt.items.last().tags.append(SimTag{1162, tBytes, value, {}});
    return Code::Ok;
}

} // namespace

void registerTagData(HandlerTable &t)
{
    // describeTag reads only the static tag table, never the receipt or device state.
    t.add(Method::FNGetTagDescription, 0, &describeTag, Needs::Nothing);
    t.add(Method::FNSendCustomerEmail, 0xFF0C, sendTextTag(1008, Prop::CustomerEmail));
    t.add(Method::FNSendSenderEmail, 0xFF0C, sendTextTag(1117, Prop::EmailAddress));
    t.add(Method::FNSendUserAttribute, 0xFF0C, &sendUserAttribute);
    t.add(Method::FNSendItemCodeData, 0xFF4D, &itemCode);
}

} // namespace Tambrel::Sim
