#pragma once
// Qt's own file dialog lists the sizes and dates of files in the forms of the system's locale, whatever the
// interface language; this model in front of the dialog's file list shows them in the interface locale (the
// default locale), as the programs show their own.

#include <QIdentityProxyModel>

class QFileDialog;

namespace tessarin {

class TLocaleFileModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // A file's size as the list shows it: below a kilobyte the count of bytes with the word in its plural
    // form ("1 байт", "2 байта", "5 байт"; "1 byte", "2 bytes"), else in the units of the language.
    static QString SizeText(qint64 bytes);
};

// Puts a TLocaleFileModel in front of the dialog's file list (Qt's own dialog; a native one lists its files
// itself), and opens the dialog wide enough to show the list's columns (size, type, date) whole in the
// interface language, within the screen; the columns widen to what the folder shown holds.
void ShowFilesInInterfaceLocale(QFileDialog &dialog);

} // namespace tessarin
