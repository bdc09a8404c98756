// The receipt series: exact traces of cycled receipts over two shifts with a fixed random generator, the
// random values at both ends of their ranges, the settings taken once at the start, the exchange query's
// document numbers, the stop (the receipt this run opened is cancelled) by the button, by leaving the page
// and by closing the window, a register busy for good, and the department cycle up to 0 refused at the start.
#include "BaseForm.h"
#include "MemoLines.h"
#include "PageTestSupport.h"
#include "PrintingTestSupport.h"
#include "fmuTestMultiReceipt.h"
#include "sim/SimDevice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using PrintingTest::calls;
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

// Every draw at the same end of its range: the lowest value (0, 0.0) or the highest (n - 1, just below 1).
class TEndRandom : public TReceiptRandom
{
public:
    explicit TEndRandom(bool High) : FHigh(High) {}
    void Seed() override {}
    int Next(int Range) override { return FHigh ? Range - 1 : 0; }
    double NextFloat() override { return FHigh ? 0.9999 : 0.0; }

private:
    bool FHigh;
};

// Where a run stands: every receipt it opened was closed or cancelled, the port is free again.
struct RunEnd
{
    int opened = 0, closed = 0, cancelled = 0;
    QString last;
};
RunEnd runEnd()
{
    const QStringList m = methods();
    return {int(m.filter(QRegularExpression("^OpenCheck$")).size()), int(m.filter("FNCloseCheckEx").size()),
            int(m.filter("SysAdminCancelCheck").size()), m.isEmpty() ? QString() : m.last()};
}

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

    // The lists send the index of the item chosen: every item stands at the place of the value it names.
    void listItemsInTheOrderOfTheirValues()
    {
        const auto items = [this](const char *name) {
            QStringList list;
            auto *combo = control<QComboBox>(page.get(), name);
            for (int i = 0; i < combo->count(); ++i)
                list.append(combo->itemText(i));
            return list;
        };
        QCOMPARE(items("cbReceiptType"), (QStringList{"приход", "возврат прихода", "расход", "возврат расхода"}));
        QCOMPARE(items("cbTax"), (QStringList{"НДС 20%", "НДС 10%", "НДС 0%", "БЕЗ НДС", "НДС 20/120", "НДС 10/110"}));
        QCOMPARE(items("cbSNO"), (QStringList{"ОСН", "УСН доход", "УСН доход - расход", "ЕНВД", "ЕСХН", "Патент"}));
        // Every list's way of taking its value: the index says exact, random or cycled.
        QCOMPARE(items("cbPaymentApplyType"), (QStringList{"Точное значение", "Случайное значение", "Перебирать до"}));
        // The settlement subjects send the number of their text, in ascending order: a cycle up to one of them
        // runs through those before it.
        auto *signs = control<QComboBox>(page.get(), "cbItemSign");
        QList<int> codes;
        for (int i = 0; i < signs->count(); ++i) {
            QVERIFY2(signs->itemText(i).startsWith(QString::number(signs->itemData(i).toInt()) + QLatin1Char('.')),
                     qPrintable(signs->itemText(i)));
            codes.append(signs->itemData(i).toInt());
        }
        QList<int> expectedCodes;
        for (int code = 1; code <= 33; ++code)
            if (code < 28 || code > 29)
                expectedCodes.append(code);
        QCOMPARE(codes, expectedCodes);
        QStringList departments;
        for (int i = 0; i <= 15; ++i)
            departments.append(QString::number(i));
        QCOMPARE(items("cbDepartment"), departments);
        // Numbered lists: item i names value i + 1.
        const struct
        {
            const char *name;
            int count;
            const char *after;
        } numbered[] = {{"cbPaymentType", 16, " - "}, {"cbItemType", 7, "."}};
        for (const auto &n : numbered) {
            const QStringList list = items(n.name);
            QCOMPARE(list.size(), n.count);
            for (int i = 0; i < list.size(); ++i)
                QVERIFY2(list[i].startsWith(QString::number(i + 1) + QLatin1String(n.after)), qPrintable(list[i]));
        }
    }

    // A fresh page's series: one shift of one receipt of one line, each value the first of its list, 1 x 100
    // paid in cash. "возврат расхода" opens with the old type 3 and sells with 4.
    void freshPageSeries()
    {
        check("chbCloseDay");
        click(page.get(), "btnStart");
        QCOMPARE(methods().filter(QRegularExpression("^(OpenCheck|FNOperation|FNCloseCheckEx|PrintReportWithCleaning)$")),
                 (QStringList{"OpenCheck", "FNOperation", "FNCloseCheckEx", "PrintReportWithCleaning"}));
        QCOMPARE(written("OpenCheck", "CheckType"), QStringList{"0"});
        const Tambrel::JournalEntry op = calls("FNOperation").first();
        QCOMPARE(op.written("Price").value<Currency>(), Currency::fromUnits(100));
        QCOMPARE(op.written("Quantity").toDouble(), 1.0);
        QCOMPARE((QStringList{op.written("CheckType").toString(), op.written("Department").toString(),
                              op.written("Tax1").toString(), op.written("PaymentTypeSign").toString(),
                              op.written("PaymentItemSign").toString(), op.written("StringForPrinting").toString()}),
                 (QStringList{"1", "0", "1", "1", "1", "1 Товар"}));
        const Tambrel::JournalEntry close = calls("FNCloseCheckEx").first();
        QCOMPARE(close.written("TaxType").toString(), QStringLiteral("1"));
        QCOMPARE(close.written("Summ1").value<Currency>(), Currency::fromUnits(100));

        Driver().clearJournal();
        setCombo("cbReceiptType", 3);
        click(page.get(), "btnStart");
        QCOMPARE(written("OpenCheck", "CheckType"), QStringList{"3"});
        QCOMPARE(written("FNOperation", "CheckType"), QStringList{"4"});
        // Each run seeds its generator afresh: the counting one starts again from its first draw.
        QCOMPARE(written("FNOperation", "BarCode"), QStringList{"0"});
    }

    // A quantity or a price that is no number is refused before anything is sent.
    void badInputSendsNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::newRow("quantity") << "edtQuantity" << "Количество";
        QTest::newRow("price") << "edtPrice" << "Цена";
    }
    void badInputSendsNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        control<QLineEdit>(page.get(), qPrintable(field))->setText(QStringLiteral("1x"));
        ShownErrors errors;
        click(page.get(), "btnStart");
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages.first().contains("\"" + caption + "\""), qPrintable(errors.messages.first()));
        QVERIFY(methods().isEmpty());
        QVERIFY(control<QPushButton>(page.get(), "btnStart")->isEnabled());
    }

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
        setCombo("cbPaymentType", 2);
        setCombo("cbPaymentApplyType", 2);
        spin("seReceiptCount", 4);
        spin("seOperationCount", 2);
        check("chbCloseDay");
        spin("seDayCount", 2);
        StatusPanel panel;
        QElapsedTimer clock;
        clock.start();
        click(page.get(), "btnStart");
        const qint64 tookSeconds = clock.elapsed() / 1000;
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
        // The subtotal prints the receipt's number within its shift.
        QCOMPARE(written("CheckSubTotal", "StringForPrinting"),
                 (QStringList{"Чек #1 ", "Чек #2 ", "Чек #3 ", "Чек #4 ", "Чек #1 ", "Чек #2 ", "Чек #3 ", "Чек #4 "}));
        QCOMPARE(methods().first(), QStringLiteral("LockPort"));
        QCOMPARE(methods().last(), QStringLiteral("UnlockPort"));
        QCOMPARE(control<QLineEdit>(page.get(), "edtRecCount")->text(), QStringLiteral("8"));
        QCOMPARE(control<QLineEdit>(page.get(), "edtDayCount")->text(), QStringLiteral("2"));
        // The time the series took, in whole seconds.
        QStringList took;
        for (qint64 s = 0; s <= tookSeconds; ++s)
            took << TimeToStr(QDateTime(QDate(2000, 1, 1), QTime(0, 0).addSecs(int(s))));
        const QString shownTime = control<QLineEdit>(page.get(), "edtTimeLeft")->text();
        QVERIFY2(took.contains(shownTime), qPrintable(shownTime));
        // The payment cycles through the sums up to sum 3 per receipt, each time the whole subtotal (2 x 100).
        QStringList paid;
        for (const Tambrel::JournalEntry &e : calls("FNCloseCheckEx"))
            for (int n = 1; n <= 16; ++n)
                if (e.written(QStringLiteral("Summ%1").arg(n)).value<Currency>() != Currency())
                    paid.append(QStringLiteral("%1:%2").arg(n).arg(e.written(QStringLiteral("Summ%1").arg(n)).value<Currency>().toString(2)));
        QCOMPARE(paid, (QStringList{"1:200.00", "2:200.00", "3:200.00", "1:200.00", "1:200.00", "2:200.00", "3:200.00",
                                    "1:200.00"}));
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
        // "Прервать" is clicked once a receipt is open (the run takes messages before it opens one too).
        QTimer stopper;
        connect(&stopper, &QTimer::timeout, page.get(), [this, &stopper] {
            if (dev->receipt.open) {
                stopper.stop();
                click(page.get(), "btnStop");
            }
        });
        stopper.start(0);
        click(page.get(), "btnStart");
        const QStringList m = methods();
        QCOMPARE(m.mid(m.size() - 2), (QStringList{"SysAdminCancelCheck", "UnlockPort"}));
        QVERIFY(!dev->receipt.open);
        QVERIFY(buttonsEnabled(page.get())); // "Прервать" rests disabled, the others are back
        QVERIFY(control<QPushButton>(page.get(), "btnStart")->isEnabled());
    }

    // "Прошло" counts on while a run goes on; once the run has ended, stopped or finished, it shows the time the
    // run took whenever the page is shown again.
    void elapsedOfAnEndedRun()
    {
        auto *elapsed = control<QLineEdit>(page.get(), "edtTimeLeft");
        const QString none = TimeToStr(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        const auto shownAgainLater = [this, elapsed] {
            const QString took = elapsed->text();
            QTest::qWait(1100);
            page->UpdatePage();
            return took == elapsed->text() ? QString() : took + QStringLiteral(" became ") + elapsed->text();
        };
        page->show();
        spin("seReceiptCount", 100000);
        dev->internals.latencyUs = 10000;
        QString running;
        QTimer::singleShot(1500, page.get(), [this, elapsed, &running] {
            page->UpdatePage();
            running = elapsed->text();
            click(page.get(), "btnStop");
        });
        click(page.get(), "btnStart");
        dev->internals.latencyUs = 0;
        QVERIFY2(!running.isEmpty() && running != none, qPrintable(running));
        QString changed = shownAgainLater();
        QVERIFY2(changed.isEmpty(), qPrintable(changed));

        // A start refused while another page's operation runs leaves the ended run's time as it was.
        const QString took = elapsed->text();
        const qsizetype sent = methods().size();
        QTest::qWait(1100);
        {
            TPage other;
            const TButtonsDisabled frame(&other);
            click(page.get(), "btnStart");
        }
        QCOMPARE(methods().size(), sent); // refused: nothing sent
        QCOMPARE(elapsed->text(), took);

        spin("seReceiptCount", 1);
        click(page.get(), "btnStart");
        QCOMPARE(control<QLineEdit>(page.get(), "edtRecCount")->text(), QStringLiteral("1"));
        changed = shownAgainLater();
        QVERIFY2(changed.isEmpty(), qPrintable(changed));
    }

    // "Прервать" between two receipts: the run ends there and opens no further receipt (nothing to cancel).
    void stopBetweenReceipts()
    {
        spin("seReceiptCount", 3);
        auto *recCount = control<QLineEdit>(page.get(), "edtRecCount");
        connect(recCount, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (text == "1")
                click(page.get(), "btnStop");
        });
        click(page.get(), "btnStart");
        disconnect(recCount, nullptr, this, nullptr);
        QCOMPARE(calls("OpenCheck").size(), 1);
        QVERIFY(!methods().contains("SysAdminCancelCheck"));
        QCOMPARE(methods().last(), QStringLiteral("UnlockPort"));
        QVERIFY(!dev->receipt.open);
    }

    // A register busy for good: each retried step is tried 40 times, then the run stops with the code and the
    // receipt it opened is cancelled.
    void busyForever_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("code");
        QTest::newRow("line") << "FNOperation" << 80;
        QTest::newRow("subtotal") << "CheckSubTotal" << 80;
        QTest::newRow("closing") << "FNCloseCheckEx" << 50;
        QTest::newRow("day report") << "PrintReportWithCleaning" << 80;
    }
    void busyForever()
    {
        QFETCH(QString, step);
        QFETCH(int, code);
        check("chbCloseDay");
        Driver().injectResult(*Tambrel::findMethod(step), code, -1);
        StatusPanel panel;
        click(page.get(), "btnStart");
        QCOMPARE(methods().filter(step).size(), 40);
        QVERIFY(panel.result.startsWith(QStringLiteral("(%1)").arg(code)));
        QVERIFY(!dev->receipt.open);
    }

    // A failed step ends the series with its code: nothing is sold into a receipt that is not open, no receipt
    // is closed after a failed subtotal, an opened one is cancelled; a register that cannot print (its wait
    // refused) or an exchange query refused opens no further receipt. Two shifts of two receipts each.
    void failedStepEndsTheSeries_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<bool>("exchange");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("closed");
        QTest::newRow("opening") << "OpenCheck" << QList<int>{0x33} << false << 1 << 0;
        QTest::newRow("subtotal") << "CheckSubTotal" << QList<int>{0x33} << false << 1 << 0;
        QTest::newRow("wait at the start") << "WaitForPrinting" << QList<int>{0x33} << false << 0 << 0;
        QTest::newRow("wait after a receipt") << "WaitForPrinting" << QList<int>{0, 0x33} << false << 1 << 1;
        QTest::newRow("wait after a shift") << "WaitForPrinting" << QList<int>{0, 0, 0, 0x33} << false << 2 << 2;
        QTest::newRow("exchange state at the start") << "FNGetStatus" << QList<int>{0x33} << true << 0 << 0;
        QTest::newRow("document search") << "FNFindDocument" << QList<int>{0x33} << true << 1 << 1;
        QTest::newRow("exchange status") << "FNGetInfoExchangeStatus" << QList<int>{0x33} << true << 1 << 1;
    }
    void failedStepEndsTheSeries()
    {
        QFETCH(QString, step);
        QFETCH(QList<int>, codes);
        QFETCH(bool, exchange);
        QFETCH(int, opened);
        QFETCH(int, closed);
        spin("seReceiptCount", 2);
        check("chbCloseDay");
        spin("seDayCount", 2);
        check("chkGetExchangeStatus", exchange);
        Driver().injectSequence(*Tambrel::findMethod(step), codes);
        StatusPanel panel;
        click(page.get(), "btnStart");
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));
        const QStringList m = methods();
        QCOMPARE(m.filter(QRegularExpression("^OpenCheck$")).size(), opened);
        QCOMPARE(m.filter("FNCloseCheckEx").size(), closed);
        if (step == QLatin1String("OpenCheck"))
            QVERIFY(m.filter("FNOperation").isEmpty());
        QVERIFY(!dev->receipt.open);
    }

    // With the exchange queried, each receipt asks for the document after the one before; a shift's closing
    // report is a document too.
    void exchangeCountsTheShiftReport()
    {
        check("chkGetExchangeStatus");
        check("chbCloseDay");
        spin("seDayCount", 2);
        const int last = int(dev->fn.lastDocumentNumber());
        click(page.get(), "btnStart");
        QCOMPARE(written("FNFindDocument", "DocumentNumber"),
                 (QStringList{QString::number(last + 1), QString::number(last + 3)}));
    }

    // The closing writes every tax and tax sum, the rounding, the discount and the unused payment sums as zero: nothing another page
    // left in the driver goes out with the receipt.
    void closingClearsWhatOthersLeft()
    {
        TDriver &d = Driver();
        d.setTax1(1);
        d.setTax2(2);
        d.setTax3(3);
        d.setTax4(4);
        d.setRoundingSumm(5);
        d.setDiscountOnCheck(6);
        d.setSumm2(Currency::fromUnits(7)); // the series pays in cash (Summ1)
        d.setSumm1Enabled(true);
        d.setTaxValueEnabled(true);
        d.setTaxValue1(Currency::fromUnits(11));
        d.setTaxValue2(Currency::fromUnits(12));
        d.setTaxValue3(Currency::fromUnits(13));
        d.setTaxValue4(Currency::fromUnits(14));
        d.setTaxValue5(Currency::fromUnits(15));
        d.setTaxValue6(Currency::fromUnits(16));
        d.setTaxValue7(Currency::fromUnits(17));
        d.setTaxValue8(Currency::fromUnits(18));
        d.setTaxValue9(Currency::fromUnits(19));
        d.setTaxValue10(Currency::fromUnits(20));
        spin("seReceiptCount", 1);
        click(page.get(), "btnStart");
        const auto closings = calls("FNCloseCheckEx");
        QCOMPARE(closings.size(), 1);
        for (const char *name : {"Tax1", "Tax2", "Tax3", "Tax4", "RoundingSumm", "DiscountOnCheck"}) {
            const QVariant v = closings.first().written(QString::fromLatin1(name));
            QVERIFY2(v.isValid() && v.toInt() == 0, name);
        }
        for (int i = 1; i <= 10; ++i) {
            const QVariant v = closings.first().written(QStringLiteral("TaxValue%1").arg(i));
            QVERIFY2(v.isValid() && v.value<Currency>() == Currency(), qPrintable(QString::number(i)));
        }
        for (const Tambrel::JournalEntry &e : {closings.first(), calls("FNOperation").first()}) {
            QVERIFY2(e.written("Summ2").isValid(), qPrintable(e.method));
            QCOMPARE(e.written("Summ2").value<Currency>(), Currency());
        }
        // The sale line: the other taxes as zero, its sum and tax sums left to the register.
        const Tambrel::JournalEntry line = calls("FNOperation").first();
        for (const char *name : {"Tax2", "Tax3", "Tax4"}) {
            const QVariant v = line.written(QString::fromLatin1(name));
            QVERIFY2(v.isValid() && v.toInt() == 0, name);
        }
        QCOMPARE(line.written("Summ1Enabled").toString(), QStringLiteral("false"));
        QCOMPARE(line.written("TaxValueEnabled").toString(), QStringLiteral("false"));
    }

    // Random values stay within their ranges: the receipt type 1 to 3 (never 4), the department 0 to 15, the
    // tax rate 1 to 6, the settlement method 1 to 7, any settlement subject, one of the first five tax
    // systems, payment sums 1 to 16; a price from 1 and a quantity from 1 up.
    void randomRanges_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<QStringList>("line");
        QTest::addColumn<QString>("oldType");
        QTest::addColumn<QString>("taxType");
        QTest::addColumn<int>("sum");
        QTest::newRow("low") << false << QStringList{"1", "0", "1", "1", "1", "0"} << "0" << "1" << 1;
        QTest::newRow("high") << true << QStringList{"3", "15", "6", "7", "33", "7889"} << "1" << "16" << 16;
    }
    void randomRanges()
    {
        QFETCH(bool, high);
        QFETCH(QStringList, line);
        QFETCH(QString, oldType);
        QFETCH(QString, taxType);
        QFETCH(int, sum);
        page->SetRandom(std::make_unique<TEndRandom>(high));
        for (const char *apply : {"cbReceipTypeApplyType", "cbDepartmentApplyType", "cbTaxApplyType", "cbItemTypeApplyType",
                                  "cbItemSignApplyType", "cbSNOApplyType", "cbPaymentApplyType"})
            setCombo(apply, 1);
        check("chbRandomPrice");
        check("chbRandomQuantity");
        check("chbRandomOperationCount");
        check("chbRandomReceiptCount", !high); // 1 to 100 receipts: the high end is not run
        spin("seReceiptCount", 2);
        click(page.get(), "btnStart");
        QCOMPARE(calls("OpenCheck").size(), high ? 2 : 1);
        QCOMPARE(calls("FNOperation").size(), high ? 2 * 20 : 1);
        const Tambrel::JournalEntry op = calls("FNOperation").first();
        QCOMPARE((QStringList{op.written("CheckType").toString(), op.written("Department").toString(),
                              op.written("Tax1").toString(), op.written("PaymentTypeSign").toString(),
                              op.written("PaymentItemSign").toString(), op.written("BarCode").toString().right(4)}),
                 line);
        QCOMPARE(calls("OpenCheck").first().written("CheckType").toString(), oldType);
        const Tambrel::JournalEntry close = calls("FNCloseCheckEx").first();
        QCOMPARE(close.written("TaxType").toString(), taxType);
        for (int n = 1; n <= 16; ++n)
            QCOMPARE(close.written(QStringLiteral("Summ%1").arg(n)).value<Currency>() != Currency(), n == sum);
        QCOMPARE(op.written("Price").value<Currency>(), high ? Currency::fromDouble(1000.9) : Currency::fromUnits(1));
        QCOMPARE(op.written("Quantity").toDouble(), high ? 10.999 : 1.0);
    }

    // Each list follows its own way of choosing: the receipt type cycles while the tax stays.
    void eachListItsOwnApplyType()
    {
        setCombo("cbReceiptType", 2);
        setCombo("cbReceipTypeApplyType", 2);
        setCombo("cbTax", 3);
        spin("seReceiptCount", 3);
        spin("seOperationCount", 1);
        click(page.get(), "btnStart");
        QCOMPARE(written("FNOperation", "CheckType"), (QStringList{"1", "2", "3"}));
        QCOMPARE(written("FNOperation", "Tax1"), (QStringList{"4", "4", "4"}));
    }

    // A random receipt count goes up to 100 receipts, not beyond.
    void randomReceiptCountHighEnd()
    {
        page->SetRandom(std::make_unique<TEndRandom>(true));
        check("chbRandomReceiptCount");
        spin("seOperationCount", 1);
        click(page.get(), "btnStart");
        QCOMPARE(calls("OpenCheck").size(), 100);
    }

    // The run takes its settings when it starts: lists, boxes and fields changed during the run are for the
    // next run. Three list choices are read when they are needed: the exact payment type and the ends of the
    // subject's and the tax system's cycles.
    void settingsTakenOnce()
    {
        setCombo("cbSNO", 1);
        setCombo("cbSNOApplyType", 2);
        setCombo("cbItemSign", 2);
        setCombo("cbItemSignApplyType", 2);
        setCombo("cbPaymentType", 1);
        setCombo("cbTax", 3);
        spin("seReceiptCount", 4);
        spin("seOperationCount", 1);
        auto *recCount = control<QLineEdit>(page.get(), "edtRecCount");
        connect(recCount, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (text != "1")
                return;
            setCombo("cbSNO", 4);
            setCombo("cbItemSign", 5);
            setCombo("cbPaymentType", 6);
            setCombo("cbTax", 0);
            setCombo("cbReceipTypeApplyType", 2);
            spin("seOperationCount", 3);
            check("chkGetExchangeStatus");
            control<QLineEdit>(page.get(), "edtPositionName")->setText("Другое");
        });
        click(page.get(), "btnStart");
        disconnect(recCount, nullptr, this, nullptr);
        QCOMPARE(written("FNCloseCheckEx", "TaxType"), (QStringList{"1", "2", "4", "8"}));
        QCOMPARE(written("FNOperation", "PaymentItemSign"), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(written("FNOperation", "Tax1"), (QStringList{"4", "4", "4", "4"}));
        QCOMPARE(written("FNOperation", "CheckType"), (QStringList{"1", "1", "1", "1"}));
        QCOMPARE(written("FNOperation", "StringForPrinting"), (QStringList{"1 Товар", "1 Товар", "1 Товар", "1 Товар"}));
        const QList<Tambrel::JournalEntry> closes = calls("FNCloseCheckEx");
        QCOMPARE(closes.size(), 4);
        for (int i = 0; i < closes.size(); ++i) {
            const bool first = i == 0;
            QVERIFY((closes[i].written("Summ2").value<Currency>() != Currency()) == first);
            QVERIFY((closes[i].written("Summ7").value<Currency>() != Currency()) == !first);
        }
        QVERIFY(!methods().contains("FNFindDocument"));
    }

    // Leaving the page, or closing the window, stops a series that has no limit: the receipt it opened is
    // cancelled, the port is given back, and with the window gone the program ends.
    void leavingThePageStops()
    {
        check("chbCloseDay");
        check("chbUnlimitedDayCount");
        spin("seOperationCount", 3);
        QTabWidget tabs;
        tabs.addTab(page.get(), "series");
        tabs.addTab(new QWidget, "other");
        tabs.show();
        connect(control<QLineEdit>(page.get(), "edtRecCount"), &QLineEdit::textChanged, &tabs,
                [&tabs](const QString &text) { if (text == "3") tabs.setCurrentIndex(1); });
        click(page.get(), "btnStart");
        const RunEnd end = runEnd();
        QCOMPARE(end.last, QStringLiteral("UnlockPort"));
        QVERIFY(end.opened >= 3);
        QCOMPARE(end.opened, end.closed + end.cancelled);
        QVERIFY(!dev->receipt.open);
        QVERIFY(control<QPushButton>(page.get(), "btnStart")->isEnabled());
        tabs.removeTab(0);
        page->setParent(nullptr);
    }
    void closingTheWindowEndsTheProgram()
    {
        check("chbCloseDay");
        check("chbUnlimitedDayCount");
        spin("seOperationCount", 3);
        QWidget window;
        page->setParent(&window);
        window.show();
        // The window goes in the middle of a receipt, while the run takes events after a line.
        int lines = 0;
        dev->internals.onCall = [&](Method m, int) {
            if (m == Method::FNOperation && ++lines == 5)
                QTimer::singleShot(0, &window, [&window] { window.close(); });
        };
        QTimer::singleShot(0, page.get(), [this] { click(page.get(), "btnStart"); });
        // Should the run not stop, the program ends with a failure after a while (the run stopped by its button).
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [this] {
            click(page.get(), "btnStop");
            qApp->exit(1);
        });
        watchdog.start(20000);
        QCOMPARE(qApp->exec(), 0);
        dev->internals.onCall = nullptr;
        const RunEnd end = runEnd();
        QCOMPARE(end.opened, 2);
        QCOMPARE(end.closed, 1);
        QCOMPARE(methods().mid(methods().size() - 2), (QStringList{"SysAdminCancelCheck", "UnlockPort"}));
        QVERIFY(!dev->receipt.open);
        Tambrel::TQuorin other;
        QCOMPARE(other.LockPort(), 0);
        other.UnlockPort();
        page->setParent(nullptr);
    }

    void departmentCycleToZero()
    {
        setCombo("cbDepartmentApplyType", 2);
        ShownErrors errors;
        click(page.get(), "btnStart");
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(methods().isEmpty());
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
