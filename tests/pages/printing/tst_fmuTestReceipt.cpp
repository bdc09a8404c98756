// The test receipt (under the port lock, busy answers retried a bounded number of times, a receipt the run
// opened and could not close cancelled) and the ware base page.
#include "FieldCaptions.h"
#include "PageLoops.h"
#include "PageTestSupport.h"
#include "fmuTestReceipt.h"
#include "fmuWares.h"
#include "sim/SimDevice.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Currency;
using Tambrel::Method;
using Tambrel::Sim::SimWorld;

class tst_fmuTestReceipt : public QObject
{
    Q_OBJECT

    std::shared_ptr<Tambrel::Sim::SimDevice> dev;

    void setCounts(QWidget *page, int sales, int lines)
    {
        control<QSpinBox>(page, "seSaleCount")->setValue(sales);
        control<QSpinBox>(page, "seLineCount")->setValue(lines);
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init()
    {
        freshDriver();
        dev = SimWorld::instance().defaultDevice();
    }

    void receipt()
    {
        TfmTestReceipt page;
        setCounts(&page, 2, 1);
        click(&page, "btnTestReceipt");
        // Amounts are checked by value below (the journal text leaves them out).
        const QString sale = "Price= Quantity=0.001 Department=1 Tax1=0 Tax2=0 Tax3=0 Tax4=0 StringForPrinting=Продажа № %1 Sale";
        QCOMPARE(journalText(), (QStringList{
                                    "LockPort", "GetECRStatus", "WaitForPrinting", sale.arg(1),
                                    "UseJournalRibbon=false UseReceiptRibbon=true StringForPrinting=Продажа № 1, строка 1 PrintString",
                                    "WaitForPrinting", sale.arg(2),
                                    "UseJournalRibbon=false UseReceiptRibbon=true StringForPrinting=Продажа № 2, строка 1 PrintString",
                                    "Summ1= StringForPrinting= CloseCheck", "UnlockPort"}));
        QCOMPARE(Driver().journal().at(3).written("Price").value<Currency>(), Currency::fromRaw(100));
        QCOMPARE(Driver().journal().at(8).written("Summ1").value<Currency>(), Currency());
        QVERIFY(!dev->receipt.open);
        QCOMPARE(dev->fn.documents.last().type, 3);

        // A receipt left open is annulled first; with no sales the receipt is only closed.
        dev->receipt.open = true;
        Driver().clearJournal();
        setCounts(&page, 0, 5);
        click(&page, "btnTestReceipt");
        QCOMPARE(methods(), (QStringList{"LockPort", "GetECRStatus", "SysAdminCancelCheck", "CloseCheck", "UnlockPort"}));
    }

    // A fresh page sells three times, five lines each; each count stands beside its own caption.
    void freshPage()
    {
        TfmTestReceipt page;
        QCOMPARE(captionOf(&page, "seSaleCount"), QStringLiteral("Количество продаж:"));
        QCOMPARE(captionOf(&page, "seLineCount"), QStringLiteral("Количество строк:"));
        click(&page, "btnTestReceipt");
        const QStringList m = methods();
        QCOMPARE(m.filter("Sale").size(), 3);
        QCOMPARE(m.filter("PrintString").size(), 15);
        QCOMPARE(journalText().filter("PrintString").last(), QStringLiteral("StringForPrinting=Продажа № 3, строка 5 PrintString"));
    }

    // Busy answers are retried; a register busy for good ends the run (bounded) and the open receipt is
    // cancelled before the port is given back.
    void busy()
    {
        TfmTestReceipt page;
        setCounts(&page, 2, 0);
        Driver().injectResult(Method::Sale, 0x50, 3);
        click(&page, "btnTestReceipt");
        QCOMPARE(methods().filter("Sale").size(), 5);
        QVERIFY(!dev->receipt.open);

        Driver().clearJournal();
        Driver().injectResult(Method::CloseCheck, 0x50, -1);
        StatusPanel panel;
        click(&page, "btnTestReceipt");
        const QStringList m = methods();
        QCOMPARE(m.filter("CloseCheck").size(), 40);
        QCOMPARE(m.mid(m.size() - 2), (QStringList{"SysAdminCancelCheck", "UnlockPort"}));
        QVERIFY2(panel.result.startsWith(QStringLiteral("(80)")), qPrintable(panel.result)); // not reported as done
        QVERIFY(!dev->receipt.open);
        QVERIFY(buttonsEnabled(&page));
    }

    // Busy answers are retried after a pause: a register busy for a fifth of a second is waited for.
    void busyRetriesPause()
    {
        QElapsedTimer busy;
        busy.start();
        int calls = 0;
        const int rc = RetryWhileBusy([&] { return ++calls, busy.elapsed() < 200 ? 0x50 : 0; });
        QCOMPARE(rc, 0);
        QVERIFY2(calls > 1 && calls < 40, qPrintable(QString::number(calls)));
    }

    void failureCancelsOpenedReceipt()
    {
        TfmTestReceipt page;
        setCounts(&page, 2, 1);
        Driver().injectResult(Method::PrintString, 0x73);
        click(&page, "btnTestReceipt");
        QCOMPARE(methods().mid(4), (QStringList{"PrintString", "SysAdminCancelCheck", "UnlockPort"}));
        QVERIFY(!dev->receipt.open);
        // A refused sale ends the run: no line is printed, and a run that opened nothing cancels nothing.
        Driver().clearJournal();
        Driver().injectResult(Method::Sale, 0x33);
        StatusPanel panel;
        click(&page, "btnTestReceipt");
        QCOMPARE(methods(), (QStringList{"LockPort", "GetECRStatus", "WaitForPrinting", "Sale", "UnlockPort"}));
        QCOMPARE(panel.result.left(4), QStringLiteral("(51)"));
    }

    // The register says it cannot print (the wait before a sale fails): the run sells nothing more, cancels
    // the receipt it opened, gives the port back, and the code of the wait shows.
    void failingWaitEndsTheRun_data()
    {
        QTest::addColumn<QList<int>>("waits");
        QTest::addColumn<QStringList>("calls");
        const QStringList start{"LockPort", "GetECRStatus", "WaitForPrinting"};
        QTest::newRow("before the first sale") << QList<int>{0x6B} << start + QStringList{"UnlockPort"};
        QTest::newRow("before the second sale")
            << QList<int>{0, 0x6B}
            << start + QStringList{"Sale", "PrintString", "WaitForPrinting", "SysAdminCancelCheck", "UnlockPort"};
    }
    void failingWaitEndsTheRun()
    {
        QFETCH(QList<int>, waits);
        QFETCH(QStringList, calls);
        TfmTestReceipt page;
        setCounts(&page, 2, 1);
        Driver().injectSequence(Method::WaitForPrinting, waits);
        StatusPanel panel;
        click(&page, "btnTestReceipt");
        QCOMPARE(methods(), calls);
        QVERIFY2(panel.result.startsWith(QStringLiteral("(107)")), qPrintable(panel.result));
        QVERIFY(!dev->receipt.open);
        QVERIFY(buttonsEnabled(&page));
    }

    // A failing start step ends the run before any sale: the port is given back and the code shows.
    void failingStart_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("lock") << int(Method::LockPort) << QStringList{"LockPort", "UnlockPort"};
        QTest::newRow("status") << int(Method::GetECRStatus) << QStringList{"LockPort", "GetECRStatus", "UnlockPort"};
        QTest::newRow("annulling") << int(Method::SysAdminCancelCheck)
                                   << QStringList{"LockPort", "GetECRStatus", "SysAdminCancelCheck", "UnlockPort"};
    }
    void failingStart()
    {
        QFETCH(int, step);
        QFETCH(QStringList, calls);
        TfmTestReceipt page;
        setCounts(&page, 2, 1);
        dev->receipt.open = true; // left open by someone else: the start annuls it
        Driver().injectResult(Method(step), 0x73);
        StatusPanel panel;
        click(&page, "btnTestReceipt");
        QCOMPARE(methods(), calls);
        QVERIFY(panel.result.startsWith(QStringLiteral("(115)")));
        QVERIFY(buttonsEnabled(&page));
    }

