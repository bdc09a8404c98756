#include "fmuRegParamsJ4.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "fmuOFDParams.h"
#include "untController.h"
#include "untUtils.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace orvelle {

namespace kit = tessarin::kit;

const QString J4SenderEmail = QStringLiteral("noreply@korvana.ru");

TfmRegParamsJ4::TfmRegParamsJ4(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmRegParamsJ4"));
    setWindowTitle(tr("Параметры регистрации (J4)"));

    edtCashierName = kit::Edit(this, "edtCashierName");
    edtCashierPosition = kit::Edit(this, "edtCashierPosition");
    edtCashierINN = kit::Edit(this, "edtCashierINN", {.maxLength = 12, .filter = kit::Digits});
    edtFNSSite = kit::Edit(this, "edtFNSSite", {.text = TaxServiceURL});
    edtSenderEmail = kit::Edit(this, "edtSenderEmail", {.text = J4SenderEmail});
    // The formats this wizard registers with, each with the code the register's FFD field takes.
    cbbFFD = kit::Combo(this, "cbbFFD", {{QStringLiteral("1.05"), 2}, {QStringLiteral("1.2"), 4}});
    lblReasonCode = kit::Label(this, "lblReasonCode", tr("Причина перерегистрации:"));
    cbbReasonCode = kit::Combo(this, "cbbReasonCode",
                               {tr("Замена ОФД"), tr("Изменение реквизитов"), tr("Изменение настроек ККТ")});
    lbl1 = kit::Label(this, "lbl1", tr("Нажмите \"Далее\""));
    QFont bold = lbl1->font();
    bold.setBold(true);
    lbl1->setFont(bold);

    kit::Column{
        kit::Form{{"Label1", tr("ФИО кассира:"), edtCashierName},
                  {"lbl3", tr("Должность кассира:"), edtCashierPosition},
                  {"lbl4", tr("ИНН кассира:"), edtCashierINN},
                  {"Label2", tr("Сайт ФНС:"), edtFNSSite},
                  {"lbl5", tr("Адрес отправителя:"), edtSenderEmail},
                  {"lbl2", tr("Версия ФФД:"), cbbFFD},
                  {lblReasonCode, cbbReasonCode}},
        lbl1,
        kit::Stretch{},
    }.attachTo(this);
}

void TfmRegParamsJ4::FormShow()
{
    const TRegParams &p = Controller().RegParams;
    const bool reason = !p.FirstTime && !p.NewFN;
    lblReasonCode->setVisible(reason);
    cbbReasonCode->setVisible(reason);
}

void TfmRegParamsJ4::Next()
{
    if (edtCashierName->text().isEmpty())
        throw tessarin::Exception(tr("Введите ФИО кассира!"));
    if (edtCashierPosition->text().isEmpty())
        throw tessarin::Exception(tr("Введите должность кассира!"));
    const QString cashierINN = edtCashierINN->text();
    if (!cashierINN.isEmpty() && !IsValidINN(cashierINN))
        throw tessarin::Exception(tr("Некорректный ИНН кассира!"));

    TRegParams &p = Controller().RegParams;
    p.Cashier = edtCashierPosition->text() + QLatin1Char(' ') + edtCashierName->text();
    p.CashierINN = cashierINN;
    p.TaxOfficeURL = edtFNSSite->text();
    p.SenderEmail = edtSenderEmail->text();
    p.FFD = cbbFFD->currentData().toInt();
    p.ReasonCode = p.NewFN ? 1 : cbbReasonCode->currentIndex() + 2;
    // The file carries no extended reasons: none of an earlier work of this run is sent along.
    p.ReasonCodesEx = 0;
    Controller().NextPageClass = TPageClass("TfmFiscalizationBefore");
}

} // namespace orvelle
