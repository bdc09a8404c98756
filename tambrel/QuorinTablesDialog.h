#pragma once
// The driver's own table dialog (ShowTablesDlg): the register's tables, and the fields of one row of the
// table chosen, each with its number, name, type and value. A value edited in the grid is written as
// WriteTable writes it; the status line shows the result of the dialog's last command, a refusal in red.

#include "Tambrel_TLB.h"

#include <QDialog>
#include <QList>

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
    // Reads the list of tables from the connected register and shows the first one.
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

    void ReadTables();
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
};

} // namespace Tambrel