    // Closing the window ends the run after the command in progress: the receipt it opened is cancelled and
    // the port given back.
    void windowCloseEndsRun_data()
    {
        QTest::addColumn<QString>("closedAfter");
        QTest::addColumn<QStringList>("made");
        const QStringList start{"LockPort", "GetECRStatus", "WaitForPrinting", "Sale"};
        const QStringList end{"SysAdminCancelCheck", "UnlockPort"};
        // Closed before a receipt is opened: nothing to cancel.
        QTest::newRow("status") << "GetECRStatus" << QStringList{"LockPort", "GetECRStatus", "UnlockPort"};
        QTest::newRow("wait") << "WaitForPrinting" << start.mid(0, 3) + QStringList{"UnlockPort"};
        QTest::newRow("sale") << "Sale" << start + end;
        QTest::newRow("line") << "PrintString" << start + QStringList{"PrintString"} + end;
    }
    void windowCloseEndsRun()
    {
        QFETCH(QString, closedAfter);
        QFETCH(QStringList, made);
        TfmTestReceipt page;
        page.show();
        setCounts(&page, 2, 3);
        {
            CloseWindowAfter close(&page, closedAfter);
            click(&page, "btnTestReceipt");
        }
        QCOMPARE(methods(), made);
        QVERIFY(!dev->receipt.open);
        QVERIFY(buttonsEnabled(&page));
    }

