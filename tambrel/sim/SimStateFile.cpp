/*
 * Saves and loads a simulated register's whole state as one JSON text. Writing goes through
 * StateText: headText makes everything except the fiscal-storage documents, leaving the "fn"
 * object and the root open, while takeDocuments keeps the documents' text in runs of 64. A later
 * take therefore remakes only the runs whose documents changed, and parts() joins head, runs and
 * closing brackets for writeStateFile. Reading goes the other way: loadStateFile checks the file,
 * stateFromJson parses it, and Reader's helpers check each value's presence, type and range. The
 * first failure throws a StateError, which becomes the error text of the returned StateRead.
 */
#include "SimStateFile.h"

#include "SimDevice.h"

#include "Exceptions.h"
#include "FileUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tambrel::Sim {

namespace {

// On load, both the format text and the version must match exactly, or the file is refused.
const QString kFormat = QStringLiteral("tambrel-simulated-register");
constexpr int kVersion = 1;

// Upper bounds checked on load, before any element is read.
constexpr qsizetype kMaxDocuments = 5'000'000;
constexpr qsizetype kMaxNotifications = 100'000;
constexpr qsizetype kMaxBlob = 64 * 1024;     // bytes of a document's TLV or of a notification
// About 100 years of 366 days in milliseconds, 3162240000000, so the offset is bounded in both
// directions.
constexpr qint64 kMaxClockOffsetMs = 100LL * 366 * 24 * 3600 * 1000;
constexpr qint64 kMaxUInt32 = std::numeric_limits<quint32>::max();
constexpr qint64 kMaxInt = std::numeric_limits<int>::max();

// Only the two built-in models are known; any other id makes stateFromJson report "model" out of
// range.
const ModelDef *modelById(int id)
{
    for (const ModelDef *m : {&defaultModel(), &newGenerationModel()})
        if (m->id == id)
            return m;
    return nullptr;
}

// An invalid time is written as an empty text, which Reader::dateTime reads back as a null
// QDateTime.
QString dateText(const QDateTime &t)
{
    return t.isValid() ? t.toString(Qt::ISODateWithMs) : QString();
}

// Amounts are written as their raw integer in a string; moneyOf reads them back with toLongLong,
// so the value never passes through a double.
QString moneyText(Currency c)
{
    return QString::number(c.raw());
}

// ---- writing --------------------------------------------------------------------------------------------

// JSON text written straight into bytes (a large storage's documents are made into text in a fraction of
// the time a JSON document object would take): members and elements separated as they come.
class JsonText
{
public:
    // Appends to a buffer the caller owns, which must outlive this object. m_first records whether
    // the next item in the current container needs a comma before it.
    explicit JsonText(QByteArray &out) : m_out(out) {}

    void beginObject(const char *key = nullptr) { open(key, '{'); }
    void endObject() { close('}'); }
    void beginArray(const char *key = nullptr) { open(key, '['); }
    void endArray() { close(']'); }
    void number(const char *key, qint64 value)
    {
        member(key);
        m_out += QByteArray::number(value);
    }
    void number(qint64 value) { number(nullptr, value); }
    void boolean(const char *key, bool value)
    {
        member(key);
        m_out += value ? "true" : "false";
    }
    void text(const char *key, const QString &value)
    {
        member(key);
        static const char hex[] = "0123456789abcdef";
        m_out += '"';
        for (const char ch : value.toUtf8()) {
            const auto b = uchar(ch);
            if (b == '"' || b == '\\') {
                m_out += '\\';
                m_out += ch;
            } else if (b < 0x20) {
                m_out += "\\u00";
                m_out += hex[b >> 4];
                m_out += hex[b & 0xF];
            } else {
                m_out += ch;
            }
        }
        m_out += '"';
    }
    void text(const QString &value) { text(nullptr, value); }
    // An array of raw amounts, each one a string.
    void money(const char *key, const Currency *values, int count)
    {
        beginArray(key);
        for (int i = 0; i < count; ++i)
            text(moneyText(values[i]));
        endArray();
    }
private:
    // Puts a comma before every item except the first in its container. The key is written without
    // escaping, and every caller here passes a plain literal.
    void member(const char *key)
    {
        if (!m_first)
            m_out += ',';
        m_first = false;
        if (key) {
            m_out += '"';
            m_out += key;
            m_out += "\":";
        }
    }
    // After the bracket, m_first is set so the container's first child gets no comma; close()
    // clears it so the next sibling gets one.
    void open(const char *key, char bracket)
    {
        member(key);
        m_out += bracket;
        m_first = true;
    }
    void close(char bracket)
    {
        m_out += bracket;
        m_first = false;
    }

