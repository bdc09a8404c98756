// The full status page: the whole report on the simulated register, the table walk and how it ends (no
// further table, a failure inside a table, a stop), failures of the status and register sections, and the
// report saved as a Windows-1251 text file.
#include "AnsiText.h"
#include "FiscalMemoryFixture.h"
#include "MemoLines.h"
#include "PageTestSupport.h"
#include "Prompts.h"
#include "fmuFullStatus.h"
#include "sim/SimDevice.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

QString sep52() { return QLatin1Char(' ') + QString(52, QLatin1Char('-')); }

// Tables of the default register, in number order, and the number of fields of each.
QList<std::pair<int, int>> tableFields(const SimDevice &dev)
{
    QList<std::pair<int, int>> tables;
    for (const auto &t : dev.model.tables)
        tables.append({t.number, int(t.fields.size())});
    return tables;
}

} // namespace

class tst_fmuFullStatus : public QObject, public PageFixture<TfmFullStatus>
{
    Q_OBJECT

private:
    QStringList lines() { return memoLines(page.get()); }
    // A register without fiscal storage and with CashCore in place of the default one.
    void placeFiscalMemoryRegister()
    {
        // The device keeps a reference to its model.
        static const Tambrel::Sim::ModelDef model = [] {
            Tambrel::Sim::ModelDef m = Tambrel::Sim::defaultModel();
            for (auto &p : m.params)
                if (p.number == 71 || p.number == 28)
                    p.value = p.number == 28;
            return m;
        }();
        dev = SimWorld::instance().placeSerial(1, 6, std::make_shared<SimDevice>(model));
    }

private Q_SLOTS:
    void init() { openPage(); }
    void cleanup() { closePage(); }

