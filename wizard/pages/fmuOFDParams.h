#pragma once
// "Настройки ОФД": the OFD's server, port, name, site and INN, the tax office's site, the marking-code
// server (FFD 1.2) and the sender e-mail. The edits start from the registration data where those hold a
// value, else from the register's tables; XML templates in the template folder fill them all at once.

#include "OFDTemplate.h"
#include "ParamPage.h"
#include "untRegParams.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvelle {

// The tax service's web site: the default of the page and the value it expects.
extern const QString TaxServiceURL;

class TfmOFDParams : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmOFDParams(QWidget *parent = nullptr);

    QLineEdit *edtOFDServer = nullptr;
    QLineEdit *edtOFDPort = nullptr;
    QLineEdit *edtOFDName = nullptr;
    QLineEdit *edtOFDUrl = nullptr;
    QLineEdit *edtINNOFD = nullptr;
    QLineEdit *edtTaxOfficeURL = nullptr;
    QLabel *lblServerKM = nullptr;
    QLineEdit *edtServerKM = nullptr;
    QLabel *lblPortKM = nullptr;
    QLineEdit *edtPortKM = nullptr;
    QLineEdit *edtSenderEmail = nullptr;
    QComboBox *cbTemplate = nullptr; // item data: the index in FileList(), 1000 for the first item
    QPushButton *btnOpenFile = nullptr;
    QPushButton *btnSaveFile = nullptr;
    QLabel *lbl1 = nullptr;

    void Next() override;

    // The data folder (a setting, "DataFolder" of the wizard's settings; by default "TestQuorin" in the
    // user's data folder), created when missing; the templates lie in its subfolder "Orvelle/Templates".
    static QString GetDataFolder();
    static QString TemplateFolder();

    const QStringList &FileList() const { return FFileList; }
    const TRegParams &DefRegParams() const { return FDefRegParams; }

    void ReadFromKKT();
    void SaveDefParams();
    void RestoreDefParams();
    void LoadTemplate(const QString &fileName);
    void SaveTemplate(const QString &fileName);
    void Validate();
    void CheckINNOFD();
    void SaveToKKT();

public Q_SLOTS:
    void cbTemplateChange();
    void btnOpenFileClick();
    void btnSaveFileClick();

protected:
    void FillPage() override;
    void FormShow() override;

private:
    void FillTemplateList();
    // The caret goes to the first field in use that the user still has to fill.
    void FocusFirstEmpty();
    // The OFD connection setup writes what the page collected straight into the register.
    void WriteToDevice();
    // Offers the marking-code server (the registration data's, else the register's) in its edits.
    void ReadKMServer();

    TRegParams FDefRegParams;
    bool FKMServerFilled = false; // the marking-code server's edits were filled in this work
    QStringList FFileList;
};

} // namespace orvelle
