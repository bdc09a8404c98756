#include "LocaleFileModel.h"

#include "FileUtils.h"

#include <QAbstractFileIconProvider>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

namespace tessarin {

namespace {

// The columns of the file system model.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// Widens Qt's file dialog to show the columns of its file list whole: at its first showing, for the widest
// texts the columns take in the interface language; then, as a folder is listed, for what it holds.
class TFileDialogFit : public QObject
{
public:
    TFileDialogFit(QFileDialog &dialog, QTreeView &view) : QObject(&dialog), FDialog(&dialog), FView(&view)
    {
        dialog.installEventFilter(this);
        connect(&dialog, &QFileDialog::directoryEntered, this, [this] { FListed = false; });
        if (auto *files = dialog.findChild<QFileSystemModel *>())
            connect(files, &QFileSystemModel::directoryLoaded, this, [this] {
                FListed = true;
                // Once the list has taken the folder's rows.
                QMetaObject::invokeMethod(this, [this] { Fit(); }, Qt::QueuedConnection);
            });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == FDialog && event->type() == QEvent::Show)
            Fit();
        return false;
    }

private:
    // The widest text of a column: the longest of its samples, of the header and, once listed, of its rows.
    int ColumnWidth(int column, const QStringList &samples) const
    {
        const QFontMetrics metrics = FView->fontMetrics();
        const int margin = 2 * (FView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FView) + 1) + 6;
        int width = FView->header()->sectionSizeHint(column);
        for (const QString &sample : samples)
            width = qMax(width, metrics.horizontalAdvance(sample) + margin);
        if (FListed)
            width = qMax(width, static_cast<const QAbstractItemView *>(FView.data())->sizeHintForColumn(column));
        return width;
    }

    void Fit()
    {
        if (!FDialog || !FView || !FDialog->isVisible())
            return;
        const QLocale locale;
        const QDateTime widest(QDate(2028, 12, 28), QTime(20, 58, 58));
        // The kinds of a folder and of a text file, as the file list names them.
        QStringList kinds{QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment()};
        if (const QAbstractFileIconProvider *icons = FDialog->iconProvider())
            kinds << icons->type(QFileInfo(FDialog->directory().absolutePath()));
        // The samples of the size, type and date columns, in that order.
        const QStringList samples[] = {
            {TLocaleFileModel::SizeText(1022), TLocaleFileModel::SizeText(1000),
             locale.formattedDataSize((qint64(1000) << 30) + (qint64(1) << 29), 2, QLocale::DataSizeTraditionalFormat)},
            kinds,
            {locale.toString(widest, QLocale::ShortFormat)},
        };
        QHeaderView *header = FView->header();
        int needed = header->sectionSize(0);
        int column = kSizeColumn;
        for (const QStringList &texts : samples) {
            if (!header->isSectionHidden(column)) {
                const int width = qMax(header->sectionSize(column), ColumnWidth(column, texts));
                header->resizeSection(column, width);
                needed += width;
            }
            ++column;
        }
        // The list's width for its columns beside a vertical scroll bar; the dialog grows by what is missing,
        // within the screen.
        needed += FView->verticalScrollBar()->sizeHint().width();
        const int missing = needed - FView->viewport()->width();
        if (missing <= 0)
            return;
        int width = FDialog->width() + missing;
        if (const QScreen *screen = FDialog->screen())
            width = qMin(width, screen->availableGeometry().width() - (FDialog->frameGeometry().width() - FDialog->width()));
        // Opening, the dialog is placed after this, at its new size.
        if (width > FDialog->width())
            FDialog->resize(width, FDialog->height());
    }

    QPointer<QFileDialog> FDialog;
    QPointer<QTreeView> FView;
    bool FListed = false; // the folder shown has been listed
};

} // namespace

QString TLocaleFileModel::SizeText(qint64 bytes)
{
    if (bytes < 1024)
        return ByteCountText(bytes);
    // The units of the language ("кБ", "МБ"; "KB", "MB").
    return QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
}

QVariant TLocaleFileModel::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != kSizeColumn && index.column() != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (index.column() == kSizeColumn) {
        // A folder has no size of its own.
        if (files->isDir(source))
            return QIdentityProxyModel::data(index, role);
        return SizeText(files->size(source));
    }
    const QDateTime modified = files->lastModified(source);
    return modified.isValid() ? QLocale().toString(modified, QLocale::ShortFormat) : QString();
}

void ShowFilesInInterfaceLocale(QFileDialog &dialog)
{
    dialog.setProxyModel(new TLocaleFileModel(&dialog));
    if (auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView")))
        new TFileDialogFit(dialog, *view);
}

} // namespace tessarin
