/*
 * Collects the cashier, the tax service site, the sender e-mail and the fiscal document format,
 * plus the reasons for a re-registration, and stores them in the controller's registration data.
 * Choosing format 1.2 enables the marking-code server fields and the extended reasons. The first
 * time these fields are empty on a shown page, the server and port are read from the register.
 * Next checks every field and questions the firmware before it writes anything, then sends the
 * wizard to the page before fiscalization.
 */
#include "fmuRegParamsJ4.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "J4RegParams.h"
#include "StepTask.h"
#include "fmuFFD.h"
#include "fmuOFDParams.h"
#include "fmuReasonCodes.h"
#include "untController.h"
#include "untConvert.h"
#include "untDriver.h"
#include "untUtils.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace orvelle {

namespace kit = tessarin::kit;

// Preset text of the sender e-mail edit.
const QString J4SenderEmail = QStringLiteral("noreply@korvana.ru");

namespace {
// The item data of the "1.2" entry of cbbFFD. FFD12 and Next compare the chosen item's data with
// it, so the two values must stay equal.
constexpr int kFFD12 = 4;
} // namespace

TfmRegParamsJ4::TfmRegParamsJ4(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmRegParamsJ4"));
    setWindowTitle(tr("Параметры регистрации (J4)"));

    // No edit takes more than the register's field holds; the cashier's position and name share one field.
    edtCashierName = kit::Edit(this, "edtCashierName", {.maxLength = RegisterFieldLength::Cashier});
    edtCashierPosition = kit::Edit(this, "edtCashierPosition", {.maxLength = RegisterFieldLength::Cashier});
    edtCashierINN = kit::Edit(this, "edtCashierINN", {.maxLength = 12, .filter = kit::Digits});
    edtFNSSite = kit::Edit(this, "edtFNSSite", {.text = TaxServiceURL, .maxLength = RegisterFieldLength::TaxOfficeURL});
    edtSenderEmail = kit::Edit(this, "edtSenderEmail", {.text = J4SenderEmail, .maxLength = RegisterFieldLength::SenderEmail});
    // The formats this wizard registers with, each with the code the register's FFD field takes.
    cbbFFD = kit::Combo(this, "cbbFFD", {{QStringLiteral("1.05"), 2}, {QStringLiteral("1.2"), 4}});
    lblReasonCode = kit::Label(this, "lblReasonCode", tr("Причина перерегистрации:"));
    cbbReasonCode = kit::Combo(this, "cbbReasonCode",
                               {tr("Замена ОФД"), tr("Изменение реквизитов"), tr("Изменение настроек ККТ")});
    lblServerKM = kit::Label(this, "lblServerKM", tr("Сервер КМ:"));
    edtServerKM = kit::Edit(this, "edtServerKM", {.maxLength = 64});
    lblPortKM = kit::Label(this, "lblPortKM", tr("Порт сервера КМ:"));
    edtPortKM = kit::Edit(this, "edtPortKM", {.maxLength = 5, .filter = kit::Digits});
    lblReasonCodesEx = kit::Label(this, "lblReasonCodesEx", tr("Расширенн. коды причин изменения сведений о ККТ:"));
    edtReasonCodes = kit::Edit(this, "edtReasonCodes", {.text = QStringLiteral("0"), .maxLength = 20, .filter = kit::Digits});
    btnSelectReasonCodes = kit::Button(this, "btnSelectReasonCodes", tr("Выбрать коды..."));
    btnSelectReasonCodes->setAutoDefault(false);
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
                  {lblReasonCode, cbbReasonCode},
                  {lblServerKM, edtServerKM},
                  {lblPortKM, edtPortKM},
                  {lblReasonCodesEx, kit::Row{kit::Stretched(edtReasonCodes), btnSelectReasonCodes}.noMargins()}},
        lbl1,
        kit::Stretch{},
    }.attachTo(this);

    // These are connected after the combo is filled, so adding the items raises no handler. The
    // direct call below only sets the enabled state: the page is not yet visible, so no register
    // read runs.
    connect(cbbFFD, &QComboBox::currentIndexChanged, this, [this] { CallHandler([this] { cbbFFDChange(); }); });
    connect(btnSelectReasonCodes, &QPushButton::clicked, this, [this] { CallHandler([this] { btnSelectReasonCodesClick(); }); });
    cbbFFDChange();
}

bool TfmRegParamsJ4::FFD12() const
{
    return cbbFFD->currentData().toInt() == kFFD12;
}

