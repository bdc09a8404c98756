// The fiscal document search of the fiscal-storage state page: for each document type the block of lines
// the register's document data gives, the bit tables, and the search's failures.
#include "MemoLines.h"
#include "PageTestSupport.h"
#include "fmuFN.h"
#include "sim/SimHandlers.h"

#include <QLineEdit>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::FNDocument;

namespace {

// Every field line the expectations build goes through line with 24 as its last argument; only the
// bit-table rows in row use 40.
QString l24(const QString &name, const QString &value) { return line(name, value, 24); }
// One bit-table row: its text indented by two spaces and marked by yesNo. A set bit's row is what
// the later cases pick out by filtering the memo for "[да]".
QString row(const QString &text, bool set) { return line(QStringLiteral("  ") + text, yesNo(set), 40); }

// The two lines every found document starts with, whatever its type. The first line joins the type
// number and its text, e.g. type 3 gives "3, Кассовый чек". Types 41 and 7 show these two lines
// and nothing more.
QStringList header(const FNDocument &doc, const QString &typeText)
{
    return {l24("Тип фиск. документа", QStringLiteral("%1, %2").arg(doc.type).arg(typeText)),
            l24("Получена ли квитанция из ОФД", yesNo(doc.sentToOFD))};
}

// Date, document number and fiscal sign. These follow the header for every type that has a block,
// and for the registration reports.
QStringList head(const FNDocument &doc)
{
    return {l24("Дата", DateTimeToStr(doc.dateTime)), l24("Номер ФД", QString::number(doc.number)),
            l24("Фискальный признак", QString::number(doc.fiscalSign))};
}

// Gives one row per text, where text i is tested against bit i of value, so bits past the end of
// texts give no row. For example, 0x21 with the six work-mode texts sets bits 0 and 5.
// "Шифрование" and "Применение в Интернет" then read yes, and the other four read no.
QStringList bits(int value, const QStringList &texts)
{
    QStringList l;
    for (int bit = 0; bit < texts.size(); ++bit)
        l << row(texts[bit], value & (1 << bit));
    return l;
}

// The fields the registration report (type 1) and the re-registration report (type 11) share. Each
// of the three codes comes as its number, followed by its full bit table with a row for every bit,
// set or not.
QStringList registrationBlock(const FNDocument &doc)
{
    QStringList l;
    l << l24("ИНН", doc.inn) << l24("ИНН ОФД", doc.innOFD) << l24("Рег. номер ККТ", doc.rnm);
    l << l24("Код сист. налогообложения", QString::number(doc.taxType))
      << bits(doc.taxType, {"ОСН", "УСН доход", "УСН доход минус расход", "ЕНВД", "ЕСХН", "Патент"});
    l << l24("Режим работы", QString::number(doc.workMode))
      << bits(doc.workMode, {"Шифрование", "Автономный режим", "Автоматический режим", "Применение в сфере услуг",
                             "Режим БСО", "Применение в Интернет"});
    l << l24("Расширенные признаки работы ККТ", QString::number(doc.workModeEx))
      << bits(doc.workModeEx, {"Продажа подакцизного товара", "Признак проведения азартных игр",
                               "Признак проведения лотереи", "Признак установки принтера в автомате"});
    return l;
}

} // namespace

// Each case gets a freshly opened page from init and closes it in cleanup. The cases reach the
// simulated register through dev and read what the page did through the driver's journal.
class tst_FNDocumentSearch : public QObject, public PageFixture<TfmFN>
{
    Q_OBJECT

private:
    // Types the number, then clicks search. The journal is cleared first, so its first entry must
    // be this search. That entry is the number property set together with the FNFindDocument call.
    void find(quint32 number)
    {
        control<QLineEdit>(page.get(), "edtDocumentNumber")->setText(QString::number(number));
        Driver().clearJournal();
        click(page.get(), "btnFNFindDocument");
        QCOMPARE(journalText().value(0), QStringLiteral("DocumentNumber=%1 FNFindDocument").arg(number));
    }

    // Adds a document of the given type to the simulated register and returns a reference to it.
    // The fixed date and time make the expected DateTimeToStr text the same on every run.
    FNDocument &add(int type)
    {
        FNDocument &doc = Tambrel::Sim::addDocument(*dev, type);
        doc.dateTime = QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26));
        return doc;
    }