    // The whole report: its sections in order, every table with every field, the 512 registers, and the
    // walk ending at the first table the register does not have.
    void wholeReport()
    {
        StatusPanel panel;
        Driver().clearJournal();
        click(page.get(), "btnFullEcrStatus");
        const QStringList l = lines();
        QCOMPARE(l.mid(0, 4), (QStringList{QString(), sep52(), " Полное состояние", sep52()}));
        QCOMPARE(l.last(), sep52());
        const QStringList headings = {" Запрос состояния:", " Краткий запрос состояния:", " Параметры принтера:",
                                      " ТАБЛИЦЫ:", " ДЕНЕЖНЫЕ РЕГИСТРЫ:", " ОПЕРАЦИОННЫЕ РЕГИСТРЫ:"};
        int at = 0;
        for (const QString &h : headings) {
            const int i = int(l.indexOf(h, at));
            QVERIFY2(i > at, qPrintable(h));
            at = i;
        }
        // Status lines with the widths of this page (24 and 33) and the register's values.
        QVERIFY(l.contains(line("Версия ПО", dev->softVersion, 24)));
        QVERIFY(l.contains(line("Интерфейс подключения", QString::number(Driver().PortNumber()), 24)));
        QVERIFY(l.contains(line("Денежный ящик открыт", "[нет]", 33)));
        QVERIFY(l.contains(" Кодовая страница    : 2"));
        // The default register has a fiscal storage and no CashCore: no FM lines, no ASPD line.
        QVERIFY(!l.contains(line("Версия ПО ФП", Driver().FMSoftVersion(), 24)));
        QVERIFY(std::none_of(l.begin(), l.end(), [](const QString &s) { return s.contains("Режим АСПД"); }));

        // Every table, with a line per field of every row.
        const auto tables = tableFields(*dev);
        for (const auto &[number, fields] : tables) {
            const auto *t = dev->model.table(number);
            QVERIFY2(l.contains(QStringLiteral(" ТАБЛИЦА %1. %2. Рядов:%3 Полей:%4").arg(number).arg(t->name).arg(t->rowCount).arg(fields)),
                     qPrintable(t->name));
        }
        // Under a table's heading: the column line and a separator, then its first field.
        const int first = int(l.indexOf(QRegularExpression(QStringLiteral(" ТАБЛИЦА %1\\. .*").arg(tables.first().first))));
        QVERIFY(first > 0);
        QCOMPARE(l.mid(first + 1, 2), (QStringList{" Ряд.Поле. Наименование:Значение", sep52()}));
        QVERIFY2(l.at(first + 3).startsWith(" 01.01. "), qPrintable(l.at(first + 3)));
        // A rule closes each row: after the first row's last field, before the second row's first.
        const auto many = std::find_if(tables.begin(), tables.end(), [this](const auto &t) { return dev->model.table(t.first)->rowCount > 1; });
        QVERIFY(many != tables.end());
        const int manyAt = int(l.indexOf(QRegularExpression(QStringLiteral(" ТАБЛИЦА %1\\. .*").arg(many->first))));
        QVERIFY(manyAt >= first);
        QCOMPARE(l.at(manyAt + 3 + many->second), sep52());
        QVERIFY2(l.at(manyAt + 4 + many->second).startsWith(" 02.01. "), qPrintable(l.at(manyAt + 4 + many->second)));
        QVERIFY(l.contains(" 03.02. Имя:КАССИР 3"));
        QVERIFY(l.contains(" 01.03. РНМ:" + dev->registrationNumber));
        int fieldLines = 0;
        for (const auto &t : dev->model.tables)
            fieldLines += t.rowCount * int(t.fields.size());
        const QRegularExpression fieldLine(QStringLiteral("^ \\d\\d\\.\\d\\d\\. "));
        QCOMPARE(int(l.filter(fieldLine).size()), fieldLines);

        // Registers: 256 of each kind, amounts as the driver formats them.
        const int cash = int(l.indexOf(" ДЕНЕЖНЫЕ РЕГИСТРЫ:"));
        QCOMPARE(l.at(cash + 1), " " + QString(54, '-'));
        QCOMPARE(l.at(cash + 2), QStringLiteral("   0.%1 : %2").arg("Накопление продаж в 1 отдел", -44).arg("123.45"));
        QCOMPARE(l.at(cash + 2 + 255), QStringLiteral(" 255.%1 : %2").arg("Денежный регистр 255", -44).arg(Driver().AmountToStr(dev->internals.registers.cash[255])));
        const int op = int(l.indexOf(" ОПЕРАЦИОННЫЕ РЕГИСТРЫ:"));
        QCOMPARE(l.at(op + 2), QStringLiteral("   0.%1 : %2").arg("Количество продаж в 1 отдел", -44).arg("100.00"));
        QCOMPARE(l.at(op + 2 + 255), QStringLiteral(" 255.%1 : %2").arg("Операционный регистр 255", -44).arg("865.00"));
        QCOMPARE(l.size(), op + 2 + 256 + 1);

        // The walk asked for the table after the last and took its 93 as the end.
        const QStringList j = journalText();
        const int lastTable = tables.last().first;
        const int probe = int(j.indexOf(QStringLiteral("TableNumber=%1 GetTableStruct").arg(lastTable + 1)));
        QVERIFY(probe > 0);
        QCOMPARE(Driver().journal().at(probe).result, 93);
        QCOMPARE(j.at(probe + 1), "RegisterNumber=0 GetCashReg");
        QVERIFY(buttonsEnabled(page.get()));
        QCOMPARE(panel.stops, 1);
    }

    // A register without fiscal storage and with CashCore: the FM lines, the extra flags and the ASPD line.
    void fiscalMemoryRegister()
    {
        placeFiscalMemoryRegister();
        click(page.get(), "btnFullEcrStatus");
        const QStringList l = lines();
        QVERIFY(l.contains(line("Заводской номер", dev->serialNumber, 24)));
        QVERIFY(std::any_of(l.begin(), l.end(), [](const QString &s) { return s.startsWith(line("Доп. Флаги ФП", QString(), 24)); }));
        QVERIFY(l.contains(line("Режим АСПД", "[нет]", 33)));
        QVERIFY(l.contains(line("ЭКЛЗ есть", "[нет]", 33)));
        // The battery line says the opposite of the driver's "battery low".
        QVERIFY(l.contains(line("Батарея ФП заряжена более 80 %", "[да]", 33)));
        QCOMPARE(l.last(), sep52());
    }

