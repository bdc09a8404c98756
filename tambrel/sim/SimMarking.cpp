// Marking codes: recognition and checks by the fiscal storage and the marking server, accepting and declining
// a checked code, the storage's marking work status, its queue of notifications about sales (read block by
// block, confirmed with their checksums), the storage archive read and saved to a file, and the driver's
// encoding of a tag as TLV.
#include "SimHandlers.h"

#include "../AnsiText.h"
#include "../QuorinPrivate.h"

#include "Exceptions.h"
#include "FileUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Tambrel::Sim {

namespace {

// The ASCII group separator, which ends a variable-length AI field in a GS1 code.
constexpr char kGS = 29;

// Result bits of a check (KMServerCheckingStatus).
constexpr int kChecked = 0x01;
constexpr int kPositive = 0x02;
constexpr int kStatusChecked = 0x04;
constexpr int kStatusCorrect = 0x08;
// Set when the result was reached without the marking server.
constexpr int kAutonomous = 0x10;

// Values for KMServerErrorCode: the server answered, answered with an error, or gave no answer.
constexpr int kServerOk = 0;
constexpr int kServerAnswerFault = 32;
constexpr int kServerNoAnswer = 255;

// Little-endian, low byte first: le(0x1234, 2) gives bytes 34 12. Bits beyond size bytes are
// dropped.
QByteArray le(quint64 value, int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((value >> (8 * i)) & 0xFF);
    return b;
}

// The inverse of le, reading from the last byte down so the highest-addressed byte ends up most
// significant. The caller keeps at + size within data.
quint64 readLe(const QByteArray &data, int at, int size)
{
    quint64 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | quint8(data.at(at + i));
    return v;
}

bool allDigits(const QByteArray &s)
{
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    // An empty string does not count as all digits.
    return !s.isEmpty();
}

// ---- what the storage recognises in a code ----------------------------------------------------------------

struct Recognition
{
    int type = 0;      // MarkingType
    int typeEx = 0;    // MarkingTypeEx (GS1 DataMatrix only)
    int type2 = 0;     // MarkingType2
    bool marking = false; // a marking code (the storage checks or declines to check it)
};

// The value of the AI that follows a separator ("<GS>92..."): up to the next separator or the end.
QByteArray valueAfter(const QByteArray &code, const QByteArray &ai)
{
    const qsizetype at = code.indexOf(kGS + ai);
    if (at < 0)
        return {};
    // Skips the separator and the AI. In "…<GS>92ABC<GS>93X" the value is "ABC", and with no
    // further separator it runs to the end. Only the first occurrence counts.
    const qsizetype from = at + 1 + ai.size();
    const qsizetype end = code.indexOf(kGS, from);
    return code.mid(from, end < 0 ? -1 : end - from);
}

// The tests run in order and the first match wins. Codes of 8, 13 or 14 digits are product codes
// whose type depends on osu. A 20-character code has dashes at 2 and 9. A 29-character code
// beginning with 14 digits counts as tobacco. A longer code beginning "01" plus 14 digits is GS1,
// split by its <GS>93 or the length of its 92 value.
Recognition recognise(const QByteArray &code, bool osu)
{
    Recognition r;
    const qsizetype n = code.size();
    if ((n == 8 || n == 13 || n == 14) && allDigits(code)) {
        r.type = n == 8 ? (osu ? 20232 : 17672) : n == 13 ? (osu ? 20237 : 17677) : (osu ? 20238 : 18702);
        r.type2 = 255;
        return r;
    }
    // The length test comes first, so at(2) and at(9) are always inside the code.
    if (n == 20 && code.at(2) == '-' && code.at(9) == '-') {
        r.type = 21062;
        r.type2 = 255;
        return r;
    }
    // This test precedes the GS1 one, so a 29-character "01…" code is classed as tobacco.
    if (n == 29 && allDigits(code.left(14))) {
        r.type = 17485;
        r.typeEx = 2; // tobacco
        r.type2 = 5;
        r.marking = true;
        return r;
    }
    if (n > 16 && code.startsWith("01") && allDigits(code.mid(2, 14))) {
        r.type = 17485;
        r.marking = true;
        const QByteArray check = valueAfter(code, "92");
        // The <GS>93 test comes first, so a code carrying both 93 and a 92 value is symmetric
        // whatever the 92 length.
        if (code.contains(kGS + QByteArray("93"))) {
            r.typeEx = 1; // symmetric
            r.type2 = 5;
        } else if (check.size() == 88) {
            r.typeEx = 0;
            r.type2 = 2;
        } else if (check.size() == 44) {
            r.typeEx = 3;
            r.type2 = 4;
        } else if (check.isEmpty()) {
            r.typeEx = 255; // GS1 without marking data
            r.type2 = 1;
        } else {
            // A 92 value of any other length keeps typeEx 0 and type2 0.
            r.type2 = 0;
        }
        return r;
    }
    // Unrecognised: every field stays zero and marking stays false.
    return r; // not recognised
}

struct LocalCheck
{
    int result = -1; // CheckItemLocalResult: bit 0 checked, bit 1 positive; -1: no check
    int error = 0;   // CheckItemLocalError
};

// Plain product codes return with result -1. Only type2 2 or 4 (a 92 value of 88 or 44 characters)
// can be checked here, and only with the verification key. A tobacco code (type2 5) gives result 0
// with error 1. An unrecognised code (type2 0) gives result 0 with error 3.
LocalCheck checkLocally(const MarkingState &m, const Recognition &r)
{
    LocalCheck l;
    if (!r.marking && r.type != 0)
        return l; // a plain product code: nothing to check
    l.result = 0;
    if (r.type2 == 2 || r.type2 == 4) {
        if (!m.hasVerificationKey) {
            l.error = 2;
            return l;
        }
        // Whether the check is positive follows the simulator's localCheckPositive switch.
        l.result = m.localCheckPositive ? kChecked | kPositive : kChecked;
        l.error = 0;
        return l;
    }
    l.error = (r.type2 == 1 || r.type2 == 0) ? 3 : 1;
    return l;
}

void putRecognition(CallContext &c, const Recognition &r, const LocalCheck &l)
{
    c.set(Prop::MarkingType, r.type);
    c.set(Prop::MarkingTypeEx, r.typeEx);
    c.set(Prop::MarkingType2, r.type2);
    c.set(Prop::CheckItemLocalResult, l.result);
    c.set(Prop::CheckItemLocalError, l.error);
}

// The code the driver sends: BarCode (BarcodeHex is the same data as hex).
QByteArray codeOf(const CallContext &c)
{
    // The length limits checked later apply to these ANSI bytes, not to the characters of the
    // string.
    return textToAnsi(c.getString(Prop::BarCode));
}

// ---- TLV ------------------------------------------------------------------------------------------------

// Tags of a TLV list: tag -> value; false when the bytes are no TLV list.
bool parseTlv(const QByteArray &data, QHash<int, QByteArray> &tags)
{
    // Each entry is a 2-byte tag and a 2-byte length, both little-endian, then the value. A
    // cut-off header or value fails the whole list. A repeated tag keeps its last value. Empty
    // input is a valid, empty list.
    int at = 0;
    while (at < data.size()) {
        if (data.size() - at < 4)
            return false;
        const int tag = int(readLe(data, at, 2));
        const int length = int(readLe(data, at + 2, 2));
        if (data.size() - at - 4 < length)
            return false;
        tags.insert(tag, data.mid(at + 4, length));
        at += 4 + length;
    }
    return true;
}

// Only two length bytes are written, so the value must hold at most 0xFFFF bytes.
QByteArray tlv(int tag, const QByteArray &value)
{
    return le(quint64(tag), 2) + le(quint64(value.size()), 2) + value;
}

// Always at least one byte: 0 gives 00, and 0x0102 gives 02 01.
QByteArray minimalLe(quint64 value)
{
    QByteArray b;
    do {
        b.append(char(value & 0xFF));
        value >>= 8;
    } while (value);
    return b;
}

// The value of one tag in the format its type gives; false when it does not fit.
bool encodeValue(const SimTag &tag, QByteArray &out)
{
    // Types 0, 1 and 2 give 1, 2 or 4 fixed little-endian bytes. Types 3 and 5 give minimal bytes.
    // Type 6 gives seconds since the epoch in 4 bytes. Types 7 and 9 give ANSI text. Type 11 gives
    // FVLN, type 8 a nested list, and any other type fails.
    switch (tag.type) {
    case 0: out = le(tag.value.toULongLong(), 1); return true;
    case 1: out = le(tag.value.toULongLong(), 2); return true;
    case 2: out = le(tag.value.toULongLong(), 4); return true;
    case 3:
    case 5: out = minimalLe(tag.value.toULongLong()); return true;
    case 6: out = le(quint64(tag.value.toDateTime().toSecsSinceEpoch()), 4); return true;
    case 7:
    case 9: out = textToAnsi(tag.value.toString()); return true;
    case 11: {
        // FVLN: the position of the decimal point, then the digits as an integer.
        const double v = tag.value.toDouble();
        // !(v >= 0) also rejects NaN. Negatives, infinities and values above 1e15 fail too.
        if (!(v >= 0) || !std::isfinite(v) || v > 1e15)
            return false;
        int point = 0;
        double scaled = v;
        // Takes up to six decimal places until the scaled value is whole within a tolerance scaled
        // to its size. For 12.345 the loop tries 12.345, 123.45 and 1234.5, then stops at 12345
        // with point 3, giving 03 39 30. scaled is recomputed from v each time.
        while (point < 6 && std::fabs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, scaled)) {
            ++point;
            scaled = v * std::pow(10.0, point);
        }
        out = QByteArray(1, char(point)) + minimalLe(quint64(std::llround(scaled)));
        return true;
    }
    case 8: {
        out.clear();
        // Children are encoded recursively, and one failing child fails the whole structure; no
        // children give an empty value.
        for (const SimTag &child : tag.children) {
            QByteArray value;
            if (!encodeValue(child, value))
                return false;
            out += tlv(child.number, value);
        }
        return true;
    }
    default:
        return false;
    }
}