    void wares()
    {
        TfmWares page;
        // Each tax caption stands in the row of its own box.
        for (int i = 1; i <= 4; ++i) {
            auto *label = control<QLabel>(&page, qPrintable(QStringLiteral("lblTax%1").arg(i)));
            auto *box = control<QComboBox>(&page, qPrintable(QStringLiteral("cbTax%1").arg(i)));
            QCOMPARE(label->text(), QStringLiteral("Налог %1:").arg(i));
            QGridLayout *grid = nullptr;
            for (QGridLayout *g : page.findChildren<QGridLayout *>())
                if (g->indexOf(label) >= 0)
                    grid = g;
            QVERIFY(grid && grid->indexOf(box) >= 0);
            int labelRow = -1, boxRow = -2, column = 0, span = 0;
            grid->getItemPosition(grid->indexOf(label), &labelRow, &column, &span, &span);
            grid->getItemPosition(grid->indexOf(box), &boxRow, &column, &span, &span);
            QCOMPARE(boxRow, labelRow);
        }
        // Each input's caption names it.
        const QList<std::pair<const char *, QString>> captions{{"edtWareCode", "Код товара:"},
                                                               {"edtPrice", "Цена:"},
                                                               {"edtDepartment", "Отдел:"},
                                                               {"edtStringForPrinting", "Текст:"}};
        for (const auto &[field, caption] : captions)
            QCOMPARE(captionOf(&page, field), caption);
        // Each tax item sends its own group: its index.
        const QStringList taxItems{"нет", "1 группа", "2 группа", "3 группа", "4 группа"};
        for (int i = 1; i <= 4; ++i) {
            auto *box = control<QComboBox>(&page, qPrintable(QStringLiteral("cbTax%1").arg(i)));
            QStringList items;
            for (int k = 0; k < box->count(); ++k)
                items << box->itemText(k);
            QCOMPARE(items, taxItems);
        }
        click(&page, "btnReadWare"); // a fresh page asks for code 0, which the register refuses
        click(&page, "btnUpdateWare");
        QCOMPARE(journalText(), QStringList({"WareCode=0 ReadWare",
                                             "WareCode=0 Department=0 Price= StringForPrinting= Tax1=0 Tax2=0 Tax3=0 "
                                             "Tax4=0 UpdateWare"}));
        Driver().clearJournal();

        control<QSpinBox>(&page, "edtWareCode")->setValue(17);
        control<QLineEdit>(&page, "edtPrice")->setText("12,34");
        control<QSpinBox>(&page, "edtDepartment")->setValue(3);
        control<QLineEdit>(&page, "edtStringForPrinting")->setText("Чай");
        for (int i = 1; i <= 4; ++i)
            control<QComboBox>(&page, qPrintable(QStringLiteral("cbTax%1").arg(i)))->setCurrentIndex(5 - i);
        click(&page, "btnUpdateWare");
        QCOMPARE(Driver().journal().at(0).written("Price").value<Currency>(), Currency::fromRaw(123400));
        QCOMPARE(journalText(), QStringList{"WareCode=17 Department=3 Price= StringForPrinting=Чай Tax1=4 Tax2=3 "
                                            "Tax3=2 Tax4=1 UpdateWare"});

        TfmWares other;
        control<QSpinBox>(&other, "edtWareCode")->setValue(17);
        click(&other, "btnReadWare");
        QCOMPARE(control<QSpinBox>(&other, "edtDepartment")->value(), 3);
        QCOMPARE(control<QLineEdit>(&other, "edtPrice")->text(), Driver().AmountToStr(Currency::fromRaw(123400)));
        QCOMPARE(control<QLineEdit>(&other, "edtStringForPrinting")->text(), QStringLiteral("Чай"));
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(control<QComboBox>(&other, qPrintable(QStringLiteral("cbTax%1").arg(i)))->currentIndex(), 5 - i);

        // Every register of the ware holds its own amount, and each line shows its own.
        for (int i = 0; i < 4; ++i) {
            dev->maintenance.wares[17].receiptRegs[i] = Currency::fromRaw(10100 * (i + 1));
            dev->maintenance.wares[17].sessionRegs[i] = Currency::fromRaw(10100 * (i + 5));
        }
        click(&other, "btnGetWareBaseCashRegs");
        QCOMPARE(memoLines(&other, "memOut"),
                 QStringList({"Запрос денежных регистров по коду товара: 17", QString(),
                              "Регистр продаж по данному товару в чеке: 1.01",
                              "Регистр покупок по данному товару в чеке: 2.02",
                              "Регистр возврата продаж по данному товару в чеке: 3.03",
                              "Регистр возврата покупок по данному товару в чеке: 4.04",
                              "Регистр продаж по данному товару за смену: 5.05",
                              "Регистр покупок по данному товару за смену: 6.06",
                              "Регистр возврата продаж по данному товару за смену: 7.07",
                              "Регистр возврата покупок по данному товару за смену: 8.08"}));

        // Another code asks for that ware's registers: an unknown one shows none.
        control<QSpinBox>(&other, "edtWareCode")->setValue(18);
        click(&other, "btnGetWareBaseCashRegs");
        QCOMPARE(journalText().last(), QStringLiteral("WareCode=18 GetWareBaseCashRegs"));
        QVERIFY(memoLines(&other, "memOut").isEmpty());
        control<QSpinBox>(&other, "edtWareCode")->setValue(17);

        // Removed: reading it leaves the fields as they were, and the registers it no longer has leave no
        // earlier lines behind.
        click(&other, "btnDeleteWare");
        QCOMPARE(journalText().last(), QStringLiteral("WareCode=17 RemoveWare"));
        control<QLineEdit>(&other, "edtStringForPrinting")->setText("Кофе");
        control<QSpinBox>(&other, "edtDepartment")->setValue(9);
        control<QComboBox>(&other, "cbTax1")->setCurrentIndex(2);
        click(&other, "btnReadWare");
        QCOMPARE(control<QLineEdit>(&other, "edtStringForPrinting")->text(), QStringLiteral("Кофе"));
        QCOMPARE(control<QSpinBox>(&other, "edtDepartment")->value(), 9);
        QCOMPARE(control<QComboBox>(&other, "cbTax1")->currentIndex(), 2);
        click(&other, "btnGetWareBaseCashRegs");
        QVERIFY(memoLines(&other, "memOut").isEmpty());

        // A price that is no number stops before the driver is called.
        ShownErrors errors;
        Driver().clearJournal();
        control<QLineEdit>(&page, "edtPrice")->setText("12a");
        click(&page, "btnUpdateWare");
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(methods().isEmpty());
    }
};

QTEST_MAIN(tst_fmuTestReceipt)
#include "tst_fmuTestReceipt.moc"
