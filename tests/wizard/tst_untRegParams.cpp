// The registration record: its defaults, the bit-set accessors and their report texts.
#include "untRegParams.h"

#include <QTest>

using namespace orvelle;

using BitTest = bool (*)(quint8);
using BitSet = void (*)(quint8 &);

class TestRegParams : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshRecordHoldsNothingChosen()
    {
        const TRegParams p;
        QCOMPARE(p.TaxSystem, quint8(255));
        QCOMPARE(p.Agent, quint8(255));
        QCOMPARE(p.WorkMode, quint8(255));
        QCOMPARE(p.WorkModeEx, quint8(255));
        QCOMPARE(p.ReasonCode, 255);
        QCOMPARE(p.FFD, 255);
        QCOMPARE(p.OFDPort, 0);
        QCOMPARE(p.PortKM, 0);
        QCOMPARE(p.ReasonCodesEx, quint32(0));
        QVERIFY(!p.FirstTime && !p.NewFN && !p.OFDEnabled);
        QVERIFY(p.INN.isEmpty() && p.RNM.isEmpty() && p.CashierINN.isEmpty());
        QVERIFY(!p.DateTime.isValid());
    }

    void accessorsTestAndSetTheirBit_data()
    {
        QTest::addColumn<int>("bit");
        QTest::addColumn<BitTest>("test");
        QTest::addColumn<BitSet>("set");
        QTest::newRow("ОСН") << 0 << BitTest(&TaxOSN) << BitSet(&SetTaxOSN);
        QTest::newRow("УСН доход") << 1 << BitTest(&TaxUSNIncome) << BitSet(&SetTaxUSNIncome);
        QTest::newRow("УСН доход минус расход") << 2 << BitTest(&TaxUSNIncomeExpense) << BitSet(&SetTaxUSNIncomeExpense);
        QTest::newRow("ЕНВД") << 3 << BitTest(&TaxENVD) << BitSet(&SetTaxENVD);
        QTest::newRow("ЕСХН") << 4 << BitTest(&TaxESHN) << BitSet(&SetTaxESHN);
        QTest::newRow("ПСН") << 5 << BitTest(&TaxPSN) << BitSet(&SetTaxPSN);
        QTest::newRow("encryption") << 0 << BitTest(&ModeEncryption) << BitSet(&SetModeEncryption);
        QTest::newRow("autonomous") << 1 << BitTest(&ModeAutonomous) << BitSet(&SetModeAutonomous);
        QTest::newRow("automatic") << 2 << BitTest(&ModeAutomatic) << BitSet(&SetModeAutomatic);
        QTest::newRow("services") << 3 << BitTest(&ModeServices) << BitSet(&SetModeServices);
        QTest::newRow("BSO") << 4 << BitTest(&ModeBSO) << BitSet(&SetModeBSO);
        QTest::newRow("internet") << 5 << BitTest(&ModeInternet) << BitSet(&SetModeInternet);
    }
    void accessorsTestAndSetTheirBit()
    {
        QFETCH(int, bit);
        QFETCH(BitTest, test);
        QFETCH(BitSet, set);
        quint8 value = 0;
        QVERIFY(!test(value));
        set(value);
        QCOMPARE(value, quint8(1u << bit));
        QVERIFY(test(value));
        QVERIFY(!test(quint8(~(1u << bit))));
        // Setting keeps the other bits.
        quint8 others = quint8(~(1u << bit));
        set(others);
        QCOMPARE(others, quint8(255));
    }

    void agentSettersSetBitsZeroToThree()
    {
        quint8 agent = 0;
        SetAgentBankPayAgent(agent);
        QCOMPARE(agent, quint8(0x01));
        SetAgentBankPaySubagent(agent);
        SetAgentPayAgent(agent);
        SetAgentPaySubagent(agent);
        QCOMPARE(agent, quint8(0x0F));
    }

    void reportTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tax 0") << TaxSystemText(0) << QStringLiteral(" [ОСН]");
        QTest::newRow("tax 2") << TaxSystemText(2) << QStringLiteral(" [УСН доход минус расход]");
        QTest::newRow("tax 5") << TaxSystemText(5) << QStringLiteral(" [ПСН]");
        QTest::newRow("tax 6") << TaxSystemText(6) << QString();
        QTest::newRow("mode 3") << WorkModeText(3) << QStringLiteral(" [Примен. в сф. услуг]");
        QTest::newRow("mode 7") << WorkModeText(7) << QStringLiteral(" [Оптовая торговля с организациями и ИП]");
        QTest::newRow("modeEx 0") << WorkModeExText(0) << QStringLiteral(" [Продажа подакцизного товара]");
        QTest::newRow("modeEx 7") << WorkModeExText(7) << QStringLiteral(" [ККТ с торговым автоматом]");
        QTest::newRow("agent 0") << AgentText(0) << QStringLiteral(" [Банк. плат. агент]");
        QTest::newRow("agent 6") << AgentText(6) << QStringLiteral(" [Агент]");
        QTest::newRow("agent 7") << AgentText(7) << QString();
        QTest::newRow("reason 0") << ReasonCodeExText(0) << QStringLiteral("Замена фискального накопителя");
        QTest::newRow("reason 21") << ReasonCodeExText(21) << QStringLiteral("Изменение версии ФФД");
        QTest::newRow("reason 22") << ReasonCodeExText(22) << QString();
        QTest::newRow("reason 31") << ReasonCodeExText(31) << QStringLiteral("Иные причины");
        QTest::newRow("reason -1") << ReasonCodeExText(-1) << QString();
    }
    void reportTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

QTEST_GUILESS_MAIN(TestRegParams)
#include "tst_untRegParams.moc"