QByteArray hexNoBlanks(const QByteArray &bytes)
{
    // Bytes 0A FF give "0AFF".
    return bytes.toHex().toUpper();
}

// ---- the storage's notifications ---------------------------------------------------------------------------

int stageOf(const MarkingState &m)
{
    // A blocked storage reports stage 0 whatever checkStage holds.
    return m.blocked ? 0 : m.checkStage;
}

// Share of the notification area in use, as the storage reports it: 0 <50%, 1 50-80%, 2 80-90%, 3 >90%.
int storageSize(int percent)
{
    // 49 gives 0, 50 gives 1, 90 gives 2 and 91 gives 3.
    return percent < 50 ? 0 : percent < 80 ? 1 : percent <= 90 ? 2 : 3;
}

void setNotificationDate(CallContext &c, const QDateTime &value)
{
    // Time is a date-time on this fixed base day, meaningful only for its time of day; Date is the
    // day at midnight. An invalid value gives an invalid date and midnight.
    static const QDate base(1899, 12, 30);
    c.set(Prop::Date, value.isValid() ? value.date().startOfDay() : QDateTime());
    c.set(Prop::Time, QDateTime(base, value.isValid() ? value.time() : QTime(0, 0)));
}

// ---- handlers -----------------------------------------------------------------------------------------------

