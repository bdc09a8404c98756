// The receipt series: exact traces of cycled receipts over two shifts with a fixed random generator, the
// exchange query's document numbers, the stop (the receipt this run opened is cancelled), a register busy
// for good, and the department cycle up to 0 refused at the start.
#include "PageTestSupport.h"
#include "fmuTestMultiReceipt.h"
#include "sim/SimDevice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Currency;
using Tambrel::Method;

namespace {

// Next(n) runs through 0, 1, 2, ... (each modulo n); NextFloat gives 0.5.
class TCountingRandom : public TReceiptRandom
{
public:
    void Seed() override { FCount = 0; }
    int Next(int Range) override { return FCount++ % Range; }
    double NextFloat() override { return 0.5; }

private:
    int FCount = 0;
};

} // namespace

class tst_fmuTestMultiReceipt : public QObject, public PageFixture<TfmTestMultiReceipt>
{
    Q_OBJECT

    void setCombo(const char *name, int index) { control<QComboBox>(page.get(), name)->setCurrentIndex(index); }
    void check(const char *name, bool on = true) { control<QCheckBox>(page.get(), name)->setChecked(on); }
    void spin(const char *name, int value) { control<QSpinBox>(page.get(), name)->setValue(value); }
    QStringList written(const QString &method, const QString &property)
    {
        QStringList values;
        for (const Tambrel::JournalEntry &e : Driver().journal())
            if (e.method == method)
                values.append(e.written(property).toString());
        return values;
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init()
    {
        makePage([this] { dev->cashInDrawer = Currency::fromUnits(1000000); });
        page->SetRandom(std::make_unique<TCountingRandom>());
    }
    void cleanup() { closePage(); }

    // Receipt types cycle up to "расход" per shift; the tax rate cycles per receipt; two shifts closed.
    void cycledOverTwoShifts()
    {
        setCombo("cbReceiptType", 2);
        setCombo("cbReceipTypeApplyType", 2);
        setCombo("cbTax", 2);
        setCombo("cbTaxApplyType", 2);
        setCombo("cbSNO", 1);
        setCombo("cbSNOApplyType", 2);
        setCombo("cbItemSignApplyType", 1);
        spin("seReceiptCount", 4);
        spin("seOperationCount", 2);
        check("chbCloseDay");
        spin("seDayCount", 2);
        StatusPanel panel;
        click(page.get(), "btnStart");
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QCOMPARE(written("OpenCheck", "CheckType"), (QStringList{"0", "2", "1", "0", "0", "2", "1", "0"}));
        QCOMPARE(written("FNOperation", "CheckType"),
                 (QStringList{"1", "1", "2", "2", "3", "3", "1", "1", "1", "1", "2", "2", "3", "3", "1", "1"}));
        QCOMPARE(written("FNOperation", "Tax1"),
                 (QStringList{"1", "1", "2", "2", "3", "3", "1", "1", "1", "1", "2", "2", "3", "3", "1", "1"}));
        QCOMPARE(written("FNCloseCheckEx", "TaxType"), (QStringList{"1", "2", "1", "2", "1", "2", "1", "2"}));
        // The random draws of each line, in order: the settlement subject's item, then the bar code.
        QCOMPARE(written("FNOperation", "PaymentItemSign").mid(0, 3), (QStringList{"1", "3", "5"}));
        QCOMPARE(written("FNOperation", "BarCode").mid(0, 3), (QStringList{"1", "3", "5"}));
        QCOMPARE(written("FNOperation", "StringForPrinting").mid(0, 2), (QStringList{"1 Товар", "2 Товар"}));
        QCOMPARE(methods().filter("PrintReportWithCleaning").size(), 2);
        QCOMPARE(methods().first(), QStringLiteral("LockPort"));
        QCOMPARE(methods().last(), QStringLiteral("UnlockPort"));
        QCOMPARE(control<QLineEdit>(page.get(), "edtRecCount")->text(), QStringLiteral("8"));
        QCOMPARE(control<QLineEdit>(page.get(), "edtDayCount")->text(), QStringLiteral("2"));
        // The whole of one receipt's closing: the payment goes to sum 1 (cash) with the subtotal.
        const Tambrel::JournalEntry close = [] {
            for (const Tambrel::JournalEntry &e : Driver().journal())
                if (e.method == "FNCloseCheckEx")
                    return e;
            return Tambrel::JournalEntry();
        }();
        QCOMPARE(close.written("Summ1").value<Currency>(), Currency::fromUnits(200));
        QCOMPARE(close.written("Summ2").value<Currency>(), Currency());
    }

    void singleShiftAndExchange()
    {
        check("chkGetExchangeStatus");
        check("chkPositionAddNumber", false);
        control<QLineEdit>(page.get(), "edtPositionName")->setText(QString(130, 'x'));
        spin("seReceiptCount", 2);
        const int last = int(dev->fn.lastDocumentNumber());
        click(page.get(), "btnStart");
        QVERIFY(!methods().contains("PrintReportWithCleaning"));
        QCOMPARE(written("FNFindDocument", "DocumentNumber"),
                 (QStringList{QString::number(last + 1), QString::number(last + 2)}));
        QCOMPARE(written("FNOperation", "StringForPrinting").first(), QString(128, 'x'));
    }

    // "Прервать" during the run: the open receipt is cancelled, then the port is given back.
    void stopCancelsReceipt()
    {
        check("chbCloseDay");
        check("chbUnlimitedDayCount");
        spin("seOperationCount", 3);
        page->show();
        QTimer::singleShot(0, page.get(), [this] { click(page.get(), "btnStop"); });
        click(page.get(), "btnStart");
        const QStringList m = methods();
        QCOMPARE(m.mid(m.size() - 2), (QStringList{"SysAdminCancelCheck", "UnlockPort"}));
        QVERIFY(!dev->receipt.open);
        QVERIFY(buttonsEnabled(page.get()) == false); // "Прервать" rests disabled
        QVERIFY(control<QPushButton>(page.get(), "btnStart")->isEnabled());
    }

    // A register busy for good: the retries end, the run stops with the code and the receipt is cancelled.
    void busyForever()
    {
        Driver().injectResult(Method::FNOperation, 80, -1);
        StatusPanel panel;
        click(page.get(), "btnStart");
        QCOMPARE(methods().filter("FNOperation").size(), 40);
        QVERIFY(panel.result.startsWith("(80)"));
        QVERIFY(methods().contains("SysAdminCancelCheck"));
        QVERIFY(!dev->receipt.open);
    }

    void departmentCycleToZero()
    {
        setCombo("cbDepartmentApplyType", 2);
        ShownErrors errors;
        click(page.get(), "btnStart");
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(!methods().contains("LockPort"));
        QVERIFY(control<QPushButton>(page.get(), "btnStart")->isEnabled());
        // Up to 2 the departments run 1, 2, 1 per receipt.
        setCombo("cbDepartment", 2);
        spin("seReceiptCount", 3);
        click(page.get(), "btnStart");
        QCOMPARE(written("FNOperation", "Department"), (QStringList{"1", "2", "1"}));
    }

    void controlsFollowOptions()
    {
        QVERIFY(!control<QCheckBox>(page.get(), "chbUnlimitedDayCount")->isEnabled());
        QVERIFY(!control<QSpinBox>(page.get(), "seDayCount")->isEnabled());
        check("chbCloseDay");
        QVERIFY(control<QSpinBox>(page.get(), "seDayCount")->isEnabled());
        check("chbUnlimitedDayCount");
        QVERIFY(!control<QSpinBox>(page.get(), "seDayCount")->isEnabled());
        setCombo("cbTaxApplyType", 1);
        QVERIFY(!control<QComboBox>(page.get(), "cbTax")->isEnabled());
        check("chbRandomPrice");
        QVERIFY(!control<QLineEdit>(page.get(), "edtPrice")->isEnabled());
    }
};

QTEST_MAIN(tst_fmuTestMultiReceipt)
#include "tst_fmuTestMultiReceipt.moc"