private Q_SLOTS:
    // Documents and notifications the register made stay unsent, as these cases need them.
    void initTestCase() { TestEnvironment::keepDocumentsUnsent(); }
    // Every case starts from a page with no memo lines and no earlier status.
    void init() { openPage(); }
    void cleanup() { closePage(); }

    // Document 1 is the registration report the register was made with; its fiscal sign is above 2^31.
    void registrationReport()
    {
        // The case only counts if the sign has its top bit set. The expected line is then the full
        // unsigned value that QString::number gives for it.
        const FNDocument doc = dev->fn.documents.first();
        QVERIFY(doc.fiscalSign > 0x80000000u);
        // Built before the search whose result it reads.
        StatusPanel panel;
        find(1);
        // Nothing may follow the registration block for this type.
        QCOMPARE(memoLines(page.get()), header(doc, "Отчет о регистрации") + head(doc) + registrationBlock(doc));
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
    }

    // Seven of the types get a block after the header and head. The last two rows check that their
    // types stop after the header.
    void blocksByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typeText");
        QTest::newRow("open session") << 2 << "Отчет об открытии смены";
        QTest::newRow("close session") << 5 << "Отчет о закрытии смены";
        QTest::newRow("receipt") << 3 << "Кассовый чек";
        QTest::newRow("strict-form document") << 4 << "Бланк строгой отчетности";
        QTest::newRow("correction receipt") << 31 << "Кассовый чек коррекции";
        QTest::newRow("closing the storage") << 6 << "Отчет о закрытии фискального накопителя";
        QTest::newRow("settlement state") << 21 << "Отчет о текущем состоянии расчетов";
        QTest::newRow("strict-form correction: no block") << 41 << "Бланк строгой отчетности коррекции";
        QTest::newRow("operator confirmation: no block") << 7 << "Подтверждение оператора";
    }
    void blocksByType()
    {
        QFETCH(int, type);
        QFETCH(QString, typeText);
        // The session number appears only in the blocks of types 2 and 5.
        dev->sessionNumber = 12;
        FNDocument &doc = add(type);
        // Only the close-session report is marked sent, so the header's second line is seen both
        // ways.
        doc.sentToOFD = type == 5;
        doc.operation = 2;
        // Expected as FloatToStr2(12.35), i.e. the sum shown to two decimals.
        doc.summ = Tambrel::Currency::fromDouble(12.345);
        doc.inn = dev->inn;
        doc.rnm = dev->registrationNumber;
        // These two fields appear only in the settlement-state block (type 21).
        doc.unconfirmedCount = 3;
        doc.firstUnconfirmed = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
        // The expectations are built from this copy taken before the search, not from the
        // reference into the register.
        const FNDocument copy = doc;
        find(copy.number);

        QStringList expected = header(copy, typeText);
        switch (type) {
        case 2:
        case 5:
            expected << head(copy) << l24("Номер смены", "12");
            break;
        case 3:
        case 4:
        case 31:
            expected << head(copy) << l24("Тип операции", "2") << l24("Сумма операции", FloatToStr2(12.35));
            break;
        case 6:
            expected << head(copy) << l24("ИНН", copy.inn) << l24("Рег. номер ККТ", copy.rnm);
            break;
        case 21:
            expected << head(copy) << l24("Кол-во неподтвержд. документов", "3")
                     << l24("Дата 1-го неподтвержд. документа", DateTimeToStr(copy.firstUnconfirmed));
            break;
        // Types 41 and 7 add nothing to the header, not even the date, number and fiscal sign.
        default:
            break;
        }
        QCOMPARE(memoLines(page.get()), expected);
    }

    // A re-registration report: its tax systems, work modes and reason codes, bit by bit.
    void reRegistrationReport_data()
    {
        QTest::addColumn<int>("taxType");
        QTest::addColumn<quint32>("reasonsEx");
        QTest::addColumn<QStringList>("reasonRows");
        // 2147483649 is bits 0 and 31, the first and last reason rows. Tax code 8 is bit 3 (ЕНВД),
        // and 36 is bits 2 and 5.
        QTest::newRow("no reasons") << 1 << 0u << QStringList();
        QTest::newRow("storage replaced, other reasons") << 8 << 2147483649u
                                                         << QStringList{"Замена фискального накопителя", "Иные причины"};
        QTest::newRow("FFD version") << 36 << (1u << 21) << QStringList{"Изменение версии ФФД"};
    }
    void reRegistrationReport()
    {
        QFETCH(int, taxType);
        QFETCH(quint32, reasonsEx);
        QFETCH(QStringList, reasonRows);
        FNDocument &doc = add(11);
        doc.inn = QStringLiteral("7700000000");
        doc.innOFD = QStringLiteral("7700000002");
        doc.rnm = QStringLiteral("0000000001000456");
        doc.taxType = taxType;
        // 0x21 sets bits 0 and 5 of the work mode. 0x09 sets bits 0 and 3 of the extended modes,
        // the excise-goods row and the printer-in-automat row.
        doc.workMode = 0x21;
        doc.workModeEx = 0x09;
        // The re-registration reason is shown only as a number, with no bit table under it.
        doc.reasonCode = 4;
        doc.reasonCodeEx = reasonsEx;
        const FNDocument copy = doc;
        find(copy.number);

        QStringList expected = header(copy, "Отчет об изменении параметров регистрации") + head(copy)
                               + registrationBlock(copy);
        // Unlike the registration tables, the reasons list only their set bits: one yes row per
        // bit, with no rows for clear bits.
        expected << l24("Код причины перерегистрации", "4")
                 << l24("Код причины изменения сведений о ККТ", QString::number(reasonsEx));
        for (const QString &text : reasonRows)
            expected << row(text, true);
        QCOMPARE(memoLines(page.get()), expected);
        if (taxType == 8) // bit 3 alone: only the ENVD row says yes
            QCOMPARE(memoLines(page.get()).filter(QStringLiteral("[да]")).filter(QStringLiteral("ЕНВД")).size(), 1);
    }

    // Every bit of every bit table under its own text, and no other: the tax systems, work modes and
    // extended work modes of a registration (each row "[да]" for its bit alone), the reasons of a
    // re-registration (the one row of the bit set) and the storage's life state of the status report.
    void everyBitUnderItsOwnText_data()
    {
        // Yields 20 rows for the four fixed tables and 32 reason rows, one for each bit of the
        // 32-bit reason code.
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("text");
        const QStringList tax = {"ОСН", "УСН доход", "УСН доход минус расход", "ЕНВД", "ЕСХН", "Патент"};
        const QStringList mode = {"Шифрование", "Автономный режим", "Автоматический режим", "Применение в сфере услуг",
                                  "Режим БСО", "Применение в Интернет"};
        const QStringList modeEx = {"Продажа подакцизного товара", "Признак проведения азартных игр",
                                    "Признак проведения лотереи", "Признак установки принтера в автомате"};
        const QStringList life = {"Проведена настройка ФН", "Открыт фискальный режим", "Закрыт фискальный режим",
                                  "Закончена передача фискальных данных в ОФД"};
        const QList<std::pair<int, QString>> reasons = {
            {0, "Замена фискального накопителя"},
            {1, "Замена оператора фискальных данных"},
            {2, "Изменение наименования пользователя контрольно-кассовой техники"},
            {3, "Изменение адреса и (или) места установки (применения) контрольно-кассовой техники"},
            {4, "Перевод ККТ из автономного режима в режим передачи данных"},
            {5, "Перевод ККТ из режима передачи данных в автономный режим"},
            {6, "Изменение версии модели ККТ"},
            {7, "Изменение перечня систем налогообложения, применяемых при осуществлении расчетов"},
            {8, "Изменение номера автоматического устройства для расчетов, в составе которого применяется ККТ"},
            {9, "Перевод ККТ из автоматического режима в неавтоматический режим (осуществление расчетов кассиром)"},
            {10, "Перевод ККТ из неавтоматического режима (осуществление расчетов кассиром) в автоматический режим"},
            {11, "Перевод ККТ из режима, не позволяющего формировать БСО, в режим, позволяющий формировать БСО"},
            {12, "Перевод ККТ из режима, позволяющего формировать БСО, в режим, не позволяющий формировать БСО"},
            {13, "Перевод ККТ из режима расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО) в режим, "
                 "позволяющий печатать кассовый чек и БСО"},
            {14, "Перевод ККТ из режима, позволяющего печатать кассовый чек и БСО, в режим расчетов в сети Интернет "
                 "(позволяющего не печатать кассовый чек и БСО)"},
            {15, "Перевод ККТ из режима, позволяющего оказывать услуги платежного агента (субагента) или банковского "
                 "платежного агента, в режим, не позволяющий оказывать услуги платежного агента (субагента) или "
                 "банковского платежного агента"},
            {16, "Перевод ККТ из режима, не позволяющего оказывать услуги платежного агента (субагента) или банковского "
                 "платежного агента в режим, позволяющий оказывать услуги платежного агента (субагента) или "
                 "банковского платежного агента"},
            {17, "Перевод ККТ из режима, позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде "
                 "выигрыша при осуществлении деятельности по проведению азартных игр, в режим, не позволяющий применять "
                 "ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по "
                 "проведению азартных игр"},
            {18, "Перевод ККТ из режима, не позволяющего применять ККТ при приеме ставок и выплате денежных средств в "
                 "виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, позволяющий "
                 "применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении "
                 "деятельности по проведению азартных игр"},
            {19, "Перевод ККТ из режима, позволяющего применять ККТ при приеме денежных средств при реализации "
                 "лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных "
                 "средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, не "
                 "позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных "
                 "лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при "
                 "осуществлении деятельности по проведению лотерей"},
            {20, "Перевод ККТ из режима, не позволяющего применять ККТ при приеме денежных средств при реализации "
                 "лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных "
                 "средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, позволяющий "
                 "применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных "
                 "билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении "
                 "деятельности по проведению лотерей"},
            {21, "Изменение версии ФФД"},
            {31, "Иные причины"},
        };
        // The names here become the table column and the row names, such as "tax bit 3".
        const std::pair<const char *, QStringList> tables[] = {
            {"tax", tax}, {"mode", mode}, {"modeEx", modeEx}, {"life", life}};
        for (const auto &[table, texts] : tables)
            for (int bit = 0; bit < texts.size(); ++bit)
                QTest::addRow("%s bit %d", table, bit) << table << bit << texts[bit];
        for (const auto &[bit, text] : reasons)
            QTest::addRow("reason bit %d", bit) << "reason" << bit << text;
        // These bits have no text, so the expected text is empty and no row may follow the code
        // line.
        for (int bit = 22; bit <= 30; ++bit) // no text: the code alone
            QTest::addRow("reason bit %d", bit) << "reason" << bit << QString();
    }
    void everyBitUnderItsOwnText()
    {
        QFETCH(QString, table);
        QFETCH(int, bit);
        QFETCH(QString, text);
        // A single bit, so exactly one row of the table under test can say yes.
        const quint32 value = 1u << bit;
        // The life state comes from the status report, not from a document, so only the register's
        // state is set here.
        if (table == QLatin1String("life")) {
            dev->fn.lifeState = int(value);
            click(page.get(), "btnFNGetStatus");
        } else {
            FNDocument &doc = add(11);
            // Every other code is left zero, so any yes row in the memo can only come from the
            // table under test.
            doc.taxType = table == QLatin1String("tax") ? int(value) : 0;
            doc.workMode = table == QLatin1String("mode") ? int(value) : 0;
            doc.workModeEx = table == QLatin1String("modeEx") ? int(value) : 0;
            doc.reasonCodeEx = table == QLatin1String("reason") ? value : 0;
            find(doc.number);
        }
        const QStringList lines = memoLines(page.get());
        if (table != QLatin1String("reason")) {
            // Exactly one "[да]" line may exist, and it must be this text's row. This also proves
            // that every other row of every table reads no.
            QCOMPARE(lines.filter(QStringLiteral("[да]")), QStringList{row(text, true)});
            return;
        }
        // The reason rows start right after the line with the reason code, so the check looks
        // there. The index is above 0 because the header lines always come first.
        const int at = lines.indexOf(l24("Код причины изменения сведений о ККТ", QString::number(value)));
        QVERIFY(at > 0);
        // For bit 31 this is the single row "Иные причины". For bits 22 to 30 nothing may follow
        // the code line.
        QCOMPARE(lines.mid(at + 1), text.isEmpty() ? QStringList() : QStringList{row(text, true)});
    }

    void failingSearch()
    {
        // A successful search first fills the memo, so the failing searches below must clear it
        // rather than find it already empty.
        find(1);
        StatusPanel panel;
        // The simulated register has no document 99 and answers with result 8.
        find(99); // no such document
        QVERIFY(memoLines(page.get()).isEmpty());
        QCOMPARE(panel.result, QStringLiteral("(8) Нет запрошенных данных"));
        // The page's buttons must be enabled again after a failed call, not only after a
        // successful one.
        QVERIFY(buttonsEnabled(page.get()));

        // The injected result makes the next FNFindDocument fail with -1 although document 1
        // exists.
        Driver().injectResult(Method::FNFindDocument, -1);
        find(1);
        QVERIFY(memoLines(page.get()).isEmpty());
        QCOMPARE(panel.result, QStringLiteral("(-1) Нет связи"));
    }

    // Does not use find, since find expects a search entry in the journal.
    void numberThatIsNoInteger()
    {
        ShownErrors errors;
        // Not an integer, so the page has to reject it before calling the driver.
        control<QLineEdit>(page.get(), "edtDocumentNumber")->setText(QStringLiteral("1.0"));
        Driver().clearJournal();
        click(page.get(), "btnFNFindDocument");
        // The page shows one error message and calls no driver method. The journal was cleared
        // just before the click, so it must stay empty.
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(methods().isEmpty());
        QVERIFY(buttonsEnabled(page.get()));
    }
};

QTEST_MAIN(tst_FNDocumentSearch)
#include "tst_FNDocumentSearch.moc"
