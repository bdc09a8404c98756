// The register pages: one register by number, the operation registers with their joined 16-bit halves and
// the normal end at code 51, the cash and extended cash registers (counts as whole numbers), stops and
// failures of the listings.
#include "FieldCaptions.h"
#include "PageTestSupport.h"
#include "fmuCashTotalizer.h"
#include "fmuTotalizers.h"
#include "fmuWorkTotalizer.h"
#include "sim/SimDevice.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Currency;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

// Builds the expected operation-register memo line: the number right-aligned in three characters,
// the name left-aligned and padded to 50, then " : " and the value. For example, opLine(0, "X",
// 100) gives "   0.X", then 49 spaces, then " : 100".
QString opLine(int n, const QString &name, int value)
{
    return QStringLiteral(" %1.%2 : %3").arg(n, 3).arg(name, -50).arg(value);
}
// Same layout as opLine, but the name is padded to 56. The value is passed as text because amounts
// carry two decimals while count registers show whole numbers.
QString cashLine(int n, const QString &name, const QString &value)
{
    return QStringLiteral(" %1.%2 : %3").arg(n, 3).arg(name, -56).arg(value);
}
// The rule under each listing heading is a space followed by 54 dashes.
const QString kRule = " " + QString(54, '-');

} // namespace

class tst_fmuRegisters : public QObject
{
    Q_OBJECT

private:
    // The simulated device the driver talks to; operationRegisters replaces it with a device built
    // on another model.
    std::shared_ptr<SimDevice> dev;

private Q_SLOTS:
    void init()
    {
        // A fresh driver per test keeps journals and injected results from one test out of the
        // next.
        freshDriver();
        dev = SimWorld::instance().defaultDevice();
    }
    void cleanup() { dev.reset(); }