    // The status and printer sections line by line, with values that differ from field to field (the time
    // is checked by its label: the clock moves on); a register without fiscal storage and
    // with CashCore adds its fiscal memory lines (each field and flag bit of its own value).
    void statusSections_data()
    {
        QTest::addColumn<bool>("fiscalStorage");
        QTest::newRow("fiscal storage") << true;
        QTest::newRow("fiscal memory, CashCore") << false;
    }
    void statusSections()
    {
        QFETCH(bool, fiscalStorage);
        if (!fiscalStorage) {
            placeFiscalMemoryRegister();
            dev->fm = distinctFiscalMemory();
            dev->aspdMode = true;
        }
        dev->logicalNumber = 7;
        dev->sessionNumber = 12;
        dev->reportedPort = 2;
        dev->receipt.positions = 3; // apart from the mode status's 0
        click(page.get(), "btnFullEcrStatus");
        QStringList l = lines();
        const QString timeLabel = line("Время", QString(), 24);
        for (QString &s : l)
            if (s.startsWith(timeLabel))
                s.truncate(timeLabel.size());
        const auto section = [&l](const QString &heading, qsizetype size) {
            const qsizetype at = l.indexOf(heading) - 2;
            return at >= 0 ? l.mid(at, size) : QStringList();
        };
        const auto l24 = [](const char *name, const QString &value) { return line(QString::fromUtf8(name), value, 24); };
        const auto b33 = [](const char *name, bool value) { return line(QString::fromUtf8(name), yesNo(value), 33); };
        const auto n = [](qint64 value) { return QString::number(value); };

        TDriver &d = Driver();
        QCOMPARE(d.GetECRStatus(), 0);
        QStringList full{QString(), sep52(), " Запрос состояния:", sep52(), " Режим: ",
                         QStringLiteral(" %1, %2").arg(d.ECRMode()).arg(d.ECRModeDescription()), sep52(),
                         l24("Версия ПО", dev->softVersion), l24("Сборка ПО", n(dev->softBuild)),
                         l24("Дата ПО", DateTimeToStr(d.ECRSoftDate()))};
        if (!fiscalStorage)
            full << sep52() << l24("Версия ПО ФП", "B.7") << l24("Сборка ПО ФП", "1351")
                 << l24("Дата ПО ФП", DateTimeToStr(QDate(2017, 5, 23).startOfDay()));
        full << sep52() << l24("Подрежим", QStringLiteral("0, %1").arg(d.ECRAdvancedModeDescription()))
             << l24("Статус режима", "0") << l24("Номер ККМ в зале", "7")
             << l24("Номер документа", n(d.OpenDocumentNumber())) << l24("Интерфейс подключения", "2");
        if (!fiscalStorage)
            full << l24("Количество фискализаций", "3") << l24("Осталось фискализаций", "13");
        full << l24("Последняя закрытая смена", "12");
        if (!fiscalStorage)
            full << l24("Свободных записей в ФП", "1987");
        full << l24("Дата", DateTimeToStr(d.Date())) << timeLabel;
        if (!fiscalStorage)
            full << l24("Заводской номер", dev->serialNumber);
        full << l24("ИНН", dev->inn) << sep52();
        QCOMPARE(section(" Запрос состояния:", full.size()), full);
        QVERIFY(d.OpenDocumentNumber() != 7 && d.OpenDocumentNumber() != 12);

        // After the flags block: the fiscal memory's flags and state, the CashCore lines.
        QStringList after{sep52()};
        if (!fiscalStorage)
            after << l24("Флаги ФП", "B9h, 185") << l24("Доп. Флаги ФП", "3Ch, 60");
        after << sep52();
        if (!fiscalStorage)
            after << b33("24 часа в ФП кончились", true) << b33("Смена в ФП открыта", false)
                  << b33("Последняя запись в ФП повреждена", true)
                  << b33("Батарея ФП заряжена более 80 %", false) // the low-battery flag is on
                  << b33("Переполнение ФП", true) << b33("ФП2 есть", false) << b33("ФП1 есть", true)
                  << b33("Режим АСПД", true) << b33("Повреждены 3 или более записей", true)
                  << b33("Повреждена запись фискализации", false);
        after << sep52() << QString() << sep52() << " Краткий запрос состояния:";
        const qsizetype flagsEnd = l.indexOf(line("Рулон контрольной ленты", yesNo(d.JournalRibbonIsPresent()), 33));
        QVERIFY(flagsEnd > 0);
        QCOMPARE(l.mid(flagsEnd + 1, after.size()), after);

        QCOMPARE(d.GetShortECRStatus(), 0);
        QStringList brief{QString(), sep52(), " Краткий запрос состояния:", sep52(), " Режим: ",
                          QStringLiteral(" %1, %2").arg(d.ECRMode()).arg(d.ECRModeDescription()), sep52(),
                          l24("Подрежим", QStringLiteral("0, %1").arg(d.ECRAdvancedModeDescription())),
                          l24("Статус режима", "0"), l24("Количество операций в чеке", "3"),
                          l24("Напряжение батареи, В", QLocale().toString(3.05)),
                          l24("Напряжение источника, В", QLocale().toString(24.1))};
        if (!fiscalStorage)
            brief << l24("Ошибка ФП", "35") << l24("Ошибка ЭКЛЗ", "164");
        brief << sep52();
        QCOMPARE(section(" Краткий запрос состояния:", brief.size()), brief);
        // Its flags block closes with a rule, as the long status's does.
        const qsizetype briefFlagsEnd = l.indexOf(line("Рулон контрольной ленты", yesNo(d.JournalRibbonIsPresent()), 33), flagsEnd + 1);
        QVERIFY(briefFlagsEnd > flagsEnd);
        QCOMPARE(l.mid(briefFlagsEnd + 1, 4), (QStringList{sep52(), QString(), sep52(), " Параметры принтера:"}));

        QCOMPARE(d.GetDeviceMetrics(), 0);
        const QStringList printer{QString(), sep52(), " Параметры принтера:", sep52(),
                                  " Кодовая страница    : " + n(d.UCodePage()), " Описание устройства : " + d.UDescription(),
                                  " Версия протокола    : " + n(d.UMajorProtocolVersion()),
                                  " Подверсия протокола : " + n(d.UMinorProtocolVersion()),
                                  " Тип устройства      : " + n(d.UMajorType()), " Подтип устройства   : " + n(d.UMinorType()),
                                  " Модель устройства   : " + n(d.UModel()), QString(), sep52(), " ТАБЛИЦЫ:"};
        QCOMPARE(section(" Параметры принтера:", printer.size()), printer);
    }