    QByteArray &m_out;
    bool m_first = true;
};

// Optional fields are left out when they are zero, empty or invalid. readDocument reads a missing
// optional field as exactly that zero or empty value, so leaving it out loses nothing.
QByteArray documentText(const FNDocument &doc)
{
    QByteArray out;
    out.reserve(192);
    JsonText o(out);
    o.beginObject();
    o.number("number", doc.number);
    o.number("type", doc.type);
    o.text("dateTime", dateText(doc.dateTime));
    o.number("fiscalSign", doc.fiscalSign);
    o.number("session", doc.sessionNumber);
    o.boolean("sent", doc.sentToOFD);
    // Fields of one kind of document only where they hold something.
    if (doc.operation != 0)
        o.number("operation", doc.operation);
    if (doc.summ != Currency())
        o.text("summ", moneyText(doc.summ));
    if (!doc.tlv.isEmpty())
        o.text("tlv", QString::fromLatin1(doc.tlv.toBase64()));
    if (!doc.inn.isEmpty())
        o.text("inn", doc.inn);
    if (!doc.innOFD.isEmpty())
        o.text("innOFD", doc.innOFD);
    if (!doc.rnm.isEmpty())
        o.text("rnm", doc.rnm);
    if (doc.taxType != 0)
        o.number("taxType", doc.taxType);
    if (doc.workMode != 0)
        o.number("workMode", doc.workMode);
    if (doc.workModeEx != 0)
        o.number("workModeEx", doc.workModeEx);
    if (doc.reasonCode != 0)
        o.number("reasonCode", doc.reasonCode);
    if (doc.reasonCodeEx != 0)
        o.number("reasonCodeEx", doc.reasonCodeEx);
    if (doc.unconfirmedCount != 0)
        o.number("unconfirmedCount", doc.unconfirmedCount);
    if (doc.firstUnconfirmed.isValid())
        o.text("firstUnconfirmed", dateText(doc.firstUnconfirmed));
    o.endObject();
    return out;
}

// The cells written over the model's defaults, each as the model's field takes it; a cell the model has no
// field for, or with a value its field could not hold, is never read and is not kept. A password (a field
// marked secret) is not written here: the file is plain text on the computer; the secret store keeps it
// (SimSecrets.h).
void writeTables(JsonText &o, const SimDevice &d)
{
    o.beginArray("tables");
    for (const SimDevice::TableCell &cell : d.writtenTableValues()) {
        const FieldDef *field = d.model.cellField(cell.table, cell.row, cell.field);
        if (!field || field->secret || !field->fits(cell.value))
            continue;
        o.beginArray();
        o.number(cell.table);
        o.number(cell.row);
        o.number(cell.field);
        if (field->isString)
            o.text(cell.value.toString());
        else
            o.number(cell.value.toLongLong());
        o.endArray();
    }
    o.endArray();
}

// Everything the file holds but the storage's documents, which follow it.
QByteArray headText(const SimDevice &d)
{
    QByteArray out;
    JsonText o(out);
    o.beginObject();
    o.text("format", kFormat);
    o.number("version", kVersion);
    o.number("model", d.model.id);
    o.text("serialNumber", d.serialNumber);
    o.text("inn", d.inn);
    o.text("registrationNumber", d.registrationNumber);
    o.text("softVersion", d.softVersion);
    o.number("clockOffsetMs", d.clockOffsetMs);
    o.beginObject("session");
    o.boolean("open", d.sessionOpen);
    o.number("number", d.sessionNumber);
    o.text("opened", dateText(d.sessionOpened));
    o.endObject();
    o.text("cashInDrawer", moneyText(d.cashInDrawer));
    writeTables(o, d);
    o.beginObject("notifications");
    o.number("next", d.marking.nextNotification);
    o.beginArray("queue");
    for (const MarkingNotification &n : d.marking.notifications) {
        o.beginObject();
        o.number("number", n.number);
        o.text("dateTime", dateText(n.dateTime));
        o.text("data", QString::fromLatin1(n.data.toBase64()));
        o.endObject();
    }
    o.endArray();
    o.endObject();
    const FNState &fn = d.fn;
    o.beginObject("fn");
    o.text("serial", fn.serial);
    o.number("lifeState", fn.lifeState);
    o.number("warningFlags", fn.warningFlags);
    o.text("expiration", dateText(fn.expiration));
    o.text("firstUnsentDate", dateText(fn.firstUnsentDate));
    o.number("okpKeysPending", fn.okpKeysPending);
    o.money("nonClearable", fn.nonClearable, 4);
    o.money("nonClearableCorrection", fn.nonClearableCorrection, 4);
    o.beginArray("nonClearablePayments");
    // One list of 16 amounts per entry; readStorage accepts exactly 4 entries.
    for (const auto &perOperation : fn.nonClearablePayments)
        o.money(nullptr, perOperation, 16);
    o.endArray();
    return out;
}

// ---- reading --------------------------------------------------------------------------------------------

class StateError
{
public:
    // Thrown only by Reader's helpers and caught in stateFromJson, which turns the text into the
    // StateRead error.
    QString text;
};

class Reader
{
    Q_DECLARE_TR_FUNCTIONS(Tambrel::StateFile)
public:
    // `where` is the dotted path to the value, such as "fn.documents[3].number", so the error
    // names the faulty value.
    [[noreturn]] static void fail(const QString &where, const QString &what)
    {
        throw StateError{QStringLiteral("%1: %2").arg(where, what)};
    }
    [[noreturn]] static void missing(const QString &where) { fail(where, tr("нет значения нужного типа")); }
    [[noreturn]] static void outOfRange(const QString &where) { fail(where, tr("значение вне допустимого")); }

