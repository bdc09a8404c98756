#pragma once
// The fiscalization page: registers the register with its fiscal storage and re-registers it (taxpayer INN,
// registration number, tax systems, work modes, extended work modes, automat number, settlement time zone,
// extended reason codes), reads the registration results back into the form and the memo, and shows a
// registration document as text or one of its tags as hex bytes.

#include "MemoLines.h"
#include "untPages.h"

#include <QList>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QValidator;

namespace tessarin {

class TfmFNFiscalization : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNFiscalization(QWidget *AOwner = nullptr);

    static QString ReasonCodeToStr(int Code);
    // The time zone's hint for an item index (-1: none chosen).
    static QString TimeZoneHint(int Index);
    // The extended reason codes as typed: a decimal from 0 to 4294967295, anything else refused with a
    // message (never cut to 32 bits).
    static quint32 ReasonCodeExValue(const QString &Text);
    // The same, without a message: nothing for a text that is not such a number.
    static std::optional<quint32> TryReasonCodeExValue(const QString &Text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnFNBeginFiscalizationClick();
    void btnFNFiscalizationClick();
    void btnFNBuildReregistrationReportClick();
    void btnFNGetFiscalizationResultClick();
    void btnFNGetFiscalizationResultByNumberClick();
    void btnReadRegistrationDocClick();
    void btnReadRegistrationTagClick();
    void btn1Click();
    void TaxSystemClick();
    void WorkModeClick();
    void cbINNTypeChange();
    void cbTimeZoneChange();
    void FormShow();
    void UpdateForm();

    bool CheckAndQueryforOSU();
    // The INN: as many digits as its type needs, and nothing but digits.
    void CheckINN();
    // Whether a registration writes the extended reason codes: a model of the first family working with a
    // format above FFD 1.05 (device table 17, field 17).
    static bool WritesReasonCodes();
    // Registration and re-registration share every step but the time zone, the reason and the report.
    void BuildReport(bool Reregistration);
    void AddResultLines(const QString &Title, const QString &INNOFD, int WorkModeEx, bool TrimINN);
    void AddTaxSystem();
    void AddWorkMode();
    void AddWorkModeEx(int Value);
    void AddRegistrationReasonCodeEx();
    // Sets check boxes from a bit set without their click handlers, then composes the edits once.
    void SetBoxes(const QList<QCheckBox *> &Boxes, int Value);
    int TaxTypeMask() const;

    QPlainTextEdit *Memo;
    TMemoLines FLines;
    QLineEdit *edtINN;
    QComboBox *cbINNType;
    QLineEdit *edtKKTRegistrationNumber;
    QLineEdit *edtTaxType;
    QCheckBox *chbTax0;
    QCheckBox *chbTax1;
    QCheckBox *chbTax2;
    QCheckBox *chbTax4;
    QCheckBox *chbTax5;
    QLineEdit *edtWorkMode;
    QList<QCheckBox *> FWorkModeBoxes;   // chbWorkmode0 .. chbWorkMode7
    QLineEdit *edtWorkModeEx;
    QList<QCheckBox *> FWorkModeExBoxes; // chkWorkModeEx0 .. chkWorkModeEx7
    QLabel *lblInfosupport;
    QLineEdit *edtAutomatNumber;
    QComboBox *cbTimeZone;
    QLineEdit *edtReasonCodeEx;
    QPushButton *btn1;
    QComboBox *cbReportTypeInt;
    QComboBox *cbReasonCode;
    QLineEdit *edtRegistrationNumber;
    QLineEdit *edtTagNumber;
    QPushButton *btnFNBeginFiscalization;
    QPushButton *btnFNFiscalization;
    QPushButton *btnFNBuildReregistrationReport;
    QPushButton *btnFNGetFiscalizationResult;
    QPushButton *btnFNGetFiscalizationResultByNumber;
    QPushButton *btnReadRegistrationDoc;
    QPushButton *btnReadRegistrationTag;

    QValidator *FINNValidator;
    bool FShown = false;
};

} // namespace tessarin
