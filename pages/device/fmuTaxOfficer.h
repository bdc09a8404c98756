#pragma once
// The tax inspector's functions of registers with a fiscal memory: fiscalization, its parameters, the range
// of dates and shifts in the fiscal memory, full fiscal-memory reports and the operational report.

#include "untPages.h"

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

// Asks before a command that would give the register the driver's current password as the tax inspector's
// (a wrong one locks a register with the password lock). AskAlways: ask whatever the register's lock.
bool ConfirmTaxPassword(QWidget *Parent, bool AskAlways);

class TfmTaxOfficer : public TPage
{
    Q_OBJECT
public:
    explicit TfmTaxOfficer(QWidget *AOwner = nullptr);

private:
    bool ConfirmNI();
    void ShowRange();
    void btnFiscalizationClick();
    void btnGetFiscalizationParametersClick();
    void btnGetRangeDatesAndSessionsClick();
    void btnFiscalReportForDatesRangeClick();
    void btnFiscalReportForSessionRangeClick();
    void btnInterruptFullReportClick();
    void btnPrintOperationalTaxReportClick();

    QLineEdit *edtNewPasswordTI;
    QLineEdit *edtRNM;
    QLineEdit *edtINN;
    QSpinBox *seRegistrationNumber;
    QLineEdit *edtFreeRegistration;
    QLineEdit *edtSessionNumber;
    QLineEdit *edtDate;
    QDateTimeEdit *dtpFirstSessionDate;
    QDateTimeEdit *dtpLastSessionDate;
    QSpinBox *seFirstSessionNumber;
    QSpinBox *seLastSessionNumber;
    QComboBox *cbReportType;
};

} // namespace tessarin
