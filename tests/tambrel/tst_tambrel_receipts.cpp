// The simulated register's receipts: a whole receipt with tags and payments, what it refuses, cash in and
// out, cancellation and the non-clearable totals.
#include "Tambrel_TLB.h"
#include "TestEnvironment.h"
#include "sim/SimDevice.h"
#include "sim/SimStateFile.h"

#include <QTest>

#include <functional>

using namespace Tambrel;

namespace {

// Builds a Currency from a double; for example, money(250.5) is the receipt total checked below.
Currency money(double v) { return Currency::fromDouble(v); }

// The simulated register that the objects created in these cases talk to, read directly to check
// its state.
std::shared_ptr<Sim::SimDevice> device() { return Sim::SimWorld::instance().defaultDevice(); }

// Sets the properties FNOperation reads for one position: Tax1 1, PaymentTypeSign 4,
// PaymentItemSign 1, department and unit 0, and a fixed name. A checkType of 1 fits a receipt
// opened with CheckType 0, while 3 is refused there with 0x33.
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

// Zeroes Summ1 to Summ16 so that values left by earlier calls are not counted as payments when the
// receipt closes; for example, CheckSubTotal writes the total into Summ1.
void clearPayments(TQuorin &drv)
{
    for (int i = 0; i < 16; ++i)
        drv.setProperty(*findProperty(QStringLiteral("Summ%1").arg(i + 1)), QVariant::fromValue(Currency()));
}

// Opens a receipt, sells one position priced at cash plus card, then pays Summ1 in cash and Summ2
// by card and closes. The first nonzero code is returned, so a bound case sees the refusal of
// whichever step met the bound.
int sale(TQuorin &drv, double cash, double card)
{
    drv.setCheckType(0);
    if (const int rc = drv.OpenCheck())
        return rc;
    position(drv, 1, cash + card, 1);
    if (const int rc = drv.FNOperation())
        return rc;
    clearPayments(drv);
    drv.setSumm1(money(cash));
    drv.setSumm2(money(card));
    drv.setTaxType(1);
    return drv.FNCloseCheckEx();
}

// Begins a correction receipt and builds it with CheckType 1 and Summ1 of 1, returning the first
// nonzero code.
int correction(TQuorin &drv)
{
    if (const int rc = drv.FNBeginCorrectionReceipt())
        return rc;
    drv.setCheckType(1);
    drv.setSumm1(money(1));
    return drv.FNBuildCorrectionReceipt();
}

// The storage's documents numbered up to the last number there is.
void fillStorage(Sim::SimDevice &d, quint32 last = Sim::kMaxDocumentNumber)
{
    // Appends a single document numbered last, so lastDocumentNumber reads it. With the default no
    // number is left for another document.
    Sim::FNDocument doc;
    doc.number = last;
    doc.type = 3;
    doc.dateTime = d.now();
    doc.sentToOFD = true;
    d.fn.documents.append(doc);
}

void openSession(Sim::SimDevice &d)
{
    // Sets the session fields directly, so a session is open without any document having been made
    // for it.
    d.sessionOpen = true;
    d.sessionNumber = 5;
    d.sessionOpened = d.now();
}

// One bound row: its tag, the code the command must return, the change to the register made under
// its mutex, and the command that meets the bound.
struct BoundCase
{
    const char *name;
    int expected;
    std::function<void(Sim::SimDevice &)> setUp;
    std::function<int(TQuorin &)> command;
};

const QList<BoundCase> &boundCases()
{
    // full and overflow are the codes the register returns when its storage is full and when a
    // counter would pass its bound.
    const int full = 0x06, overflow = 0x5B;
    const auto cashSale = [](TQuorin &drv) { return sale(drv, 1, 0); };
    const auto cardSale = [](TQuorin &drv) { return sale(drv, 0, 1); };
    // Built once and kept. The test rows carry only an index into this list. In the second case no
    // session is open, so the sale first needs one and meets the full storage there. With the
    // drawer at kMaxCounter minus 0.5, a cash sale of 1 would pass the bound.
    static const QList<BoundCase> cases{
        {"storage full: a session", full, [](Sim::SimDevice &d) { fillStorage(d); }, [](TQuorin &drv) { return drv.OpenSession(); }},
        {"storage full: a receipt's session", full, [](Sim::SimDevice &d) { fillStorage(d); }, cashSale},
        {"storage full: a receipt", full, [](Sim::SimDevice &d) { openSession(d); fillStorage(d); }, cashSale},
        {"storage full: the session's closing", full, [](Sim::SimDevice &d) { openSession(d); fillStorage(d); },
         [](TQuorin &drv) { return drv.PrintReportWithCleaning(); }},
        {"storage full: a correction", full, [](Sim::SimDevice &d) { openSession(d); fillStorage(d); }, &correction},
        {"session numbers used up", overflow, [](Sim::SimDevice &d) { d.sessionNumber = Sim::kMaxSessionNumber; },
         [](TQuorin &drv) { return drv.OpenSession(); }},
        {"cash in beyond the drawer", overflow,
         [](Sim::SimDevice &d) { openSession(d); d.cashInDrawer = Sim::kMaxCounter; },
         [](TQuorin &drv) { drv.setSumm1(money(1)); return drv.CashIncome(); }},
        {"cash sale beyond the drawer", overflow,
         [](Sim::SimDevice &d) { openSession(d); d.cashInDrawer = Sim::kMaxCounter - money(0.5); }, cashSale},
        {"sale beyond its total", overflow,
         [](Sim::SimDevice &d) { openSession(d); d.fn.nonClearable[0] = Sim::kMaxCounter; }, cardSale},
        {"card payments beyond their total", overflow,
         [](Sim::SimDevice &d) { openSession(d); d.fn.nonClearablePayments[0][1] = Sim::kMaxCounter - money(0.5); }, cardSale},
        {"correction beyond its total", overflow,
         [](Sim::SimDevice &d) { openSession(d); d.fn.nonClearableCorrection[0] = Sim::kMaxCounter; }, &correction},
    };
    return cases;
}

} // namespace

