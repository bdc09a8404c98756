// The device tables page and the two bit-mask editors: the exact property writes before each call, what the
// memo and the value edit show, the question before initialising, export and import of all tables through a
// file, and the bit-mask pages keeping the bits they have no box for.
#include "FieldCaptions.h"
#include "PageTestSupport.h"
#include "QuorinTablesDialog.h"
#include "Prompts.h"
#include "fmuMinimizeEF.h"
#include "fmuPrintCheckAttributeParams.h"
#include "fmuTable.h"
#include "sim/SimDevice.h"
#include "sim/SimTableFile.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;

// Each slot gets a fresh TfmTable from init and loses it in cleanup, so no slot sees spin box
// values, memo lines or edit text left by another.
class tst_fmuTable : public QObject, public PageFixture<TfmTable>
{
    Q_OBJECT

private:
    // Order here does not matter: the journal records the page's own property writes at click
    // time, and those come in the order the page chooses (TableNumber, FieldNumber, RowNumber for
    // a read).
    void set(int table, int row, int field)
    {
        control<QSpinBox>(page.get(), "seTableNumber")->setValue(table);
        control<QSpinBox>(page.get(), "seRowNumber")->setValue(row);
        control<QSpinBox>(page.get(), "seFieldNumber")->setValue(field);
    }
    // Looked up by object name on every call, so it always reaches the current page's edit after
    // init has opened a new one.
    QLineEdit *value() { return control<QLineEdit>(page.get(), "edtValue"); }

private Q_SLOTS:
    void init()
    {
        // The journal is cleared after opening, so whatever the page sends while opening never
        // shows up in a slot's expected journal.
        openPage();
        Driver().clearJournal();
    }
    void cleanup() { closePage(); }

    void defaults()
    {
        // The spin boxes start at 1, as the first read shows; the edit starts with this
        // 40-character digit string, not empty.
        QCOMPARE(value()->text(), "0123456789012345678901234567890123456789");
        // A first read asks for table 1, row 1, field 1.
        click(page.get(), "btnReadTable");
        QCOMPARE(journalText(), QStringList{"TableNumber=1 FieldNumber=1 RowNumber=1 ReadTable"});
    }

    // Each field stands beside the caption naming it: the row typed beside "Номер ряда:" goes out as the row.
    void captions()
    {
        // Object name paired with the caption expected beside it; captions are UTF-8 literals,
        // hence QString::fromUtf8 in the comparison.
        const std::pair<const char *, const char *> fields[] = {{"seTableNumber", "Номер таблицы:"},
                                                                {"seRowNumber", "Номер ряда:"},
                                                                {"seFieldNumber", "Номер поля:"},
                                                                {"edtValue", "Значение:"}};
        for (const auto &[field, caption] : fields)
            QCOMPARE(captionOf(page.get(), field), QString::fromUtf8(caption));
    }

    void structure()
    {
        set(2, 5, 1);
        click(page.get(), "btnGetTableStruct");
        // The table request sends only TableNumber, even though row 5 and field 1 are set; the
        // field request that follows adds FieldNumber but still no row.
        QCOMPARE(journalText(), QStringList{"TableNumber=2 GetTableStruct"});
        QCOMPARE(memoLines(page.get()), (QStringList{"Название таблицы: Пароли кассиров и администраторов",
                                                    "Количество рядов: 30", "Количество полей: 2"}));
        // Cleared between the two requests so the second comparison sees only the field request.
        Driver().clearJournal();
        click(page.get(), "btnGetFieldStruct");
        QCOMPARE(journalText(), QStringList{"TableNumber=2 FieldNumber=1 GetFieldStruct"});
        QCOMPARE(memoLines(page.get()), (QStringList{"Название поля: Пароль", "Тип поля: число", "Размер поля: 4",
                                                    "Мин. значение: 0", "Макс. значение: 99999999"}));
        // Each answer replaces the one before.
        set(4, 1, 1);
        click(page.get(), "btnGetTableStruct");
        QCOMPARE(memoLines(page.get()).size(), 3);
        // Only the count and the first prefix are checked for table 4, so the test does not depend
        // on that table's name.
        QVERIFY(memoLines(page.get()).constFirst().startsWith(QStringLiteral("Название таблицы: ")));
    }

