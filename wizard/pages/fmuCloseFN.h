#pragma once
// "Закрытие архива ФН", second step: closes the fiscal storage's archive when the page is entered and shows
// the outcome; in the customer edition it then offers the closing report file.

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
    // Runs once per visit of the page (the wizard's page activation), so the irreversible close is sent
    // once for each time the user comes to the page.
    void FormShow() override;

private:
    void ReadJ4Params();

    TJ4CloseFNRec FJ4Params;
};

} // namespace orvelle
