/*
 * Works on the register's tables through the shared driver. Each driver handler clears the memo,
 * holds the page's buttons disabled while it runs, copies the table, field and row numbers or the
 * file name into the driver, and runs one command. For the structure, read and write commands,
 * only a zero result prints lines into the memo and the value into edtValue; any other result
 * leaves the memo empty. The file name edit feeds export and import, and the "..." button fills it
 * from a save dialog.
 */
#include "fmuTable.h"

#include "FormKit.h"
#include "Prompts.h"
#include "untDriver.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <climits>

namespace tessarin {

TfmTable::TfmTable(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmTable"));
    setWindowTitle(tr("Таблицы"));

    // Table, row and field numbers start at zero here, so negative values cannot be entered.
    seTableNumber = kit::Spin(this, "seTableNumber", 0, INT_MAX, 1);
    seRowNumber = kit::Spin(this, "seRowNumber", 0, INT_MAX, 1);
    seFieldNumber = kit::Spin(this, "seFieldNumber", 0, INT_MAX, 1);
    edtValue = kit::Edit(this, "edtValue", {.text = QStringLiteral("0123456789012345678901234567890123456789")});
    Memo = kit::Memo(this, "Memo", {.readOnly = true});
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edtFileName = kit::Edit(this, "edtFileName");
    btnOpenFile = kit::Button(this, "btnOpenFile", QStringLiteral("..."));
    // Four widths of its own caption keep the button narrow beside the stretched file name edit.
    btnOpenFile->setMaximumWidth(btnOpenFile->fontMetrics().horizontalAdvance(QStringLiteral("...")) * 4);
    btnGetTableStruct = kit::Button(this, "btnGetTableStruct", tr("Получить структуру таблицы"));
    btnGetFieldStruct = kit::Button(this, "btnGetFieldStruct", tr("Получить структуру поля"));
    btnReadTable = kit::Button(this, "btnReadTable", tr("Прочитать таблицу"));
    btnWriteTable = kit::Button(this, "btnWriteTable", tr("Записать таблицу"));
    btnInitTable = kit::Button(this, "btnInitTable", tr("Инициализировать таблицы"));
    btnShowTablesDlg = kit::Button(this, "btnShowTablesDlg", tr("Редактирование таблиц..."));
    btnExportTables = kit::Button(this, "btnExportTables", tr("Сохранить таблицы в файл"));
    btnImportTables = kit::Button(this, "btnImportTables", tr("Загрузить таблицы из файла"));

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Form{
                {"lblTableNumber", tr("Номер таблицы:"), seTableNumber},
                {"lblRowNumber", tr("Номер ряда:"), seRowNumber},
                {"lblFieldNumber", tr("Номер поля:"), seFieldNumber},
                {"lblValue", tr("Значение:"), edtValue},
            },
            kit::Stretched(Memo),
            kit::Form{{"lblFileName", tr("Имя файла:"), kit::Row{kit::Stretched(edtFileName), btnOpenFile}.noMargins()}},
        }),
        kit::Buttons{btnGetTableStruct, btnGetFieldStruct, btnReadTable, btnWriteTable, btnInitTable, btnShowTablesDlg,
                     btnExportTables, btnImportTables},
    }.attachTo(this);

    BindClick(btnGetTableStruct, this, &TfmTable::btnGetTableStructClick);
    BindClick(btnGetFieldStruct, this, &TfmTable::btnGetFieldStructClick);
    BindClick(btnReadTable, this, &TfmTable::btnReadTableClick);
    BindClick(btnWriteTable, this, &TfmTable::btnWriteTableClick);
    BindClick(btnInitTable, this, &TfmTable::btnInitTableClick);
    BindClick(btnShowTablesDlg, this, &TfmTable::btnShowTablesDlgClick);
    BindClick(btnExportTables, this, &TfmTable::btnExportTablesClick);
    BindClick(btnImportTables, this, &TfmTable::btnImportTablesClick);
    BindClick(btnOpenFile, this, &TfmTable::btnOpenFileClick);
}

void TfmTable::AddLine(const QString &Text)
{
    Memo->appendPlainText(Text);
}

void TfmTable::AddLimits(TDriver &d)
{
    // Read as unsigned 32-bit, so a limit of -1 shows as 4294967295.
    AddLine(QStringLiteral("%1: %2").arg(tr("Мин. значение")).arg(quint32(d.MINValueOfField())));
    AddLine(QStringLiteral("%1: %2").arg(tr("Макс. значение")).arg(quint32(d.MAXValueOfField())));
}

