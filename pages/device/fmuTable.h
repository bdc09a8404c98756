#pragma once
// The device tables page: structure of a table and of a field, reading and writing one field, initialising
// all tables, the driver's table editor, and export and import of all tables through a file.

#include "untPages.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TDriver;

class TfmTable : public TPage
{
    Q_OBJECT
public:
    explicit TfmTable(QWidget *AOwner = nullptr);

private:
    void btnGetTableStructClick();
    void btnGetFieldStructClick();
    void btnReadTableClick();
    void btnWriteTableClick();
    void btnInitTableClick();
    void btnShowTablesDlgClick();
    void btnExportTablesClick();
    void btnImportTablesClick();
    void btnOpenFileClick();

    void AddLine(const QString &Text);
    // The field's name, type, size and, for a number, its limits; after a write under a "Структура поля:"
    // heading, with the name and size lines indented.
    void AddFieldLines(TDriver &d, bool AfterWrite);
    void AddLimits(TDriver &d);
    void ShowValue(TDriver &d);

    QSpinBox *seTableNumber;
    QSpinBox *seRowNumber;
    QSpinBox *seFieldNumber;
    QLineEdit *edtValue;
    QPlainTextEdit *Memo;
    QLineEdit *edtFileName;
    QPushButton *btnOpenFile;
    QPushButton *btnGetTableStruct;
    QPushButton *btnGetFieldStruct;
    QPushButton *btnReadTable;
    QPushButton *btnWriteTable;
    QPushButton *btnInitTable;
    QPushButton *btnShowTablesDlg;
    QPushButton *btnExportTables;
    QPushButton *btnImportTables;
};

} // namespace tessarin
