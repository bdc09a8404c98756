/*
 * Builds the reports page: a column of command buttons beside a read-only memo. Ten buttons come
 * from a table that pairs each of them with a driver print method; a click runs PrintReport inside
 * CallHandler. Two buttons have handlers of their own, which also write results into the memo
 * through FLines. Each command clears FLines first, so the memo shows only the latest command's
 * output. Opening a session adds the key-update state for one model only, and the settlement
 * report lists four of its results.
 */
#include "fmuReports.h"

#include "FormKit.h"
#include "LangUtils.h"
#include "PrinterTypes.h"
#include "untDriver.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace tessarin {

namespace {

// The model whose session opening updates the marking-code check keys.
constexpr int kKeyUpdateModel = 254;

} // namespace

// memResult is initialized before FLines, which takes it. This order holds because memResult is
// declared before FLines in the class.
TfmReports::TfmReports(QWidget *AOwner)
    : TPage(AOwner), memResult(kit::Memo(this, "memResult", {.readOnly = true})), FLines(memResult, 24, 40)
{
    setObjectName(QStringLiteral("fmReports"));
    setWindowTitle(tr("Отчеты"));
    SetupReportMemo(memResult);

    // The commands in the order of the column: a print report calls its method and shows its result in the
    // status panel only; opening a session and the settlement report have handlers of their own.
    using Q = Tambrel::TQuorin;
    struct Command
    {
        const char *name;
        QString caption;
        // Each entry sets exactly one of method and handler, and the loop binds the handler
        // whenever one is present.
        int (Q::*method)();
        void (TfmReports::*handler)();
    };
    const Command commands[] = {
        {"btnPrintDepartmentReport", tr("Снять отчёт по отделам"), &Q::PrintDepartmentReport, nullptr},
        {"btnPrintReportWithCleaning", tr("Закрыть смену"), &Q::PrintReportWithCleaning, nullptr},
        {"btnPrintTaxReport", tr("Снять отчет по налогам"), &Q::PrintTaxReport, nullptr},
        {"btnPrintOperationReg", tr("Печать операционных регистров"), &Q::PrintOperationReg, nullptr},
        {"btnPrintReportWithoutCleaning", tr("Снять отчёт без гашения"), &Q::PrintReportWithoutCleaning, nullptr},
        {"btnPrintZReportInBuffer", tr("Снять отчёт с гашением в буфер"), &Q::PrintZReportInBuffer, nullptr},
        {"btnPrintZReportFromBuffer", tr("Распечатать отчёт с гашением из буфера"), &Q::PrintZReportFromBuffer, nullptr},
        {"btnPrintCashierReport", tr("Снять отчёт по кассирам"), &Q::PrintCashierReport, nullptr},
        {"btnPrintHourlyReport", tr("Снять отчёт почасовой"), &Q::PrintHourlyReport, nullptr},
        {"btnPrintWareReport", tr("Снять отчёт по товарам"), &Q::PrintWareReport, nullptr},
        {"btnOpenSession", tr("Открыть смену"), nullptr, &TfmReports::btnOpenSessionClick},
        {"btnFNBuildCalculationStateReport", tr("Отчет о состоянии расчетов"), nullptr,
         &TfmReports::btnFNBuildCalculationStateReportClick},
    };
    std::vector<kit::Cell> column;
    for (const Command &command : commands) {
        QPushButton *button = kit::Button(this, command.name, command.caption);
        if (command.handler) {
            BindClick(button, this, command.handler);
        } else {
            // The member pointer is captured by value, so each button keeps its own method after
            // the table goes out of scope.
            QObject::connect(button, &QPushButton::clicked, this, [this, method = command.method] {
                CallHandler([this, method] { PrintReport(method); });
            });
        }
        column.push_back(button);
    }
    kit::Row{kit::Buttons(column), kit::Stretched(memResult)}.attachTo(this);
}

void TfmReports::PrintReport(int (Tambrel::TQuorin::*Method)())
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    (d.*Method)();
}

void TfmReports::btnOpenSessionClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    // The key state is read only for model kKeyUpdateModel, after the session was opened; for any
    // other model the memo stays empty.
    Check(d.OpenSession());
    if (d.GetModelID() != kKeyUpdateModel)
        return;
    // The short status is requested before the key result and status are read.
    Check(d.GetShortECRStatus());
    FLines.AddDirect(GetRes(QT_TRANSLATE_NOOP("Res", "Состояние обновления ключей:")));
    FLines.AddDirect(GetUpdateKeysResult(d.UpdateKeysResultCode(), d.UpdateKeysStatus()));
}

void TfmReports::btnFNBuildCalculationStateReportClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNBuildCalculationStateReport());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Номер ФД")), UIntToStr(d.DocumentNumber()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Фискальный признак")), UIntToStr(d.FiscalSign()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Кол-во неподтвержденных документов")), UIntToStr(d.DocumentCount()));
    // The date and the time come as separate properties and are summed into one value for display.
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Дата первого неподтвержденного документа")),
                   DateTimeToStr(DateTimeSum(d.Date(), d.Time())));
}

} // namespace tessarin
