#include "fmuReports.h"

#include "FormKit.h"
#include "LangUtils.h"
#include "PrinterTypes.h"
#include "untDriver.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace tessarin {

namespace {

// The model whose session opening updates the marking-code check keys.
constexpr int kKeyUpdateModel = 254;

} // namespace

TfmReports::TfmReports(QWidget *AOwner)
    : TPage(AOwner), memResult(kit::Memo(this, "memResult", {.readOnly = true})), FLines(memResult, 24, 40)
{
    setObjectName(QStringLiteral("fmReports"));
    setWindowTitle(tr("Отчеты"));
    SetupReportMemo(memResult);

    using Q = Tambrel::TQuorin;
    QPushButton *buttons[] = {
        AddReportButton("btnPrintDepartmentReport", tr("Снять отчёт по отделам"), &Q::PrintDepartmentReport),
        AddReportButton("btnPrintReportWithCleaning", tr("Закрыть смену"), &Q::PrintReportWithCleaning),
        AddReportButton("btnPrintTaxReport", tr("Снять отчет по налогам"), &Q::PrintTaxReport),
        AddReportButton("btnPrintOperationReg", tr("Печать операционных регистров"), &Q::PrintOperationReg),
        AddReportButton("btnPrintReportWithoutCleaning", tr("Снять отчёт без гашения"), &Q::PrintReportWithoutCleaning),
        AddReportButton("btnPrintZReportInBuffer", tr("Снять отчёт с гашением в буфер"), &Q::PrintZReportInBuffer),
        AddReportButton("btnPrintZReportFromBuffer", tr("Распечатать отчёт с гашением из буфера"), &Q::PrintZReportFromBuffer),
        AddReportButton("btnPrintCashierReport", tr("Снять отчёт по кассирам"), &Q::PrintCashierReport),
        AddReportButton("btnPrintHourlyReport", tr("Снять отчёт почасовой"), &Q::PrintHourlyReport),
        AddReportButton("btnPrintWareReport", tr("Снять отчёт по товарам"), &Q::PrintWareReport),
        kit::Button(this, "btnOpenSession", tr("Открыть смену")),
        kit::Button(this, "btnFNBuildCalculationStateReport", tr("Отчет о состоянии расчетов")),
    };
    BindClick(buttons[10], this, &TfmReports::btnOpenSessionClick);
    BindClick(buttons[11], this, &TfmReports::btnFNBuildCalculationStateReportClick);

    std::vector<kit::Cell> column(std::begin(buttons), std::end(buttons));
    kit::Row{kit::Buttons(column), kit::Stretched(memResult)}.attachTo(this);
}

QPushButton *TfmReports::AddReportButton(const char *Name, const QString &Caption, int (Tambrel::TQuorin::*Method)())
{
    QPushButton *button = kit::Button(this, Name, Caption);
    QObject::connect(button, &QPushButton::clicked, this, [this, Method] {
        CallHandler([this, Method] { PrintReport(Method); });
    });
    return button;
}

void TfmReports::PrintReport(int (Tambrel::TQuorin::*Method)())
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    (d.*Method)();
}

void TfmReports::btnOpenSessionClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.OpenSession());
    if (d.GetModelID() != kKeyUpdateModel)
        return;
    Check(d.GetShortECRStatus());
    FLines.AddDirect(GetRes(QT_TRANSLATE_NOOP("Res", "Состояние обновления ключей:")));
    FLines.AddDirect(GetUpdateKeysResult(d.UpdateKeysResultCode(), d.UpdateKeysStatus()));
}

void TfmReports::btnFNBuildCalculationStateReportClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNBuildCalculationStateReport());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Номер ФД")), UIntToStr(d.DocumentNumber()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Фискальный признак")), UIntToStr(d.FiscalSign()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Кол-во неподтвержденных документов")), UIntToStr(d.DocumentCount()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Дата первого неподтвержденного документа")),
                   DateTimeToStr(DateTimeSum(d.Date(), d.Time())));
}

} // namespace tessarin
