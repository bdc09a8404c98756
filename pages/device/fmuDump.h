#pragma once
// The dump viewer: a dump 16 bytes a row with offsets, saved as a raw file or compared with a reference file.

#include "BaseForm.h"

#include <QAbstractTableModel>
#include <QByteArray>

class QPushButton;
class QTableView;

namespace tessarin {

// The unit a dump comes from.
struct TDeviceRec
{
    int Code = 0;
    QString Description;
};

// The grid's cells: the bytes as two hex digits, sixteen a row; the fixed row with the column numbers 00-0F
// and the fixed column with the row offsets are its headers. Cells are made when shown, so a large dump
// costs no memory of its own.
class TDumpModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetDump(const QByteArray &Dump);
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The text of a cell of the whole grid, counted with the fixed row and column (row 0 and column 0).
    QString Cell(int Column, int Row) const;

private:
    QByteArray FDump;
};

class TfmDump : public TBaseForm
{
    Q_OBJECT
public:
    explicit TfmDump(QWidget *AOwner = nullptr);

    // Shortfall: empty for a complete dump, else what a partial one lacks (saving it asks first).
    void SetDump(const QByteArray &Dump, const TDeviceRec &Device, const QString &Shortfall = QString());
    const QByteArray &Dump() const { return FDump; }
    const TDeviceRec &Device() const { return FDevice; }
    void UpdatePage();

    QTableView *Grid;

private:
    void btnSaveClick();
    void btnCompareClick();

    QPushButton *btnSave;
    QPushButton *btnCompare;
    TDumpModel *FModel;
    QByteArray FDump;
    TDeviceRec FDevice;
    QString FShortfall;
};

// Shows the dump in the viewer, modally; the viewer is freed when it closes.
void ShowDumpDlg(QWidget *AOwner, const QByteArray &Dump, const TDeviceRec &Device,
                 const QString &Shortfall = QString());
// Asks for a file name and writes the dump there as raw bytes; nothing when the user cancels. A partial dump
// (Shortfall says what it lacks) is saved only when the user, warned, asks for it.
void SaveDumpToFile(QWidget *Owner, const QByteArray &Dump, const QString &Shortfall = QString());

} // namespace tessarin