    // "session" and "open" give "session.open"; an empty path gives the bare name, as for "format"
    // at the root.
    static QString key(const QString &where, const char *name)
    {
        return where.isEmpty() ? QLatin1String(name) : where + QLatin1Char('.') + QLatin1String(name);
    }

    // A missing required member throws. A missing optional member comes back undefined, and each
    // caller then returns its own empty value.
    static QJsonValue value(const QJsonObject &o, const QString &where, const char *name, bool required)
    {
        const QJsonValue v = o.value(QLatin1String(name));
        if (required && v.isUndefined())
            missing(key(where, name));
        return v;
    }

    static QJsonObject object(const QJsonObject &o, const QString &where, const char *name)
    {
        const QJsonValue v = value(o, where, name, true);
        if (!v.isObject())
            missing(key(where, name));
        return v.toObject();
    }

    // A missing optional array gives an empty array. The size limit is checked before any element
    // is read.
    static QJsonArray array(const QJsonObject &o, const QString &where, const char *name, qsizetype maxSize,
                            bool required = true)
    {
        const QJsonValue v = value(o, where, name, required);
        if (v.isUndefined())
            return {};
        if (!v.isArray())
            missing(key(where, name));
        const QJsonArray a = v.toArray();
        if (a.size() > maxSize)
            outOfRange(key(where, name));
        return a;
    }

    // The value must be a JSON number, finite and whole, inside [min, max]: 3.5 or min-1 is out of
    // range, and the string "3" counts as missing.
    static qint64 integerOf(const QJsonValue &v, const QString &where, qint64 min, qint64 max)
    {
        if (!v.isDouble())
            missing(where);
        const double x = v.toDouble();
        if (!std::isfinite(x) || x != std::floor(x) || x < double(min) || x > double(max))
            outOfRange(where);
        return qint64(x);
    }

    // An absent optional member gives 0 without a range check.
    static qint64 integer(const QJsonObject &o, const QString &where, const char *name, qint64 min, qint64 max,
                          bool required = true)
    {
        const QJsonValue v = value(o, where, name, required);
        return v.isUndefined() ? 0 : integerOf(v, key(where, name), min, max);
    }

    static bool boolean(const QJsonObject &o, const QString &where, const char *name, bool required = true)
    {
        const QJsonValue v = value(o, where, name, required);
        if (v.isUndefined())
            return false;
        if (!v.isBool())
            missing(key(where, name));
        return v.toBool();
    }