void TfmTable::AddFieldLines(TDriver &d, bool AfterWrite)
{
    // A nonzero field type means a string field; only a number field gets the limit lines.
    const bool isString = d.FieldType();
    const QString indent = AfterWrite ? QStringLiteral("    ") : QString();
    if (AfterWrite)
        AddLine(tr("Структура поля") + QLatin1Char(':'));
    AddLine(indent + QStringLiteral("%1: %2").arg(tr("Название поля"), d.FieldName()));
    // The type line stays unindented even after a write.
    AddLine(isString ? tr("Тип поля: строка") : tr("Тип поля: число"));
    AddLine(indent + QStringLiteral("%1: %2").arg(tr("Размер поля")).arg(d.FieldSize()));
    if (!isString)
        AddLimits(d);
}

// A number field shows its value as an unsigned 32-bit number.
void TfmTable::ShowValue(TDriver &d)
{
    // A string field shows its text as it is.
    if (d.FieldType())
        edtValue->setText(d.ValueOfFieldString());
    else
        edtValue->setText(QString::number(quint32(d.ValueOfFieldInteger())));
}

void TfmTable::btnGetTableStructClick()
{
    // Cleared before the frame, so a failing command leaves the memo empty rather than showing the
    // previous result.
    Memo->clear();
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setTableNumber(seTableNumber->value());
    // GetTableStruct needs only the table number; the row and field counts it fills are printed
    // below.
    if (d.GetTableStruct() != 0)
        return;
    AddLine(QStringLiteral("%1: %2").arg(tr("Название таблицы"), d.TableName()));
    AddLine(QStringLiteral("%1: %2").arg(tr("Количество рядов")).arg(d.RowNumber()));
    AddLine(QStringLiteral("%1: %2").arg(tr("Количество полей")).arg(d.FieldNumber()));
}

void TfmTable::btnGetFieldStructClick()
{
    Memo->clear();
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setTableNumber(seTableNumber->value());
    // The field structure needs the table and field numbers; the row number is not set here.
    d.setFieldNumber(seFieldNumber->value());
    if (d.GetFieldStruct() != 0)
        return;
    AddFieldLines(d, false);
}

void TfmTable::btnReadTableClick()
{
    Memo->clear();
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setTableNumber(seTableNumber->value());
    d.setFieldNumber(seFieldNumber->value());
    d.setRowNumber(seRowNumber->value());
    // Reading needs table, field and row; on success the field's structure lines come first, then
    // its value goes to edtValue.
    if (d.ReadTable() != 0)
        return;
    AddFieldLines(d, false);
    ShowValue(d);
}

void TfmTable::btnWriteTableClick()
{
    Memo->clear();
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setTableNumber(seTableNumber->value());
    d.setFieldNumber(seFieldNumber->value());
    d.setRowNumber(seRowNumber->value());
    // The value always goes as text, whatever the field type; after the write the memo and
    // edtValue show the structure and the value the driver then holds.
    d.setValueOfFieldString(edtValue->text());
    if (d.WriteTable() != 0)
        return;
    AddFieldLines(d, true);
    ShowValue(d);
}

void TfmTable::btnInitTableClick()
{
    Memo->clear();
    // Only Yes goes on to InitTable, and the page shows no result of that command.
    if (Prompts::Message(this, QMessageBox::Warning, tr("Инициализировать таблицы"), tr("Вы уверены?"),
                         QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const TButtonsDisabled frame(this);
    Driver().InitTable();
}

void TfmTable::btnShowTablesDlgClick()
{
    Memo->clear();
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // The handle of the window the page stands in: asking a child widget for its own would make it native.
    d.setParentWnd(int(window()->winId()));
    d.ShowTablesDlg();
}

void TfmTable::btnExportTablesClick()
{
    Memo->clear();
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // The name goes as typed, even when empty; the page does not check it.
    d.setFileName(edtFileName->text());
    d.ExportTables();
}

void TfmTable::btnImportTablesClick()
{
    Memo->clear();
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setFileName(edtFileName->text());
    d.ImportTables();
}

void TfmTable::btnOpenFileClick()
{
    // A save dialog lets a file that does not exist yet be named for export; a cancel returns an
    // empty name, and the edit keeps its text.
    const QString fileName = Prompts::SaveFileName(this, tr("Имя файла"), edtFileName->text(),
                                                   tr("CSV (*.csv)"), QStringLiteral("csv"));
    if (!fileName.isEmpty())
        edtFileName->setText(fileName);
}

} // namespace tessarin