int sendItemBarcode(CallContext &c)
{
    MarkingState &m = c.device->marking;
    // Only recognises the code and checks it locally: the server is not asked, hence error code
    // -1. Any code already pending is left as it was.
    if (m.blocked)
        return Code::FNWrongState;
    const QByteArray code = codeOf(c);
    // 255 matches the single length byte a notification keeps for each code.
    if (code.isEmpty() || code.size() > 255)
        return Code::FNInvalidParams;
    const Recognition r = recognise(code, c.getBool(Prop::MCOSUSign));
    const LocalCheck l = checkLocally(m, r);
    putRecognition(c, r, l);
    c.set(Prop::KMServerErrorCode, -1);
    m.checkStage = 2;
    return Code::Ok;
}

int checkItemBarcode(CallContext &c)
{
    MarkingState &m = c.device->marking;
    if (m.blocked)
        return Code::FNWrongState;
    const QByteArray code = codeOf(c);
    const int itemStatus = c.getInt(Prop::ItemStatus);
    if (code.isEmpty() || code.size() > 255 || itemStatus < 1 || itemStatus > 6)
        return Code::FNInvalidParams;
    // Goods sold by measure carry their measure and quantity.
    const std::optional<QByteArray> request = hexTextToBytes(c.getString(Prop::TLVDataHex));
    QHash<int, QByteArray> tags;
    // TLVDataHex must be valid hex holding a well-formed TLV list.
    if (!request || !parseTlv(*request, tags))
        return Code::FNInvalidParams;
    if ((itemStatus == 2 || itemStatus == 4) && (!tags.contains(2108) || !tags.contains(1023)))
        return Code::FNInvalidParams;

    // The osu flag here comes from MCCheckWithOSU, while sendItemBarcode reads MCOSUSign.
    const Recognition r = recognise(code, c.getBool(Prop::MCCheckWithOSU));
    const LocalCheck l = checkLocally(m, r);
    putRecognition(c, r, l);

    int status = 0;
    int serverCode = kServerOk;
    QByteArray answer;
    // result > 0 excludes both -1 (no check) and a 0 result.
    const bool checkedLocally = l.result > 0 && (l.result & kChecked);
    // Simulator switches pick the outcome. Offline gives 255, an autonomous status carrying the
    // local verdict, and stage 3. An answer error gives 32, with the error reason as status.
    // Otherwise the server answers with tags 2106 and 2109. A positive marking code whose planned
    // status is correct gets status 0x0F.
    if (!m.serverOnline) {
        serverCode = kServerNoAnswer;
        status = kAutonomous;
        if (checkedLocally)
            status |= kChecked | (l.result & kPositive);
        m.checkStage = 3;
    } else if (m.serverAnswerError) {
        serverCode = kServerAnswerFault;
        status = m.serverAnswerError; // the reason the storage found
        m.checkStage = 4;
    } else {
        // The server checks the code's verification data and the planned status.
        const bool positive = r.marking && (!checkedLocally || (l.result & kPositive));
        status = kChecked | (positive ? kPositive : 0) | kStatusChecked | (m.plannedStatusCorrect ? kStatusCorrect : 0);
        answer = tlv(2106, le(quint64(status), 1)) + tlv(2109, le(m.plannedStatusCorrect ? 1 : 2, 1));
        m.checkStage = 4;
    }
    c.set(Prop::KMServerErrorCode, serverCode);
    c.set(Prop::KMServerCheckingStatus, status);
    c.set(Prop::TLVDataHex, QString::fromLatin1(hexNoBlanks(answer)));
    // After a faulty answer nothing waits. Otherwise this code, replacing any earlier one, waits
    // for accept or decline.
    m.pending = serverCode != kServerAnswerFault;
    m.pendingCode = code;
    m.pendingItemStatus = itemStatus;
    m.pendingStatus = status;
    return Code::Ok;
}