    // The length limit counts UTF-16 units, as QString::size does.
    static QString text(const QJsonObject &o, const QString &where, const char *name, qsizetype maxLength,
                        bool required = true)
    {
        const QJsonValue v = value(o, where, name, required);
        if (v.isUndefined())
            return {};
        if (!v.isString())
            missing(key(where, name));
        const QString s = v.toString();
        if (s.size() > maxLength)
            outOfRange(key(where, name));
        return s;
    }

    // Digits only (serial numbers, INNs, registration numbers), at most 20 of them.
    static QString number(const QJsonObject &o, const QString &where, const char *name, bool required = true)
    {
        const QString s = text(o, where, name, 20, required);
        for (const QChar c : s)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                outOfRange(key(where, name));
        return s;
    }

    // A date and time, or none (an empty text).
    static QDateTime dateTime(const QJsonObject &o, const QString &where, const char *name, bool required = false)
    {
        const QString s = text(o, where, name, 64, required);
        if (s.isEmpty())
            return {};
        const QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
        if (!t.isValid())
            outOfRange(key(where, name));
        return t;
    }

    // The text must parse as a whole integer inside plus or minus kMaxCounter's raw value.
    static Currency moneyOf(const QJsonValue &v, const QString &where)
    {
        if (!v.isString())
            missing(where);
        bool ok = false;
        const qint64 raw = v.toString().toLongLong(&ok);
        if (!ok || raw < -kMaxCounter.raw() || raw > kMaxCounter.raw())
            outOfRange(where);
        return Currency::fromRaw(raw);
    }

    static Currency money(const QJsonObject &o, const QString &where, const char *name, bool required = false)
    {
        const QJsonValue v = value(o, where, name, required);
        return v.isUndefined() ? Currency() : moneyOf(v, key(where, name));
    }

    // An absent or empty array leaves `out` unchanged. Otherwise exactly `count` amounts are
    // needed: array() rejects a longer list and the check below a shorter one.
    static void moneyList(const QJsonObject &o, const QString &where, const char *name, Currency *out, int count)
    {
        const QJsonArray a = array(o, where, name, count, false);
        if (a.isEmpty())
            return;
        if (a.size() != count)
            outOfRange(key(where, name));
        for (int i = 0; i < count; ++i)
            out[i] = moneyOf(a.at(i), QStringLiteral("%1[%2]").arg(key(where, name)).arg(i));
    }

    static QByteArray blob(const QJsonObject &o, const QString &where, const char *name, bool required = false)
    {
        // The Base64 text of 65536 bytes is 87384 characters, and the limit works out to 87381+4 =
        // 87385. A character outside Base64 aborts the decoding, and the decoded size is checked
        // again.
        const QString s = text(o, where, name, kMaxBlob * 4 / 3 + 4, required);
        const auto decoded = QByteArray::fromBase64Encoding(s.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || decoded.decoded.size() > kMaxBlob)
            outOfRange(key(where, name));
        return *decoded;
    }
};

// Each cell must name a table and field the model defines, with a row from 1 up to the table's
// rowCount. A string may not exceed the field's size, and a number must lie within the field's min
// and max. Any failure aborts the whole load.
void readTables(SimDevice &d, const QJsonArray &cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QString where = QStringLiteral("tables[%1]").arg(i);
        if (!cells.at(i).isArray() || cells.at(i).toArray().size() != 4)
            Reader::missing(where);
        const QJsonArray cell = cells.at(i).toArray();
        const int tableNumber = int(Reader::integerOf(cell.at(0), where, 1, 0xFFFF));
        const int row = int(Reader::integerOf(cell.at(1), where, 1, 0xFFFF));
        const int fieldNumber = int(Reader::integerOf(cell.at(2), where, 1, 0xFFFF));
        const TableDef *table = d.model.table(tableNumber);
        const FieldDef *field = table ? table->field(fieldNumber) : nullptr;
        if (!field || row > table->rowCount)
            Reader::outOfRange(where);
        // A password an earlier version kept here in clear is taken once: the next save hands it to the
        // secret store and writes the file without it.
        const QJsonValue v = cell.at(3);
        if (field->isString) {
            if (!v.isString())
                Reader::missing(where);
            if (v.toString().size() > field->size)
                Reader::outOfRange(where);
            d.setTableValue(tableNumber, row, fieldNumber, v.toString());
        } else {
            d.setTableValue(tableNumber, row, fieldNumber, QVariant(qlonglong(Reader::integerOf(v, where, field->min, field->max))));
        }
    }
}

