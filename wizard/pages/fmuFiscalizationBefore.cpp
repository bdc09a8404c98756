#include "fmuFiscalizationBefore.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "Prompts.h"
#include "StepTask.h"
#include "slip.h"
#include "untController.h"
#include "untDriver.h"
#include "untRegParams.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextDocument>
#include <QtMath>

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
    // The report's 80 columns whole beside the vertical scroll bar (the window opens as wide as its pages
    // need).
    Memo->setMinimumWidth(Memo->fontMetrics().horizontalAdvance(QString(80, QLatin1Char('0')))
                          + Memo->verticalScrollBar()->sizeHint().width() + 2 * Memo->frameWidth()
                          + 2 * qCeil(Memo->document()->documentMargin()) + 2);

    kit::Column{lbl1, kit::Stretched(Memo)}.attachTo(this);
    ClearEachVisit({lbl1, Memo});
}

TfmFiscalizationBefore::~TfmFiscalizationBefore() = default;

void TfmFiscalizationBefore::FormShow()
{
    TController &c = Controller();
    TRegParams &p = c.RegParams;
    // Nothing is registered before this visit's preview is complete.
    FPreviewReady = false;
    c.EnableNext(false);
    lbl1->setText(p.FirstTime ? tr("Будет произведена регистрация ККТ со следующими параметрами:")
                              : tr("Будет произведена перерегистрация ККТ со следующими параметрами:"));

    QString kktSerial;
    QString fnSerial;
    RunStep([&] {
        Tambrel::TQuorin &d = Driver();
        const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
        Check(d.ReadSerialNumber());
        kktSerial = d.SerialNumber();
        Check(d.FNGetSerial());
        fnSerial = d.SerialNumber();
    });
    p.KKTSerial = kktSerial;
    p.FNSerial = fnSerial;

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
    TController &c = Controller();
    // Back from the result of this work's registration: running it again would make a second fiscal
    // document, so the user is asked first; "No" (the default) goes on to the result as it stands.
    if (c.RegistrationDone && !ConfirmRepeat()) {
        c.NextPageClass = TPageClass("TfmFiscalizationInfo");
        return;
    }
    // Once begun the registration runs to its end; the window waits for it and shows its result.
    const TRegParams params = c.RegParams;
    const QString notice = params.FirstTime
        ? tr("Выполняется регистрация ККТ, прервать ее нельзя.\r\nДождитесь ее завершения: будет показан ее результат, после чего окно можно закрыть.")
        : tr("Выполняется перерегистрация ККТ, прервать ее нельзя.\r\nДождитесь ее завершения: будет показан ее результат, после чего окно можно закрыть.");
    RunIrreversibleStep(notice, [&params] {
        const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
        RegisterKKT(params);
    });
    c.RegistrationDone = true;
    c.NextPageClass = TPageClass("TfmFiscalizationInfo");
}

bool TfmFiscalizationBefore::ConfirmRepeat()
{
    const QString text = Controller().RegParams.FirstTime
        ? tr("Регистрация ККТ уже выполнена.\r\nВыполнить регистрацию еще раз?")
        : tr("Перерегистрация ККТ уже выполнена.\r\nВыполнить перерегистрацию еще раз?");
    return tessarin::Prompts::Question(this, tr("Внимание!"), text, true);
}

} // namespace orvelle