    // Each row gives the button, the register number, the method the journal must show, and the
    // expected name and contents. The rows past the range (operation 300, cash 256) expect both
    // fields to end up empty.
    void singleRegister_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contents");
        QTest::newRow("cash 0 (a fresh page)") << "btnGetCashReg" << 0 << "GetCashReg" << "Накопление продаж в 1 отдел" << "123.45";
        QTest::newRow("operation") << "btnGetOperationReg" << 152 << "GetOperationReg" << "Сквозной номер документа" << "556.00";
        QTest::newRow("cash") << "btnGetCashReg" << 2 << "GetCashReg" << "Накопление продаж в 3 отдел" << "370.37";
        QTest::newRow("cash (K)") << "btnGetCashRegEx" << 4231 << "GetCashRegEx" << "Накопление К4231" << "4231.60";
        QTest::newRow("operation beyond") << "btnGetOperationReg" << 300 << "GetOperationReg" << QString() << QString();
        QTest::newRow("cash beyond") << "btnGetCashReg" << 256 << "GetCashReg" << QString() << QString();
    }
    void singleRegister()
    {
        QFETCH(QString, button);
        QFETCH(int, number);
        QFETCH(QString, method);
        QFETCH(QString, name);
        QFETCH(QString, contents);
        TfmTotalizers page;
        QCOMPARE(captionOf(&page, "seRegisterNumber"), QStringLiteral("Номер регистра:"));
        QCOMPARE(captionOf(&page, "edtRegName"), QStringLiteral("Название регистра:"));
        QCOMPARE(captionOf(&page, "edtRegContent"), QStringLiteral("Содержимое регистра:"));
        // Both fields start as "old", so the test proves the click overwrites them, or empties
        // them when the register does not exist.
        control<QLineEdit>(&page, "edtRegName")->setText("old");
        control<QLineEdit>(&page, "edtRegContent")->setText("old");
        if (number != 0) // a fresh page asks for register 0
            control<QSpinBox>(&page, "seRegisterNumber")->setValue(number);
        // Clearing the journal leaves exactly the click's one call, with its property write before
        // the method name.
        Driver().clearJournal();
        click(&page, qPrintable(button));
        QCOMPARE(journalText(), QStringList{QStringLiteral("RegisterNumber=%1 %2").arg(number).arg(method)});
        QCOMPARE(control<QLineEdit>(&page, "edtRegName")->text(), name);
        QCOMPARE(control<QLineEdit>(&page, "edtRegContent")->text(), contents);
    }

    // Pairs of 16-bit halves joined into a signed 32-bit total (the second and third pair differ between
    // registers with and without a fiscal storage); the list ends silently at code 51.
    void operationRegisters_data()
    {
        QTest::addColumn<bool>("capFN");
        QTest::addColumn<QList<int>>("pair");
        QTest::newRow("with fiscal storage") << true << QList<int>{196, 197, 198, 199};
        QTest::newRow("without") << false << QList<int>{195, 196, 197, 198};
    }
    void operationRegisters()
    {
        QFETCH(bool, capFN);
        QFETCH(QList<int>, pair);
        // For the row without fiscal storage, a copy of the default model with parameter 71
        // switched off backs a new device.
        if (!capFN) {
            // The device keeps a reference to its model.
            static const Tambrel::Sim::ModelDef model = [] {
                Tambrel::Sim::ModelDef m = Tambrel::Sim::defaultModel();
                for (auto &p : m.params)
                    if (p.number == 71)
                        p.value = false;
                return m;
            }();
            // The new device takes the serial place the driver uses, and dev is repointed so the
            // register writes below reach it.
            dev = SimWorld::instance().placeSerial(1, 6, std::make_shared<SimDevice>(model));
        }
        auto &r = dev->internals.registers;
        r.operation[185] = 0x1FFFF; // only its low half counts
        r.operation[186] = 1;
        // The low half 0x0005 and high half 0x8000 join to 0x80000005, which as a signed int is
        // -2147483643. The second pair joins 0x0007 (low half of 0x10007) with 3 into 0x30007,
        // which is 196615.
        r.operation[pair[0]] = 0x0005;
        r.operation[pair[1]] = 0x8000;
        r.operation[pair[2]] = 0x10007; // only its low half counts
        r.operation[pair[3]] = 0x0003;
        // With 220 registers the device answers numbers 0 to 219; the call for 220 returns code
        // 51, which ends the listing without an error line.
        r.operationCount = 220;
        TfmWorkTotalizer page;
        click(&page, "btnReadAll");
        const QStringList l = memoLines(&page);
        QCOMPARE(l.mid(0, 3), (QStringList{QString(), " ОПЕРАЦИОННЫЕ РЕГИСТРЫ:", kRule}));
        QCOMPARE(l.size(), 3 + 220);
        QCOMPARE(l.at(3), opLine(0, "Количество продаж в 1 отдел", 100));
        // A low-half line shows the raw value unmasked (131071 here); only the total on the
        // high-half line masks it: 0xFFFF + (1 << 16) = 131071.
        QCOMPARE(l.at(3 + 185), opLine(185, "Количество ФД, младшие 16 бит", 0x1FFFF));
        QCOMPARE(l.at(3 + 186), opLine(186, "Количество ФД, старшие 16 бит", 1) + " (Total: 131071)");
        QCOMPARE(l.at(3 + pair[0]), opLine(pair[0], Tambrel::Sim::RegisterState::operationName(pair[0]), 5));
        QCOMPARE(l.at(3 + pair[1]), opLine(pair[1], Tambrel::Sim::RegisterState::operationName(pair[1]), 0x8000)
                                        + QStringLiteral(" (Total: %1)").arg(int(0x80000005u)));
        QCOMPARE(l.at(3 + pair[2]), opLine(pair[2], Tambrel::Sim::RegisterState::operationName(pair[2]), 0x10007));
        QCOMPARE(l.at(3 + pair[3]), opLine(pair[3], Tambrel::Sim::RegisterState::operationName(pair[3]), 3)
                                        + QStringLiteral(" (Total: %1)").arg(0x30007));
        QCOMPARE(TfmWorkTotalizer::JoinHalves(0xFFFF, 1), 131071);
        // The last call is the one past the count, and it returned 51.
        QCOMPARE(Driver().journal().last().result, 51);
        QVERIFY(control<QPushButton>(&page, "btnReadAll")->isEnabled());
        QVERIFY(!control<QPushButton>(&page, "btnStop")->isEnabled());
    }

    // A register that answers every number: the listing asks for 0 to 255 and no further.
    void operationRegistersFull()
    {
        // When every number answers, the listing must stop at its own bound of 255, with no call
        // for 256.
        dev->internals.registers.operationCount = 256;
        TfmWorkTotalizer page;
        Driver().clearJournal();
        click(&page, "btnReadAll");
        QCOMPARE(memoLines(&page).size(), 3 + 256);
        // Filtering by method leaves out any other calls the listing makes, such as its capability
        // read.
        const QStringList asked = journalText().filter("GetOperationReg");
        QCOMPARE(asked.size(), 256);
        QCOMPARE(asked.last(), QStringLiteral("RegisterNumber=255 GetOperationReg"));
    }

    void listingEnds_data()
    {
        // A page value of 0 selects the operation page and 1 the cash page. linesBefore is the
        // number of successful reads before the injected failure.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("linesBefore");
        QTest::newRow("operation: error") << 0 << int(Method::GetOperationReg) << "btnReadAll" << 7;
        QTest::newRow("cash: error") << 1 << int(Method::GetCashReg) << "btnReadAll" << 7;
        QTest::newRow("cash (K): error") << 1 << int(Method::GetCashRegEx) << "btnReadExCashReg" << 7;
    }
    // A failure ends a listing with its error line; "Прервать" with the stop line.
    void listingEnds()
    {
        QFETCH(int, page);
        QFETCH(int, method);
        QFETCH(QString, button);
        QFETCH(int, linesBefore);
        // Both pages share TListingPage, so one body drives either listing.
        std::unique_ptr<TListingPage> p;
        if (page == 0)
            p = std::make_unique<TfmWorkTotalizer>();
        else
            p = std::make_unique<TfmCashTotalizer>();
        // Seven zero codes followed by 0x4F (79) make the eighth register read fail.
        QList<int> codes(linesBefore, 0);
        Driver().injectSequence(Method(method), codes << 0x4F);
        click(p.get(), qPrintable(button));
        QStringList l = memoLines(p.get());
        // The memo holds three heading lines, the seven read lines and the error line.
        QCOMPARE(l.size(), 3 + linesBefore + 1);
        QCOMPARE(l.last(), "<Прервано в результате ошибки: 79 Неверный пароль>");

        int calls = 0;
        // The stop is clicked from inside the fourth register read. That read's line is still
        // written, giving 3 + 4 + 1 lines with the stop line last.
        dev->internals.onCall = [&](Method, int) {
            if (++calls == 4 + (page == 0 ? 1 : 0)) // the operation listing first reads the storage capability
                click(p.get(), "btnStop");
        };
        click(p.get(), qPrintable(button));
        // The callback captures locals by reference, so it is removed before they go out of scope.
        dev->internals.onCall = nullptr;
        l = memoLines(p.get());
        QCOMPARE(l.last(), "<Прервано пользователем>");
        QCOMPARE(l.size(), 3 + 4 + 1);
        QVERIFY(!control<QPushButton>(p.get(), "btnStop")->isEnabled());
        QVERIFY(control<QPushButton>(p.get(), qPrintable(button))->isEnabled());
    }

    void cashRegisters()
    {
        // The raw value has four decimal places: 98765400 / 10000 = 9876.54, which register 241
        // shows.
        dev->cashInDrawer = Currency::fromRaw(98765400);
        TfmCashTotalizer page;
        click(&page, "btnReadAll");
        QStringList l = memoLines(&page);
        QCOMPARE(l.mid(0, 3), (QStringList{QString(), " ДЕНЕЖНЫЕ РЕГИСТРЫ:", kRule}));
        QCOMPARE(l.size(), 3 + 256);
        QCOMPARE(l.at(3), cashLine(0, "Накопление продаж в 1 отдел", "123.45"));
        QCOMPARE(l.at(3 + 241), cashLine(241, "Накопление наличности в кассе", "9876.54"));

        // Extended: 395 registers, counts as whole numbers, four-digit numbers.
        dev->internals.registers.cashEx[4228 - 4096] = Currency::fromRaw(129999); // 12.9999 rounds to 13
        click(&page, "btnReadExCashReg");
        l = memoLines(&page);
        QCOMPARE(l.at(1), " ДЕНЕЖНЫЕ РЕГИСТРЫ (К):");
        // The extended listing covers registers 4096 to 4490, which is 395 lines.
        QCOMPARE(l.size(), 3 + 395);
        QCOMPARE(l.at(3), cashLine(4096, "Накопление К4096", "4096.22"));
        QCOMPARE(l.at(3 + 4228 - 4096), cashLine(4228, "Количество операций К4228", "13"));
        QCOMPARE(l.at(3 + 4231 - 4096), cashLine(4231, "Накопление К4231", "4231.60"));
        QVERIFY(TfmCashTotalizer::IsCountRegister(4361) && !TfmCashTotalizer::IsCountRegister(4360));

        // Every register holds a value with a fraction: the 27 that count operations show whole numbers, every
        // other one an amount.
        const QList<int> counts{4228, 4229, 4230, 4243, 4256, 4269, 4282, 4283, 4285, 4287, 4289, 4291, 4292, 4293,
                                4306, 4319, 4332, 4345, 4346, 4348, 4350, 4352, 4354, 4355, 4357, 4359, 4361};
        // Register n holds n + 0.7. Count registers round up to n + 1, and every other register
        // shows "n.70"; for example, 4228 shows "4229" and 4096 shows "4096.70".
        for (int n = 4096; n <= 4490; ++n)
            dev->internals.registers.cashEx[n - 4096] = Currency::fromRaw(qint64(n) * 10000 + 7000);
        click(&page, "btnReadExCashReg");
        l = memoLines(&page);
        for (int n = 4096; n <= 4490; ++n) {
            const QString value = counts.contains(n) ? QString::number(n + 1) : QStringLiteral("%1.70").arg(n);
            QVERIFY2(l.at(3 + n - 4096).endsWith(" : " + value), qPrintable(l.at(3 + n - 4096)));
        }

        // The button makes exactly one call, with no property writes.
        Driver().clearJournal();
        click(&page, "btnReadFNCounters");
        QCOMPARE(journalText(), QStringList{"FNCountersSync"});
        // A refused synchronization shows its code.
        Driver().injectResult(Method::FNCountersSync, 0x33);
        // The panel is created before the click so that it records the result; 0x33 is shown as
        // "(51)".
        StatusPanel panel;
        click(&page, "btnReadFNCounters");
        QVERIFY2(panel.result.startsWith(QStringLiteral("(51)")), qPrintable(panel.result));
    }
};

QTEST_MAIN(tst_fmuRegisters)
#include "tst_fmuRegisters.moc"
