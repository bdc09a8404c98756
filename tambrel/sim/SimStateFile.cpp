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

#include <cmath>
#include <limits>

namespace Tambrel::Sim {

namespace {

const QString kFormat = QStringLiteral("tambrel-simulated-register");
constexpr int kVersion = 1;

constexpr qsizetype kMaxDocuments = 5'000'000;
constexpr qsizetype kMaxNotifications = 100'000;
constexpr qsizetype kMaxBlob = 64 * 1024;     // bytes of a document's TLV or of a notification
constexpr qint64 kMaxClockOffsetMs = 100LL * 366 * 24 * 3600 * 1000;
constexpr qint64 kMaxUInt32 = std::numeric_limits<quint32>::max();
constexpr qint64 kMaxInt = std::numeric_limits<int>::max();

const ModelDef *modelById(int id)
{
    for (const ModelDef *m : {&defaultModel(), &newGenerationModel()})
        if (m->id == id)
            return m;
    return nullptr;
}

QString dateText(const QDateTime &t)
{
    return t.isValid() ? t.toString(Qt::ISODateWithMs) : QString();
}

QString moneyText(Currency c)
{
    return QString::number(c.raw());
}

QJsonArray moneyArray(const Currency *values, int count)
{
    QJsonArray a;
    for (int i = 0; i < count; ++i)
        a.append(moneyText(values[i]));
    return a;
}

// ---- writing --------------------------------------------------------------------------------------------

QJsonObject documentObject(const FNDocument &doc)
{
    QJsonObject o{{QStringLiteral("number"), qint64(doc.number)},
                  {QStringLiteral("type"), doc.type},
                  {QStringLiteral("dateTime"), dateText(doc.dateTime)},
                  {QStringLiteral("fiscalSign"), qint64(doc.fiscalSign)},
                  {QStringLiteral("session"), doc.sessionNumber},
                  {QStringLiteral("sent"), doc.sentToOFD}};
    // Fields of one kind of document only where they hold something.
    const auto put = [&o](const char *key, const QJsonValue &value, bool present) {
        if (present)
            o.insert(QLatin1String(key), value);
    };
    put("operation", doc.operation, doc.operation != 0);
    put("summ", moneyText(doc.summ), doc.summ != Currency());
    put("tlv", QString::fromLatin1(doc.tlv.toBase64()), !doc.tlv.isEmpty());
    put("inn", doc.inn, !doc.inn.isEmpty());
    put("innOFD", doc.innOFD, !doc.innOFD.isEmpty());
    put("rnm", doc.rnm, !doc.rnm.isEmpty());
    put("taxType", doc.taxType, doc.taxType != 0);
    put("workMode", doc.workMode, doc.workMode != 0);
    put("workModeEx", doc.workModeEx, doc.workModeEx != 0);
    put("reasonCode", doc.reasonCode, doc.reasonCode != 0);
    put("reasonCodeEx", qint64(doc.reasonCodeEx), doc.reasonCodeEx != 0);
    put("unconfirmedCount", doc.unconfirmedCount, doc.unconfirmedCount != 0);
    put("firstUnconfirmed", dateText(doc.firstUnconfirmed), doc.firstUnconfirmed.isValid());
    return o;
}

// The cells written over the model's defaults, each as the model's field takes it; a cell the model has no
// field for, or with a value its field could not hold, is never read and is not kept. A password (the Wi-Fi
// network's) is not kept either: the file is plain text on the computer, and the register is given the
// password again when it is set up again.
QJsonArray tableArray(const SimDevice &d)
{
    QJsonArray cells;
    for (const SimDevice::TableCell &cell : d.writtenTableValues()) {
        const TableDef *table = d.model.table(cell.table);
        const FieldDef *field = table ? table->field(cell.field) : nullptr;
        if (!field || field->secret || cell.row < 1 || cell.row > table->rowCount)
            continue;
        QJsonValue value;
        if (field->isString) {
            if (cell.value.toString().size() > field->size)
                continue;
            value = cell.value.toString();
        } else {
            bool ok = false;
            const qint64 n = cell.value.toLongLong(&ok);
            if (!ok || n < field->min || n > field->max)
                continue;
            value = n;
        }
        cells.append(QJsonArray{cell.table, cell.row, cell.field, value});
    }
    return cells;
}

// ---- reading --------------------------------------------------------------------------------------------

class StateError
{
public:
    QString text;
};

class Reader
{
    Q_DECLARE_TR_FUNCTIONS(Tambrel::StateFile)
public:
    [[noreturn]] static void fail(const QString &where, const QString &what)
    {
        throw StateError{QStringLiteral("%1: %2").arg(where, what)};
    }
    [[noreturn]] static void missing(const QString &where) { fail(where, tr("нет значения нужного типа")); }
    [[noreturn]] static void outOfRange(const QString &where) { fail(where, tr("значение вне допустимого")); }

    static QString key(const QString &where, const char *name)
    {
        return where.isEmpty() ? QLatin1String(name) : where + QLatin1Char('.') + QLatin1String(name);
    }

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

