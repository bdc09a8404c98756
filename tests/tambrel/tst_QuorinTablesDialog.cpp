// The driver's table dialog (ShowTablesDlg): the register's tables with their rows and fields (number,
// name, type, value), read between the window's messages, an edited value written through WriteTable with
// the register's answer shown, and no dialog without a register.
#include "QuorinTablesDialog.h"
#include "Tambrel_TLB.h"
#include "TestEnvironment.h"
#include "sim/SimDevice.h"

#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Tambrel;

namespace {

std::function<int(QDialog &)> g_answer;
int answerDialog(QDialog &dialog)
{
    return g_answer ? g_answer(dialog) : int(QDialog::Rejected);
}

TQuorinTablesDialog &tablesDialog(QDialog &dialog)
{
    auto *tables = qobject_cast<TQuorinTablesDialog *>(&dialog);
    if (!tables)
        qFatal("not the table dialog: %s", qPrintable(dialog.objectName()));
    return *tables;
}

// Lets the window's messages run, one pass at a time, until the condition holds (the dialog reads one
// command per pass).
void stepUntil(const std::function<bool()> &condition)
{
    for (int pass = 0; pass < 10000 && !condition(); ++pass)
        QCoreApplication::processEvents();
}

// The dialog reads while messages run: waits until the list and the row shown are read.
void waitLoaded(TQuorinTablesDialog &dlg)
{
    stepUntil([&dlg] { return !dlg.Loading(); });
}

void show(TQuorinTablesDialog &dlg, int table, int row)
{
    waitLoaded(dlg);
    dlg.lbTables->setCurrentRow(table - 1);
    dlg.seRow->setValue(row);
    waitLoaded(dlg);
}

QStringList line(const TQuorinTablesDialog &dlg, int index)
{
    QStringList texts;
    for (int column = 0; column < TQuorinTablesDialog::ColumnCount; ++column)
        texts.append(dlg.grdFields->item(index, column)->text());
    return texts;
}

QStringList methodsOf(const QList<JournalEntry> &journal)
{
    QStringList names;
    for (const JournalEntry &e : journal)
        names.append(e.method);
    return names;
}

// Counts the turns of timers that fire at every pass of the window's messages (interval 0), as the
// dialog's reader does, while it lives.
class ZeroTimerTurns : public QObject
{
public:
    ZeroTimerTurns() { QCoreApplication::instance()->installEventFilter(this); }
    ~ZeroTimerTurns() override { QCoreApplication::instance()->removeEventFilter(this); }
    int turns = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            if (auto *timer = qobject_cast<QTimer *>(watched); timer && timer->interval() == 0)
                ++turns;
        return false;
    }
};

} // namespace