// Accepting appends the pending code and its item status to the saved lists, which the next closed
// receipt turns into a notification; declining drops it. Both report the pending status and return
// to stage 1.
Handler decide(bool accept)
{
    return [accept](CallContext &c) {
        MarkingState &m = c.device->marking;
        if (!m.pending)
            return Code::FNWrongState; // no checked code waits
        if (accept) {
            m.savedCodes.append(m.pendingCode);
            m.savedStatuses.append(m.pendingItemStatus);
        }
        c.set(Prop::KMServerCheckingStatus, m.pendingStatus);
        m.pending = false;
        m.pendingCode.clear();
        m.checkStage = 1;
        return Code::Ok;
    };
}

int clearBuffer(CallContext &c)
{
    // Drops the saved and pending codes; notifications already formed stay.
    MarkingState &m = c.device->marking;
    m.savedCodes.clear();
    m.savedStatuses.clear();
    m.pending = false;
    m.pendingCode.clear();
    m.checkStage = 1;
    return Code::Ok;
}

int exchangeStatus(CallContext &c)
{
    const SimDevice &d = *c.device;
    const MarkingState &m = d.marking;
    const MarkingNotification *first = m.notifications.isEmpty() ? nullptr : &m.notifications.constFirst();
    // A non-negative messageState overrides. Otherwise the state is 1 while reading, 2 when
    // notifications wait, and 0 otherwise.
    c.set(Prop::MessageState, m.messageState >= 0 ? m.messageState : m.reading ? 1 : first ? 2 : 0);
    c.set(Prop::MessageCount, int(m.notifications.size()));
    c.set(Prop::MessageNumber, first ? first->number : 0);
    setNotificationDate(c, first ? first->dateTime : QDateTime());
    // A negative fill percentage is reported as 0.
    c.set(Prop::FreeMemorySize, qMax(0, d.fn.markingFillPercentage));
    return Code::Ok;
}