// number, type, dateTime, fiscalSign, session and sent are required; every other member is
// optional and defaults to zero or empty.
FNDocument readDocument(const QJsonObject &o, const QString &where)
{
    FNDocument doc;
    doc.number = quint32(Reader::integer(o, where, "number", 1, kMaxDocumentNumber));
    doc.type = int(Reader::integer(o, where, "type", 0, 255));
    doc.dateTime = Reader::dateTime(o, where, "dateTime", true);
    doc.fiscalSign = quint32(Reader::integer(o, where, "fiscalSign", 0, kMaxUInt32));
    doc.sessionNumber = int(Reader::integer(o, where, "session", 0, kMaxSessionNumber));
    doc.sentToOFD = Reader::boolean(o, where, "sent");
    doc.operation = int(Reader::integer(o, where, "operation", 0, 4, false));
    doc.summ = Reader::money(o, where, "summ");
    doc.tlv = Reader::blob(o, where, "tlv");
    doc.inn = Reader::number(o, where, "inn", false);
    doc.innOFD = Reader::number(o, where, "innOFD", false);
    doc.rnm = Reader::number(o, where, "rnm", false);
    doc.taxType = int(Reader::integer(o, where, "taxType", 0, 255, false));
    doc.workMode = int(Reader::integer(o, where, "workMode", 0, 255, false));
    doc.workModeEx = int(Reader::integer(o, where, "workModeEx", 0, 255, false));
    doc.reasonCode = int(Reader::integer(o, where, "reasonCode", 0, 255, false));
    doc.reasonCodeEx = quint32(Reader::integer(o, where, "reasonCodeEx", 0, kMaxUInt32, false));
    doc.unconfirmedCount = int(Reader::integer(o, where, "unconfirmedCount", 0, kMaxInt, false));
    doc.firstUnconfirmed = Reader::dateTime(o, where, "firstUnconfirmed");
    return doc;
}

// Replaces the register's documents with those in the file, and fills the serial, state, dates and
// the non-clearable amounts.
void readStorage(SimDevice &d, const QJsonObject &o)
{
    const QString where = QStringLiteral("fn");
    FNState &fn = d.fn;
    fn.serial = Reader::number(o, where, "serial");
    fn.lifeState = int(Reader::integer(o, where, "lifeState", 0, 15));
    fn.warningFlags = int(Reader::integer(o, where, "warningFlags", 0, 255, false));
    fn.expiration = Reader::dateTime(o, where, "expiration");
    fn.firstUnsentDate = Reader::dateTime(o, where, "firstUnsentDate");
    fn.okpKeysPending = int(Reader::integer(o, where, "okpKeysPending", 0, 255, false));
    Reader::moneyList(o, where, "nonClearable", fn.nonClearable, 4);
    Reader::moneyList(o, where, "nonClearableCorrection", fn.nonClearableCorrection, 4);
    const QJsonArray payments = Reader::array(o, where, "nonClearablePayments", 4, false);
    if (!payments.isEmpty() && payments.size() != 4)
        Reader::outOfRange(Reader::key(where, "nonClearablePayments"));
    for (qsizetype i = 0; i < payments.size(); ++i) {
        // Each inner list is wrapped in a one-member object so moneyList, which reads a named
        // member, can check it for exactly 16 amounts.
        const QJsonObject holder{{QStringLiteral("p"), payments.at(i)}};
        Reader::moneyList(holder, QStringLiteral("%1.nonClearablePayments[%2]").arg(where).arg(i), "p",
                          fn.nonClearablePayments[i], 16);
    }
    const QJsonArray docs = Reader::array(o, where, "documents", kMaxDocuments);
    fn.documents.clear();
    fn.documents.reserve(docs.size());
    for (qsizetype i = 0; i < docs.size(); ++i) {
        const QString docWhere = QStringLiteral("fn.documents[%1]").arg(i);
        if (!docs.at(i).isObject())
            Reader::missing(docWhere);
        FNDocument doc = readDocument(docs.at(i).toObject(), docWhere);
        // Numbered one after another: the next document takes the last one's number plus one.
        if (!fn.documents.isEmpty() && doc.number <= fn.documents.constLast().number)
            Reader::outOfRange(docWhere + QStringLiteral(".number"));
        fn.documents.append(doc);
    }
}

