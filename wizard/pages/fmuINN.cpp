#include "fmuINN.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "Prompts.h"
#include "RNMUtil.h"
#include "StepTask.h"
#include "untController.h"
#include "untDriver.h"
#include "untUtils.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

namespace orvelle {

namespace kit = tessarin::kit;

TfmINN::TfmINN(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmINN"));
    setWindowTitle(tr("Введите ИНН и РНМ ККТ"));

    // Only digits pass the keys of both edits.
    edtINN = kit::Edit(this, "edtINN", {.maxLength = 12, .filter = kit::Digits});
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(16);
    big.setBold(true);
    edtINN->setFont(big);
    edtRNM = kit::Edit(this, "edtRNM", {.maxLength = 20, .filter = kit::Digits});
    lblNext = kit::Label(this, "lblNext", tr("Нажмите \"Далее\" для продолжения"));
    QFont bold = lblNext->font();
    bold.setBold(true);
    lblNext->setFont(bold);
    lblInfo = kit::Label(this, "lblInfo", tr("Внимание! Менять ИНН и РНМ при перерегистрации без замены ФН нельзя!"));
    lblInfo->setWordWrap(true);
    lblInfo->hide();

    kit::Column{
        kit::Form{{"lblINN", tr("ИНН:"), edtINN}, {"lblRNM", tr("РНМ:"), edtRNM}},
        lblNext,
        lblInfo,
        kit::Stretch{},
    }.attachTo(this);
}

void TfmINN::FillPage()
{
    // A first registration starts empty; a re-registration starts from the register's INN and number
    // (the ones taken on this page already, when a failed read made it fill again).
    const TRegParams &p = Controller().RegParams;
    edtINN->clear();
    edtRNM->clear();
    QString inn = p.INN;
    QString rnm = p.RNM;
    if (!p.FirstTime && inn.isEmpty() && rnm.isEmpty()) {
        RunStep([&inn, &rnm] {
            inn = ReadTableStr(18, 1, 2).trimmed();
            rnm = ReadTableStr(18, 1, 3).trimmed();
        });
    }
    // Shown whole, also when longer than the client type's INN (FormShow sets the length after).
    edtINN->setMaxLength(qMax(12, int(inn.size())));
    edtINN->setText(inn);
    edtRNM->setText(rnm);
}

void TfmINN::FormShow()
{
    const TController &c = Controller();
    const TRegParams &p = c.RegParams;
    lblInfo->setVisible(!p.FirstTime && !p.NewFN);
    const bool editable = p.FirstTime || p.NewFN;
    edtINN->setEnabled(editable);
    edtRNM->setEnabled(editable);
    // The client type limits what is typed; an INN shown already (the register's, or typed before the
    // client type changed) is never cut.
    edtINN->setMaxLength(qMax(c.Yur ? 10 : 12, int(edtINN->text().size())));
    if (edtINN->isEnabled()) {
        edtINN->setFocus();
        edtINN->deselect();
        edtINN->setCursorPosition(0);
    }
}

bool TfmINN::CheckRNMForDevice()
{
    QString serial;
    RunStep([&serial] {
        Tambrel::TQuorin &d = Driver();
        const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
        Check(d.ReadSerialNumber());
        serial = d.SerialNumber();
    });
    if (CheckRNM(edtRNM->text().trimmed(), edtINN->text().trimmed(), serial.trimmed()))
        return true;
    const auto answer = tessarin::Prompts::Message(this, QMessageBox::Warning, tr("Внимание!"),
                                                   tr("Введен некорректный РНМ для данной ККТ\r\nВсе равно продолжить?"),
                                                   QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    return answer == QMessageBox::Ok;
}

void TfmINN::Next()
{
    if (!IsValidINN(edtINN->text()))
        throw tessarin::Exception(tr("Введен некорректный ИНН!"));
    RequireText(edtRNM, tr("Введите РНМ!"));
    if (!CheckRNMForDevice())
        throw tessarin::EAbort();
    TRegParams &p = Controller().RegParams;
    p.INN = edtINN->text();
    p.RNM = edtRNM->text();
    Controller().NextPageClass = TPageClass("TfmWorkMode");
}

} // namespace orvelle
