/*
 * Reads short fiscal reports over a range of shifts or of dates, and the EKLZ activation
 * parameters, through the shared driver. Every handler disables the page's buttons and passes
 * ConfirmTaxPassword with AskAlways, so the question comes on any register whenever the entered
 * tax password differs. It then copies the inputs into the driver and runs one command. A zero
 * result fills the read-only edits, and a short report also writes the driver's range back into
 * the range edits; any other result clears all seven read-only edits through ClearPage.
 */
#include "fmuTaxOfficer2.h"

#include "FormKit.h"
#include "MemoLines.h"
#include "fmuTaxOfficer.h"
#include "untDriver.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <climits>

namespace tessarin {

TfmTaxOfficer2::TfmTaxOfficer2(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmTaxOfficer2"));
    setWindowTitle(tr("НИ 2"));

    dtpFirstSessionDate = kit::DateTimeEdit(this, "dtpFirstSessionDate", kit::ShortDateFormat());
    dtpLastSessionDate = kit::DateTimeEdit(this, "dtpLastSessionDate", kit::ShortDateFormat());
    // Shift and activation numbers take any int, and the driver gets them as entered.
    seFirstSessionNumber = kit::Spin(this, "seFirstSessionNumber", INT_MIN, INT_MAX, 1);
    seLastSessionNumber = kit::Spin(this, "seLastSessionNumber", INT_MIN, INT_MAX, 1);
    seRegistrationNumber = kit::Spin(this, "seRegistrationNumber", INT_MIN, INT_MAX, 1);
    // Read-only outputs: the four report totals, then the activation's shift, date and EKLZ
    // number.
    edtSumm1 = kit::Edit(this, "edtSumm1", {.readOnly = true});
    edtSumm2 = kit::Edit(this, "edtSumm2", {.readOnly = true});
    edtSumm3 = kit::Edit(this, "edtSumm3", {.readOnly = true});
    edtSumm4 = kit::Edit(this, "edtSumm4", {.readOnly = true});
    edtSessionNumber = kit::Edit(this, "edtSessionNumber", {.readOnly = true});
    edtECRDate = kit::Edit(this, "edtECRDate", {.readOnly = true});
    edtEKLZNumber = kit::Edit(this, "edtEKLZNumber", {.readOnly = true});
    auto *btnGetShortReportInSessionRange = kit::Button(this, "btnGetShortReportInSessionRange",
                                                        tr("Запрос короткого отчета по диапазону смен"));
    auto *btnGetShortReportInDatesRange =
        kit::Button(this, "btnGetShortReportInDatesRange", tr("Запрос короткого отчета по диапазону дат"));
    auto *btnReadEKLZActivizationParams =
        kit::Button(this, "btnReadEKLZActivizationParams", tr("Чтение параметров активизации ЭКЛЗ"));

    kit::Row{
        kit::Column{
            kit::Form{
                {"lblFirstSessionDate", tr("Начальная дата:"), dtpFirstSessionDate},
                {"lblLastSessionDate", tr("Конечная дата:"), dtpLastSessionDate},
                {"lblFirstSessionNumber", tr("Начальная смена:"), seFirstSessionNumber},
                {"lblLastSessionNumber", tr("Конечная смена:"), seLastSessionNumber},
                {"lblRegistrationNumber", tr("№ активизации:"), seRegistrationNumber},
                {"lblSumm1", tr("Продажа:"), edtSumm1},
                {"lblSumm2", tr("Покупка:"), edtSumm2},
                {"lblSumm3", tr("Возврат продаж:"), edtSumm3},
                {"lblSumm4", tr("Возврат покупок:"), edtSumm4},
                {"lblSessionNumber", tr("Номер смены:"), edtSessionNumber},
                {"lblECRDate", tr("Дата:"), edtECRDate},
                {"lblEKLZNumber", tr("Регистр. номер:"), edtEKLZNumber},
            },
            kit::Stretch{},
        },
        kit::Buttons{btnGetShortReportInSessionRange, btnGetShortReportInDatesRange, btnReadEKLZActivizationParams},
    }.attachTo(this);

    BindClick(btnGetShortReportInSessionRange, this, &TfmTaxOfficer2::btnGetShortReportInSessionRangeClick);
    BindClick(btnGetShortReportInDatesRange, this, &TfmTaxOfficer2::btnGetShortReportInDatesRangeClick);
    BindClick(btnReadEKLZActivizationParams, this, &TfmTaxOfficer2::btnReadEKLZActivizationParamsClick);
}

// This page asks whenever the passwords differ, whatever the register's lock.
bool TfmTaxOfficer2::ConfirmNI() { return ConfirmTaxPassword(this, true); }

void TfmTaxOfficer2::ClearPage()
{
    // Only the outputs are cleared; the range and activation inputs keep what was entered.
    for (QLineEdit *e : {edtSumm1, edtSumm2, edtSumm3, edtSumm4, edtSessionNumber, edtECRDate, edtEKLZNumber})
        e->clear();
}

void TfmTaxOfficer2::ShowShortReport()
{
    TDriver &d = Driver();
    // The range edits are overwritten with the range the driver reports, which may differ from the
    // one asked for.
    seFirstSessionNumber->setValue(d.FirstSessionNumber());
    seLastSessionNumber->setValue(d.LastSessionNumber());
    dtpFirstSessionDate->setDate(d.FirstSessionDate().date());
    dtpLastSessionDate->setDate(d.LastSessionDate().date());
    // Totals pass through the driver's AmountToStr; the shift, date and EKLZ number edits are left
    // as they were.
    edtSumm1->setText(d.AmountToStr(d.Summ1()));
    edtSumm2->setText(d.AmountToStr(d.Summ2()));
    edtSumm3->setText(d.AmountToStr(d.Summ3()));
    edtSumm4->setText(d.AmountToStr(d.Summ4()));
}

void TfmTaxOfficer2::btnGetShortReportInSessionRangeClick()
{
    const TButtonsDisabled frame(this);
    if (!ConfirmNI())
        return;
    TDriver &d = Driver();
    d.setFirstSessionNumber(seFirstSessionNumber->value());
    d.setLastSessionNumber(seLastSessionNumber->value());
    // Both shift numbers are the inputs, and on success ShowShortReport may change them.
    if (d.GetShortReportInSessionRange() == 0)
        ShowShortReport();
    else
        ClearPage();
}

void TfmTaxOfficer2::btnGetShortReportInDatesRangeClick()
{
    const TButtonsDisabled frame(this);
    if (!ConfirmNI())
        return;
    TDriver &d = Driver();
    // Dates go at midnight, as in the first tax page's report by dates.
    d.setFirstSessionDate(QDateTime(dtpFirstSessionDate->date(), QTime(0, 0)));
    d.setLastSessionDate(QDateTime(dtpLastSessionDate->date(), QTime(0, 0)));
    if (d.GetShortReportInDatesRange() == 0)
        ShowShortReport();
    else
        ClearPage();
}

void TfmTaxOfficer2::btnReadEKLZActivizationParamsClick()
{
    const TButtonsDisabled frame(this);
    if (!ConfirmNI())
        return;
    TDriver &d = Driver();
    d.setRegistrationNumber(seRegistrationNumber->value());
    // The spin's activation number is the input; a success leaves the four total edits untouched.
    if (d.ReadEKLZActivizationParams() == 0) {
        edtECRDate->setText(DateToStr(d.Date()));
        edtSessionNumber->setText(QString::number(d.SessionNumber()));
        edtEKLZNumber->setText(d.EKLZNumber());
    } else {
        ClearPage();
    }
}

} // namespace tessarin
