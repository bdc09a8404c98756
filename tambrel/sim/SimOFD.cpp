// The exchange with the OFD: the register sending its documents and notifications a while after it made
// them, and as the storage reports it: documents not yet confirmed, the OFD's ticket of a document, the
// operator confirmation printed.
#include "SimFNDocuments.h"
#include "SimHandlers.h"

#include "../AnsiText.h"
#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

namespace {

const QDate kTimeBase(1899, 12, 30);
constexpr int kTicketDelaySecs = 60;  // the OFD answers a minute after the document
constexpr int kOFDSignSize = 18;      // bytes of the OFD's fiscal sign

void setDateTime(CallContext &c, const QDateTime &value)
{
    c.set(Prop::Date, value.isValid() ? value.date().startOfDay() : QDateTime(kTimeBase, QTime(0, 0)));
    c.set(Prop::Time, QDateTime(kTimeBase, value.isValid() ? value.time() : QTime(0, 0)));
}

// The OFD's fiscal sign of a confirmed document: bytes derived from the document's own sign and number.
QByteArray ofdSign(const FNDocument &doc)
{
    QByteArray sign;
    quint32 x = doc.fiscalSign ^ (doc.number * 2654435761u);
    for (int i = 0; i < kOFDSignSize; ++i) {
        x = x * 1103515245u + 12345u;
        sign.append(char((x >> 16) & 0xFF));
    }
    return sign;
}

// A document the OFD has confirmed, or nullptr.
const FNDocument *confirmedDocument(CallContext &c)
{
    const FNDocument *doc = c.device->fn.find(quint32(c.getInt(Prop::DocumentNumber)));
    return doc && doc->sentToOFD ? doc : nullptr;
}

} // namespace

OFDLink::OFDLink()
{
    const QString text = qEnvironmentVariable("TAMBREL_SIM_OFD_DELAY");
    if (const std::optional<int> delay = parseDelay(text))
        sendDelayMs = *delay;
}

std::optional<int> OFDLink::parseDelay(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("never"), Qt::CaseInsensitive) == 0)
        return kNever;
    bool ok = false;
    const int ms = t.toInt(&ok);
    if (!ok || ms < 0)
        return std::nullopt;
    return ms;
}

void exchangeWithOFD(SimDevice &d)
{
    const int delay = d.ofdLink.sendDelayMs;
    if (delay < 0)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const auto due = [now, delay](qint64 madeAt) { return madeAt <= now - delay; };
    // Documents go in the order they were made: from the newest one that is due back to the last one sent.
    QList<FNDocument> &docs = d.fn.documents;
    qsizetype i = docs.size() - 1;
    while (i >= 0 && !due(docs.at(i).madeAtMs))
        --i;
    for (; i >= 0 && !docs.at(i).sentToOFD; --i)
        docs[i].sentToOFD = true;
    // Notifications leave the queue once the OFD has them.
    MarkingState &m = d.marking;
    while (!m.notifications.isEmpty() && due(m.notifications.constFirst().madeAtMs))
        m.removeNotification(0);
}

void registerOFD(HandlerTable &t)
{
    t.add(Method::FNGetUnconfirmedDocCount, 0xFF3F, [](CallContext &c) {
        c.set(Prop::DocumentCount, c.device->fn.unsentCount());
        return Code::Ok;
    });
    t.add(Method::FNGetOFDTicketByDocNumber, 0xFF3C, [](CallContext &c) {
        const FNDocument *doc = confirmedDocument(c);
        if (!doc)
            return Code::FNNoData;
        setDateTime(c, doc->dateTime.addSecs(kTicketDelaySecs));
        c.set(Prop::FiscalSignOFD, ansiToText(ofdSign(*doc)));
        c.set(Prop::DocumentNumber, int(doc->number));
        return Code::Ok;
    });
    t.add(Method::FNPrintOperatorConfirm, 0xFF3D, [](CallContext &c) {
        SimDevice &d = *c.device;
        if (d.ecrAdvancedMode != 0)
            return Code::WrongMode; // no paper
        const FNDocument *doc = confirmedDocument(c);
        if (!doc)
            return Code::FNNoData;
        d.paper.append(QStringLiteral("ПОДТВЕРЖДЕНИЕ ОПЕРАТОРА"));
        d.paper.append(QStringLiteral("ФД: %1 ФПО: %2").arg(doc->number).arg(bytesToHexText(ofdSign(*doc).left(6))));
        return Code::Ok;
    });
}

} // namespace Tambrel::Sim
