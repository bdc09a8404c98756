#include "fmuFiscalizationBefore.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "slip.h"
#include "untController.h"
#include "untDriver.h"
#include "untRegParams.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace orvelle {

namespace kit = tessarin::kit;

TfmFiscalizationBefore::TfmFiscalizationBefore(QWidget *parent) : TParamPage(parent), FSlip(std::make_unique<TSlip>(80))
{
    setObjectName(QStringLiteral("fmFiscalizationBefore"));
    setWindowTitle(tr("Регистрация ККТ"));

    lbl1 = kit::Label(this, "lbl1");
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    lbl1->setFont(bold);
    Memo = kit::Memo(this, "Memo", {.readOnly = true});
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPixelSize(15);
    Memo->setFont(courier);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    kit::Column{lbl1, kit::Stretched(Memo)}.attachTo(this);
}

TfmFiscalizationBefore::~TfmFiscalizationBefore() = default;

void TfmFiscalizationBefore::FormShow()
{
    TController &c = Controller();
    TRegParams &p = c.RegParams;
    // Nothing of an earlier visit stays on screen, and nothing is registered before this visit's preview
    // is complete.
    FPreviewReady = false;
    Memo->clear();
    c.EnableNext(false);
    lbl1->setText(p.FirstTime ? tr("Будет произведена регистрация ККТ со следующими параметрами:")
                              : tr("Будет произведена перерегистрация ККТ со следующими параметрами:"));

    Tambrel::TQuorin &d = Driver();
    const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
    Check(d.ReadSerialNumber());
    p.KKTSerial = d.SerialNumber();
    Check(d.FNGetSerial());
    p.FNSerial = d.SerialNumber();

    FSlip->setWidth(80);
    FSlip->setWidth2(24);
    FSlip->setRightAligned(false);
    FSlip->Clear();
    AddRegReport(*FSlip, p, false);
    Memo->setPlainText(FSlip->Lines().join(QLatin1Char('\n')));
    FPreviewReady = true;
    c.EnableNext(true);
}

void TfmFiscalizationBefore::Next()
{
    if (!FPreviewReady)
        throw tessarin::EAbort();
    {
        const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
        RegisterKKT(Controller().RegParams);
    }
    Controller().NextPageClass = TPageClass("TfmFiscalizationInfo");
}

} // namespace orvelle