    // The device flags block, row by row, each row from its own bit (the bits alternate, so two swapped rows
    // differ); a register with a fiscal storage has no EKLZ rows. It comes in both status sections.
    void deviceFlags()
    {
        dev->sensorFlags = 0x2A5A; // bits 1, 3, 4, 6, 9, 11, 13
        click(page.get(), "btnFullEcrStatus");
        const QStringList l = lines();
        const struct
        {
            const char *name;
            int bit;
        } rows[] = {{"Увеличенная точность количества", 15}, {"Бумага на выходе из накопителя", 12},
                    {"Бумага на входе в накопитель", 13}, {"Денежный ящик открыт", 11},
                    {"Крышка корпуса поднята", 10}, {"Рычаг термоголовки чека опущен", 9},
                    {"Рычаг термоголовки журнала опущен", 8}, {"Оптический датчик чека", 7},
                    {"Оптический датчик журнала", 6}, {"2 знака после запятой в цене", 4},
                    {"Нижний датчик ПД", 3}, {"Верхний датчик ПД", 2}, {"Рулон чековой ленты", 1},
                    {"Рулон контрольной ленты", 0}};
        QStringList expected{line("Флаги", "2A5Ah, 10842", 24), sep52()};
        for (const auto &row : rows)
            expected << line(QString::fromUtf8(row.name), (0x2A5A >> row.bit) & 1 ? "[да]" : "[нет]", 33);
        const int first = int(l.indexOf(expected.first()));
        QVERIFY(first > 0);
        QCOMPARE(l.mid(first, expected.size()), expected);
        const int second = int(l.indexOf(expected.first(), first + 1));
        QVERIFY(second > first);
        QCOMPARE(l.mid(second, expected.size()), expected);
    }

    // A table name holding place markers is shown as it is, not filled with the row or field count.
    void tableNameWithMarkers()
    {
        static const Tambrel::Sim::ModelDef model = [] {
            Tambrel::Sim::ModelDef m = Tambrel::Sim::defaultModel();
            m.tables.first().name = QStringLiteral("Тип %3 и %1");
            return m;
        }();
        dev = SimWorld::instance().placeSerial(1, 6, std::make_shared<SimDevice>(model));
        click(page.get(), "btnFullEcrStatus");
        const Tambrel::Sim::TableDef &t = model.tables.first();
        const QString heading = " ТАБЛИЦА " + QString::number(t.number) + ". Тип %3 и %1. Рядов:" + QString::number(t.rowCount)
            + " Полей:" + QString::number(t.fields.size());
        QVERIFY2(lines().contains(heading), qPrintable(lines().filter("ТАБЛИЦА").join('\n')));
    }