void readNotifications(SimDevice &d, const QJsonObject &o)
{
    const QString where = QStringLiteral("notifications");
    MarkingState &m = d.marking;
    m.notifications.clear();
    // Notification numbers must rise strictly from 1 upward, and "next" must lie above the last
    // one. For a queue numbered 3 and 7, next must be at least 8; for an empty queue, at least 1.
    const QJsonArray queue = Reader::array(o, where, "queue", kMaxNotifications);
    qint64 last = 0;
    for (qsizetype i = 0; i < queue.size(); ++i) {
        const QString itemWhere = QStringLiteral("%1.queue[%2]").arg(where).arg(i);
        if (!queue.at(i).isObject())
            Reader::missing(itemWhere);
        const QJsonObject n = queue.at(i).toObject();
        MarkingNotification notification;
        notification.number = int(Reader::integer(n, itemWhere, "number", last + 1, kMaxInt));
        notification.dateTime = Reader::dateTime(n, itemWhere, "dateTime", true);
        notification.data = Reader::blob(n, itemWhere, "data", true);
        last = notification.number;
        m.notifications.append(notification);
    }
    m.nextNotification = int(Reader::integer(o, where, "next", last + 1, kMaxInt));
}

} // namespace

namespace {

// Documents whose text is made again together when one of them changed: few enough for a take under the
// register's lock, many enough for the file to be written in parts of some kilobytes.
constexpr size_t kRun = 64;

} // namespace

// Returns true when any document run or the head text changed, so the caller knows whether the
// file needs writing. The head is compared byte for byte.
bool StateText::take(const SimDevice &d)
{
    bool changed = takeDocuments(d.fn.documents);
    QByteArray head = headText(d);
    if (head != m_head) {
        m_head = std::move(head);
        changed = true;
    }
    return changed;
}

// Makes the document runs only; the head is left as it is.
void StateText::prepare(const QList<FNDocument> &documents)
{
    takeDocuments(documents);
}

// Only a document's number and sent flag are compared with its mark. A run is remade when any of
// its documents is new or differs in either.
bool StateText::takeDocuments(const QList<FNDocument> &docs)
{
    const size_t count = size_t(docs.size());
    bool changed = false;
    // When the list grew, the new marks start unmade, so only the run or runs holding new
    // documents are remade.
    if (count < m_marks.size()) {
        // Documents gone (a storage replaced): all made anew.
        m_marks.clear();
        m_runs.clear();
    }
    if (count != m_marks.size()) {
        m_marks.resize(count);
        changed = true;
    }
    // For example, 130 documents give 3 runs of 64, 64 and 2, and adding one remakes only the
    // third.
    m_runs.resize((count + kRun - 1) / kRun);
    for (size_t run = 0; run < m_runs.size(); ++run) {
        const size_t begin = run * kRun;
        const size_t end = std::min(count, begin + kRun);
        bool same = true;
        for (size_t i = begin; i < end && same; ++i) {
            const Mark &mark = m_marks[i];
            const FNDocument &doc = docs.at(qsizetype(i));
            same = mark.made && mark.number == doc.number && mark.sent == doc.sentToOFD;
        }
        if (same)
            continue;
        QByteArray text;
        for (size_t i = begin; i < end; ++i) {
            const FNDocument &doc = docs.at(qsizetype(i));
            // Only the very first document gets no comma, so the runs join into one valid array.
            text += i == 0 ? "\n" : ",\n"; // one document a line
            text += documentText(doc);
            m_marks[i] = Mark{true, doc.number, doc.sentToOFD};
        }
        m_runs[run] = text;
        changed = true;
    }
    return changed;
}

// After the head come the documents array and the runs; the closing brackets end the documents
// array, the "fn" object and the root.
QList<QByteArray> StateText::parts() const
{
    QList<QByteArray> parts;
    parts.reserve(qsizetype(m_runs.size()) + 2);
    // The documents close the storage and the whole.
    parts.append(m_head + ",\"documents\":[");
    for (const QByteArray &run : m_runs)
        parts.append(run);
    parts.append(QByteArrayLiteral("\n]}}\n"));
    return parts;
}