int workStatus(CallContext &c)
{
    const SimDevice &d = *c.device;
    const MarkingState &m = d.marking;
    c.set(Prop::MCCheckStatus, stageOf(m));
    // Both counts are codes accepted but not yet sold in a closed receipt.
    c.set(Prop::MCNotificationStatus, m.savedCodes.isEmpty() ? 0 : 1);
    c.set(Prop::MCCommandFlags, m.blocked ? 0 : m.commandFlags);
    c.set(Prop::MCCheckResultSavedCount, int(m.savedCodes.size()));
    c.set(Prop::MCRealizationCount, int(m.savedCodes.size()));
    c.set(Prop::MCStorageSize, storageSize(qMax(0, d.fn.markingFillPercentage)));
    c.set(Prop::MessageCount, int(m.notifications.size()));
    return Code::Ok;
}

int beginReadNotifications(CallContext &c)
{
    MarkingState &m = c.device->marking;
    // Each call restarts reading from the first notification.
    m.reading = true;
    m.readIndex = 0;
    m.readOffset = 0;
    const MarkingNotification *first = m.notifications.isEmpty() ? nullptr : &m.notifications.constFirst();
    c.set(Prop::NotificationCount, int(m.notifications.size()));
    c.set(Prop::NotificationNumber, first ? first->number : 0);
    c.set(Prop::NotificationSize, first ? int(first->data.size()) : 0);
    return Code::Ok;
}

int readNotificationBlock(CallContext &c)
{
    MarkingState &m = c.device->marking;
    if (!m.reading)
        return Code::FNWrongState;
    if (m.readIndex >= m.notifications.size())
        return Code::FNNoData;
    const MarkingNotification &n = m.notifications.at(m.readIndex);
    // mid clips at the end. A 300-byte notification with blockSize 128 comes in blocks of 128, 128
    // and 44, and then reading moves to the next one.
    const QByteArray block = n.data.mid(m.readOffset, m.blockSize);
    c.set(Prop::NotificationNumber, n.number);
    c.set(Prop::DataOffset, m.readOffset);
    c.set(Prop::NotificationSize, int(n.data.size()));
    c.set(Prop::DataBlock, ansiToText(block));
    m.readOffset += int(block.size());
    // Reading moves on without confirmation; only confirmNotification removes a notification.
    if (m.readOffset >= n.data.size()) {
        ++m.readIndex;
        m.readOffset = 0;
    }
    return Code::Ok;
}

int confirmNotification(CallContext &c)
{
    MarkingState &m = c.device->marking;
    const int number = c.getInt(Prop::NotificationNumber);
    for (int i = 0; i < m.notifications.size(); ++i) {
        if (m.notifications.at(i).number != number)
            continue;
        // Only the first notification with this number is examined. A wrong checksum leaves it in
        // place.
        if (quint32(c.getInt(Prop::CheckSum)) != markingNotificationCRC(m.notifications.at(i).data))
            return Code::FNInvalidParams;
        m.removeNotification(i);
        return Code::Ok;
    }
    return Code::FNNoData;
}

// ---- the storage archive ------------------------------------------------------------------------------------

int beginReadArchive(CallContext &c)
{
    MarkingState &m = c.device->marking;
    m.archiveOpen = true;
    m.archiveItems.clear();
    return Code::Ok;
}

int readArchiveItem(CallContext &c)
{
    MarkingState &m = c.device->marking;
    if (!m.archiveOpen)
        return Code::FNWrongState;
    const FNDocument *doc = c.device->fn.find(quint32(c.getInt(Prop::DocumentNumber)));
    if (!doc)
        return Code::FNNoData;
    // Every document found is appended, repeats included, in the order read.
    m.archiveItems.append(doc->number);
    c.set(Prop::DocumentType, doc->type);
    return Code::Ok;
}