    // How the walk and the dump end: 93 for a new table is the normal end; any failure inside a table
    // (93 included) ends the dump with the error, so the report never looks complete with tables missing.
    void tableWalkEnds_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<int>("tablesShown");
        // Tables 1 and 2 read (two structure calls each), the third answers 93.
        QTest::newRow("no third table") << int(Method::GetTableStruct) << QList<int>{0, 0, 0, 0, 93} << QString() << 2;
        // Every field of the first table and two of the second read, the third field of the second answers 93.
        const Tambrel::Sim::TableDef &first = Tambrel::Sim::defaultModel().tables.first();
        const QList<int> inSecond = QList<int>(first.rowCount * first.fields.size() + 2, 0) << 93;
        QTest::newRow("93 inside the second table") << int(Method::GetFieldStruct) << inSecond
                                                    << "<Прервано в результате ошибки: 93 Таблица не определена>" << 2;
        QTest::newRow("read fails in the first table") << int(Method::ReadTable) << QList<int>{0, 0, 0x33}
                                                       << "<Прервано в результате ошибки: 51 Некорректные параметры в команде>" << 1;
        QTest::newRow("second structure call of a table") << int(Method::GetTableStruct) << QList<int>{0, 0x5D}
                                                          << "<Прервано в результате ошибки: 93 Таблица не определена>" << 1;
    }
    void tableWalkEnds()
    {
        QFETCH(int, method);
        QFETCH(QList<int>, codes);
        QFETCH(QString, lastLine);
        QFETCH(int, tablesShown);
        Driver().injectSequence(Method(method), codes);
        click(page.get(), "btnFullEcrStatus");
        const QStringList l = lines();
        QCOMPARE(int(l.filter(QRegularExpression("^ ТАБЛИЦА \\d+\\.")).size()), tablesShown);
        if (lastLine.isEmpty()) {
            QVERIFY(l.contains(" ДЕНЕЖНЫЕ РЕГИСТРЫ:"));
            QCOMPARE(l.last(), sep52());
        } else {
            QCOMPARE(l.last(), lastLine);
            QVERIFY(!l.contains(" ДЕНЕЖНЫЕ РЕГИСТРЫ:"));
        }
        QVERIFY(buttonsEnabled(page.get()));
    }

    // Failures outside the tables: a status query (the silent abort's text), a cash register (its error).
    void sectionFailures_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<QString>("absent");
        QTest::newRow("metrics of the long status") << int(Method::GetDeviceMetrics) << QList<int>{0x50}
                                                    << "Operation aborted" << " Запрос состояния:";
        QTest::newRow("long status") << int(Method::GetECRStatus) << QList<int>{0x4F} << "Operation aborted"
                                     << " Запрос состояния:";
        QTest::newRow("model parameter") << int(Method::ReadModelParamValue) << QList<int>{0x33} << "Operation aborted"
                                         << " Запрос состояния:";
        QTest::newRow("short status") << int(Method::GetShortECRStatus) << QList<int>{0x4F} << "Operation aborted"
                                      << " Краткий запрос состояния:";
        QTest::newRow("metrics of the short status") << int(Method::GetDeviceMetrics) << QList<int>{0, 0x50}
                                                     << "Operation aborted" << " Краткий запрос состояния:";
        QTest::newRow("printer metrics") << int(Method::GetDeviceMetrics) << QList<int>{0, 0, 0x50} << "Operation aborted"
                                         << " Параметры принтера:";
        QTest::newRow("cash register 5") << int(Method::GetCashReg) << QList<int>{0, 0, 0, 0, 0, 0x33}
                                         << "<Прервано в результате ошибки: 51 Некорректные параметры в команде>"
                                         << " ОПЕРАЦИОННЫЕ РЕГИСТРЫ:";
        QTest::newRow("operation register") << int(Method::GetOperationReg) << QList<int>{0, 0x33} << "Operation aborted"
                                            << QString();
    }
    void sectionFailures()
    {
        QFETCH(int, method);
        QFETCH(QList<int>, codes);
        QFETCH(QString, lastLine);
        QFETCH(QString, absent);
        StatusPanel panel;
        Driver().injectSequence(Method(method), codes);
        click(page.get(), "btnFullEcrStatus");
        const QStringList l = lines();
        QCOMPARE(l.last(), lastLine);
        if (!absent.isEmpty())
            QVERIFY(!l.contains(absent));
        QVERIFY(panel.result.startsWith(QStringLiteral("(%1) ").arg(codes.last())));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // "Прервать" works while the dump runs (its click arrives between two driver steps): the memo ends with
    // the stop line, without the register sections, and the status line says the run was stopped.
    void interrupt()
    {
        StatusNotes status;
        int reads = 0;
        dev->internals.onCall = [&](Method m, int) {
            if (m == Method::ReadTable && ++reads == 5) {
                QVERIFY(control<QPushButton>(page.get(), "btnInterrupt")->isEnabled());
                QVERIFY(!control<QPushButton>(page.get(), "btnFullEcrStatus")->isEnabled());
                click(page.get(), "btnInterrupt");
            }
        };
        click(page.get(), "btnFullEcrStatus");
        dev->internals.onCall = nullptr;
        const QStringList l = lines();
        QCOMPARE(l.last(), "<Прервано пользователем>");
        QCOMPARE(int(l.filter(QRegularExpression("^ \\d\\d\\.\\d\\d\\. ")).size()), 5);
        QVERIFY(!l.contains(" ДЕНЕЖНЫЕ РЕГИСТРЫ:"));
        QVERIFY(buttonsEnabled(page.get()));
        QCOMPARE(status.notes, QStringList{"Работа на странице \"Полное состояние\" прервана пользователем"});
        // The next dump starts afresh.
        status.notes.clear();
        click(page.get(), "btnFullEcrStatus");
        QCOMPARE(lines().last(), sep52());
        QVERIFY(status.notes.isEmpty());
    }

    // The window works on during the dump: a table number another page writes meanwhile (here during the
    // first field's read) does not move the dump to another table.
    void otherWritesBetweenSteps()
    {
        // The clock moves on between the two dumps: their time lines are left out.
        const auto withoutTime = [this] {
            QStringList l = lines();
            l.removeIf([](const QString &s) { return s.startsWith(line("Время", QString(), 24)); });
            return l;
        };
        click(page.get(), "btnFullEcrStatus");
        const QStringList alone = withoutTime();
        int reads = 0;
        dev->internals.onCall = [&](Method m, int) {
            if (m == Method::ReadTable && ++reads == 1)
                Driver().setTableNumber(2);
        };
        click(page.get(), "btnFullEcrStatus");
        dev->internals.onCall = nullptr;
        QCOMPARE(withoutTime(), alone);
    }

    // Amounts and operation counts as whole numbers when the register's point position is off.
    void wholeNumbers()
    {
        dev->pointPosition = false;
        click(page.get(), "btnFullEcrStatus");
        const QStringList l = lines();
        const int cash = int(l.indexOf(" ДЕНЕЖНЫЕ РЕГИСТРЫ:"));
        QCOMPARE(l.at(cash + 2), QStringLiteral("   0.%1 : 123").arg("Накопление продаж в 1 отдел", -44));
        const int op = int(l.indexOf(" ОПЕРАЦИОННЫЕ РЕГИСТРЫ:"));
        QCOMPARE(l.at(op + 2), QStringLiteral("   0.%1 : 100").arg("Количество продаж в 1 отдел", -44));
    }

    // The report saved: every memo line with CR LF, in Windows-1251; a cancelled dialog writes nothing.
    void saveReport()
    {
        QTemporaryDir dir;
        const QString fileName = dir.filePath("status.txt");
        click(page.get(), "btnFullEcrStatus");
        TTestPrompts prompts;
        click(page.get(), "btnSaveToFile"); // cancelled
        QVERIFY(!QFile::exists(fileName));
        QCOMPARE(prompts.log.size(), 1); // the dialog, no error after it
        prompts.files << fileName;
        click(page.get(), "btnSaveToFile");
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        const QByteArray expected = Tambrel::textToAnsi(lines().join("\r\n") + "\r\n");
        QCOMPARE(data, expected);
        // Cyrillic in one byte per letter: " Полное состояние" in code page 1251.
        QVERIFY(data.contains(QByteArray::fromHex("20CFEEEBEDEEE520F1EEF1F2EEFFEDE8E50D0A")));
        QCOMPARE(data.count('\n'), data.count("\r\n"));
        QVERIFY(!data.contains(QByteArray("\xD0\x9F"))); // not UTF-8
    }
};

QTEST_MAIN(tst_fmuFullStatus)
#include "tst_fmuFullStatus.moc"