void TfmRegParamsJ4::FormShow()
{
    const TRegParams &p = Controller().RegParams;
    // The reason combo shows only for a re-registration that keeps the same fiscal drive. With a
    // new drive, Next sends reason 1 instead.
    const bool reason = !p.FirstTime && !p.NewFN;
    lblReasonCode->setVisible(reason);
    cbbReasonCode->setVisible(reason);
    // The extended reasons belong to a re-registration.
    for (QWidget *w : std::initializer_list<QWidget *>{lblReasonCodesEx, edtReasonCodes, btnSelectReasonCodes})
        w->setVisible(!p.FirstTime);
    // This runs again now that the page is visible, so the marking-code server can be read from
    // the register.
    cbbFFDChange();
}

void TfmRegParamsJ4::cbbFFDChange()
{
    const bool ffd12 = FFD12();
    for (QWidget *w : std::initializer_list<QWidget *>{lblServerKM, edtServerKM, lblPortKM, edtPortKM, lblReasonCodesEx,
                                                       edtReasonCodes, btnSelectReasonCodes})
        w->setEnabled(ffd12);
    // The marking-code server the register holds is offered, as on the OFD page of the ordinary road; none
    // leaves the fields empty for the user.
    if (!ffd12 || !isVisible() || !edtServerKM->text().isEmpty() || !edtPortKM->text().isEmpty())
        return;
    QString server;
    int port = 0;
    RunStep([&server, &port] {
        const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
        server = ReadTableStr(19, 1, 5).trimmed();
        port = ReadTableInt(19, 1, 6);
    });
    edtServerKM->setText(server);
    // A port of 0 or less leaves the edit empty rather than showing 0.
    edtPortKM->setText(port > 0 ? QString::number(port) : QString());
}

void TfmRegParamsJ4::btnSelectReasonCodesClick()
{
    TfmReasonCodes::SelectInto(this, edtReasonCodes);
}

void TfmRegParamsJ4::Next()
{
    // Every check comes before any change to RegParams, so a refused field leaves the registration
    // data as it was.
    RequireText(edtCashierName, tr("Введите ФИО кассира!"));
    RequireText(edtCashierPosition, tr("Введите должность кассира!"));
    const QString cashierINN = edtCashierINN->text();
    if (!cashierINN.isEmpty() && !IsValidINN(cashierINN))
        throw tessarin::Exception(tr("Некорректный ИНН кассира!"));
    // Position first, then name, sharing the one register field. For example, a 6-character
    // position, a space and a 40-character name make 47 characters, refused if that is above
    // RegisterFieldLength::Cashier.
    const QString cashier = edtCashierPosition->text() + QLatin1Char(' ') + edtCashierName->text();
    if (cashier.size() > RegisterFieldLength::Cashier)
        RefuseInput(edtCashierName, tr("Должность и ФИО кассира вместе слишком длинные: %1")
                                        .arg(TooLongText(cashier.size(), RegisterFieldLength::Cashier)));

    TRegParams &p = Controller().RegParams;
    // FFD 1.2 needs what the ordinary road asks for: the marking-code server and, for a re-registration,
    // at least one extended reason; and the register's firmware is questioned as on the FFD page.
    const int ffd = cbbFFD->currentData().toInt();
    QString serverKM;
    int portKM = 0;
    quint32 reasons = 0;
    if (ffd == kFFD12) {
        RequireInput(edtServerKM, tr("Сервер KM"));
        // Five digits reach 99999; 0 stands for no marking-code server, as on the OFD page.
        RequirePort(edtPortKM, tr("Порт сервера KM"), 0);
        serverKM = edtServerKM->text();
        portKM = StrToInt(edtPortKM->text());
        // A first registration sends no extended reasons, so reasons stays 0.
        if (!p.FirstTime) {
            // Throws for text that is not a number or that is larger than 32 bits.
            reasons = TfmReasonCodes::CodeFromText(edtReasonCodes->text());
            if (reasons == 0)
                RefuseInput(edtReasonCodes, TfmReasonCodes::NoCodeChosenText());
        }
        // Declining the firmware question throws EAbort, ending Next before anything is stored.
        if (!TfmFFD::ConfirmFirmware(this, ffd, true))
            throw tessarin::EAbort();
    }

    p.Cashier = cashier;
    p.CashierINN = cashierINN;
    p.TaxOfficeURL = edtFNSSite->text();
    p.SenderEmail = edtSenderEmail->text();
    p.FFD = ffd;
    // Reason 1 is used for a new fiscal drive; otherwise it is the combo index plus 2. For
    // example, "Изменение реквизитов" at index 1 gives 3.
    p.ReasonCode = p.NewFN ? 1 : cbbReasonCode->currentIndex() + 2;
    // The file carries no extended reasons: none of an earlier work of this run is sent along.
    p.ReasonCodesEx = reasons;
    // With 1.05 the server and port already in RegParams are left as they were.
    if (ffd == kFFD12) {
        p.ServerKM = serverKM;
        p.PortKM = portKM;
    }
    Controller().NextPageClass = TPageClass("TfmFiscalizationBefore");
}

} // namespace orvelle