// The driver writes the documents read: type 0 in its binary export format, type 1 as text lines.
int saveArchive(CallContext &c)
{
    const SimDevice &d = *c.device;
    MarkingState &m = c.device->marking;
    const QString fileName = c.getString(Prop::FileName);
    const int type = c.getInt(Prop::FNArchiveType);
    // With nothing read the result is NoData, before the file name and type are checked.
    if (!m.archiveOpen || m.archiveItems.isEmpty())
        return Code::NoData;
    if (fileName.isEmpty() || type < 0 || type > 1)
        return Code::InvalidParameter;
    const bool markingOnly = c.getBool(Prop::MarkingOnly);
    QByteArray out;
    // Type 0 is "FNARC1", the serial padded or cut to 16 bytes, a 4-byte count, then 14-byte
    // records. Each record holds the number (4), type (2), time in seconds (4) and fiscal sign
    // (4).
    if (type == 0)
        out = "FNARC1" + textToAnsi(d.fn.serial).leftJustified(16, ' ', true);
    else
        out = textToAnsi(QStringLiteral("Архив ФН %1\r\n").arg(d.fn.serial));
    int count = 0;
    QByteArray records;
    for (quint32 number : std::as_const(m.archiveItems)) {
        const FNDocument *doc = d.fn.find(number);
        // Documents no longer found are skipped. With markingOnly, receipts that formed no
        // notification are skipped too. count includes only written records.
        if (!doc || (markingOnly && !m.markedReceipts.contains(number)))
            continue;
        ++count;
        if (type == 0) {
            records += le(doc->number, 4) + le(quint64(doc->type), 2)
                       + le(quint64(doc->dateTime.toSecsSinceEpoch()), 4) + le(doc->fiscalSign, 4);
        } else {
            records += textToAnsi(QStringLiteral("ФД %1; тип %2; %3; ФП %4; сумма %5\r\n")
                                      .arg(doc->number)
                                      .arg(doc->type)
                                      .arg(doc->dateTime.toString(QStringLiteral("dd.MM.yyyy HH:mm")))
                                      .arg(doc->fiscalSign)
                                      .arg(doc->summ.toString(2)));
        }
    }
    if (type == 0)
        out += le(quint64(count), 4);
    out += records;
    // A failed write keeps the archive open with its items, so saving can be retried.
    try {
        tessarin::WriteFileData(fileName, out);
    } catch (const tessarin::Exception &) {
        return Code::InvalidParameter;
    }
    m.archiveOpen = false;
    m.archiveItems.clear();
    return Code::Ok;
}

// ---- the driver's TLV encoding ------------------------------------------------------------------------------

int tagAsTlv(CallContext &c)
{
    const int number = c.getInt(Prop::TagNumber);
    // A structured tag must match the number of the open one. Success closes it; any failure
    // leaves it open.
    if (c.getInt(Prop::TagType) == 8) {
        // A structured tag: the one begun with FNBeginSTLVTag, with the tags added to it.
        SimDevice *d = c.device.get();
        if (!d || !d->stlvOpen || d->stlv.number != number)
            return Code::InvalidParameter;
        QByteArray value;
        if (!encodeValue(d->stlv, value))
            return Code::InvalidParameter;
        d->stlvOpen = false;
        d->stlv = SimTag();
        c.set(Prop::TLVDataHex, QString::fromLatin1(hexNoBlanks(tlv(number, value))));
        return Code::Ok;
    }
    SimTag tag;
    // An error from readFiscalTag is returned unchanged.
    if (const int rc = readFiscalTag(c, tag))
        return rc;
    QByteArray value;
    // A value over 0xFFFF bytes is refused because the length field has two bytes.
    if (!encodeValue(tag, value) || value.size() > 0xFFFF)
        return Code::InvalidParameter;
    c.set(Prop::TLVDataHex, QString::fromLatin1(hexNoBlanks(tlv(tag.number, value))));
    return Code::Ok;
}

} // namespace

