/*
 * Collects the organisation, operator, address, payment place, sender e-mail and cashier INN used
 * at registration. FillPage fills the edits from the controller's RegParams and reads table 18 of
 * the register for any field that is still empty. Next validates the edits, stores all six values
 * back into RegParams and names the INN page as the next one. FormShow keeps the e-mail in step
 * with RegParams until the user changes it here.
 */
#include "fmuUserParams.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "Prompts.h"
#include "StepTask.h"
#include "untController.h"
#include "untDriver.h"
#include "untUtils.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

namespace orvelle {

namespace kit = tessarin::kit;

TfmUserParams::TfmUserParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmUserParams"));
    setWindowTitle(tr("Настройки места установки ККТ"));

    edtUser = kit::Edit(this, "edtUser");
    edtOperator = kit::Edit(this, "edtOperator");
    edtAddress = kit::Edit(this, "edtAddress");
    edtPaymentPlace = kit::Edit(this, "edtPaymentPlace", {.maxLength = 256});
    edtSenderEmail = kit::Edit(this, "edtSenderEmail", {.maxLength = 64});
    edtCashierINN = kit::Edit(this, "edtCashierINN", {.maxLength = 64});
    lblNote = kit::Label(this, "lblNote", tr("* Если нет необходимости передавать ИНН кассира, поле можно оставить пустым"));
    lblNote->setWordWrap(true);

    kit::Column{
        kit::Form{
            {"lblUser", tr("Наименование организации:"), edtUser},
            {"lblOperator", tr("Имя оператора:"), edtOperator},
            {"lblAddress", tr("Адрес расчетов:"), edtAddress},
            {"lblPaymentPlace", tr("Место расчетов:"), edtPaymentPlace},
            {"lblSenderEmail", tr("E-mail отправителя:"), edtSenderEmail},
            {"lblCashierINN", tr("ИНН кассира*:"), edtCashierINN},
        },
        lblNote,
        kit::Stretch{},
    }.attachTo(this);
}

void TfmUserParams::FillPage()
{
    LoadUserValues();
}

void TfmUserParams::FormShow()
{
    // The sender's e-mail is the one of the OFD page until it is changed here.
    if (!edtSenderEmail->isModified())
        edtSenderEmail->setText(Controller().RegParams.SenderEmail);
}

void TfmUserParams::LoadUserValues()
{
    const TRegParams &p = Controller().RegParams;
    QString user = p.User;
    QString cashier = p.Cashier;
    QString address = p.Address;
    QString payPlace = p.PayPlace;
    RunStep([&] {
        // Disconnects only when a driver exists, including when a read fails partway through.
        const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
        // Values already in RegParams take priority, and the register is read only for blank ones;
        // ReadTableStrOpt is used for the payment place.
        if (user.isEmpty())
            user = ReadTableStr(18, 1, 7);
        if (cashier.isEmpty())
            cashier = ReadTableStr(18, 1, 8);
        if (address.isEmpty())
            address = ReadTableStr(18, 1, 9);
        if (payPlace.isEmpty())
            payPlace = ReadTableStrOpt(18, 1, 14);
    });
    edtUser->setText(user);
    edtOperator->setText(cashier);
    edtAddress->setText(address);
    edtPaymentPlace->setText(payPlace);
    // The e-mail comes only from RegParams and is never read from the register.
    edtSenderEmail->setText(p.SenderEmail);
}

void TfmUserParams::ValidateUser()
{
    // When the address and the payment place are both blank, neither is required; a payment place
    // entered without an address makes the address required.
    const bool noPlace = IsBlank(edtAddress->text()) && IsBlank(edtPaymentPlace->text());
    RequireInput(edtUser, tr("Наименование организации"));
    RequireInput(edtOperator, tr("Имя оператора"));
    if (!noPlace)
        RequireInput(edtAddress, tr("Адрес организации"));
    // For FFD above 1, the payment place may be skipped after confirmation, and the sender e-mail
    // is required and checked.
    if (Controller().RegParams.FFD > 1) {
        if (!noPlace && IsBlank(edtPaymentPlace->text())) {
            const auto answer = tessarin::Prompts::Message(this, QMessageBox::Warning, tr("Внимание"),
                                                           tr("Не введено место расчета\r\nПродолжить?\r\n"),
                                                           QMessageBox::Ok | QMessageBox::Cancel);
            // Any answer other than Ok passes the empty payment place to RequireInput.
            if (answer != QMessageBox::Ok)
                RequireInput(edtPaymentPlace, tr("Место расчетов"));
        }
        RequireInput(edtSenderEmail, tr("E-mail отправителя"));
        if (!IsValidSenderEmail(edtSenderEmail->text()))
            RefuseInput(edtSenderEmail, tr("Введен некорректный E-mail отправителя"));
    }
    const QString cashierINN = edtCashierINN->text();
    // The cashier INN is optional, and only a non-empty value is checked.
    if (!cashierINN.isEmpty() && !IsValidINN(cashierINN))
        RefuseInput(edtCashierINN, tr("Введен невалидный \"ИНН кассира\" !"));
}

void TfmUserParams::Next()
{
    ValidateUser();
    TRegParams &p = Controller().RegParams;
    p.User = edtUser->text();
    // The operator edit is stored as Cashier, the same field LoadUserValues reads it from.
    p.Cashier = edtOperator->text();
    p.Address = edtAddress->text();
    p.PayPlace = edtPaymentPlace->text();
    p.SenderEmail = edtSenderEmail->text();
    p.CashierINN = edtCashierINN->text();
    RunStep([] { Driver().Disconnect(); });
    Controller().NextPageClass = TPageClass("TfmINN");
}

} // namespace orvelle
