#pragma once
// The driver's own table dialog (ShowTablesDlg): the register's tables, and the fields of one row of the
// table chosen, each with its number, name, type and value. A value edited in the grid is written as
// WriteTable writes it; the status line shows the result of the dialog's last command, a refusal in red.
// The dialog reads the register one command at a time between the window's messages: the list of tables
// and the grid fill as the answers come, and the dialog answers (a table chosen, its close) meanwhile.

#include "Tambrel_TLB.h"

#include <QDialog>
#include <QList>
#include <QTimer>

class QLabel;
class QListWidget;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

namespace Tambrel {

class QuorinPrivate;

class TQuorinTablesDialog : public QDialog
{
    Q_OBJECT
public:
    // Starts reading the list of tables from the connected register; once the list is read, the first
    // table is shown (unless one was chosen meanwhile).
    explicit TQuorinTablesDialog(QuorinPrivate &q, QWidget *parent = nullptr);

    // Columns of the grid.
    enum Column { colNumber, colName, colType, colValue, ColumnCount };

    QListWidget *lbTables;
    QSpinBox *seRow;
    QTableWidget *grdFields;
    QLabel *lblStatus;

    // Writes a text as the value of the field on a line of the grid (as an edit of its cell does); false
    // when it was refused, by the register or because a number field got no number.
    bool WriteField(int line, const QString &text);
    // True while the list of tables or the fields of the row shown are still being read.
    bool Loading() const;

private:
    struct Table
    {
        int number = 0;
        QString name;
        int rows = 0;
        int fields = 0;
    };
    struct Field
    {
        int number = 0;
        bool isString = false;
        bool isUnsigned = false; // a 32-bit field whose values above the integer's range keep their bits
    };

    // One command of the reading: the next field of the row shown or the next table of the list, in turns.
    void ReadStep();
    void ContinueReading();
    void ReadNextTable();
    void ReadNextField();
    void RowRead();
    void ShowTable();
    void ShowRow();
    bool ReadField(int line);
    void ItemChanged(QTableWidgetItem *item);
    // Calls a method of the component and shows its result in the status line.
    int Call(Method method);
    void ShowStatus(const QString &text, bool error);
    const Table *CurrentTable() const;

    QuorinPrivate &q;
    QList<Table> m_tables;
    QList<Field> m_fields;
    bool m_filling = false;
    QTimer m_reader;          // the next command of the reading, once the window's messages have run
    bool m_listRead = false;  // the list of tables is complete
    bool m_listTurn = false;  // the list's turn next, while a row is being read too
    int m_nextField = 0;      // the next field of the row shown to read, 0 when the row is complete
    QString m_listError;      // the refusal that ended the list, said again once the first table's row is read
};

} // namespace Tambrel
