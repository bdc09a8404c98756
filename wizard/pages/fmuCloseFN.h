#pragma once
// "Закрытие архива ФН", second step: closes the fiscal storage's archive when the page is entered and shows
// the outcome; in the customer edition it then offers the closing report file. A close that went through
// is not sent again when the user comes back to the page in the same work.

#include "J4File.h"
#include "ParamPage.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvelle {

class TfmCloseFN : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmCloseFN(QWidget *parent = nullptr);

    QLabel *lblStatus = nullptr;
    QLabel *lblJ4FactoryCode = nullptr;
    QLineEdit *edtJ4FactoryCode = nullptr;
    QPushButton *btnSaveJ4 = nullptr;

    // The data of the closing report, as the last successful close left them.
    const TJ4CloseFNRec &J4Params() const { return FJ4Params; }

    void Next() override;
    void btnSaveJ4Click();

protected:
    // Runs once per visit of the page (the wizard's page activation). The irreversible close is sent until
    // it succeeds in this work; a later visit shows its outcome without sending it again.
    void FormShow() override;

private:
    void ReadJ4Params();
    // The close's outcome on the page: the success, or the register's refusal in red; the customer
    // edition's closing report offered when it was read.
    void ShowOutcome(bool closed, const QString &refusal);

    TJ4CloseFNRec FJ4Params;
    bool FJ4Read = false; // FJ4Params hold the report of the close made in this work
};

} // namespace orvelle
