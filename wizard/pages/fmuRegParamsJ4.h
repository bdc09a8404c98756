#pragma once
// "Параметры регистрации (J4)", customer edition: the cashier, the tax service's site, the sender e-mail,
// the fiscal document format and the re-registration reason, completing the data of the parameter file.

#include "ParamPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvelle {

// The presets of the site and sender edits.
extern const QString J4SenderEmail;

class TfmRegParamsJ4 : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmRegParamsJ4(QWidget *parent = nullptr);

    QLineEdit *edtCashierName = nullptr;
    QLineEdit *edtCashierPosition = nullptr;
    QLineEdit *edtCashierINN = nullptr;
    QLineEdit *edtFNSSite = nullptr;
    QLineEdit *edtSenderEmail = nullptr;
    QComboBox *cbbFFD = nullptr;
    QLabel *lblReasonCode = nullptr;
    QComboBox *cbbReasonCode = nullptr;
    // FFD 1.2: the marking-code server, and the extended reasons of a re-registration.
    QLabel *lblServerKM = nullptr;
    QLineEdit *edtServerKM = nullptr;
    QLabel *lblPortKM = nullptr;
    QLineEdit *edtPortKM = nullptr;
    QLabel *lblReasonCodesEx = nullptr;
    QLineEdit *edtReasonCodes = nullptr;
    QPushButton *btnSelectReasonCodes = nullptr;
    QLabel *lbl1 = nullptr;

    void Next() override;

public Q_SLOTS:
    void cbbFFDChange();
    void btnSelectReasonCodesClick();

protected:
    void FormShow() override;

private:
    bool FFD12() const;
};

} // namespace orvelle
