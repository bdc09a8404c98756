#include "fmuRNM.h"

#include "FormKit.h"
#include "RNMUtil.h"
#include "untDriver.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

namespace tessarin {

namespace {

// Makes the edit wide enough to show a number of that many digits whole: its own width is meant for 17 'x',
// and it grows by what the digits need beyond that.
void FitDigits(QLineEdit *Edit, int Digits)
{
    const QFontMetrics metrics = Edit->fontMetrics();
    const int beyond = metrics.horizontalAdvance(QString(Digits, QLatin1Char('0')))
        - metrics.horizontalAdvance(QString(17, QLatin1Char('x')));
    Edit->setMinimumWidth(Edit->sizeHint().width() + qMax(0, beyond));
}

} // namespace

TfmRNM::TfmRNM(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmRNM"));
    setWindowTitle(tr("РНМ"));

    edtNumber = kit::Edit(this, "edtNumber", {.maxLength = 10, .filter = kit::Digits});
    edtINN = kit::Edit(this, "edtINN", {.maxLength = 12, .filter = kit::Digits});
    // Typing stops at 20 digits; a longer serial number read from the register is shown whole (and cut to its
    // first 20 characters for the check value).
    edtSerial = kit::Edit(this, "edtSerial", {.filter = QStringLiteral("[0-9]{0,20}")});
    btnGetSerial = kit::Button(this, "btnGetSerial", tr("Запросить зав. номер"));
    btnOpenDrawer = kit::Button(this, "btnOpenDrawer", tr("Сгенерировать РНМ"));
    edtRNM = kit::Edit(this, "edtRNM", {.readOnly = true});
    // Each field shows its longest number whole: the serial number its button reads, the RNM generated.
    FitDigits(edtNumber, 10);
    FitDigits(edtINN, 12);
    FitDigits(edtSerial, 20);
    FitDigits(edtRNM, 16);

    kit::Row{
        kit::Column{
            kit::Form{
                {"lblNumber", tr("Номер ККТ (макс. 10 симв.):"), edtNumber},
                {"lblINN", tr("ИНН (макс. 12 симв.):"), edtINN},
                {"lblSerial", tr("Зав. Номер ККТ (макс 20 симв.):"), edtSerial},
                {"lblRNM", tr("РНМ:"), edtRNM},
            },
            kit::Stretch{},
        },
        kit::Buttons{btnGetSerial, btnOpenDrawer},
        kit::Stretch{},
    }.attachTo(this);

    BindClick(btnGetSerial, this, &TfmRNM::btnGetSerialClick);
    BindClick(btnOpenDrawer, this, &TfmRNM::btnOpenDrawerClick);
}

QString TfmRNM::GenerateRNM(const QString &Number, const QString &INN, const QString &Serial)
{
    // Each part cut to its field: the registration number over the first 10, 12 and 20 characters.
    return orvelle::MakeRNM(Number.left(10), INN.left(12), Serial.left(20));
}

void TfmRNM::CheckDigits(const QLineEdit *Edit, const QString &FieldName) const
{
    for (const QChar c : Edit->text())
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw Exception(tr("Поле \"%1\" может содержать только цифры").arg(FieldName));
}

void TfmRNM::btnGetSerialClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    Check(d.ReadSerialNumber());
    edtSerial->setText(d.SerialNumber());
}

void TfmRNM::btnOpenDrawerClick()
{
    // The texts may come from the settings or from the register, not only from typing.
    CheckDigits(edtNumber, tr("Номер ККТ"));
    CheckDigits(edtINN, tr("ИНН"));
    CheckDigits(edtSerial, tr("Зав. Номер ККТ"));
    const TButtonsDisabled frame(this);
    edtRNM->setText(GenerateRNM(edtNumber->text(), edtINN->text(), edtSerial->text()));
}

} // namespace tessarin
