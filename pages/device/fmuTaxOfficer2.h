#pragma once
// The tax inspector's short fiscal-memory reports, read into the page, and the EKLZ activation parameters.

#include "untPages.h"

class QDateTimeEdit;
class QLineEdit;
class QSpinBox;

namespace tessarin {

class TfmTaxOfficer2 : public TPage
{
    Q_OBJECT
public:
    explicit TfmTaxOfficer2(QWidget *AOwner = nullptr);

private:
    bool ConfirmNI();
    void ClearPage();
    void ShowShortReport();
    void btnGetShortReportInSessionRangeClick();
    void btnGetShortReportInDatesRangeClick();
    void btnReadEKLZActivizationParamsClick();

    QDateTimeEdit *dtpFirstSessionDate;
    QDateTimeEdit *dtpLastSessionDate;
    QSpinBox *seFirstSessionNumber;
    QSpinBox *seLastSessionNumber;
    QSpinBox *seRegistrationNumber;
    QLineEdit *edtSumm1;
    QLineEdit *edtSumm2;
    QLineEdit *edtSumm3;
    QLineEdit *edtSumm4;
    QLineEdit *edtSessionNumber;
    QLineEdit *edtECRDate;
    QLineEdit *edtEKLZNumber;
};

} // namespace tessarin