QByteArray StateText::json() const
{
    const QList<QByteArray> all = parts();
    qsizetype size = 0;
    for (const QByteArray &part : all)
        size += part.size();
    QByteArray out;
    out.reserve(size);
    for (const QByteArray &part : all)
        out += part;
    return out;
}

QByteArray stateToJson(const SimDevice &d)
{
    // A fresh StateText has no marks, so every run and the head are made.
    StateText text;
    text.take(d);
    return text.json();
}

// Parse errors and values that fail the checks come back as error text with no device; nothing is
// thrown out of this function.
StateRead stateFromJson(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {nullptr, Reader::tr("не документ JSON (%1, позиция %2)").arg(parseError.errorString()).arg(parseError.offset)};
    if (!doc.isObject())
        return {nullptr, Reader::tr("не документ JSON с объектом")};
    const QJsonObject root = doc.object();
    try {
        if (Reader::text(root, {}, "format", 64) != kFormat)
            Reader::fail(QStringLiteral("format"), Reader::tr("не файл состояния ККТ"));
        if (Reader::integer(root, {}, "version", 0, kMaxInt) != kVersion)
            Reader::fail(QStringLiteral("version"), Reader::tr("версия формата не поддерживается"));
        // The model id picks which SimDevice is built, so it must be read before any other value
        // can be stored.
        const ModelDef *model = modelById(int(Reader::integer(root, {}, "model", 0, kMaxInt)));
        if (!model)
            Reader::outOfRange(QStringLiteral("model"));
        auto d = std::make_shared<SimDevice>(*model);
        d->serialNumber = Reader::number(root, {}, "serialNumber");
        d->inn = Reader::number(root, {}, "inn");
        d->registrationNumber = Reader::number(root, {}, "registrationNumber");
        // When absent or empty, the version the new SimDevice started with is kept.
        if (const QString version = Reader::text(root, {}, "softVersion", 16, false); !version.isEmpty())
            d->softVersion = version;
        d->clockOffsetMs = Reader::integer(root, {}, "clockOffsetMs", -kMaxClockOffsetMs, kMaxClockOffsetMs, false);
        const QJsonObject session = Reader::object(root, {}, "session");
        d->sessionOpen = Reader::boolean(session, QStringLiteral("session"), "open");
        d->sessionNumber = int(Reader::integer(session, QStringLiteral("session"), "number", 0, kMaxSessionNumber));
        d->sessionOpened = Reader::dateTime(session, QStringLiteral("session"), "opened");
        // An open session must carry its opening time.
        if (d->sessionOpen && !d->sessionOpened.isValid())
            Reader::missing(QStringLiteral("session.opened"));
        d->cashInDrawer = Reader::money(root, {}, "cashInDrawer");
        readTables(*d, Reader::array(root, {}, "tables", 1'000'000, false));
        readStorage(*d, Reader::object(root, {}, "fn"));
        readNotifications(*d, Reader::object(root, {}, "notifications"));
        return {d, {}};
    } catch (const StateError &e) {
        return {nullptr, e.text};
    }
}

bool writeStateFile(const QString &path, const QList<QByteArray> &parts, QString *error)
{
    // A failure to make the folder is not checked here; WriteFileParts reports it through its
    // exception.
    QDir().mkpath(QFileInfo(path).absolutePath());
    try {
        tessarin::WriteFileParts(path, parts);
    } catch (const tessarin::Exception &e) {
        if (error)
            *error = e.message();
        return false;
    }
    return true;
}

StateRead loadStateFile(const QString &path)
{
    QFile file(path);
    const QFileInfo info(path);
    // A missing file gives an empty StateRead with no error text, which callers can tell apart
    // from a failed load.
    if (!info.exists())
        return {};
    // A pipe, a device or a folder in the file's place is no state file (reading a pipe would wait for
    // ever for a writer).
    if (!info.isFile())
        return {nullptr, Reader::tr("не обычный файл")};
    if (!file.open(QIODevice::ReadOnly))
        return {nullptr, file.errorString()};
    // Files above kMaxStateFileSize are refused before they are read, and the read itself stops
    // one byte past the limit.
    if (file.size() > kMaxStateFileSize)
        return {nullptr, Reader::tr("файл больше %1 байт").arg(kMaxStateFileSize)};
    return stateFromJson(file.read(kMaxStateFileSize + 1));
}

} // namespace Tambrel::Sim