    // Reading shows the field's lines and its value; a number with bit 31 set reads as an unsigned number.
    void read_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("field");
        // An invalid QVariant means the register keeps its own value for that field.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("shown");
        QTest::newRow("string") << 2 << 29 << 2 << QVariant() << QStringList{"Название поля: Имя", "Тип поля: строка", "Размер поля: 64"}
                                << "АДМИНИСТРАТОР";
        // 0x80000005 is 2147483648 + 5 = 2147483653; read as a signed 32-bit number it would be
        // -2147483643, which the edit must not show.
        QTest::newRow("number, bit 31") << 18 << 1 << 22 << QVariant(qlonglong(0x80000005u))
                                        << QStringList{"Название поля: Коды причин изменения сведений о ККТ", "Тип поля: число",
                                                       "Размер поля: 4", "Мин. значение: 2147483648", "Макс. значение: 4294967295"}
                                        << "2147483653";
    }
    void read()
    {
        QFETCH(int, table);
        QFETCH(int, row);
        QFETCH(int, field);
        QFETCH(QVariant, stored);
        QFETCH(QStringList, lines);
        QFETCH(QString, shown);
        // Only rows that carry a value write it into the simulated register before the read.
        if (stored.isValid())
            dev->setTableValue(table, row, field, stored);
        set(table, row, field);
        click(page.get(), "btnReadTable");
        // The arguments go table, field, row, matching the order the page writes the properties.
        QCOMPARE(journalText(), QStringList{QStringLiteral("TableNumber=%1 FieldNumber=%2 RowNumber=%3 ReadTable").arg(table).arg(field).arg(row)});
        QCOMPARE(memoLines(page.get()), lines);
        QCOMPARE(value()->text(), shown);
    }

    // Writing sends the text as it is, for number fields too; the written form of the lines, the value read
    // back (a number as the register keeps it). A refused value writes nothing to the memo and leaves the
    // edit as typed.
    void write_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("string") << 2 << 2 << "ИВАНОВ И.И." << 0
                                << QStringList{"Структура поля:", "    Название поля: Имя", "Тип поля: строка", "    Размер поля: 64"}
                                << QVariant("ИВАНОВ И.И.") << "ИВАНОВ И.И.";
        // 4294967295 is the largest unsigned 32-bit value; the field's range in the memo tops out
        // there too.
        QTest::newRow("number as text") << 17 << 12 << "4294967295" << 0
                                        << QStringList{"Структура поля:", "    Название поля: Печать реквизитов", "Тип поля: число",
                                                       "    Размер поля: 4", "Мин. значение: 0", "Макс. значение: 4294967295"}
                                        << QVariant(qlonglong(4294967295LL)) << "4294967295";
        // The journal keeps " 0042" with its space and zeros, while the edit shows 42 because it
        // is refilled from the value read back.
        QTest::newRow("number with leading zeros") << 17 << 12 << " 0042" << 0
                                        << QStringList{"Структура поля:", "    Название поля: Печать реквизитов", "Тип поля: число",
                                                       "    Размер поля: 4", "Мин. значение: 0", "Макс. значение: 4294967295"}
                                        << QVariant(qlonglong(42)) << "42";
        // Refused rows expect result 0x33, an empty memo, the register left at its default (0, or
        // "КАССИР 1" for the name) and the edit still holding what was typed.
        QTest::newRow("not a number") << 17 << 12 << "12a" << 0x33 << QStringList{} << QVariant(qlonglong(0)) << "12a";
        // 65 characters against a field size of 64.
        QTest::newRow("too long") << 2 << 2 << QString(65, 'X') << 0x33 << QStringList{} << QVariant("КАССИР 1")
                                  << QString(65, 'X');
    }
    void write()
    {
        QFETCH(int, table);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, result);
        QFETCH(QStringList, lines);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        // Created before the click so it captures the status the click produces.
        StatusPanel panel;
        set(table, 1, field);
        value()->setText(text);
        click(page.get(), "btnWriteTable");
        QCOMPARE(journalText(), QStringList{QStringLiteral("TableNumber=%1 FieldNumber=%2 RowNumber=1 ValueOfFieldString=%3 WriteTable")
                                                .arg(table).arg(field).arg(text)});
        // The result of the last call in the journal, which is WriteTable.
        QCOMPARE(Driver().journal().last().result, result);
        QCOMPARE(memoLines(page.get()), lines);
        QCOMPARE(value()->text(), shown);
        // Compared as strings so a number stored as qlonglong 42 matches the QVariant expected for
        // it.
        QCOMPARE(dev->tableValue(table, 1, field).toString(), stored.toString());
        // The panel starts with the decimal code, so 0x33 appears as "(51)" and success as "(0)".
        QVERIFY(panel.result.startsWith(QStringLiteral("(%1)").arg(result)));
    }

    // "Редактирование таблиц..." opens the driver's table dialog over the page's window (the memo cleared);
    // a value edited there reaches the register.
    void tablesDialog()
    {
        set(2, 3, 2);
        // Reading first fills the memo, so the check below can show that opening the dialog
        // empties it.
        click(page.get(), "btnReadTable");
        QVERIFY(!memoLines(page.get()).isEmpty());
        Driver().clearJournal();
        TTestPrompts prompts;
        QWidget *parent = nullptr;
        // The callback returns Rejected, yet the edit still reaches the register, so the dialog
        // writes each cell as it changes, not on accept.
        prompts.defaultDialog = [&parent](QDialog &dialog) {
            parent = dialog.parentWidget();
            auto &tables = static_cast<Tambrel::TQuorinTablesDialog &>(dialog);
            // The dialog reads while the window's messages run.
            const auto waitLoaded = [&tables] {
                // Capped at 10000 passes, so a dialog that never finishes loading fails the checks
                // instead of hanging the test.
                for (int pass = 0; pass < 10000 && tables.Loading(); ++pass)
                    QCoreApplication::processEvents();
            };
            waitLoaded();
            // List index 1 is table 2, and grid row 1 below is field 2: the later check reads
            // table 2, row 3, field 2.
            tables.lbTables->setCurrentRow(1);
            tables.seRow->setValue(3);
            // Changing the row starts another load, which must finish before the grid cell is
            // edited.
            waitLoaded();
            tables.grdFields->item(1, Tambrel::TQuorinTablesDialog::colValue)->setText(QStringLiteral("ПЕТРОВ"));
            return int(QDialog::Rejected);
        };
        StatusPanel panel;
        click(page.get(), "btnShowTablesDlg");
        QCOMPARE(prompts.log, QStringList{"Dialog: fmQuorinTables"});
        QCOMPARE(parent, page->window());
        QVERIFY(memoLines(page.get()).isEmpty());
        QCOMPARE(dev->tableValue(2, 3, 2).toString(), "ПЕТРОВ");
        const auto journal = Driver().journal();
        QCOMPARE(journal.last().method, QStringLiteral("ShowTablesDlg"));
        // ParentWnd carries the page window's native id as an int.
        QCOMPARE(journal.last().written("ParentWnd").toInt(), int(page->window()->winId()));
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
    }

    void initTables()
    {
        // A non-default name, so the reset to "КАССИР 1" after initialising is visible.
        dev->setTableValue(2, 1, 2, QStringLiteral("ПЕТРОВ"));
        click(page.get(), "btnGetTableStruct");
        Driver().clearJournal();
        TTestPrompts prompts;
        // Answers are used in order: No for the first click, Yes for the second.
        prompts.buttons << QMessageBox::No << QMessageBox::Yes;
        StatusPanel panel;
        click(page.get(), "btnInitTable");
        // The memo is emptied even though the answer is No.
        QVERIFY(memoLines(page.get()).isEmpty());
        QCOMPARE(prompts.log, QStringList{"Warning: Инициализировать таблицы: Вы уверены?"});
        QCOMPARE(prompts.messages.first().buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(methods().isEmpty());
        // After a No no driver method runs and the status panel never starts a call.
        QCOMPARE(panel.starts, 0);
        click(page.get(), "btnInitTable");
        QCOMPARE(journalText(), QStringList{"InitTable"});
        QCOMPARE(dev->tableValue(2, 1, 2).toString(), "КАССИР 1");
    }

    // All tables to a file and back: the file name goes to the driver; a broken file changes nothing.
    void exportImport()
    {
        QTemporaryDir dir;
        const QString fileName = dir.filePath("tables.csv");
        TTestPrompts prompts;
        // Only one file name is queued, so the second open gets none and counts as cancelled.
        prompts.files << fileName;
        click(page.get(), "btnOpenFile");
        QCOMPARE(control<QLineEdit>(page.get(), "edtFileName")->text(), fileName);
        QCOMPARE(prompts.log, QStringList{"Save: Имя файла"});
        click(page.get(), "btnOpenFile"); // cancelled: the name stays
        QCOMPARE(prompts.log.size(), 2);
        QCOMPARE(control<QLineEdit>(page.get(), "edtFileName")->text(), fileName);

        // A quote, a semicolon and a line break in one value exercise the file's quoting.
        dev->setTableValue(4, 2, 1, QStringLiteral("Строка \"в кавычках\";\nи вторая"));
        click(page.get(), "btnGetTableStruct"); // lines that the export and the import clear
        Driver().clearJournal();
        click(page.get(), "btnExportTables");
        QVERIFY(memoLines(page.get()).isEmpty());
        QCOMPARE(journalText(), QStringList{"FileName=" + fileName + " ExportTables"});
        QCOMPARE(Driver().journal().last().result, 0);
        // The file is read inside an immediately called lambda; the parser's result is tested for
        // presence before its size is used.
        const auto records = Tambrel::Sim::parseTableFile([&] { QFile f(fileName); f.open(QIODevice::ReadOnly); return f.readAll(); }());
        QVERIFY(records);
        // One record in the file for each record the simulator's own export yields.
        QCOMPARE(records->size(), Tambrel::Sim::exportTables(*dev).size());

        dev->setTableValue(4, 2, 1, QStringLiteral("другая"));
        // Both values change after the export, so the import must restore them: 3 is what the
        // export wrote for table 1, row 1, field 6.
        dev->setTableValue(1, 1, 6, qlonglong(4));
        click(page.get(), "btnGetTableStruct");
        Driver().clearJournal();
        click(page.get(), "btnImportTables");
        QVERIFY(memoLines(page.get()).isEmpty());
        QCOMPARE(journalText(), QStringList{"FileName=" + fileName + " ImportTables"});
        QCOMPARE(Driver().journal().last().result, 0);
        QCOMPARE(dev->tableValue(4, 2, 1).toString(), QStringLiteral("Строка \"в кавычках\";\nи вторая"));
        QCOMPARE(dev->tableValue(1, 1, 6).toLongLong(), 3);

        // A file with a value out of its field's range: refused as a whole.
        QFile f(fileName);
        QVERIFY(f.open(QIODevice::Append));
        // The first appended line is acceptable, the second out of range; since the value stays 3,
        // no line of a refused file is applied.
        f.write("1;1;6;2\r\n1;1;3;9\r\n");
        f.close();
        click(page.get(), "btnImportTables");
        QCOMPARE(Driver().journal().last().result, 0x33);
        QCOMPARE(dev->tableValue(1, 1, 6).toLongLong(), 3);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A header line is accepted, but a quoted number in a number column makes the whole file
        // refused, with a result different from the out-of-range case.
        f.write("table;row;field;value\r\n1;1;\"6\";2\r\n");
        f.close();
        click(page.get(), "btnImportTables");
        QCOMPARE(Driver().journal().last().result, -14);
        // A name with no file behind it gives yet another result.
        control<QLineEdit>(page.get(), "edtFileName")->setText(dir.filePath("missing.csv"));
        click(page.get(), "btnImportTables");
        QCOMPARE(Driver().journal().last().result, -13);
        // After every failure the page's buttons are usable again.
        QVERIFY(buttonsEnabled(page.get()));
    }

    // The file parser takes what the export writes and refuses broken text instead of guessing.
    void tableFileParser_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("records");
        // Empty input is zero records, not a failure.
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("header only") << QByteArray("table;row;field;value\r\n") << 0;
        // Both line endings are taken; the doubled quotes inside "A;""B""" give the value A;"B.
        QTest::newRow("number and string") << QByteArray("1;1;1;5\n2;3;2;\"A;\"\"B\"\"\"\n") << 2;
        QTest::newRow("unclosed quote") << QByteArray("2;3;2;\"AB\n") << -1;
        QTest::newRow("text after quote") << QByteArray("2;3;2;\"AB\"C\n") << -1;
        QTest::newRow("three fields") << QByteArray("2;3;2\n") << -1;
        QTest::newRow("word for a number") << QByteArray("2;x;2;1\n") << -1;
        // A string value has to be quoted; a bare word is refused, not taken as text.
        QTest::newRow("word for a value") << QByteArray("2;3;2;abc\n") << -1;
    }
    void tableFileParser()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, records);
        const auto parsed = Tambrel::Sim::parseTableFile(data);
        // A refused parse maps to -1 so one column covers both outcomes.
        QCOMPARE(parsed ? int(parsed->size()) : -1, records);
    }

    void failures()
    {
        StatusPanel panel;
        // Typed once; every failing button must leave it as typed.
        value()->setText("typed");
        for (const char *button : {"btnGetTableStruct", "btnGetFieldStruct", "btnReadTable", "btnWriteTable"}) {
            // The lines of an earlier answer go too.
            set(2, 1, 1);
            // The memo is refilled on each pass, so each of the four buttons is checked for
            // emptying it.
            click(page.get(), "btnGetTableStruct");
            QVERIFY(!memoLines(page.get()).isEmpty());
            set(99, 1, 1);
            click(page.get(), button);
            QVERIFY(memoLines(page.get()).isEmpty());
            QCOMPARE(value()->text(), "typed");
            QCOMPARE(panel.result, "(93) Таблица не определена");
        }
        QVERIFY(buttonsEnabled(page.get()));
    }

    // The bit-mask pages: captions and hints, the value of the boxes, a read, and a write that keeps the
    // bits without a box as the device had them.
    void bitPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<quint32>("unknownBits");
        QTest::newRow("print attributes") << 0 << 12 << "Значение Т17 П12:" << "chkAttribute7"
                                          << " (1102, 1103, 1104, 1105, 1106, 1107) Не печатать налог на весь чек целиком"
                                          << "Обязателен только при продажам юр лицам и ИП. Не обязателен при продаже физ лицам"
                                          << quint32(0x80180000u);
        // The form page has boxes for bits 0-5 and 10-12, so 0x23C0 | 0x40000 sets bits 6-9, 13
        // and 18, none of which has a box.
        QTest::newRow("electronic form") << 1 << 28 << "Значение Т17 П28:" << "chkBit5"
                                         << "Не формировать автоматически тег 1212 \"Признак предмета расчета\" (только для ФФД 1.05)"
                                         << "Необязательный" << quint32(0x000023C0u | 0x40000u);
    }
    void bitPages()
    {
        QFETCH(int, page);
        QFETCH(int, field);
        QFETCH(QString, label);
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(quint32, unknownBits);
        // Both pages are handled through the common TTableBitsPage base.
        std::unique_ptr<TTableBitsPage> p;
        if (page == 0)
            p = std::make_unique<TfmPrintCheckAttributeParams>();
        else
            p = std::make_unique<TfmMinimizeEF>();
        p->show();
        QCOMPARE(control<QLabel>(p.get(), "lblValue")->text(), label);
        auto *b = control<QCheckBox>(p.get(), qPrintable(box));
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->toolTip(), hint);
        // The unknown bits of each row must be free of any boxed bit, or the checks below would
        // mix them up.
        QCOMPARE(p->KnownBits() & unknownBits, 0u);
        auto *edt = control<QLineEdit>(p.get(), "edtValue");

        // Ticking a box shows the value at once, without the driver.
        auto *bit0 = p->findChildren<QCheckBox *>().first();
        // The edit reading "1" shows the first box found is bit 0, and no driver call is made.
        bit0->click();
        QCOMPARE(edt->text(), "1");
        QVERIFY(methods().isEmpty());
        bit0->click();

        // Read: the device's value with two known bits and the unknown ones.
        const quint32 known = 0x3; // bits 0 and 1
        dev->setTableValue(17, 1, field, qlonglong(known | unknownBits));
        click(p.get(), "btnReadValue");
        // These pages write RowNumber, TableNumber, FieldNumber for a read, a different order from
        // the tables page.
        QCOMPARE(journalText(), QStringList{QStringLiteral("RowNumber=1 TableNumber=17 FieldNumber=%1 ReadTable").arg(field)});
        // For the form page: 0x423C0 | 3 = 271296 | 3 = 271299.
        QCOMPARE(edt->text(), QString::number(known | unknownBits));
        QVERIFY(bit0->isChecked());
        QCOMPARE(p->GetValue(), known | unknownBits);

        // Untick bit 0: the value keeps the unknown bits, and so does the write.
        bit0->click();
        QCOMPARE(edt->text(), QString::number(0x2 | unknownBits));
        Driver().clearJournal();
        click(p.get(), "btnWriteValue");
        QCOMPARE(journalText(), QStringList{QStringLiteral("TableNumber=17 RowNumber=1 FieldNumber=%1 ValueOfFieldInteger=%2 WriteTable")
                                                .arg(field).arg(int(0x2 | unknownBits))});
        // Converted back through quint32, so the signed form stored by the write compares equal.
        QCOMPARE(quint32(dev->tableValue(17, 1, field).toLongLong()), 0x2 | unknownBits);

        // A failed read leaves boxes and value as they were.
        Driver().injectResult(Method::ReadTable, 0x33);
        click(p.get(), "btnReadValue");
        QCOMPARE(edt->text(), QString::number(0x2 | unknownBits));
        QVERIFY(!bit0->isChecked());
        QVERIFY(buttonsEnabled(p.get()));
    }

    // Every box of both pages stands for its own bit, under its own caption: ticked alone it makes that bit's
    // value, and a value of that bit alone ticks it and no other box.
    void everyBoxItsOwnBit()
    {
        const QStringList attributes = {
            "(1048) Наименование пользователя", "(1009) Адрес расчетов", "(1187) Место расчетов",
            "(1117) Эл. почта отправителя", "(1008) Тел. или адр. покупателя", "(1212) Признак предмета расчета",
            "(1060) Не печатать сайт ФНС", " (1102, 1103, 1104, 1105, 1106, 1107) Не печатать налог на весь чек целиком",
            " (1199, 1200) Не печатать ставку и сумму НДС за предмет расчета", "(1227) Не печатать наименование покупателя",
            " (1222, 1223, 1005, 1016, 1026, 1044, 1073, 1074, 1075) Не печатать признак и данные агента по предмету расчета",
            " (1224, 1171, 1225, 1226) Не печатать данные и ИНН поставщика", "(1229) Не печатать акциз",
            "(1230) Не печатать код страны происхождения", "(1038, 1042) Печатать номер смены и номер чека в смене",
            " (2106) Не печатать результат проверки КТ", "(1055) Печатать СНО на 6, 7 и 9 форматах чека",
            "(2108) (ФФД 1.2) Не печатать меру количества предмета расчета", "(1228) (ФФД 1.2) Печатать ИНН покупателя"};
        // The attribute boxes are bits 0 to 18 in caption order, one per caption.
        QList<std::pair<int, QString>> attributeBoxes;
        for (int bit = 0; bit < attributes.size(); ++bit)
            attributeBoxes.append({bit, attributes[bit]});
        // The form boxes skip bits 6 to 9, so the bit is given with each caption.
        const QList<std::pair<int, QString>> formBoxes = {
            {0, "Не формировать тег 1048  \"Наименование пользователя\""},
            {1, "Не формировать тег 1018 \"ИНН пользователя\""},
            {2, "Не формировать тег 1009 \"Адрес расчетов\""},
            {3, "Не формировать тег 1187 \"Место расчетов\""},
            {4, "Не формировать тег 1200 \"Сумма НДС за предмет расчета\""},
            {5, "Не формировать автоматически тег 1212 \"Признак предмета расчета\" (только для ФФД 1.05)"},
            {10, "Не формировать тег 1199 \"Ставка НДС\""},
            {11, "Не формировать тег 1060 \"Адрес сайта ФНС\""},
            {12, "Формировать тег 1200 \"Сумма НДС за предмет расчета\""}};
        TfmPrintCheckAttributeParams attributePage;
        TfmMinimizeEF formPage;
        const struct
        {
            TTableBitsPage *page;
            const char *prefix;
            QList<std::pair<int, QString>> boxes;
        } pages[] = {{&attributePage, "chkAttribute", attributeBoxes}, {&formPage, "chkBit", formBoxes}};
        for (const auto &p : pages) {
            const QList<QCheckBox *> all = p.page->findChildren<QCheckBox *>();
            // Equal counts mean no box exists beyond those listed.
            QCOMPARE(all.size(), p.boxes.size());
            // Each box has a place of its own on the shown page: none lies over another.
            p.page->show();
            QList<QRect> places;
            for (QCheckBox *box : all) {
                // Each box's rectangle in page coordinates, compared with every box placed before
                // it.
                const QRect place(box->mapTo(p.page, QPoint()), box->size());
                for (const QRect &other : places)
                    QVERIFY2(!place.intersects(other), qPrintable(box->objectName()));
                places.append(place);
            }
            auto *edt = control<QLineEdit>(p.page, "edtValue");
            for (const auto &[bit, caption] : p.boxes) {
                // Object names are prefix plus bit number, e.g. "chkBit10" for bit 10.
                auto *box = control<QCheckBox>(p.page, qPrintable(p.prefix + QString::number(bit)));
                QCOMPARE(box->text(), caption);
                box->click();
                // Ticked alone, a box gives exactly its bit: bit 12 gives 4096.
                QCOMPARE(edt->text(), QString::number(1u << bit));
                QCOMPARE(p.page->GetValue(), 1u << bit);
                box->click();
                // The reverse direction: a value of that bit alone must tick this box and no
                // other.
                p.page->SetValue(1u << bit);
                for (QCheckBox *other : all)
                    QCOMPARE(other->isChecked(), other == box);
                // Reset to 0 so the next box starts with nothing ticked.
                p.page->SetValue(0);
            }
        }
    }

    // A write before any read (boxes restored at start) reads the device's value first, so its unknown bits
    // stay.
    void bitPageWriteWithoutRead()
    {
        TfmMinimizeEF p;
        // 0x2040 is 8256.
        dev->setTableValue(17, 1, 28, qlonglong(0x2040)); // bits 6 and 13: no boxes
        // Bit 11 is 2048, which the edit shows at once.
        control<QCheckBox>(&p, "chkBit11")->setChecked(true);
        QCOMPARE(control<QLineEdit>(&p, "edtValue")->text(), "2048");
        Driver().clearJournal();
        click(&p, "btnWriteValue");
        // With no earlier read, the write first reads the field, so the bits without a box can be
        // kept.
        QCOMPARE(methods(), (QStringList{"ReadTable", "WriteTable"}));
        // 0x2040 | 0x800 = 0x2840 = 10304.
        QCOMPARE(dev->tableValue(17, 1, 28).toLongLong(), 0x2040 | 0x800);
        // The value shown is the one written, the kept bits with it.
        QCOMPARE(control<QLineEdit>(&p, "edtValue")->text(), QString::number(0x2040 | 0x800));
    }
};

QTEST_MAIN(tst_fmuTable)
#include "tst_fmuTable.moc"
