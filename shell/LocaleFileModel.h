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
};

// Puts a TLocaleFileModel in front of the dialog's file list (Qt's own dialog; a native one lists its files
// itself).
void ShowFilesInInterfaceLocale(QFileDialog &dialog);

} // namespace tessarin