    static qint64 integerOf(const QJsonValue &v, const QString &where, qint64 min, qint64 max)
    {
        if (!v.isDouble())
            missing(where);
        const double x = v.toDouble();
        if (!std::isfinite(x) || x != std::floor(x) || x < double(min) || x > double(max))
            outOfRange(where);
        return qint64(x);
    }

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
        const QString s = text(o, where, name, kMaxBlob * 4 / 3 + 4, required);
        const auto decoded = QByteArray::fromBase64Encoding(s.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || decoded.decoded.size() > kMaxBlob)
            outOfRange(key(where, name));
        return *decoded;
    }
};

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
        // A password kept by an earlier version is not taken: it goes out of the file at the next save.
        if (field->secret)
            continue;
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

QByteArray stateToJson(const SimDevice &d)
{
    QJsonArray documents;
    for (const FNDocument &doc : d.fn.documents)
        documents.append(documentObject(doc));
    QJsonArray payments;
    for (const auto &perOperation : d.fn.nonClearablePayments)
        payments.append(moneyArray(perOperation, 16));
    const QJsonObject fn{
        {QStringLiteral("serial"), d.fn.serial},
        {QStringLiteral("lifeState"), d.fn.lifeState},
        {QStringLiteral("warningFlags"), d.fn.warningFlags},
        {QStringLiteral("expiration"), dateText(d.fn.expiration)},
        {QStringLiteral("firstUnsentDate"), dateText(d.fn.firstUnsentDate)},
        {QStringLiteral("okpKeysPending"), d.fn.okpKeysPending},
        {QStringLiteral("nonClearable"), moneyArray(d.fn.nonClearable, 4)},
        {QStringLiteral("nonClearableCorrection"), moneyArray(d.fn.nonClearableCorrection, 4)},
        {QStringLiteral("nonClearablePayments"), payments},
        {QStringLiteral("documents"), documents},
    };
    QJsonArray queue;
    for (const MarkingNotification &n : d.marking.notifications)
        queue.append(QJsonObject{{QStringLiteral("number"), n.number},
                                 {QStringLiteral("dateTime"), dateText(n.dateTime)},
                                 {QStringLiteral("data"), QString::fromLatin1(n.data.toBase64())}});
    const QJsonObject root{
        {QStringLiteral("format"), kFormat},
        {QStringLiteral("version"), kVersion},
        {QStringLiteral("model"), d.model.id},
        {QStringLiteral("serialNumber"), d.serialNumber},
        {QStringLiteral("inn"), d.inn},
        {QStringLiteral("registrationNumber"), d.registrationNumber},
        {QStringLiteral("softVersion"), d.softVersion},
        {QStringLiteral("clockOffsetMs"), d.clockOffsetMs},
        {QStringLiteral("session"), QJsonObject{{QStringLiteral("open"), d.sessionOpen},
                                                {QStringLiteral("number"), d.sessionNumber},
                                                {QStringLiteral("opened"), dateText(d.sessionOpened)}}},
        {QStringLiteral("cashInDrawer"), moneyText(d.cashInDrawer)},
        {QStringLiteral("tables"), tableArray(d)},
        {QStringLiteral("fn"), fn},
        {QStringLiteral("notifications"), QJsonObject{{QStringLiteral("next"), d.marking.nextNotification},
                                                      {QStringLiteral("queue"), queue}}},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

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
        const ModelDef *model = modelById(int(Reader::integer(root, {}, "model", 0, kMaxInt)));
        if (!model)
            Reader::outOfRange(QStringLiteral("model"));
        auto d = std::make_shared<SimDevice>(*model);
        d->serialNumber = Reader::number(root, {}, "serialNumber");
        d->inn = Reader::number(root, {}, "inn");
        d->registrationNumber = Reader::number(root, {}, "registrationNumber");
        if (const QString version = Reader::text(root, {}, "softVersion", 16, false); !version.isEmpty())
            d->softVersion = version;
        d->clockOffsetMs = Reader::integer(root, {}, "clockOffsetMs", -kMaxClockOffsetMs, kMaxClockOffsetMs, false);
        const QJsonObject session = Reader::object(root, {}, "session");
        d->sessionOpen = Reader::boolean(session, QStringLiteral("session"), "open");
        d->sessionNumber = int(Reader::integer(session, QStringLiteral("session"), "number", 0, kMaxSessionNumber));
        d->sessionOpened = Reader::dateTime(session, QStringLiteral("session"), "opened");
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

bool writeStateFile(const QString &path, const QByteArray &json, QString *error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    try {
        tessarin::WriteFileData(path, json);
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
    if (!info.exists())
        return {};
    // A pipe, a device or a folder in the file's place is no state file (reading a pipe would wait for
    // ever for a writer).
    if (!info.isFile())
        return {nullptr, Reader::tr("не обычный файл")};
    if (!file.open(QIODevice::ReadOnly))
        return {nullptr, file.errorString()};
    if (file.size() > kMaxStateFileSize)
        return {nullptr, Reader::tr("файл больше %1 байт").arg(kMaxStateFileSize)};
    return stateFromJson(file.read(kMaxStateFileSize + 1));
}

} // namespace Tambrel::Sim
