// The simulated register's receipts: a whole receipt with tags and payments, what it refuses, cash in and
// out, cancellation and the non-clearable totals.
#include "Tambrel_TLB.h"
#include "TestEnvironment.h"
#include "sim/SimDevice.h"

#include <QTest>

using namespace Tambrel;

namespace {

Currency money(double v) { return Currency::fromDouble(v); }

std::shared_ptr<Sim::SimDevice> device() { return Sim::SimWorld::instance().defaultDevice(); }

void position(TQuorin &drv, int checkType, double price, double quantity)
{
    drv.setCheckType(checkType);
    drv.setPrice(money(price));
    drv.setQuantity(quantity);
    drv.setTax1(1);
    drv.setPaymentTypeSign(4);
    drv.setPaymentItemSign(1);
    drv.setDepartment(0);
    drv.setMeasureUnit(0);
    drv.setStringForPrinting(QStringLiteral("Товар"));
}

void clearPayments(TQuorin &drv)
{
    for (int i = 0; i < 16; ++i)
        drv.setProperty(*findProperty(QStringLiteral("Summ%1").arg(i + 1)), QVariant::fromValue(Currency()));
}

} // namespace

class TestReceipts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { TestEnvironment::init(); }

    void wholeReceiptWithTagsIsStoredAndNumbered()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        const quint32 before = device()->fn.lastDocumentNumber();
        drv.setCheckType(0);
        QCOMPARE(drv.OpenCheck(), 0);
        QVERIFY(device()->sessionOpen); // the register opened the session by itself
        QCOMPARE(device()->fn.currentDocument, 0x04);

        position(drv, 1, 100, 2);
        QCOMPARE(drv.FNOperation(), 0);
        drv.setTagNumber(1222);
        drv.setTagType(0);
        drv.setTagValueInt(68);
        QCOMPARE(drv.FNSendTagOperation(), 0);
        drv.setTagNumber(1223);
        QCOMPARE(drv.FNBeginSTLVTag(), 0);
        drv.setTagNumber(1073);
        drv.setTagType(7);
        drv.setTagValueStr(QStringLiteral("+79990000001"));
        QCOMPARE(drv.FNAddTag(), 0);
        // TagNumber still holds the inner tag: the container keeps its own number.
        QCOMPARE(drv.FNSendSTLVTagOperation(), 0);
        position(drv, 1, 50.5, 1);
        QCOMPARE(drv.FNOperation(), 0);

        QCOMPARE(drv.CheckSubTotal(), 0);
        QCOMPARE(drv.Summ1(), money(250.5));

        clearPayments(drv);
        drv.setSumm1(money(200));
        drv.setSumm5(money(60));
        drv.setRoundingSumm(50);
        drv.setTaxType(1);
        QCOMPARE(drv.FNCloseCheckEx(), 0);
        QCOMPARE(drv.Change(), money(10));
        QCOMPARE(quint32(drv.DocumentNumber()), before + 2); // session report, then the receipt
        const Sim::FNDocument &doc = device()->fn.documents.last();
        QCOMPARE(doc.type, 3);
        QCOMPARE(doc.operation, 1);
        QCOMPARE(doc.summ, money(250));
        QCOMPARE(quint32(drv.FiscalSign()), doc.fiscalSign);
        QVERIFY(!device()->receipt.open);
        QCOMPARE(device()->fn.currentDocument, 0);
        QCOMPARE(device()->cashInDrawer, money(190));

        QCOMPARE(drv.FNGetNonClearableSumm(), 0);
        QCOMPARE(drv.Summ1(), money(250));
        QCOMPARE(drv.Summ2(), Currency());
        drv.setCheckType(1);
        QCOMPARE(drv.FNGetNonClearableSummEx(), 0);
        QCOMPARE(drv.Summ1(), money(190));
        QCOMPARE(drv.Summ5(), money(60));
    }

    void tagsAreKeptWhereTheyWereSent()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        drv.setCheckType(0);
        QCOMPARE(drv.OpenCheck(), 0);
        position(drv, 1, 10, 1);
        QCOMPARE(drv.FNOperation(), 0);
        drv.setTagNumber(1224);
        QCOMPARE(drv.FNBeginSTLVTag(), 0);
        drv.setTagNumber(1225);
        drv.setTagType(7);
        drv.setTagValueStr(QStringLiteral("Поставщик"));
        QCOMPARE(drv.FNAddTag(), 0);
        QCOMPARE(drv.FNSendSTLVTagOperation(), 0);
        drv.setTagNumber(1057);
        drv.setTagType(0);
        drv.setTagValueInt(4);
        QCOMPARE(drv.FNSendTag(), 0);

        const Sim::ReceiptState &r = device()->receipt;
        QCOMPARE(r.items.size(), 1);
        QCOMPARE(r.items[0].tags.size(), 1);
        QCOMPARE(r.items[0].tags[0].number, 1224);
        QCOMPARE(r.items[0].tags[0].children.size(), 1);
        QCOMPARE(r.items[0].tags[0].children[0].value.toString(), QStringLiteral("Поставщик"));
        QCOMPARE(r.tags.size(), 1);
        QCOMPARE(r.tags[0].number, 1057);
        // A container is sent once; a second send has nothing begun.
        QCOMPARE(drv.FNSendSTLVTag(), 0x09);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("code");
        QTest::newRow("position without open receipt") << "position-closed" << 0x73;
        QTest::newRow("position of another receipt type") << "position-type" << 0x33;
        QTest::newRow("close with too little paid") << "close-short" << 0x45;
        QTest::newRow("non-cash above the total") << "close-noncash" << 0x4D;
        QTest::newRow("close without open receipt") << "close-closed" << 0x73;
        QTest::newRow("open twice") << "open-twice" << 0x4A;
        QTest::newRow("tag to a position outside a receipt") << "tag-closed" << 0x02;
        QTest::newRow("byte tag of 257") << "tag-byte" << -3;
        QTest::newRow("cash out above the drawer") << "cash-out" << 0x46;
        QTest::newRow("cancel with nothing open") << "cancel-closed" << 0x73;
        QTest::newRow("fractional quantity not below one") << "fraction" << 0x33;
        QTest::newRow("position sum beyond the register's amounts") << "position-overflow" << 0x5B;
    }

    void refusals()
    {
        QFETCH(QString, step);
        QFETCH(int, code);
        TQuorin drv(TQuorin::simulatorClassId());
        const auto open = [&] {
            drv.setCheckType(0);
            QCOMPARE(drv.OpenCheck(), 0);
        };
        int rc = 0;
        if (step == "position-closed") {
            position(drv, 1, 10, 1);
            rc = drv.FNOperation();
        } else if (step == "position-type") {
            open();
            position(drv, 3, 10, 1);
            rc = drv.FNOperation();
        } else if (step == "close-short" || step == "close-noncash") {
            open();
            position(drv, 1, 100, 1);
            QCOMPARE(drv.FNOperation(), 0);
            clearPayments(drv);
            if (step == "close-short")
                drv.setSumm1(money(99.99));
            else
                drv.setSumm2(money(100.01));
            rc = drv.FNCloseCheckEx();
            QVERIFY(device()->receipt.open); // the receipt stays open for a better payment
        } else if (step == "close-closed") {
            rc = drv.FNCloseCheckEx();
        } else if (step == "open-twice") {
            open();
            rc = drv.OpenCheck();
        } else if (step == "tag-closed") {
            drv.setTagNumber(1222);
            drv.setTagType(0);
            drv.setTagValueInt(1);
            rc = drv.FNSendTagOperation();
        } else if (step == "tag-byte") {
            open();
            drv.setTagNumber(1057);
            drv.setTagType(0);
            drv.setTagValueInt(257);
            rc = drv.FNSendTag();
        } else if (step == "cash-out") {
            drv.setSumm1(money(10));
            QCOMPARE(drv.CashIncome(), 0);
            drv.setSumm1(money(10.01));
            rc = drv.CashOutcome();
        } else if (step == "cancel-closed") {
            rc = drv.SysAdminCancelCheck();
        } else if (step == "fraction") {
            open();
            position(drv, 1, 10, 1);
            drv.setDivisionalQuantity(true);
            drv.setNumerator(QStringLiteral("3"));
            drv.setDenominator(QStringLiteral("3"));
            rc = drv.FNOperation();
        } else if (step == "position-overflow") {
            open();
            position(drv, 1, 100, 1e24);
            rc = drv.FNOperation();
            QCOMPARE(device()->receipt.positions, 0);
        }
        QCOMPARE(rc, code);
        QCOMPARE(drv.ResultCode(), code);
    }

    void cancelDropsTheReceipt()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        const quint32 before = device()->fn.lastDocumentNumber();
        drv.setCheckType(2); // return of sale
        QCOMPARE(drv.FNOpenCheckCorrection(), 0);
        QCOMPARE(device()->fn.currentDocument, 0x14);
        position(drv, 2, 10, 1);
        QCOMPARE(drv.FNOperation(), 0);
        QCOMPARE(drv.SysAdminCancelCheck(), 0);
        QVERIFY(!device()->receipt.open);
        QCOMPARE(device()->fn.currentDocument, 0);
        QCOMPARE(device()->fn.lastDocumentNumber(), before + 1); // only the session report
        QCOMPARE(drv.CheckSubTotal(), 0x73);
    }
};

QTEST_GUILESS_MAIN(TestReceipts)
#include "tst_tambrel_receipts.moc"
