/*
 * Shows a byte dump in a read-only grid of sixteen bytes a row, and lets the user save it or
 * compare it with a reference file. TDumpModel computes every cell on demand from its copy of the
 * bytes. Its Cell works in whole-grid coordinates, where row 0 and column 0 are the headers, and
 * data and headerData shift into that space. TfmDump keeps the dump, the device and the shortfall
 * text. SetDump only stores them and UpdatePage hands the bytes to the model, so the two are
 * called in that order, as ShowDumpDlg does before it runs the viewer modally.
 */
#include "fmuDump.h"

#include "FileUtils.h"
#include "FormKit.h"
#include "Prompts.h"
#include "untPages.h"
#include "untUtil.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

namespace tessarin {

namespace {

constexpr int kBytesPerRow = 16;

} // namespace

// ---- the grid's cells ------------------------------------------------------------------------------------

void TDumpModel::SetDump(const QByteArray &Dump)
{
    // The reset tells attached views that the row count and every cell may have changed at once.
    beginResetModel();
    FDump = Dump;
    endResetModel();
}

int TDumpModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Rows round up so that a trailing partial row shows: 33 bytes give 2 full rows plus 1, so 3
    // rows.
    const qsizetype rows = FDump.size() / kBytesPerRow + (FDump.size() % kBytesPerRow ? 1 : 0);
    // An empty dump still shows one empty row rather than none.
    return int(qMax<qsizetype>(rows, 1));
}

int TDumpModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kBytesPerRow;
}

QString TDumpModel::Cell(int Column, int Row) const
{
    // Row 0 is the column-number header: column 1 gives "00", column 16 gives "0F", and the corner
    // cell is empty.
    if (Row == 0)
        return Column == 0 ? QString() : IntToHex(Column - 1, 2);
    // Grid row r starts at byte (r - 1) * 16, so row 3 starts at byte 32 and its offset header
    // reads "000020".
    const qsizetype offset = qsizetype(Row - 1) * kBytesPerRow;
    if (Column == 0)
        return IntToHex(int(offset), 6);
    const qsizetype pos = offset + Column - 1;
    // Cells past the end of a last partial row stay blank. The byte is taken unsigned, so 0xFF
    // shows as "FF" and not as a negative value.
    return pos < FDump.size() ? IntToHex(quint8(FDump.at(pos)), 2) : QString();
}

QVariant TDumpModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return Cell(index.column() + 1, index.row() + 1);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

QVariant TDumpModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole)
        return orientation == Qt::Horizontal ? Cell(section + 1, 0) : Cell(0, section + 1);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags TDumpModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without the editable flag the bytes can be selected but never changed through the grid.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// ---- the viewer ------------------------------------------------------------------------------------------

TfmDump::TfmDump(QWidget *AOwner) : TBaseForm(AOwner)
{
    setObjectName(QStringLiteral("fmDump"));
    setWindowTitle(tr("Дамп"));

    FModel = new TDumpModel(this);
    Grid = kit::Named<QTableView>(this, "Grid");
    Grid->setModel(FModel);
    // The column numbers and the offsets are the grid's headers: they stay in place while the bytes scroll.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Grid->setFont(fixed);
    Grid->horizontalHeader()->setFont(fixed);
    Grid->verticalHeader()->setFont(fixed);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->horizontalHeader()->setHighlightSections(false);
    Grid->verticalHeader()->setHighlightSections(false);
    // Each column is as wide as two wide glyphs plus padding, at least 20 pixels, so any two-digit
    // byte fits; the minimum section size stops it being shrunk below that.
    const int cell = qMax(20, Grid->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 8);
    Grid->horizontalHeader()->setDefaultSectionSize(cell);
    Grid->horizontalHeader()->setMinimumSectionSize(cell);
    Grid->verticalHeader()->setDefaultSectionSize(qMax(18, Grid->fontMetrics().height() + 4));
    // The offset header is sized for six digits, the width that Cell asks IntToHex for.
    Grid->verticalHeader()->setFixedWidth(qMax(60, Grid->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12));
    btnSave = kit::Button(this, "btnSave", tr("Сохранить"));
    btnCompare = kit::Button(this, "btnCompare", tr("Сравнить с эталоном"));

    kit::Column{
        kit::Stretched(Grid),
        kit::Row{kit::Stretch{}, btnSave, btnCompare},
    }.attachTo(this);
    // Every column shows without a sideways scroll: the offsets, the sixteen bytes, the vertical scroll bar.
    Grid->setMinimumWidth(Grid->verticalHeader()->width() + Grid->horizontalHeader()->length()
                          + Grid->verticalScrollBar()->sizeHint().width() + 2 * Grid->frameWidth());
    kit::FitToContent(this, QSize(0, 480));

    BindClick(btnSave, this, &TfmDump::btnSaveClick);
    BindClick(btnCompare, this, &TfmDump::btnCompareClick);
}

void TfmDump::SetDump(const QByteArray &Dump, const TDeviceRec &Device, const QString &Shortfall)
{
    // The values are only stored here; the grid shows the new bytes after UpdatePage.
    FDump = Dump;
    FDevice = Device;
    FShortfall = Shortfall;
}

void TfmDump::UpdatePage()
{
    FModel->SetDump(FDump);
}

void TfmDump::btnSaveClick()
{
    SaveDumpToFile(this, FDump, FShortfall);
}

void SaveDumpToFile(QWidget *Owner, const QByteArray &Dump, const QString &Shortfall)
{
    // A nonempty Shortfall means a partial dump: the user is warned with that text and must answer
    // Yes, with No as the default, or nothing is saved.
    if (!Shortfall.isEmpty()
        && Prompts::Message(Owner, QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                            Shortfall + QStringLiteral("\r\n") + TfmDump::tr("Сохранить неполный дамп?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    const QString fileName = Prompts::SaveFileName(Owner, TfmDump::tr("Сохранить"));
    // An empty name means the dialog was cancelled.
    if (fileName.isEmpty())
        return;
    WriteFileData(fileName, Dump);
}

void TfmDump::btnCompareClick()
{
    const QString fileName = Prompts::OpenFileName(this, tr("Выбрать эталонный файл"));
    if (fileName.isEmpty())
        return;
    // A file of another length differs without being read (a reference may be large).
    const QFileInfo info(fileName);
    // An existing file of another size is judged different at once, e.g. a 1024-byte reference
    // against a 512-byte dump; otherwise the file is read whole and compared byte for byte.
    const bool same = info.exists() && info.size() != FDump.size() ? false : ReadFileData(fileName) == FDump;
    Prompts::Message(this, QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                     same ? tr("Прошивка совпадает с эталонной.") : tr("Прошивка не совпадает с эталонной."),
                     QMessageBox::Ok);
}

void ShowDumpDlg(QWidget *AOwner, const QByteArray &Dump, const TDeviceRec &Device, const QString &Shortfall)
{
    // The dialog lives on the stack, so it is destroyed when Exec returns.
    TfmDump dialog(AOwner);
    dialog.SetDump(Dump, Device, Shortfall);
    dialog.UpdatePage();
    Prompts::Exec(dialog);
}

} // namespace tessarin
