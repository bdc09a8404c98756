// The registration record: its defaults, the bit-set accessors and their report texts.
#include "untRegParams.h"

#include <QTest>

using namespace orvelle;

using BitTest = bool (*)(quint8);
using BitSet = void (*)(quint8 &);

// Table-driven checks of the registration record: the defaults of a fresh TRegParams, the one-bit
// test and set accessors on a byte, the agent setters, and the report text each bit number maps
// to, including bit numbers that have no text.
class TestRegParams : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A default-built record must hold 255 in every choice field, zero in both ports and in
    // ReasonCodesEx, false flags, empty strings and no date.
    void freshRecordHoldsNothingChosen()
    {
        const TRegParams p;
        // The literal is cast to quint8 so that both sides of QCOMPARE have the field's type;
        // ReasonCode and FFD below are compared with a plain int instead.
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
        // An invalid QDateTime here means the record carries no date until one is set.
        QVERIFY(!p.DateTime.isValid());
    }

    // Each row pairs a bit number with its test and set functions; the BitTest and BitSet casts
    // give the column one function-pointer type. The tax accessors and the mode accessors both use
    // bits 0 to 5, each on its own byte.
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
    // Trace for bit 2: setting 0 gives 0x04, which tests true; 0xFB, every bit but that one, tests
    // false; setting 0xFB gives 0xFF.
    void accessorsTestAndSetTheirBit()
    {
        QFETCH(int, bit);
        QFETCH(BitTest, test);
        QFETCH(BitSet, set);
        quint8 value = 0;
        // A zero byte has no bit set, so no accessor may report its bit on it.
        QVERIFY(!test(value));
        set(value);
        QCOMPARE(value, quint8(1u << bit));
        QVERIFY(test(value));
        // With all the other bits set the test must still be false, so the accessor looks at its
        // own bit alone.
        QVERIFY(!test(quint8(~(1u << bit))));
        // Setting keeps the other bits.
        quint8 others = quint8(~(1u << bit));
        set(others);
        // Setting the missing bit completes the byte to 255, which shows the setter ORs its bit in
        // rather than overwriting.
        QCOMPARE(others, quint8(255));
    }

    // One setter alone gives bit 0 (0x01); after all four have run the byte holds bits 0 to 3
    // (0x0F). The middle three setters are checked only as a group.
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

    // Every bit of the report's bit tables with its own text; the bits past each table have none.
    void reportTexts_data()
    {
        // The text is produced while the rows are built, so reportTexts only has to compare two
        // strings.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Each tax, mode and agent text begins with a space and a bracket, so that texts for
        // several set bits can be joined one after another.
        const QStringList tax{" [ОСН]", " [УСН доход]", " [УСН доход минус расход]", " [ЕНВД]", " [ЕСХН]", " [ПСН]"};
        const QStringList mode{" [Шифрование]", " [Автономный режим]", " [Автоматический режим]",
                               " [Примен. в сф. услуг]", " [Режим БСО]", " [Примен. в Интернет]",
                               " [ККТ в общественном питании]", " [Оптовая торговля с организациями и ИП]"};
        const QStringList modeEx{" [Продажа подакцизного товара]", " [Проведение азартных игр]",
                                 " [Проведение лотереи]", " [Установка принтера в автомате]",
                                 " [Торговля маркированными товарами]", " [Ломбардная деятельность]",
                                 " [Страховая деятельность]", " [ККТ с торговым автоматом]"};
        // The agent table has seven texts, one for each of bits 0 to 6.
        const QStringList agent{" [Банк. плат. агент]", " [Банк. плат. субагент]", " [Плат. агент]",
                                " [Плат. субагент]", " [Поверенный]", " [Комиссионер]", " [Агент]"};
        // The reason texts have no leading space or brackets; bit 0 is the first entry, and the
        // table holds 22 entries, for bits 0 to 21.
        const QStringList reason{
            "Замена фискального накопителя",
            "Замена оператора фискальных данных",
            "Изменение наименования пользователя контрольно-кассовой техники",
            "Изменение адреса и (или) места установки (применения) контрольно-кассовой техники",
            "Перевод ККТ из автономного режима в режим передачи данных",
            "Перевод ККТ из режима передачи данных в автономный режим",
            "Изменение версии модели ККТ",
            "Изменение перечня систем налогообложения, применяемых при осуществлении расчетов",
            "Изменение номера автоматического устройства для расчетов, в составе которого применяется ККТ",
            "Перевод ККТ из автоматического режима в неавтоматический режим (осуществление расчетов кассиром)",
            "Перевод ККТ из неавтоматического режима (осуществление расчетов кассиром) в автоматический режим",
            "Перевод ККТ из режима, не позволяющего формировать БСО, в режим, позволяющий формировать БСО",
            "Перевод ККТ из режима, позволяющего формировать БСО, в режим, не позволяющий формировать БСО",
            "Перевод ККТ из режима расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО) в режим, "
            "позволяющий печатать кассовый чек и БСО",
            "Перевод ККТ из режима, позволяющего печатать кассовый чек и БСО, в режим расчетов в сети Интернет "
            "(позволяющего не печатать кассовый чек и БСО)",
            "Перевод ККТ из режима, позволяющего оказывать услуги платежного агента (субагента) или банковского "
            "платежного агента, в режим, не позволяющий оказывать услуги платежного агента (субагента) или "
            "банковского платежного агента",
            "Перевод ККТ из режима, не позволяющего оказывать услуги платежного агента (субагента) или банковского "
            "платежного агента в режим, позволяющий оказывать услуги платежного агента (субагента) или "
            "банковского платежного агента",
            "Перевод ККТ из режима, позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде "
            "выигрыша при осуществлении деятельности по проведению азартных игр, в режим, не позволяющий "
            "применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении "
            "деятельности по проведению азартных игр",
            "Перевод ККТ из режима, не позволяющего применять ККТ при приеме ставок и выплате денежных средств в "
            "виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, позволяющий "
            "применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении "
            "деятельности по проведению азартных игр",
            "Перевод ККТ из режима, позволяющего применять ККТ при приеме денежных средств при реализации "
            "лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных "
            "средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, не "
            "позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, "
            "электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде "
            "выигрыша при осуществлении деятельности по проведению лотерей",
            "Перевод ККТ из режима, не позволяющего применять ККТ при приеме денежных средств при реализации "
            "лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных "
            "средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, позволяющий "
            "применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных "
            "лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при "
            "осуществлении деятельности по проведению лотерей",
            "Изменение версии ФФД",
        };
        // For each table this adds one row per bit, named like "tax 0". It also adds a row for the
        // first bit past the table and one for -1; both must give an empty string.
        const auto rows = [](const char *name, const QStringList &texts, QString (*text)(int)) {
            for (int bit = 0; bit < texts.size(); ++bit)
                QTest::addRow("%s %d", name, bit) << text(bit) << texts.at(bit);
            // texts.size() is a qsizetype, so it is cast to int both for the %d format and for the
            // text function's argument.
            QTest::addRow("%s %d", name, int(texts.size())) << text(int(texts.size())) << QString();
            QTest::addRow("%s -1", name) << text(-1) << QString();
        };
        rows("tax", tax, &TaxSystemText);
        rows("mode", mode, &WorkModeText);
        rows("modeEx", modeEx, &WorkModeExText);
        rows("agent", agent, &AgentText);
        rows("reason", reason, &ReasonCodeExText);
        // Bit 31 of the reason set has its own text of its own, while bit 30 beside it and bit 32,
        // past a 32-bit set, have none.
        QTest::newRow("reason 30") << ReasonCodeExText(30) << QString();
        QTest::newRow("reason 31") << ReasonCodeExText(31) << QStringLiteral("Иные причины");
        QTest::newRow("reason 32") << ReasonCodeExText(32) << QString();
    }
    void reportTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

// This runs the tests without a GUI application, which these checks do not need since they use no
// widgets.
QTEST_GUILESS_MAIN(TestRegParams)
#include "tst_untRegParams.moc"