class tst_QuorinTablesDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TQuorin::setDialogRunner(&answerDialog); }
    void init()
    {
        TestEnvironment::init();
        g_answer = {};
    }

    void showsTablesRowsAndFields()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        QStringList tables;
        QList<QStringList> lines;
        int rows = 0;
        QList<int> firstShown;    // table chosen, its fields shown, once the list is read
        QList<int> switchedShown; // another table chosen: its row, its rows, the row and table read
        int storageRows = 0;
        g_answer = [&](QDialog &dialog) {
            TQuorinTablesDialog &dlg = tablesDialog(dialog);
            waitLoaded(dlg);
            firstShown << dlg.lbTables->currentRow() << dlg.grdFields->rowCount();
            for (int i = 0; i < dlg.lbTables->count(); ++i)
                tables.append(dlg.lbTables->item(i)->text());
            show(dlg, 2, 29);
            rows = dlg.seRow->maximum();
            lines << line(dlg, 0) << line(dlg, 1);
            dlg.lbTables->setCurrentRow(5);
            waitLoaded(dlg);
            const JournalEntry last = drv.journal().last();
            switchedShown << dlg.seRow->value() << dlg.seRow->maximum() << last.written(QStringLiteral("RowNumber")).toInt()
                          << last.written(QStringLiteral("TableNumber")).toInt();
            show(dlg, 18, 1);
            storageRows = dlg.seRow->maximum();
            lines << line(dlg, 1) << line(dlg, 21);
            return int(QDialog::Rejected);
        };
        drv.setParentWnd(0);
        QCOMPARE(drv.ShowTablesDlg(), 0);
        QCOMPARE(tables.size(), 24);
        QCOMPARE(tables.first(), QStringLiteral("1. Тип и режим кассы"));
        QCOMPARE(tables.at(17), QStringLiteral("18. Фискальный накопитель"));
        QCOMPARE(firstShown, (QList<int>{0, 29}));
        QCOMPARE(rows, 30);
        QCOMPARE(switchedShown, (QList<int>{1, 6, 1, 6})); // tax rates: six rows, from the first
        QCOMPARE(storageRows, 1);
        QCOMPARE(lines.at(0), (QStringList{"1", "Пароль", "Число, размер 4, 0..99999999", "29"}));
        QCOMPARE(lines.at(1), (QStringList{"2", "Имя", "Строка, размер 64", "АДМИНИСТРАТОР"}));
        QCOMPARE(lines.at(2), (QStringList{"2", "ИНН", "Строка, размер 12", "7700000000"}));
        // A 32-bit bit set: its values above the integer's range shown as they are.
        QCOMPARE(lines.at(3), (QStringList{"22", "Коды причин изменения сведений о ККТ",
                                           "Число, размер 4, -2147483648..4294967295", "0"}));
        // The call keeps its own writes; the dialog's reads are the driver's own commands.
        const QList<JournalEntry> journal = drv.journal();
        QCOMPARE(journal.last().method, QStringLiteral("ShowTablesDlg"));
        QCOMPARE(journal.last().writes.size(), 1);
        QCOMPARE(journal.last().writes.first().first, QStringLiteral("ParentWnd"));
        QCOMPARE(methodsOf(journal).count(QStringLiteral("GetTableStruct")), 25); // to the first it does not know
    }

    void editWritesThroughWriteTable_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fault");    // injected into WriteTable (0: none)
        QTest::addColumn<int>("expected"); // WriteTable's result; -100: not called
        QTest::addColumn<QString>("shown"); // the cell afterwards
        QTest::newRow("text") << 2 << 7 << 2 << "Кассир Семь" << 0 << 0 << "Кассир Семь";
        QTest::newRow("number") << 1 << 1 << 8 << "3" << 0 << 0 << "3";
        QTest::newRow("unsigned 32 bits") << 18 << 1 << 22 << "4294967295" << 0 << 0 << "4294967295";
        QTest::newRow("number beyond the field") << 1 << 1 << 8 << "9" << 0 << 0x33 << "1";
        QTest::newRow("text longer than the field") << 18 << 1 << 2 << "7701234560123" << 0 << 0x33 << "7700000000";
        QTest::newRow("service field, no service password") << 10 << 1 << 7 << "1" << 0 << 0x4F << "0";
        QTest::newRow("register busy") << 2 << 7 << 2 << "Кассир Семь" << 0x50 << 0x50 << "КАССИР 7";
        QTest::newRow("not a number") << 1 << 1 << 8 << "три" << 0 << -100 << "1";
        QTest::newRow("beyond 32 bits") << 18 << 1 << 22 << "4294967296" << 0 << -100 << "0";
    }
    void editWritesThroughWriteTable()
    {
        QFETCH(int, table);
        QFETCH(int, row);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, fault);
        QFETCH(int, expected);
        QFETCH(QString, shown);
        TQuorin drv(TQuorin::simulatorClassId());
        if (fault)
            drv.injectResult(Method::WriteTable, fault);
        QString cell;
        QString status;
        QList<JournalEntry> writes;
        g_answer = [&](QDialog &dialog) {
            TQuorinTablesDialog &dlg = tablesDialog(dialog);
            show(dlg, table, row);
            drv.clearJournal();
            // Typed into the value cell, as the user edits it.
            dlg.grdFields->item(field - 1, TQuorinTablesDialog::colValue)->setText(text);
            for (const JournalEntry &e : drv.journal())
                if (e.method == QLatin1String("WriteTable"))
                    writes.append(e);
            cell = dlg.grdFields->item(field - 1, TQuorinTablesDialog::colValue)->text();
            status = dlg.lblStatus->text() + QLatin1Char('|') + dlg.lblStatus->styleSheet();
            return int(QDialog::Rejected);
        };
        QCOMPARE(drv.ShowTablesDlg(), 0);
        QCOMPARE(cell, shown);
        const auto device = Sim::SimWorld::instance().defaultDevice();
        if (expected == -100) {
            QVERIFY(writes.isEmpty());
            QVERIFY2(status.contains(text) && status.contains(QLatin1String("red")), qPrintable(status));
            return;
        }
        QCOMPARE(writes.size(), 1);
        const JournalEntry &w = writes.first();
        QCOMPARE(w.result, expected);
        QCOMPARE(w.written(QStringLiteral("TableNumber")).toInt(), table);
        QCOMPARE(w.written(QStringLiteral("RowNumber")).toInt(), row);
        QCOMPARE(w.written(QStringLiteral("FieldNumber")).toInt(), field);
        const bool isString = device->model.table(table)->field(field)->isString;
        if (isString)
            QCOMPARE(w.written(QStringLiteral("ValueOfFieldString")).toString(), text);
        else
            QCOMPARE(quint32(w.written(QStringLiteral("ValueOfFieldInteger")).toInt()), text.toUInt());
        QVERIFY2(status.startsWith(QStringLiteral("Запись поля %1: (%2) ").arg(field).arg(expected)), qPrintable(status));
        QCOMPARE(status.endsWith(QLatin1String("red")), expected != 0);
        if (expected == 0)
            QCOMPARE(device->tableValue(table, row, field).toString(), text);
    }

    // A field name too long for its column is cut there: the cell's tip shows it whole.
    void longFieldNamesShowWholeInTheirTips()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        QStringList cut;
        QStringList withoutTip;
        g_answer = [&](QDialog &dialog) {
            TQuorinTablesDialog &dlg = tablesDialog(dialog);
            waitLoaded(dlg);
            const int margin = 2 * (dlg.grdFields->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, dlg.grdFields) + 1);
            for (int table = 1; table <= dlg.lbTables->count(); ++table) {
                show(dlg, table, 1);
                for (int i = 0; i < dlg.grdFields->rowCount(); ++i) {
                    const QTableWidgetItem *name = dlg.grdFields->item(i, TQuorinTablesDialog::colName);
                    if (dlg.grdFields->fontMetrics().horizontalAdvance(name->text()) + margin
                        <= dlg.grdFields->columnWidth(TQuorinTablesDialog::colName))
                        continue;
                    cut << name->text();
                    if (name->toolTip() != name->text())
                        withoutTip << name->text();
                }
            }
            return int(QDialog::Rejected);
        };
        drv.setParentWnd(0);
        QCOMPARE(drv.ShowTablesDlg(), 0);
        QVERIFY(!cut.isEmpty()); // the register has such names
        QVERIFY2(withoutTip.isEmpty(), qPrintable(withoutTip.join(QStringLiteral("; "))));
    }

    void noRegisterNoDialog()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        drv.setComNumber(9); // nothing stands there
        bool shown = false;
        g_answer = [&shown](QDialog &) {
            shown = true;
            return int(QDialog::Rejected);
        };
        QCOMPARE(drv.ShowTablesDlg(), -1);
        QVERIFY(!shown);
    }

    // The register's tables end early when it refuses their list: the error shows, the tables read stay.
    void refusedListShowsTheError_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("listed");
        QTest::newRow("after two tables") << QList<int>{0, 0, 0x50} << 2;
        QTest::newRow("at the first") << QList<int>{0x50} << 0;
    }
    void refusedListShowsTheError()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, listed);
        TQuorin drv(TQuorin::simulatorClassId());
        drv.injectSequence(Method::GetTableStruct, answers);
        int count = -1;
        QString status;
        g_answer = [&](QDialog &dialog) {
            TQuorinTablesDialog &dlg = tablesDialog(dialog);
            waitLoaded(dlg);
            count = dlg.lbTables->count();
            status = dlg.lblStatus->text();
            return int(QDialog::Rejected);
        };
        QCOMPARE(drv.ShowTablesDlg(), 0);
        QCOMPARE(count, listed);
        QVERIFY2(status.startsWith(QStringLiteral("Чтение таблицы %1: (80) ").arg(listed + 1)), qPrintable(status));
    }

    // A field the register refuses ends the row there: the error shows, the fields read stay, and nothing
    // is written for the line that was not read.
    void refusedFieldEndsTheRow()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        drv.injectSequence(Method::ReadTable, {0, 0, 0x50});
        int shown = -1;
        QString status;
        bool written = true;
        QString afterwards = QStringLiteral("not read");
        g_answer = [&](QDialog &dialog) {
            TQuorinTablesDialog &dlg = tablesDialog(dialog);
            waitLoaded(dlg);
            shown = dlg.grdFields->rowCount();
            status = dlg.lblStatus->text() + QLatin1Char('|') + dlg.lblStatus->styleSheet();
            written = dlg.WriteField(2, QStringLiteral("1"));
            // Another table read whole: the refusal of the row before is no longer said.
            show(dlg, 2, 1);
            afterwards = dlg.lblStatus->text();
            return int(QDialog::Rejected);
        };
        QCOMPARE(drv.ShowTablesDlg(), 0);
        QCOMPARE(afterwards, QString());
        QCOMPARE(shown, 2);
        QVERIFY2(status.startsWith(QStringLiteral("Чтение поля 3: (80) ")) && status.endsWith(QLatin1String("red")),
                 qPrintable(status));
        QVERIFY(!written);
        QVERIFY(!methodsOf(drv.journal()).contains(QStringLiteral("WriteTable")));
    }

    // A table chosen while the list is read stays chosen once the list is complete (only a list with no
    // table chosen shows the first).
    void tableChosenWhileListingStays()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        int chosen = -1;
        QString firstField;
        g_answer = [&](QDialog &dialog) {
            TQuorinTablesDialog &dlg = tablesDialog(dialog);
            stepUntil([&dlg] { return dlg.lbTables->count() >= 3; });
            dlg.lbTables->setCurrentRow(1);
            waitLoaded(dlg);
            chosen = dlg.lbTables->currentRow();
            firstField = dlg.grdFields->rowCount() > 0 ? dlg.grdFields->item(0, TQuorinTablesDialog::colName)->text() : QString();
            return int(QDialog::Rejected);
        };
        QCOMPARE(drv.ShowTablesDlg(), 0);
        QCOMPARE(chosen, 1);
        QCOMPARE(firstField, QStringLiteral("Пароль")); // the cashiers' table
    }

    // The reader runs while something is left to read and rests once the list and the row shown are read:
    // a reader going on would keep a core busy for as long as the dialog stays open.
    void readerRestsOnceLoaded()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        int whileLoading = 0;
        int onceLoaded = -1;
        g_answer = [&](QDialog &dialog) {
            TQuorinTablesDialog &dlg = tablesDialog(dialog);
            {
                ZeroTimerTurns turns;
                waitLoaded(dlg);
                whileLoading = turns.turns;
            }
            ZeroTimerTurns turns;
            for (int pass = 0; pass < 50; ++pass)
                QCoreApplication::processEvents();
            QTest::qWait(20);
            onceLoaded = turns.turns;
            return int(QDialog::Rejected);
        };
        QCOMPARE(drv.ShowTablesDlg(), 0);
        QVERIFY(whileLoading > 0);
        QCOMPARE(onceLoaded, 0);
    }

    // Nothing is read before the window's messages run; a table chosen while the list is read has its
    // fields read in turns with the rest of the list; the dialog closed before the end reads nothing more.
    void readsBetweenMessages()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        int listedAtOpen = -1;
        int listedAtChoice = 0;
        QStringList afterChoice;
        bool loadingAtClose = false;
        g_answer = [&](QDialog &dialog) {
            TQuorinTablesDialog &dlg = tablesDialog(dialog);
            listedAtOpen = dlg.lbTables->count();
            stepUntil([&dlg] { return dlg.lbTables->count() >= 3; });
            drv.clearJournal();
            listedAtChoice = dlg.lbTables->count();
            dlg.lbTables->setCurrentRow(1);
            stepUntil([&] { return dlg.lbTables->count() >= listedAtChoice + 2 && dlg.grdFields->rowCount() == 2; });
            afterChoice = methodsOf(drv.journal());
            loadingAtClose = dlg.Loading();
            return int(QDialog::Rejected);
        };
        QCOMPARE(drv.ShowTablesDlg(), 0);
        QCOMPARE(listedAtOpen, 0);
        QVERIFY(loadingAtClose);
        // The cashiers' table has two fields; they and the next two tables of the list take turns.
        const QList<JournalEntry> journal = drv.journal();
        QCOMPARE(afterChoice.size(), 4);
        QCOMPARE(afterChoice.at(0) == "ReadTable" ? afterChoice : QStringList(afterChoice.mid(1) << afterChoice.first()),
                 (QStringList{"ReadTable", "GetTableStruct", "ReadTable", "GetTableStruct"}));
        QList<int> fields, tables;
        for (const JournalEntry &e : journal.mid(0, 4)) {
            if (e.method == QLatin1String("ReadTable")) {
                QCOMPARE(e.written(QStringLiteral("TableNumber")).toInt(), 2);
                fields.append(e.written(QStringLiteral("FieldNumber")).toInt());
            } else {
                tables.append(e.written(QStringLiteral("TableNumber")).toInt());
            }
        }
        QCOMPARE(fields, (QList<int>{1, 2}));
        QCOMPARE(tables, (QList<int>{listedAtChoice + 1, listedAtChoice + 2}));
        // Closed: no command after the call's end.
        const qsizetype made = drv.journal().size();
        QTest::qWait(50);
        QCOMPARE(drv.journal().size(), made);
    }
};

QTEST_MAIN(tst_QuorinTablesDialog)
#include "tst_QuorinTablesDialog.moc"
