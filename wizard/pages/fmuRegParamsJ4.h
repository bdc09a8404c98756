#pragma once
// "Параметры регистрации (J4)", customer edition: the cashier, the tax service's site, the sender e-mail,
// the fiscal document format and the re-registration reason, completing the data of the parameter file.

#include "ParamPage.h"

class QComboBox;
class QLabel;
class QLineEdit;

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
    QLabel *lbl1 = nullptr;

    void Next() override;

protected:
    void FormShow() override;
};

} // namespace orvelle
