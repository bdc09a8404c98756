// The simulated register's own exchange with the OFD: documents and marking notifications are sent the
// set time after the register made them (0: at once, "never": not at all), so that the unsent count, the
// exchange status and the OFD's tickets follow as with a working OFD connection.
#include "Tambrel_TLB.h"
#include "TestEnvironment.h"
#include "sim/SimDevice.h"

#include <QTest>

using namespace Tambrel;
using namespace Tambrel::Sim;

namespace {

// A receipt of one position paid in cash: the register makes one document.
void sellOne(TQuorin &drv)
{
    drv.setCheckType(0);
    QCOMPARE(drv.OpenCheck(), 0);
    drv.setCheckType(1);
    drv.setPrice(Currency::fromUnits(10));
    drv.setQuantity(1);
    drv.setTax1(4);
    drv.setPaymentTypeSign(4);
    drv.setPaymentItemSign(1);
    QCOMPARE(drv.FNOperation(), 0);
    drv.setSumm1(Currency::fromUnits(10));
    drv.setTaxType(1);
    QCOMPARE(drv.FNCloseCheckEx(), 0);
}

struct Exchange
{
    int unsent = -1;      // FNGetInfoExchangeStatus: MessageCount
    int unconfirmed = -1; // FNGetUnconfirmedDocCount
    bool ticket = false;  // the last document has the OFD's ticket
    int notifications = -1;
};

Exchange exchange(TQuorin &drv, quint32 lastDocument)
{
    Exchange e;
    if (drv.FNGetInfoExchangeStatus() == 0)
        e.unsent = drv.MessageCount();
    if (drv.FNGetUnconfirmedDocCount() == 0)
        e.unconfirmed = drv.DocumentCount();
    drv.setDocumentNumber(int(lastDocument));
    e.ticket = drv.FNGetOFDTicketByDocNumber() == 0;
    if (drv.FNGetKMServerExchangeStatus() == 0)
        e.notifications = drv.MessageCount();
    return e;
}

// Turns the register's clock of the exchange back: what it made is that much older.
void age(SimDevice &d, qint64 ms)
{
    std::lock_guard lock(d.mutex);
    for (FNDocument &doc : d.fn.documents)
        doc.madeAtMs -= ms;
    for (MarkingNotification &n : d.marking.notifications)
        n.madeAtMs -= ms;
}

} // namespace

class tst_SimOFDExchange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { TestEnvironment::init(); }
    void cleanup() { qunsetenv("TAMBREL_SIM_OFD_DELAY"); }

    void delayComesFromTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("delay");
        QTest::newRow("absent") << QByteArray() << OFDLink::kDefaultDelayMs;
        QTest::newRow("at once") << QByteArray("0") << 0;
        QTest::newRow("milliseconds") << QByteArray(" 350 ") << 350;
        QTest::newRow("never") << QByteArray("never") << OFDLink::kNever;
        QTest::newRow("never, any case") << QByteArray("Never") << OFDLink::kNever;
        QTest::newRow("negative") << QByteArray("-1") << OFDLink::kDefaultDelayMs;
        QTest::newRow("not a number") << QByteArray("2s") << OFDLink::kDefaultDelayMs;
    }
    void delayComesFromTheEnvironment()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, delay);
        qputenv("TAMBREL_SIM_OFD_DELAY", value);
        SimWorld::instance().reset();
        QCOMPARE(SimWorld::instance().defaultDevice()->ofdLink.sendDelayMs, delay);
    }

    void sentAfterTheDelay_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("sentAtOnce");
        QTest::addColumn<bool>("sentLater");
        QTest::newRow("at once") << 0 << true << true;
        QTest::newRow("a minute") << 60000 << false << true;
        QTest::newRow("never") << int(OFDLink::kNever) << false << false;
    }
    void sentAfterTheDelay()
    {
        QFETCH(int, delay);
        QFETCH(bool, sentAtOnce);
        QFETCH(bool, sentLater);
        const auto d = SimWorld::instance().defaultDevice();
        d->ofdLink.sendDelayMs = delay;
        TQuorin drv(TQuorin::simulatorClassId());
        // The register's first command: the three notifications of earlier sales go when their time comes.
        const int notifications = int(d->marking.notifications.size());
        QCOMPARE(notifications, 3);
        sellOne(drv); // opens a session too: two documents
        const quint32 last = d->fn.lastDocumentNumber();

        Exchange now = exchange(drv, last);
        QCOMPARE(now.unsent, sentAtOnce ? 0 : 2);
        QCOMPARE(now.unconfirmed, now.unsent);
        QCOMPARE(now.ticket, sentAtOnce);
        QCOMPARE(now.notifications, sentAtOnce ? 0 : notifications);

        age(*d, 60001);
        Exchange later = exchange(drv, last);
        QCOMPARE(later.unsent, sentLater ? 0 : 2);
        QCOMPARE(later.unconfirmed, later.unsent);
        QCOMPARE(later.ticket, sentLater);
        QCOMPARE(later.notifications, sentLater ? 0 : notifications);
        QCOMPARE(drv.FNGetInfoExchangeStatus(), 0);
        QCOMPARE(bool(drv.InfoExchangeStatus() & 0x02), !sentLater); // "a message for the OFD is waiting"
    }

    // Documents go in the order they were made: the OFD confirms a later one only after the earlier ones.
    void documentsGoInOrder()
    {
        const auto d = SimWorld::instance().defaultDevice();
        d->ofdLink.sendDelayMs = 60000;
        TQuorin drv(TQuorin::simulatorClassId());
        sellOne(drv);
        sellOne(drv);
        {
            std::lock_guard lock(d->mutex);
            d->fn.documents[d->fn.documents.size() - 2].madeAtMs -= 60001; // the first receipt is due
        }
        QCOMPARE(drv.FNGetInfoExchangeStatus(), 0);
        QCOMPARE(drv.MessageCount(), 1); // the session and the first receipt went, the second waits
        QCOMPARE(drv.DocumentNumber(), int(d->fn.lastDocumentNumber()));
    }

    // A notification leaving the queue while the program reads them: the reading goes on with the next one.
    void notificationSentWhileBeingRead()
    {
        const auto d = SimWorld::instance().defaultDevice();
        d->ofdLink.sendDelayMs = 60000;
        d->marking.blockSize = 10;
        TQuorin drv(TQuorin::simulatorClassId());
        QCOMPARE(drv.FNBeginReadNotifications(), 0);
        QCOMPARE(drv.FNReadNotificationBlock(), 0);
        QCOMPARE(drv.NotificationNumber(), 1);
        QCOMPARE(drv.DataOffset(), 0);
        {
            std::lock_guard lock(d->mutex);
            d->marking.notifications.first().madeAtMs -= 60001;
        }
        QCOMPARE(drv.FNReadNotificationBlock(), 0);
        QCOMPARE(drv.NotificationNumber(), 2);
        QCOMPARE(drv.DataOffset(), 0);
    }
};

QTEST_MAIN(tst_SimOFDExchange)
#include "tst_SimOFDExchange.moc"
