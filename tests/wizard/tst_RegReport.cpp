// The fixed-width report layout and the registration report built on it.
#include "InterfaceLanguage.h"
#include "slip.h"
#include "untController.h"
#include "untRegParams.h"
#include "untUtils.h"

#include <QRegularExpression>
#include <QTest>

using namespace orvelle;

namespace {

// A label padded to the preview's label column (24) and the value: the preview's pair line.
QString pair24(const QString &label, const QString &value)
{
    // QString::leftJustified pads but does not truncate by default, so a label of 24 characters or
    // more keeps its full length and gets no blanks. For example, "ЗН ФН:" has 6 characters and
    // gets 18 blanks, which gives the same 42-character line that unalignedPairPadsTheLabelColumn
    // expects.
    return label.leftJustified(24, QLatin1Char(' ')) + QStringLiteral(": ") + value;
}

// Every report field is filled here, and each test copies this fixture and changes only the fields
// it exercises. FirstTime is true, so previewOfAFirstRegistration expects no re-registration
// reason lines.
TRegParams firstRegistration()
{
    TRegParams p;
    p.FirstTime = true;
    p.RNM = QStringLiteral("0000000001008723");
    p.KKTSerial = QStringLiteral("0000000000012345");
    p.FNSerial = QStringLiteral("9999078900012345");
    p.User = QStringLiteral("ООО \"Ромашка\"");
    p.INN = QStringLiteral("7707083893");
    p.Cashier = QStringLiteral("Иванов");
    p.Address = QStringLiteral("г. Москва");
    p.PayPlace = QStringLiteral("Зал 1");
    p.SenderEmail = QStringLiteral("shop@example.test");
    p.TaxOfficeURL = QStringLiteral("www.nalog.gov.ru");
    // FFD code 4 is expected to print as "ФФД 1.2". reRegistrationBlocks also maps 3 to "ФФД 1.1"
    // and 2 to "ФФД 1.05".
    p.FFD = 4;
    p.OFDName = QStringLiteral("ОФД");
    p.OFDINN = QStringLiteral("7700000001");
    // With OFDUrl empty, the expected preview has no "Сайт ОФД:" line. optionalLinesAndAgents sets
    // it and expects the line right after "ИНН ОФД:".
    p.OFDUrl = QString();
    p.OFDServer = QStringLiteral("ofd.example.test");
    p.OFDPort = 7777;
    p.ServerKM = QStringLiteral("km.example.test");
    p.PortKM = 8888;
    p.TaxSystem = 0x03;  // ОСН, УСН доход
    p.WorkMode = 0x05;   // encryption, automatic
    p.AutomatNumber = QStringLiteral("A-17");
    p.WorkModeEx = 0x10; // marked goods
    // An agent value of zero is expected to print " Нет" under "Признак агента". An empty tax
    // system set prints only its heading, as optionalLinesAndAgents shows.
    p.Agent = 0;
    return p;
}

} // namespace

class TestRegReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A new slip keeps its constructor width and starts with no label column, no right alignment
    // and no lines. Clear() empties the lines that AddStr added.
    void newSlipIsEmptyWithItsWidth()
    {
        TSlip slip(48);
        QCOMPARE(slip.Width(), 48);
        QCOMPARE(slip.Width2(), 0);
        QVERIFY(!slip.RightAligned());
        QVERIFY(slip.Lines().isEmpty());
        slip.AddStr(QStringLiteral("x"));
        slip.Clear();
        QVERIFY(slip.Lines().isEmpty());
    }

    // In the non-centred rows, a line breaks at the last blank that still fits and drops the
    // blanks at the break. For example, at width 8 "ab cd efgh ij" breaks after "ab cd", and the
    // remaining "efgh ij" fits in 7. A word with no blank inside the width is cut hard. Leading
    // blanks are kept and are not break points.
    void addStr_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("centered");
        QTest::addColumn<QStringList>("lines");
        // An empty non-centred text adds no line, but an empty centred text still adds a line of
        // blanks (see "centred empty").
        QTest::newRow("empty adds nothing") << 10 << QString() << false << QStringList();
        QTest::newRow("hard wrap") << 4 << QStringLiteral("abcdefghij") << false
                                   << QStringList{"abcd", "efgh", "ij"};
        QTest::newRow("exact width") << 4 << QStringLiteral("abcd") << false << QStringList{"abcd"};
        QTest::newRow("wrap between words") << 5 << QStringLiteral("ab cd ef") << false
                                            << QStringList{"ab cd", "ef"};
        QTest::newRow("at the last blank that fits") << 8 << QStringLiteral("ab cd efgh ij") << false
                                                     << QStringList{"ab cd", "efgh ij"};
        QTest::newRow("a word longer than a line is cut") << 4 << QStringLiteral("ab cdefghij k") << false
                                                          << QStringList{"ab", "cdef", "ghij", "k"};
        QTest::newRow("indent kept, not a place to break") << 6 << QStringLiteral("  abcdefg h") << false
                                                           << QStringList{"  abcd", "efg h"};
        QTest::newRow("blanks at a break dropped") << 5 << QStringLiteral("abc   de") << false
                                                   << QStringList{"abc", "de"};
        // Centring pads with (width − length) / 2 blanks, rounded down. "ОТЧЕТ О РЕГИСТРАЦИИ" has
        // 19 characters, and (40 − 19) / 2 = 10. On width 10, "abc" gets (10 − 3) / 2 = 3 blanks.
        QTest::newRow("centred title") << 40 << QStringLiteral("ОТЧЕТ О РЕГИСТРАЦИИ") << true
                                       << QStringList{QString(10, ' ') + QStringLiteral("ОТЧЕТ О РЕГИСТРАЦИИ")};
        QTest::newRow("centred, odd remainder truncated") << 10 << QStringLiteral("abc") << true
                                                          << QStringList{"   abc"};
        QTest::newRow("centred longer than width: no blanks, no wrap") << 4 << QStringLiteral("abcdefg") << true
                                                                       << QStringList{"abcdefg"};
        QTest::newRow("centred empty") << 6 << QString() << true << QStringList{"   "};
        // A width of zero or below turns wrapping off, so the text stays on one line whatever its
        // length.
        QTest::newRow("width 0 keeps the text whole") << 0 << QStringLiteral("abc") << false
                                                      << QStringList{"abc"};
        QTest::newRow("negative width keeps the text whole") << -3 << QStringLiteral("abc") << false
                                                             << QStringList{"abc"};
        QTest::newRow("width 0 centred") << 0 << QStringLiteral("abc") << true << QStringList{"abc"};
    }
    // Each row builds a fresh slip, so the compared lines come from this one AddStr call alone.
    void addStr()
    {
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(bool, centered);
        QFETCH(QStringList, lines);
        TSlip slip(width);
        slip.AddStr(text, centered);
        QCOMPARE(slip.Lines(), lines);
    }

    // Without right alignment, a pair pads its label to Width2 and then adds ": " and the value:
    // 24 + 2 + 16 = 42. The slip width (80 here) plays no part in the padding.
    void unalignedPairPadsTheLabelColumn()
    {
        TSlip slip(80);
        slip.setWidth2(24);
        slip.AddPair(QStringLiteral("ЗН ФН:"), QStringLiteral("9999078900012345"));
        QCOMPARE(slip.Lines(), QStringList{QStringLiteral("ЗН ФН:") + QString(18, ' ') + ": 9999078900012345"});
        QCOMPARE(slip.Lines().first().length(), 42);
        // A label as long as the column or longer gets no blanks; the line is never wrapped.
        slip.Clear();
        slip.setWidth(10);
        // This label is longer than the 24-character column, and the 37-character line on a width
        // of 10 is kept whole.
        slip.AddPair(QStringLiteral("Причина перерегистр.:xxxx"), QStringLiteral("Замена ОФД"));
        QCOMPARE(slip.Lines(), QStringList{QStringLiteral("Причина перерегистр.:xxxx: Замена ОФД")});
    }

    // In the right-aligned layout, the value sits flush right and the blanks fill the rest of the
    // width. For example, 20 − 8 ("РНМ ККТ:") − 5 ("12345") leaves 7 blanks. At least one blank is
    // needed, so label plus value equal to the width (4 + 6 = 10) already splits into two lines.
    void rightAlignedPair_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << 20 << "РНМ ККТ:" << "12345" << QStringList{"РНМ ККТ:       12345"};
        QTest::newRow("40 characters on 32: the value on a line of its own") << 32 << QString(20, 'L') << QString(20, 'V')
                                                  << QStringList{QString(20, 'L'), QString(20, 'V')};
        QTest::newRow("exactly the width still gets one blank") << 10 << "abcd" << "123456"
                                                                << QStringList{"abcd", "123456"};
        // When the value does not fit beside the label, it follows the label after one blank and
        // wraps between words like AddStr.
        QTest::newRow("a long value wraps between its words") << 20 << "Адрес расчета:" << "г. Москва, ул. Тверская, д. 1"
                                                              << QStringList{"Адрес расчета: г.", "Москва, ул.", "Тверская, д. 1"};
        // An empty value still pads the line to the width: "Порт:" has 5 characters and gets 3
        // blanks on width 8.
        QTest::newRow("empty value") << 8 << "Порт:" << "" << QStringList{"Порт:   "};
        // At width 0, label and value are joined by a single blank instead of being aligned.
        QTest::newRow("print width 0 ends with one line") << 0 << "ЗН ФН:" << "123"
                                                          << QStringList{"ЗН ФН: 123"};
    }
    void rightAlignedPair()
    {
        QFETCH(int, width);
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(QStringList, lines);
        TSlip slip(width);
        slip.setRightAligned(true);
        slip.setWidth2(24); // not used by the right-aligned layout
        slip.AddPair(label, value);
        QCOMPARE(slip.Lines(), lines);
    }

    // The expected preview fixes the full order of lines. The pairs come first, then the tax, mode
    // and agent blocks. Work mode bit 2 brings the automat number line right after "
    // [Автоматический режим]". The extended-mode line (0x10) is listed in the same "Режим работы"
    // block.
    void previewOfAFirstRegistration()
    {
        TSlip slip(80);
        slip.setWidth2(24);
        AddRegReport(slip, firstRegistration(), false);
        const QStringList expected{
            pair24("РНМ ККТ:", "0000000001008723"),
            pair24("ЗН ККТ:", "0000000000012345"),
            pair24("ЗН ФН:", "9999078900012345"),
            pair24("Пользователь:", "ООО \"Ромашка\""),
            pair24("ИНН пользователя:", "7707083893"),
            pair24("Кассир:", "Иванов"),
            pair24("Адрес расчета:", "г. Москва"),
            pair24("Место расчета:", "Зал 1"),
            pair24("E-mail отправит.:", "shop@example.test"),
            pair24("Сайт налог. органа:", "www.nalog.gov.ru"),
            pair24("Версия ФФД:", "ФФД 1.2"),
            pair24("Имя ОФД:", "ОФД"),
            pair24("ИНН ОФД:", "7700000001"),
            pair24("Сервер ОФД:", "ofd.example.test"),
            pair24("Порт ОФД:", "7777"),
            pair24("Сервер КМ:", "km.example.test"),
            pair24("Порт КМ:", "8888"),
            "Системы налогообложения",
            " [ОСН]",
            " [УСН доход]",
            "Режим работы",
            " [Шифрование]",
            " [Автоматический режим]",
            pair24(" Номер автомата", "A-17"),
            " [Торговля маркированными товарами]",
            "Признак агента",
            " Нет",
        };
        QCOMPARE(slip.Lines(), expected);
    }

    // From these rows: the one-line reason appears only when the storage is kept. The extended
    // reason block appears only at FFD codes 3 and 4, whether or not the storage is new.
    void reRegistrationBlocks_data()
    {
        QTest::addColumn<bool>("newFN");
        QTest::addColumn<int>("ffd");
        QTest::addColumn<bool>("reasonLine");
        QTest::addColumn<bool>("reasonBlock");
        QTest::newRow("FFD 1.1, same storage") << false << 3 << true << true;
        QTest::newRow("FFD 1.2, new storage") << true << 4 << false << true;
        QTest::newRow("FFD 1.05, same storage") << false << 2 << true << false;
        QTest::newRow("FFD 1.05, new storage") << true << 2 << false << false;
    }
    void reRegistrationBlocks()
    {
        QFETCH(bool, newFN);
        QFETCH(int, ffd);
        QFETCH(bool, reasonLine);
        QFETCH(bool, reasonBlock);
        TRegParams p = firstRegistration();
        p.FirstTime = false;
        p.NewFN = newFN;
        p.FFD = ffd;
        // Reason code 2 is expected to print as "Замена ОФД". ReasonCodesEx sets bits 0 and 31, so
        // the block should list exactly those two entries.
        p.ReasonCode = 2;
        p.ReasonCodesEx = (1u << 0) | (1u << 31);
        TSlip slip(80);
        slip.setWidth2(24);
        AddRegReport(slip, p, false);
        const QStringList &lines = slip.Lines();
        const int ffdLine = lines.indexOf(pair24("Версия ФФД:", p.FFD == 4 ? "ФФД 1.2" : p.FFD == 3 ? "ФФД 1.1" : "ФФД 1.05"));
        QVERIFY(ffdLine >= 0);
        // `next` walks the lines that must come right after the FFD line. This also checks that
        // the reason lines come in this order and that nothing else sits between the FFD line and
        // "Имя ОФД:".
        int next = ffdLine + 1;
        if (reasonLine)
            QCOMPARE(lines.value(next++), pair24("Причина перерегистр.:", "Замена ОФД"));
        if (reasonBlock) {
            QCOMPARE(lines.value(next++), QStringLiteral("Расширенные коды причин изменения сведений о ККТ:"));
            QCOMPARE(lines.value(next++), QStringLiteral("  0 [Замена фискального накопителя]"));
            QCOMPARE(lines.value(next++), QStringLiteral("  31 [Иные причины]"));
        }
        QCOMPARE(lines.value(next), pair24("Имя ОФД:", "ОФД"));
        // Neither the server of marking codes nor its port before FFD 1.2.
        QCOMPARE(lines.contains(pair24("Порт КМ:", "8888")), ffd == 4);
    }

    // Optional fields are checked by position: the cashier's INN goes right after the cashier, and
    // the OFD site goes right after the OFD's INN. With TaxSystem 0 the tax block is only its
    // heading, while work mode 0x80 prints the wholesale line.
    void optionalLinesAndAgents()
    {
        TRegParams p = firstRegistration();
        p.CashierINN = QStringLiteral("500100732259");
        p.OFDUrl = QStringLiteral("www.ofd.test");
        p.Agent = 0x41;   // bank payment agent, agent
        p.WorkMode = 0x80; // wholesale only: no automat number line
        p.WorkModeEx = 0;
        p.TaxSystem = 0;
        TSlip slip(80);
        slip.setWidth2(24);
        AddRegReport(slip, p, false);
        const QStringList &lines = slip.Lines();
        QCOMPARE(lines.at(lines.indexOf(pair24("Кассир:", "Иванов")) + 1), pair24("ИНН кассира:", "500100732259"));
        QCOMPARE(lines.at(lines.indexOf(pair24("ИНН ОФД:", "7700000001")) + 1), pair24("Сайт ОФД:", "www.ofd.test"));
        const QStringList tail = lines.mid(lines.indexOf("Системы налогообложения"));
        QCOMPARE(tail, (QStringList{"Системы налогообложения", "Режим работы",
                                    " [Оптовая торговля с организациями и ИП]", "Признак агента",
                                    " [Банк. плат. агент]", " [Агент]"}));
    }

    // Each bit of the four bit sets alone gives its own line in its own block (the texts are checked
    // bit by bit with the registration data).
    void eachBitInItsBlock_data()
    {
        QTest::addColumn<int>("field"); // 0 tax systems, 1 work modes, 2 extended modes, 3 agent
        QTest::addColumn<int>("bit");
        // These are the number of bits tested per field: 6 tax systems, 8 work modes, 8 extended
        // modes and 7 agent bits. That makes 29 rows in all.
        const int bits[] = {6, 8, 8, 7};
        const char *const names[] = {"tax", "mode", "modeEx", "agent"};
        for (int field = 0; field < 4; ++field)
            for (int bit = 0; bit < bits[field]; ++bit)
                QTest::addRow("%s bit %d", names[field], bit) << field << bit;
    }
    // The expected lines are built from the same text functions the report uses, so this test
    // checks where each bit's line lands, not its wording. All four sets are cleared first, so
    // only one line can appear among all the blocks.
    void eachBitInItsBlock()
    {
        QFETCH(int, field);
        QFETCH(int, bit);
        TRegParams p = firstRegistration();
        p.TaxSystem = p.WorkMode = p.WorkModeEx = p.Agent = 0;
        const quint8 value = quint8(1u << bit);
        // The agent list starts with " Нет" because an empty agent set prints that. A set agent
        // bit replaces it instead of being added to it.
        QStringList taxes, modes, agents{" Нет"};
        switch (field) {
        case 0: p.TaxSystem = value; taxes << TaxSystemText(bit); break;
        case 1: p.WorkMode = value; modes << WorkModeText(bit); break;
        case 2: p.WorkModeEx = value; modes << WorkModeExText(bit); break;
        case 3: p.Agent = value; agents = QStringList{AgentText(bit)}; break;
        }
        // Work mode bit 2 is the one that also adds the automat number line after its own text.
        if (field == 1 && bit == 2)
            modes << pair24(" Номер автомата", "A-17");
        TSlip slip(80);
        slip.setWidth2(24);
        AddRegReport(slip, p, false);
        const QStringList &lines = slip.Lines();
        QCOMPARE(lines.mid(lines.indexOf("Системы налогообложения")),
                 QStringList{"Системы налогообложения"} + taxes + QStringList{"Режим работы"} + modes
                     + QStringList{"Признак агента"} + agents);
    }

    // A right-aligned slip of width 48 with the header added. The title is centred with (48 − 19)
    // / 2 = 14 blanks. Each following pair fills the width exactly; for example, "Номер ФД:" 9 +
    // 38 blanks + "1" = 48, and "ФПД:" 4 + 34 + 10 = 48.
    void resultWithHeaderOnAPrintWidth()
    {
        TRegParams p = firstRegistration();
        p.DateTime = QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9));
        p.DocNumber = 1;
        p.FiscalSign = QStringLiteral("2792385601");
        TSlip slip(48);
        slip.setRightAligned(true);
        AddRegReport(slip, p, true);
        const QStringList &lines = slip.Lines();
        QCOMPARE(lines.at(0), QString(14, ' ') + QStringLiteral("ОТЧЕТ О РЕГИСТРАЦИИ"));
        // The date follows the system's format; the time of day is shown to the second.
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("Дата, Время: ")), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(1).endsWith(QStringLiteral(" 14:05:09")), qPrintable(lines.at(1)));
        QCOMPARE(lines.at(1).length(), 48);
        QCOMPARE(lines.at(2), QStringLiteral("Номер ФД:") + QString(38, ' ') + QStringLiteral("1"));
        QCOMPARE(lines.at(3), QStringLiteral("ФПД:") + QString(34, ' ') + QStringLiteral("2792385601"));
        QCOMPARE(lines.at(4), QStringLiteral("РНМ ККТ:") + QString(24, ' ') + QStringLiteral("0000000001008723"));
        for (const QString &line : lines)
            QVERIFY2(line.length() <= 48, qPrintable(line));
        // Without the header the report starts at the registration number.
        TSlip plain(48);
        plain.setRightAligned(true);
        AddRegReport(plain, p, false);
        QCOMPARE(plain.Lines(), lines.mid(4));
    }

    // At width 0 the right-aligned pairs join with one blank. Reaching these contains() checks
    // shows the report is built to its later blocks on a zero width.
    void reportOnAPrintWidthOfZeroEnds()
    {
        TSlip slip(0);
        slip.setRightAligned(true);
        AddRegReport(slip, firstRegistration(), true);
        QVERIFY(slip.Lines().contains(QStringLiteral("ЗН ФН: 9999078900012345")));
        QVERIFY(slip.Lines().contains(QStringLiteral("Системы налогообложения")));
    }

    // With all 32 bits set, the block lists bits 0 to 21 and bit 31 after its heading: 1 + 22 + 1
    // lines. Index 22 is therefore bit 21. Bits 22 to 30 alone still print the heading but no
    // entry.
    void reasonCodeBlockListsBitsZeroToTwentyOneAndThirtyOne()
    {
        TSlip slip(1000); // wide enough to keep every text on one line
        AddReasonCodes(slip, 0xFFFFFFFFu);
        const QStringList &lines = slip.Lines();
        QCOMPARE(lines.size(), 1 + 22 + 1);
        QCOMPARE(lines.first(), QStringLiteral("Расширенные коды причин изменения сведений о ККТ:"));
        QCOMPARE(lines.at(22), QStringLiteral("  21 [Изменение версии ФФД]"));
        QCOMPARE(lines.last(), QStringLiteral("  31 [Иные причины]"));
        slip.Clear();
        AddReasonCodes(slip, 0x7FC00000u); // bits 22..30 only
        QCOMPARE(slip.Lines().size(), 1);
    }

    // In either language, the preview (80 columns, a label column) and the result on a print width break
    // their lines between words, so every text reads whole; no line is wider than the width; and the
    // preview's labels leave blanks before the label column's colon.
    void reportBreaksBetweenWords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("rightAligned");
        for (const char *language : {"RU", "EN"}) {
            QTest::addRow("%s preview", language) << language << 80 << false;
            QTest::addRow("%s result on 48", language) << language << 48 << true;
            QTest::addRow("%s result on 32", language) << language << 32 << true;
        }
    }
    void reportBreaksBetweenWords()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        QFETCH(bool, rightAligned);
        // Both the report and the expected texts below are built while this language object
        // exists, so they use the same language.
        const TInterfaceLanguage interface(language, QStringLiteral("orvelle"));
        TRegParams p = firstRegistration();
        p.FirstTime = false;
        p.ReasonCode = 2;
        p.ReasonCodesEx = 0xFFFFFFFFu;
        p.Address = QStringLiteral("г. Москва, ул. Большая Дорогомиловская, д. 14, корп. 2");
        p.WorkMode = 0xC4; // automatic, catering, wholesale
        p.WorkModeEx = 0xFF;
        p.Agent = 0x7F;
        TSlip slip(width);
        slip.setWidth2(24);
        slip.setRightAligned(rightAligned);
        AddRegReport(slip, p, rightAligned);
        const QStringList &lines = slip.Lines();
        // Lines are joined with one blank because a break between words drops the blanks there. A
        // text broken only at blanks is then found whole in the joined string, but a word cut in
        // the middle is not.
        const QString text = lines.join(QLatin1Char(' '));
        QStringList texts{p.Address};
        // These are the same bits the reason code block lists (0 to 21 and 31), in its "bit
        // [text]" form without the leading blanks.
        for (int bit = 0; bit <= 31; ++bit)
            if (bit <= 21 || bit == 31)
                texts << QStringLiteral("%1 [%2]").arg(bit).arg(ReasonCodeExText(bit));
        // 0xC4 is binary 1100 0100, so bits 2, 6 and 7 are set, matching the comment on the
        // assignment above.
        for (int bit : {2, 6, 7})
            texts << WorkModeText(bit).trimmed();
        for (int bit = 0; bit <= 7; ++bit)
            texts << WorkModeExText(bit).trimmed();
        for (int bit = 0; bit <= 6; ++bit)
            texts << AgentText(bit).trimmed();
        for (const QString &whole : std::as_const(texts))
            QVERIFY2(text.contains(whole), qPrintable(QStringLiteral("\"%1\" broken in\n%2").arg(whole, lines.join('\n'))));
        for (const QString &line : lines)
            QVERIFY2(line.length() <= width, qPrintable(line));
        if (!rightAligned) {
            // This finds the preview's reason pair by its value at the end of the line. Characters
            // 22 to 25 must be two blanks, the colon and a blank. So the label ends before column
            // 22, and the separator colon stands at column 24 of the label column.
            const QString reason = lines.value(lines.indexOf(QRegularExpression(QStringLiteral("^\\S.*: %1$").arg(GetReasonCodeText(2)))));
            QVERIFY2(reason.mid(22, 4) == QStringLiteral("  : "), qPrintable(reason));
            // ": : " would be a label's own colon set directly against the separator, which only a
            // label filling the column can produce.
            for (const QString &line : lines)
                QVERIFY2(!line.contains(QStringLiteral(": : ")), qPrintable(line));
        }
    }

    // The overload without a parameter set reads Controller().RegParams, which this test
    // overwrites. RNM "7" tells its output apart from the fixture's.
    void reportOfTheControllersRecord()
    {
        Controller().RegParams = firstRegistration();
        Controller().RegParams.RNM = QStringLiteral("7");
        TSlip slip(80);
        slip.setWidth2(24);
        AddRegReport(slip, false);
        QCOMPARE(slip.Lines().first(), pair24("РНМ ККТ:", "7"));
    }
};

QTEST_MAIN(TestRegReport)
#include "tst_RegReport.moc"