class TestReceipts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { TestEnvironment::init(); }

    // The register's counters stop at their bounds: a command that would take one past them (a document
    // number, a session number, a money counter) is refused with the register's code and changes nothing,
    // and the state at the bound is one the next start reads back.
    void countersStopAtTheirBounds_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < boundCases().size(); ++i)
            QTest::newRow(boundCases().at(i).name) << i;
    }
    void countersStopAtTheirBounds()
    {
        QFETCH(int, index);
        const BoundCase &bound = boundCases().at(index);
        TQuorin drv(TQuorin::simulatorClassId());
        // A status call is made first, before setUp alters the register's state.
        QCOMPARE(drv.GetECRStatus(), 0);
        {
            // The device mutex is held while setUp changes the register directly.
            std::lock_guard lock(device()->mutex);
            bound.setUp(*device());
        }
        // The register is serialised before and after the command, so an equal result proves the
        // refused command changed nothing. Reading the text back proves that a state at its bound
        // still loads.
        const QByteArray before = Sim::stateToJson(*device());
        QCOMPARE(bound.command(drv), bound.expected);
        const QByteArray after = Sim::stateToJson(*device());
        QCOMPARE(after, before);
        const Sim::StateRead read = Sim::stateFromJson(after);
        QVERIFY2(read.device, qPrintable(read.error));
    }

    // The last document number is used, then the storage is full: nothing is ever numbered 0.
    void lastDocumentNumberIsTheLast()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        QCOMPARE(drv.GetECRStatus(), 0);
        // With documents up to kMaxDocumentNumber minus 1, opening the session uses the last
        // number. The closing report is then refused with 0x06, and the session stays open.
        fillStorage(*device(), Sim::kMaxDocumentNumber - 1);
        QCOMPARE(drv.OpenSession(), 0);
        QCOMPARE(device()->fn.lastDocumentNumber(), Sim::kMaxDocumentNumber);
        QCOMPARE(drv.PrintReportWithCleaning(), 0x06);
        QVERIFY(device()->sessionOpen);
        QCOMPARE(device()->fn.lastDocumentNumber(), Sim::kMaxDocumentNumber);
        const Sim::StateRead read = Sim::stateFromJson(Sim::stateToJson(*device()));
        QVERIFY2(read.device, qPrintable(read.error));
    }

    void wholeReceiptWithTagsIsStoredAndNumbered()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        // The register is assumed to have no session open, so the first document made here is the
        // session report.
        const quint32 before = device()->fn.lastDocumentNumber();
        drv.setCheckType(0);
        QCOMPARE(drv.OpenCheck(), 0);
        QVERIFY(device()->sessionOpen); // the register opened the session by itself
        // currentDocument is 0x04 while the receipt is open and returns to 0 once it closes.
        QCOMPARE(device()->fn.currentDocument, 0x04);

        // Two at 100 plus one at 50.5 give the 250.5 that CheckSubTotal puts in Summ1.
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
        // The total of 250.5 is stored as 250 with RoundingSumm 50. Paying 200 in cash and 60 in
        // Summ5 makes 260, so the change is 10 and the drawer gains 200 minus 10, which is 190.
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

        // The non-clearable sales total gains the 250. With CheckType 1 the Ex call gives the same
        // total split by payment type: 190 in cash and 60 in Summ5.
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
        // A tag sent with FNSendTag after the position goes to the receipt itself, not to the
        // position.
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
        // A byte tag given 257, which does not fit in a byte, is refused with -3.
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
        // Opens a sale receipt and checks that it opened, for the steps that need one.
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
            // A quantity of 3/3 equals one, so it is refused with the same 0x33 as a position of
            // the wrong type.
            drv.setDivisionalQuantity(true);
            drv.setNumerator(QStringLiteral("3"));
            drv.setDenominator(QStringLiteral("3"));
            rc = drv.FNOperation();
        } else if (step == "position-overflow") {
            open();
            // A quantity of 1e24 at a price of 100 goes past the register's amounts. positions
            // stays 0, so no part of the position was added.
            position(drv, 1, 100, 1e24);
            rc = drv.FNOperation();
            QCOMPARE(device()->receipt.positions, 0);
        }
        // The refusal is checked both as the return value and in ResultCode.
        QCOMPARE(rc, code);
        QCOMPARE(drv.ResultCode(), code);
    }

    void cancelDropsTheReceipt()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        const quint32 before = device()->fn.lastDocumentNumber();
        drv.setCheckType(2); // return of sale
        // FNOpenCheckCorrection with CheckType 2 opens the receipt and makes currentDocument 0x14.
        QCOMPARE(drv.FNOpenCheckCorrection(), 0);
        QCOMPARE(device()->fn.currentDocument, 0x14);
        position(drv, 2, 10, 1);
        QCOMPARE(drv.FNOperation(), 0);
        QCOMPARE(drv.SysAdminCancelCheck(), 0);
        QVERIFY(!device()->receipt.open);
        QCOMPARE(device()->fn.currentDocument, 0);
        QCOMPARE(device()->fn.lastDocumentNumber(), before + 1); // only the session report
        // After cancelling, CheckSubTotal is refused with 0x73, the same code as for a receipt
        // that was never open.
        QCOMPARE(drv.CheckSubTotal(), 0x73);
    }
};

// QTEST_GUILESS_MAIN runs the cases without a GUI application.
QTEST_GUILESS_MAIN(TestReceipts)
#include "tst_tambrel_receipts.moc"