quint16 markingNotificationCRC(const QByteArray &data)
{
    // The storage's own computation: CRC-16/CCITT-FALSE (0x1021, 0xFFFF, MSB first) without bytes 3-4.
    const QByteArray covered = data.left(2) + data.mid(4);
    quint32 crc = 0xFFFF;
    for (char ch : covered) {
        crc ^= quint32(quint8(ch)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? ((crc << 1) ^ 0x1021) : (crc << 1);
        // The shifts run in 32 bits, so the register is masked back to 16 bits after each byte.
        // The skipped bytes are where addNotification stores this checksum.
        crc &= 0xFFFF;
    }
    return quint16(crc);
}

MarkingState::MarkingState()
{
    // Sample notifications three days back at noon, one hour apart, numbered in order from
    // nextNotification.
    const QDateTime day = QDateTime(QDate::currentDate().addDays(-3), QTime(12, 0));
    const QByteArray gs(1, kGS);
    addNotification(day, {"0104601234567893215Rt9kJxy2Lbc" + gs + "91EE10" + gs + "92" + QByteArray(44, 'A')}, {1});
    addNotification(day.addSecs(3600),
                    {"0104607000001233212mPq7Zb4" + gs + "91EE10" + gs + "92" + QByteArray(88, 'B'),
                     "0104622222000178217Hn3Vx1Q" + gs + "91EE10" + gs + "92" + QByteArray(88, 'C')},
                    {1, 2});
    addNotification(day.addSecs(7200), {"02900000123458-x8Qz5aBcDe1234"}, {3});
}

MarkingNotification &MarkingState::addNotification(const QDateTime &when, const QList<QByteArray> &codes,
                                                   const QList<int> &itemStatuses)
{
    Q_ASSERT(nextNotification < std::numeric_limits<int>::max()); // receiptRoom refuses the receipt first
    MarkingNotification n;
    n.number = nextNotification++;
    n.dateTime = when;
    // The body holds the number (4), time in seconds (4) and code count (2). Each code follows as
    // item status, length byte and bytes. A missing item status gives 0.
    QByteArray body = le(quint64(n.number), 4) + le(quint64(when.toSecsSinceEpoch()), 4) + le(quint64(codes.size()), 2);
    for (int i = 0; i < codes.size(); ++i) {
        const QByteArray code = codes.at(i).left(255);
        body += char(itemStatuses.value(i));
        body += char(code.size());
        body += code;
    }
    // A 2-byte value of 1, then two zero bytes. The CRC skips those two bytes and is then written
    // over them.
    n.data = le(1, 2) + le(0, 2) + body;
    n.data.replace(2, 2, le(markingNotificationCRC(n.data), 2));
    n.madeAtMs = QDateTime::currentMSecsSinceEpoch();
    notifications.append(n);
    return notifications.last();
}

void MarkingState::removeNotification(int index)
{
    // Keeps the reading position. Removing an earlier notification shifts readIndex down. Removing
    // the one being read restarts at offset 0 on whichever now holds that index.
    notifications.removeAt(index);
    if (index < readIndex) {
        --readIndex;
    } else if (index == readIndex) {
        readOffset = 0;
    }
}

// A receipt that sold codes accepted before it: the storage forms the notification of that sale.
void markingReceiptClosed(SimDevice &d, const FNDocument &doc)
{
    MarkingState &m = d.marking;
    if (m.savedCodes.isEmpty())
        return;
    // Uses the receipt's time, or the device's time when the receipt has none. The receipt is
    // marked for markingOnly archives, and the saved lists are emptied for the next receipt.
    m.addNotification(doc.dateTime.isValid() ? doc.dateTime : d.now(), m.savedCodes, m.savedStatuses);
    m.markedReceipts.insert(doc.number);
    m.savedCodes.clear();
    m.savedStatuses.clear();
}

void registerMarking(HandlerTable &t)
{
    t.add(Method::FNSendItemBarcode, 0xFF61, &sendItemBarcode);
    t.add(Method::FNCheckItemBarcode, 0xFF62, &checkItemBarcode);
    t.add(Method::FNAcceptMakringCode, 0xFF63, decide(true));
    t.add(Method::FNDeclineMarkingCode, 0xFF64, decide(false));
    t.add(Method::FNGetMarkingCodeWorkStatus, 0xFF65, &workStatus);
    t.add(Method::FNMarkingClearBuffer, 0xFF66, &clearBuffer);
    t.add(Method::FNGetKMServerExchangeStatus, 0xFF67, &exchangeStatus);
    t.add(Method::FNBeginReadNotifications, 0xFF68, &beginReadNotifications);
    t.add(Method::FNReadNotificationBlock, 0xFF69, &readNotificationBlock);
    t.add(Method::FNConfirmNotificationRead, 0xFF6A, &confirmNotification);
    t.add(Method::FNBeginReadArchive, 0xFF6B, &beginReadArchive);
    t.add(Method::FNReadArchiveItem, 0xFF6C, &readArchiveItem);
    t.add(Method::FNSaveArchive, 0, &saveArchive);
    t.add(Method::GetTagAsTLV, 0, &tagAsTlv, Needs::Nothing);
}

} // namespace Tambrel::Sim
