// The driver's receipt database: the fiscal documents the register made, found by number, printed again,
// and walked shift by shift (the control tape). The driver names the database by the fiscal storage's serial
// number; an empty one means the connected register's storage.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

namespace {

constexpr int kNoMoreDocuments = -41;
constexpr int kDocReceipt = 3;

// The storage the query names; false when the database of another storage is asked for (it has no files here).
bool sameStorage(CallContext &c)
{
    const QString serial = c.getString(Prop::SerialNumber).trimmed();
    return serial.isEmpty() || serial == c.device->fn.serial;
}

QString documentTitle(const FNDocument &doc)
{
    switch (doc.type) {
    case 1: return QStringLiteral("ОТЧЕТ О РЕГИСТРАЦИИ");
    case 2: return QStringLiteral("ОТЧЕТ ОБ ОТКРЫТИИ СМЕНЫ");
    case 3: return QStringLiteral("КАССОВЫЙ ЧЕК");
    case 5: return QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ");
    default: return QStringLiteral("ФИСКАЛЬНЫЙ ДОКУМЕНТ");
    }
}

QStringList documentText(const FNDocument &doc)
{
    QStringList lines{documentTitle(doc), QStringLiteral("СМЕНА %1").arg(doc.sessionNumber),
                      QStringLiteral("ФД %1").arg(doc.number), QStringLiteral("ФП %1").arg(doc.fiscalSign)};
    if (doc.type == kDocReceipt)
        lines.append(QStringLiteral("ИТОГ =%1").arg(doc.summ.toString(2)));
    return lines;
}

void putDocument(CallContext &c, const FNDocument &doc)
{
    c.set(Prop::DocumentNumber, int(doc.number));
    c.set(Prop::SessionNumber, doc.sessionNumber);
    c.set(Prop::FiscalSignAsString, QString::number(doc.fiscalSign));
    c.set(Prop::FiscalSign, int(doc.fiscalSign));
    c.set(Prop::Date, QDateTime(doc.dateTime.date(), QTime(0, 0)));
    c.set(Prop::Time, QDateTime(QDate(1899, 12, 30), doc.dateTime.time()));
    c.set(Prop::Summ1, QVariant::fromValue(doc.type == kDocReceipt ? doc.summ : Currency()));
    c.set(Prop::DBDocType, doc.type == kDocReceipt ? doc.operation : 0);
    c.set(Prop::StringForPrinting, documentText(doc).join(QStringLiteral("\r\n")));
}

Handler findDocument(bool print)
{
    return [print](CallContext &c) {
        SimDevice &d = *c.device;
        if (!sameStorage(c))
            return Code::FNNoData;
        const FNDocument *doc = d.fn.find(quint32(c.getInt(Prop::DocumentNumber)));
        if (!doc)
            return Code::FNNoData;
        if (print) {
            if (d.ecrAdvancedMode != 0)
                return Code::WrongMode;
            d.paper.append(documentText(*doc));
        }
        putDocument(c, *doc);
        return Code::Ok;
    };
}

Handler nextDocument(bool print)
{
    return [print](CallContext &c) {
        SimDevice &d = *c.device;
        QList<quint32> &queue = d.maintenance.dbQueue;
        if (queue.isEmpty())
            return kNoMoreDocuments;
        const FNDocument *doc = d.fn.find(queue.first());
        if (!doc) {
            queue.clear();
            return kNoMoreDocuments;
        }
        if (print) {
            if (d.ecrAdvancedMode != 0)
                return Code::WrongMode;
            d.paper.append(documentText(*doc));
        }
        queue.removeFirst();
        putDocument(c, *doc);
        return Code::Ok;
    };
}

} // namespace

void registerReceiptDB(HandlerTable &t)
{
    t.add(Method::DBFindDocument, 0, findDocument(false));
    t.add(Method::DBPrintDocument, 0, findDocument(true));
    t.add(Method::DBQueryDocumentsInSession, 0, [](CallContext &c) {
        SimDevice &d = *c.device;
        const int session = c.getInt(Prop::SessionNumber);
        if (!sameStorage(c))
            return Code::FNNoData;
        if (session < 1)
            return Code::InvalidCommandParam;
        d.maintenance.dbQueue.clear();
        for (const FNDocument &doc : std::as_const(d.fn.documents))
            if (doc.sessionNumber == session)
                d.maintenance.dbQueue.append(doc.number);
        return Code::Ok;
    });
    t.add(Method::DBGetNextDocument, 0, nextDocument(false));
    t.add(Method::DBPrintNextDocument, 0, nextDocument(true));
    // Forgets the driver's last result (the end of a walk is no error).
    t.add(Method::ClearResult, 0, {}, Needs::Nothing);
}

} // namespace Tambrel::Sim
