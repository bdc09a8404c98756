// Fiscal documents as TLV and as text: a document requested and read one tag at a time, a document or a
// registration report as text (and printed), one tag of a registration report, and TLV data sent into the
// document the storage has open.
#include "SimFNDocuments.h"

#include "SimHandlers.h"

#include "../AnsiText.h"
#include "../QuorinPrivate.h"

#include <QtEndian>

namespace Tambrel::Sim {

namespace {

// How a tag's value is encoded, which decides how valueText turns it into text.
enum class TagKind { Byte, UInt32, String, UnixTime, VLN };

// One known tag: its number, the kind of its value and the name printed before that value.
struct TagInfo
{
    int tag;
    TagKind kind;
    const char *name;
};

// Searched linearly by tagInfo; a tag missing here prints as "ТЕГ" with its value in hex.
const TagInfo kTags[] = {
    {1001, TagKind::Byte, "ПРИЗН. АВТОМАТ. РЕЖИМА"},
    {1002, TagKind::Byte, "ПРИЗН. АВТОНОМН. РЕЖИМА"},
    {1012, TagKind::UnixTime, "ДАТА, ВРЕМЯ"},
    {1013, TagKind::String, "ЗАВ. НОМЕР ККТ"},
    {1017, TagKind::String, "ИНН ОФД"},
    {1018, TagKind::String, "ИНН ПОЛЬЗОВАТЕЛЯ"},
    {1020, TagKind::VLN, "СУММА РАСЧЕТА"},
    {1037, TagKind::String, "РЕГ. НОМЕР ККТ"},
    {1038, TagKind::UInt32, "НОМЕР СМЕНЫ"},
    {1040, TagKind::UInt32, "НОМЕР ФД"},
    {1041, TagKind::String, "НОМЕР ФН"},
    {1054, TagKind::Byte, "ПРИЗН. РАСЧЕТА"},
    {1056, TagKind::Byte, "ПРИЗН. ШИФРОВАНИЯ"},
    {1062, TagKind::Byte, "СНО"},
    {1077, TagKind::UInt32, "ФПД"},
    {1097, TagKind::UInt32, "КОЛ-ВО НЕПОДТВ. ФД"},
    {1098, TagKind::UnixTime, "ДАТА ПЕРВОГО НЕПОДТВ. ФД"},
    {1101, TagKind::Byte, "КОД ПРИЧИНЫ ПЕРЕРЕГ."},
    {1108, TagKind::Byte, "ПРИЗН. ККТ ДЛЯ ИНТЕРНЕТ"},
    {1109, TagKind::Byte, "ПРИЗН. РАСЧЕТОВ ЗА УСЛУГИ"},
    {1110, TagKind::Byte, "ПРИЗН. АС БСО"},
    {1205, TagKind::UInt32, "КОДЫ ПРИЧИН ИЗМ. СВЕДЕНИЙ О ККТ"},
    {1290, TagKind::UInt32, "ПРИЗН. УСЛОВИЙ ПРИМЕНЕНИЯ ККТ"},
};

// Work-mode bits 0 to 5 and the flag tag of each.
const int kWorkModeTags[] = {1056, 1002, 1001, 1109, 1110, 1108};

// Returns the first entry with the tag, or nullptr for a tag not in kTags.
const TagInfo *tagInfo(int tag)
{
    for (const TagInfo &info : kTags)
        if (info.tag == tag)
            return &info;
    return nullptr;
}

// Types without a title of their own get the generic one.
QString documentTitle(int type)
{
    switch (type) {
    case 1: return QStringLiteral("ОТЧЕТ О РЕГИСТРАЦИИ");
    case 2: return QStringLiteral("ОТЧЕТ ОБ ОТКРЫТИИ СМЕНЫ");
    case 3: return QStringLiteral("КАССОВЫЙ ЧЕК");
    case 4: return QStringLiteral("БСО");
    case 5: return QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ");
    case 6: return QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ ФН");
    case 7: return QStringLiteral("ПОДТВЕРЖДЕНИЕ ОПЕРАТОРА");
    case 11: return QStringLiteral("ОТЧЕТ ОБ ИЗМ. ПАРАМЕТРОВ РЕГИСТРАЦИИ");
    case 21: return QStringLiteral("ОТЧЕТ О ТЕКУЩЕМ СОСТОЯНИИ РАСЧЕТОВ");
    case 31: return QStringLiteral("КАССОВЫЙ ЧЕК КОРРЕКЦИИ");
    case 41: return QStringLiteral("БСО КОРРЕКЦИИ");
    default: return QStringLiteral("ДОКУМЕНТ");
    }
}

// Builds a TLV: tag, then value length, each two bytes little-endian, then the value. Tag 1040
// with a four-byte value starts 10 04 04 00.
QByteArray tlv(int tag, const QByteArray &value)
{
    QByteArray out(4, '\0');
    qToLittleEndian<quint16>(quint16(tag), out.data());
    qToLittleEndian<quint16>(quint16(value.size()), out.data() + 2);
    return out + value;
}

// Four bytes little-endian, e.g. 1 becomes 01 00 00 00.
QByteArray uint32Value(quint32 v)
{
    QByteArray out(4, '\0');
    qToLittleEndian<quint32>(v, out.data());
    return out;
}

// Dates and times of the storage are the local date and time counted as seconds since 1970.
QByteArray unixTimeValue(const QDateTime &v)
{
    // The local date and time are reinterpreted as UTC, so the seconds carry the wall-clock
    // reading; valueText reads them back in UTC and shows the same time.
    const QDateTime asUtc(v.date(), v.time(), Qt::UTC);
    return uint32Value(quint32(asUtc.toSecsSinceEpoch()));
}

// The shortest little-endian form, never less than one byte: 1000 gives E8 03, and 0 gives a
// single zero byte.
QByteArray vlnValue(quint64 v)
{
    QByteArray out;
    do {
        out.append(char(v & 0xFF));
        v >>= 8;
    } while (v != 0);
    return out;
}

QByteArray stringValue(const QString &s, int width)
{
    // Pads with blanks or cuts to exactly width characters before conversion: "123" at width 12
    // gets nine blanks.
    return textToAnsi(s.leftJustified(width, QLatin1Char(' '), true));
}

// Reads at most the first eight bytes as little-endian, and an empty value gives 0, so Byte,
// UInt32 and VLN values of any length decode.
quint64 leValue(const QByteArray &value)
{
    quint64 v = 0;
    for (int i = qMin<int>(value.size(), 8) - 1; i >= 0; --i)
        v = (v << 8) | quint8(value[i]);
    return v;
}

// Without a known tag the bytes print as hex; strings lose their padding blanks through trimmed.
QString valueText(const TagInfo *info, const QByteArray &value)
{
    if (!info)
        return bytesToHexText(value);
    switch (info->kind) {
    case TagKind::Byte:
    case TagKind::UInt32:
        return QString::number(leValue(value));
    case TagKind::String:
        return ansiToText(value).trimmed();
    case TagKind::UnixTime:
        return QDateTime::fromSecsSinceEpoch(qint64(leValue(value)), Qt::UTC)
            .toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    case TagKind::VLN: {
        // The amount is counted in kopecks: 12345 prints as 123.45 and 5 as 0.05.
        const quint64 kopecks = leValue(value);
        return QStringLiteral("%1.%2").arg(kopecks / 100).arg(kopecks % 100, 2, 10, QLatin1Char('0'));
    }
    }
    return QString();
}

// The registration reports of the storage, oldest first (the first registration is number 1).
QList<const FNDocument *> registrations(const SimDevice &d)
{
    // Collected in storage order, so list index n − 1 holds registration number n.
    QList<const FNDocument *> list;
    for (const FNDocument &doc : d.fn.documents)
        if (doc.type == 1 || doc.type == 11)
            list.append(&doc);
    return list;
}

// The document a text request names: by number, or (request type 1) the registration report by its number.
const FNDocument *requestedDocument(CallContext &c)
{
    const SimDevice &d = *c.device;
    // Request type 1 selects by registration number counted from 1; a number out of range gives
    // nullptr, as a missing document does.
    if (c.getInt(Prop::RequestDocumentType) == 1) {
        const QList<const FNDocument *> list = registrations(d);
        const int n = c.getInt(Prop::RegistrationNumber);
        return n >= 1 && n <= list.size() ? list.at(n - 1) : nullptr;
    }
    return d.fn.find(quint32(c.getInt(Prop::DocumentNumber)));
}

// TLV data typed by the user: whole tags only.
bool parseTags(const QByteArray &data, QList<SimTag> &tags)
{
    // Every tag must be whole: a header cut short, a length past the end or tag 0 rejects the
    // whole input, and the caller then uses none of the tags. Empty input is rejected too.
    int pos = 0;
    while (pos < data.size()) {
        if (data.size() - pos < 4)
            return false;
        const int tag = qFromLittleEndian<quint16>(data.constData() + pos);
        const int length = qFromLittleEndian<quint16>(data.constData() + pos + 2);
        // E.g. a header with length 5 followed by only 3 bytes fails here.
        if (data.size() - pos - 4 < length || tag == 0)
            return false;
        // Each value is kept as text converted from ANSI.
        tags.append(SimTag{tag, 9, QVariant(ansiToText(data.mid(pos + 4, length))), {}});
        // Moves past the header and the value to the next tag.
        pos += 4 + length;
    }
    return !tags.isEmpty();
}

int sendTLV(CallContext &c, bool toPosition)
{
    SimDevice &d = *c.device;
    QList<SimTag> tags;
    // The typed text is converted to ANSI bytes before parsing.
    if (!parseTags(textToAnsi(c.getString(Prop::TLVData)), tags))
        return Code::FNInvalidParams;
    if (toPosition) {
        // Position data goes to the last position of the open receipt.
        if (!d.receipt.open || d.receipt.items.isEmpty())
            return Code::FNWrongState; // no position to bind the data to
        d.receipt.items.last().tags.append(tags);
        return Code::Ok;
    }
    // Needs an open receipt or a current storage document; the tags are kept only on an open
    // receipt.
    if (!d.receipt.open && d.fn.currentDocument == 0)
        return Code::FNWrongState; // no document open in the storage
    if (d.receipt.open)
        d.receipt.tags.append(tags);
    return Code::Ok;
}

} // namespace

// Every document starts with date and time, number and fiscal sign; the rest depends on its type.
QList<QByteArray> documentTags(const SimDevice &d, const FNDocument &doc)
{
    QList<QByteArray> tags;
    tags << tlv(1012, unixTimeValue(doc.dateTime)) << tlv(1040, uint32Value(doc.number))
         << tlv(1077, uint32Value(doc.fiscalSign));
    switch (doc.type) {
    case 1:
    case 11:
        tags << tlv(1018, stringValue(doc.inn, 12)) << tlv(1017, stringValue(doc.innOFD, 12))
             << tlv(1037, stringValue(doc.rnm, 20)) << tlv(1013, stringValue(d.serialNumber, 20))
             << tlv(1041, stringValue(d.fn.serial, 16)) << tlv(1062, QByteArray(1, char(doc.taxType)));
        // Each set bit of workMode from 0 to 5 adds its flag tag from kWorkModeTags with value 1,
        // so workMode 0x05 adds 1056 and 1001.
        for (int bit = 0; bit < 6; ++bit)
            if (doc.workMode & (1 << bit))
                tags << tlv(kWorkModeTags[bit], QByteArray(1, '\1'));
        // The extended work mode and the extended reason tags are added only when nonzero.
        if (doc.workModeEx != 0)
            tags << tlv(1290, uint32Value(quint32(doc.workModeEx)));
        if (doc.type == 11) {
            tags << tlv(1101, QByteArray(1, char(doc.reasonCode)));
            if (doc.reasonCodeEx != 0)
                tags << tlv(1205, uint32Value(doc.reasonCodeEx));
        }
        break;
    case 2:
    case 5:
        tags << tlv(1038, uint32Value(quint32(doc.sessionNumber)));
        break;
    case 3:
    case 4:
    case 31:
    case 41:
        // The amount goes out as VLN: the raw sum divided by 100, with a negative sum clamped to
        // 0.
        tags << tlv(1038, uint32Value(quint32(doc.sessionNumber))) << tlv(1054, QByteArray(1, char(doc.operation)))
             << tlv(1020, vlnValue(quint64(qMax<qint64>(0, doc.summ.raw() / 100))));
        break;
    case 6:
        tags << tlv(1018, stringValue(doc.inn, 12)) << tlv(1037, stringValue(doc.rnm, 20));
        break;
    case 21:
        tags << tlv(1097, uint32Value(quint32(doc.unconfirmedCount)));
        // The first-unconfirmed date is added only when some documents are unconfirmed and the
        // date is valid.
        if (doc.unconfirmedCount > 0 && doc.firstUnconfirmed.isValid())
            tags << tlv(1098, unixTimeValue(doc.firstUnconfirmed));
        break;
    default:
        break;
    }
    return tags;
}

// The tags of documentTags, joined in order into one byte array.
QByteArray documentTLV(const SimDevice &d, const FNDocument &doc)
{
    QByteArray out;
    for (const QByteArray &tag : documentTags(d, doc))
        out += tag;
    return out;
}

// Parses tlvData header by header into one text line per tag after the title, and joins the lines
// with CR LF.
QString documentText(const FNDocument &doc, const QByteArray &tlvData, bool showTagNumbers)
{
    QStringList lines{documentTitle(doc.type)};
    int pos = 0;
    // Stops when fewer than four bytes remain; a length past the end yields the shorter remainder
    // through mid.
    while (tlvData.size() - pos >= 4) {
        const int tag = qFromLittleEndian<quint16>(tlvData.constData() + pos);
        const int length = qFromLittleEndian<quint16>(tlvData.constData() + pos + 2);
        const QByteArray value = tlvData.mid(pos + 4, length);
        pos += 4 + length;
        const TagInfo *info = tagInfo(tag);
        const QString name = info ? QString::fromUtf8(info->name) : QStringLiteral("ТЕГ");
        const QString text = valueText(info, value);
        lines.append(showTagNumbers ? QStringLiteral("[%1] %2: %3").arg(tag).arg(name, text)
                                    : QStringLiteral("%1: %2").arg(name, text));
    }
    return lines.join(QStringLiteral("\r\n"));
}

void registerFNDocuments(HandlerTable &t)
{
    t.add(Method::FNRequestFiscalDocumentTLV, 0xFF3A, [](CallContext &c) {
        SimDevice &d = *c.device;
        // The previous read is reset first, so a failed request leaves nothing to read.
        d.fnRead = FNDocumentRead{};
        const FNDocument *doc = d.fn.find(quint32(c.getInt(Prop::DocumentNumber)));
        if (!doc)
            return Code::FNNoData;
        d.fnRead.requested = true;
        d.fnRead.tags = documentTags(d, *doc);
        int length = 0;
        // DataLength counts whole TLVs with their headers: three tags with four-byte values give
        // 24.
        for (const QByteArray &tag : std::as_const(d.fnRead.tags))
            length += int(tag.size());
        c.set(Prop::DocumentType, doc->type);
        c.set(Prop::DataLength, length);
        return Code::Ok;
    });
    // One tag per read; when all are read (or nothing was requested) the storage has no data: code 8.
    t.add(Method::FNReadFiscalDocumentTLV, 0xFF3B, [](CallContext &c) {
        FNDocumentRead &read = c.device->fnRead;
        // next moves one tag per call; after the last tag every read gives FNNoData until a new
        // request.
        if (!read.requested || read.next >= read.tags.size())
            return Code::FNNoData;
        c.set(Prop::TLVData, ansiToText(read.tags.at(read.next++)));
        return Code::Ok;
    });
    t.add(Method::FNGetDocumentAsString, 0xFF3A, [](CallContext &c) {
        const FNDocument *doc = requestedDocument(c);
        if (!doc)
            return Code::FNNoData;
        c.set(Prop::StringForPrinting,
              documentText(*doc, documentTLV(*c.device, *doc), c.getBool(Prop::ShowTagNumber)));
        return Code::Ok;
    });
    t.add(Method::FNPrintDocument, 0xFF3A, [](CallContext &c) {
        SimDevice &d = *c.device;
        // A nonzero ecrAdvancedMode refuses printing before the document is looked up.
        if (d.ecrAdvancedMode != 0)
            return Code::WrongMode; // no paper
        const FNDocument *doc = requestedDocument(c);
        if (!doc)
            return Code::FNNoData;
        const QString text = documentText(*doc, documentTLV(d, *doc), c.getBool(Prop::ShowTagNumber));
        // The text goes onto the paper line by line, split on the same CR LF it was joined with.
        d.paper.append(text.split(QStringLiteral("\r\n")));
        c.set(Prop::StringForPrinting, text);
        return Code::Ok;
    });
    // One tag of a registration report (by the registration's number), as a whole TLV.
    t.add(Method::FNRequestRegistrationTLV, 0xFF3C, [](CallContext &c) {
        const SimDevice &d = *c.device;
        const QList<const FNDocument *> list = registrations(d);
        const int n = c.getInt(Prop::RegistrationNumber);
        // Registration numbers count from 1 in storage order.
        if (n < 1 || n > list.size())
            return Code::FNNoData;
        const int wanted = c.getInt(Prop::TagNumber);
        for (const QByteArray &tag : documentTags(d, *list.at(n - 1)))
            if (qFromLittleEndian<quint16>(tag.constData()) == wanted) {
                c.set(Prop::TLVData, ansiToText(tag));
                return Code::Ok;
            }
        return Code::FNNoData;
    });
    // Both use the same parser: false sends the data to the open document, true to the receipt's
    // last position.
    t.add(Method::FNSendTLV, 0xFF0C, [](CallContext &c) { return sendTLV(c, false); });
    t.add(Method::FNSendTLVOperation, 0xFF4D, [](CallContext &c) { return sendTLV(c, true); });
}

} // namespace Tambrel::Sim
