#include "fmuCloseFN.h"

#include "FormKit.h"
#include "Prompts.h"
#include "StepTask.h"
#include "untController.h"
#include "untDriver.h"
#include "untUtils.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace orvelle {

namespace kit = tessarin::kit;

TfmCloseFN::TfmCloseFN(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmCloseFN"));
    setWindowTitle(tr("Закрытие архива ФН"));

    lblStatus = kit::Label(this, "lblStatus");
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    lblStatus->setFont(bold);
    lblStatus->setWordWrap(true);
    edtJ4FactoryCode = kit::Edit(this, "edtJ4FactoryCode");
    lblJ4FactoryCode = kit::Label(this, "lblJ4FactoryCode", tr("Код завода:"));
    btnSaveJ4 = kit::Button(this, "btnSaveJ4", tr("Сохранить в формате J4..."));
    connect(btnSaveJ4, &QPushButton::clicked, this, [this] { CallHandler([this] { btnSaveJ4Click(); }); });

    kit::Column{
        lblStatus,
        kit::Row{lblJ4FactoryCode, edtJ4FactoryCode, btnSaveJ4, kit::Stretch{}},
        kit::Stretch{},
    }.attachTo(this);
    for (QWidget *w : std::initializer_list<QWidget *>{btnSaveJ4, lblJ4FactoryCode, edtJ4FactoryCode})
        w->hide();
}

void TfmCloseFN::FormShow()
{
    for (QWidget *w : std::initializer_list<QWidget *>{btnSaveJ4, lblJ4FactoryCode, edtJ4FactoryCode})
        w->hide();
    lblStatus->clear();

    int result = 0;
    QString failure;
    RunStep([&result, &failure] {
        Tambrel::TQuorin &d = Driver();
        const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
        result = d.FNCloseFiscalMode();
        if (result != 0)
            failure = tr("Ошибка при закрытии архива ФН: %1, %2").arg(d.ResultCode()).arg(d.ResultCodeDescription());
    });
    QPalette palette = lblStatus->palette();
    if (result != 0) {
        palette.setColor(QPalette::WindowText, Qt::red);
        lblStatus->setPalette(palette);
        lblStatus->setText(failure);
        return;
    }
    palette.setColor(QPalette::WindowText, Qt::black);
    lblStatus->setPalette(palette);
    lblStatus->setText(tr("Архив ФН успешно закрыт "));
    if (!Controller().J4Mode)
        return;
    RunStep([this] {
        const auto disconnect = qScopeGuard([] { Driver().Disconnect(); });
        ReadJ4Params();
    });
    for (QWidget *w : std::initializer_list<QWidget *>{btnSaveJ4, lblJ4FactoryCode, edtJ4FactoryCode})
        w->show();
}

void TfmCloseFN::ReadJ4Params()
{
    Tambrel::TQuorin &d = Driver();
    TJ4CloseFNRec &r = FJ4Params;
    r.DocNumber = d.DocumentNumber();
    r.FiscalSign = d.FiscalSignAsString();
    r.Address = ReadTableStr(18, 1, 9).trimmed();
    r.PayPlace = ReadTableStr(18, 1, 14).trimmed();
    r.UserName = ReadTableStr(18, 1, 7).trimmed();
    r.INN = ReadTableStr(18, 1, 2).trimmed();
    r.RNM = ReadTableStr(18, 1, 3).trimmed();
    r.KKTSerial = ReadTableStr(18, 1, 1).trimmed();
    r.FFD = ReadFFD();
    // The cashier who closed: the one the cashier page wrote (the system administrator's name), not the one
    // of the registration.
    r.Cashier = ReadTableStr(2, 30, 2).trimmed();
    r.CashierINN.clear();
    r.FNSerial = ReadTableStr(18, 1, 4).trimmed();
    Check(d.FNGetStatus());
    Check(d.FNFindDocument());
    r.DateTime = QDateTime(d.Date().date(), d.Time().time());
    Check(d.FNGetCurrentSessionParams());
    r.SessionNumber = d.SessionNumber();
}

void TfmCloseFN::btnSaveJ4Click()
{
    const QString proposed = J4FileName(J4DocCloseFN, FJ4Params.KKTSerial, FJ4Params.DateTime, edtJ4FactoryCode->text());
    const QString fileName =
        tessarin::Prompts::SaveFileName(this, tr("Сохранить в формате J4"), proposed, TextFileFilter, QStringLiteral("txt"));
    if (!fileName.isEmpty())
        FJ4Params.SaveToFile(fileName);
}

void TfmCloseFN::Next()
{
    Controller().NextPageClass = TPageClass("TfmSelectWorkType");
}

} // namespace orvelle
