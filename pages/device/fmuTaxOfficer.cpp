/*
 * Runs the tax inspector's fiscal-memory commands through the shared driver: fiscalization,
 * reading its parameters, the range of dates and shifts, full reports by dates or by shifts,
 * interrupting a full report, and the operational report. Each handler disables the page's buttons
 * while it runs and passes ConfirmTaxPassword before its command. That call lets the command go
 * without a question when the register lacks the password lock, or when the entered tax password
 * already equals the driver's password. Inputs are copied into the driver before the command; a
 * zero result copies the driver's outputs back, and after a report the range edits show the range
 * the driver returns.
 */
#include "fmuTaxOfficer.h"

#include "FormKit.h"
#include "MemoLines.h"
#include "Prompts.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <climits>

namespace tessarin {

namespace {

// What the three number edits take: digits and the point.
const QString kPasswordFilter = QStringLiteral("[0-9.]*");

// The edit's date at midnight, because the driver's range setters take a date and time.
QDateTime Day(const QDateTimeEdit *Edit) { return QDateTime(Edit->date(), QTime(0, 0)); }

} // namespace

// The question has Yes as its default button; any other answer returns false, and the caller then
// skips its command.
bool ConfirmTaxPassword(QWidget *Parent, bool AskAlways)
{
    TDriver &d = Driver();
    // Without AskAlways, a register lacking the password lock needs no question.
    if (!AskAlways && !d.CapTaxPasswordLock())
        return true;
    // Once the entered tax password equals the driver's current one, no question is asked.
    if (d.EnteredTaxPassword() == d.Password())
        return true;
    // The password itself is not shown: it is a secret of the tax inspector.
    return Prompts::Message(Parent, QMessageBox::Warning, TfmTaxOfficer::tr("Внимание!"),
                            TfmTaxOfficer::tr("Будет введен пароль налогового инспектора.\r\nВ случае ошибки принтер "
                                              "будет заблокирован до ввода правильного пароля.\r\nПродолжить?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

TfmTaxOfficer::TfmTaxOfficer(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmTaxOfficer"));
    setWindowTitle(tr("НИ"));

    // The new password edit hides its text; like RNM and INN below it, it holds up to 100
    // characters and starts at 0.
    edtNewPasswordTI =
        kit::SecretEdit(this, "edtNewPasswordTI", {.text = QStringLiteral("0"), .maxLength = 100, .filter = kPasswordFilter});
    edtRNM = kit::Edit(this, "edtRNM", {.text = QStringLiteral("0"), .maxLength = 100, .filter = kPasswordFilter});
    edtINN = kit::Edit(this, "edtINN", {.text = QStringLiteral("0"), .maxLength = 100, .filter = kPasswordFilter});
    seRegistrationNumber = kit::Spin(this, "seRegistrationNumber", INT_MIN, INT_MAX, 0);
    // Read-only outputs, filled or cleared by the fiscalization and parameter commands.
    edtFreeRegistration = kit::Edit(this, "edtFreeRegistration", {.readOnly = true});
    edtSessionNumber = kit::Edit(this, "edtSessionNumber", {.readOnly = true});
    edtDate = kit::Edit(this, "edtDate", {.readOnly = true});
    dtpFirstSessionDate = kit::DateTimeEdit(this, "dtpFirstSessionDate", kit::ShortDateFormat());
    dtpLastSessionDate = kit::DateTimeEdit(this, "dtpLastSessionDate", kit::ShortDateFormat());
    seFirstSessionNumber = kit::Spin(this, "seFirstSessionNumber", INT_MIN, INT_MAX, 0);
    seLastSessionNumber = kit::Spin(this, "seLastSessionNumber", INT_MIN, INT_MAX, 0);
    // Index 0 is the short report and index 1 the long one; the report handlers send index == 1 as
    // the report type.
    cbReportType = kit::Combo(this, "cbReportType", {tr("короткий"), tr("длинный")});

    auto *btnFiscalization = kit::Button(this, "btnFiscalization", tr("Фискализация"));
    auto *btnGetFiscalizationParameters =
        kit::Button(this, "btnGetFiscalizationParameters", tr("Параметры фискализации"));
    auto *btnGetRangeDatesAndSessions =
        kit::Button(this, "btnGetRangeDatesAndSessions", tr("Получить диапазон дат и смен"));
    auto *btnFiscalReportForDatesRange =
        kit::Button(this, "btnFiscalReportForDatesRange", tr("Отчёт по диапазону дат"));
    auto *btnFiscalReportForSessionRange =
        kit::Button(this, "btnFiscalReportForSessionRange", tr("Отчёт по диапазону смен"));
    auto *btnInterruptFullReport = kit::Button(this, "btnInterruptFullReport", tr("Прервать полный отчёт"));
    auto *btnPrintOperationalTaxReport =
        kit::Button(this, "btnPrintOperationalTaxReport", tr("Оперативный отчет НИ"));

    kit::Row{
        kit::Column{
            kit::Form{
                {"lblNewPasswordTI", tr("Новый пароль НИ:"), edtNewPasswordTI},
                {"lblRNM", tr("РНМ:"), edtRNM},
                {"lblINN", tr("ИНН:"), edtINN},
                {"lblRegistrationNumber", tr("Номер фискализации:"), seRegistrationNumber},
                {"lblFreeRegistration", tr("Количество оставшихся фискализаций:"), edtFreeRegistration},
                {"lblSessionNumber", tr("Номер смены перед фискализацией:"), edtSessionNumber},
                {"lblDate", tr("Дата фискализации:"), edtDate},
                {"lblFirstSessionDate", tr("Начальная дата:"), dtpFirstSessionDate},
                {"lblLastSessionDate", tr("Конечная дата:"), dtpLastSessionDate},
                {"lblFirstSessionNumber", tr("Начальная смена:"), seFirstSessionNumber},
                {"lblLastSessionNumber", tr("Конечная смена:"), seLastSessionNumber},
                {"lblReportType", tr("Тип отчета:"), cbReportType},
            },
            kit::Stretch{},
        },
        kit::Buttons{btnFiscalization, btnGetFiscalizationParameters, btnGetRangeDatesAndSessions,
                     btnFiscalReportForDatesRange, btnFiscalReportForSessionRange, btnInterruptFullReport,
                     btnPrintOperationalTaxReport},
    }.attachTo(this);

    BindClick(btnFiscalization, this, &TfmTaxOfficer::btnFiscalizationClick);
    BindClick(btnGetFiscalizationParameters, this, &TfmTaxOfficer::btnGetFiscalizationParametersClick);
    BindClick(btnGetRangeDatesAndSessions, this, &TfmTaxOfficer::btnGetRangeDatesAndSessionsClick);
    BindClick(btnFiscalReportForDatesRange, this, &TfmTaxOfficer::btnFiscalReportForDatesRangeClick);
    BindClick(btnFiscalReportForSessionRange, this, &TfmTaxOfficer::btnFiscalReportForSessionRangeClick);
    BindClick(btnInterruptFullReport, this, &TfmTaxOfficer::btnInterruptFullReportClick);
    BindClick(btnPrintOperationalTaxReport, this, &TfmTaxOfficer::btnPrintOperationalTaxReportClick);
}

// Asks only on a register with the password lock, while TfmTaxOfficer2 asks whatever the lock.
bool TfmTaxOfficer::ConfirmNI() { return ConfirmTaxPassword(this, false); }

// Dates arrive as a date and time, and the edits keep only the date.
void TfmTaxOfficer::ShowRange()
{
    TDriver &d = Driver();
    seFirstSessionNumber->setValue(d.FirstSessionNumber());
    seLastSessionNumber->setValue(d.LastSessionNumber());
    dtpFirstSessionDate->setDate(d.FirstSessionDate().date());
    dtpLastSessionDate->setDate(d.LastSessionDate().date());
}

void TfmTaxOfficer::btnFiscalizationClick()
{
    // The questions read the register, so they are asked inside the frame (the status panel shows a
    // failing read).
    const TButtonsDisabled frame(this);
    // The question about irreversibility appears only on registers with the password lock, with No
    // as its default; the tax password question of ConfirmNI follows.
    if (Driver().CapTaxPasswordLock()
        && Prompts::Message(this, QMessageBox::Warning, tr("Внимание!"),
                            tr("Фискализацию аппарата нельзя отменить.\r\nВы хотите продолжить?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    if (!ConfirmNI())
        return;
    TDriver &d = Driver();
    // The new password goes as a number converted from the edit's text, while RNM and INN go as
    // the text itself.
    d.setNewPasswordTI(SecretToInt(edtNewPasswordTI->text(), tr("Новый пароль НИ")));
    d.setRNM(edtRNM->text());
    d.setINN(edtINN->text());
    if (d.Fiscalization() == 0) {
        seRegistrationNumber->setValue(d.RegistrationNumber());
        edtFreeRegistration->setText(QString::number(d.FreeRegistration()));
        edtSessionNumber->setText(QString::number(d.SessionNumber()));
        edtDate->setText(DateToStr(d.Date()));
    } else {
        // A failed fiscalization clears these outputs, but the registration number spin keeps its
        // value.
        edtFreeRegistration->clear();
        edtSessionNumber->clear();
        edtDate->clear();
    }
}

void TfmTaxOfficer::btnGetFiscalizationParametersClick()
{
    const TButtonsDisabled frame(this);
    if (!ConfirmNI())
        return;
    TDriver &d = Driver();
    // The registration number from the spin is the command's input.
    d.setRegistrationNumber(seRegistrationNumber->value());
    if (d.GetFiscalizationParameters() == 0) {
        edtNewPasswordTI->setText(QString::number(d.NewPasswordTI()));
        edtRNM->setText(GetRNM(d.RNM()));
        edtINN->setText(GetINN(d.INN()));
        edtSessionNumber->setText(QString::number(d.SessionNumber()));
        edtDate->setText(DateToStr(d.Date()));
    } else {
        // A failed read clears only the date and shift; the password, RNM and INN edits keep what
        // they held.
        edtDate->clear();
        edtSessionNumber->clear();
    }
}

void TfmTaxOfficer::btnGetRangeDatesAndSessionsClick()
{
    const TButtonsDisabled frame(this);
    if (!ConfirmNI())
        return;
    // On success the range found is written into the four range edits.
    if (Driver().GetRangeDatesAndSessions() == 0)
        ShowRange();
}

void TfmTaxOfficer::btnFiscalReportForDatesRangeClick()
{
    const TButtonsDisabled frame(this);
    if (!ConfirmNI())
        return;
    TDriver &d = Driver();
    // The report type, dates and range are the inputs; on success ShowRange overwrites the edits
    // with the range the driver returns.
    d.setReportType(cbReportType->currentIndex() == 1);
    d.setFirstSessionDate(Day(dtpFirstSessionDate));
    d.setLastSessionDate(Day(dtpLastSessionDate));
    if (d.FiscalReportForDatesRange() == 0)
        ShowRange();
}

void TfmTaxOfficer::btnFiscalReportForSessionRangeClick()
{
    const TButtonsDisabled frame(this);
    if (!ConfirmNI())
        return;
    TDriver &d = Driver();
    d.setReportType(cbReportType->currentIndex() == 1);
    d.setFirstSessionNumber(seFirstSessionNumber->value());
    d.setLastSessionNumber(seLastSessionNumber->value());
    if (d.FiscalReportForSessionRange() == 0)
        ShowRange();
}

void TfmTaxOfficer::btnInterruptFullReportClick()
{
    const TButtonsDisabled frame(this);
    if (!ConfirmNI())
        return;
    // The page itself shows no outcome of this command.
    Driver().InterruptFullReport();
}

void TfmTaxOfficer::btnPrintOperationalTaxReportClick()
{
    const TButtonsDisabled frame(this);
    if (!ConfirmNI())
        return;
    Driver().PrintOperationalTaxReport();
}

} // namespace tessarin
