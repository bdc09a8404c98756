/*
 * Asks the register how many documents it has not yet sent to the OFD and shows the result as one
 * of two messages, both when the page is shown and on each click of the refresh button.
 * ShowExchangeState first resets the stored count to -1, reads the exchange status through the
 * driver inside a step, then stores the count and picks the text. Next always sends the wizard to
 * the final-message page.
 */
#include "fmuOFDExchangeState.h"

#include "FormKit.h"
#include "StepTask.h"
#include "untController.h"
#include "untDriver.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

namespace orvelle {

namespace kit = tessarin::kit;

TfmOFDExchangeState::TfmOFDExchangeState(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmOFDExchangeState"));
    setWindowTitle(tr("Проверка отправки данных в ОФД"));

    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    lblSerialEntered = kit::Label(this, "lblSerialEntered", tr("Дождитесь отправки всех документов в ОФД"));
    lblSerialEntered->setFont(bold);
    lblSerialEntered->hide();
    lblInfo = kit::Label(this, "lblInfo");
    lblInfo->setFont(bold);
    lblInfo->setWordWrap(true);
    btnRefresh = kit::Button(this, "btnRefresh", tr("Обновить состояние"));
    connect(btnRefresh, &QPushButton::clicked, this, [this] { CallHandler([this] { ShowExchangeState(); }); });

    kit::Column{lblSerialEntered, lblInfo, kit::Row{btnRefresh, kit::Stretch{}}, kit::Stretch{}}.attachTo(this);
    ClearEachVisit({lblInfo});
}

void TfmOFDExchangeState::FormShow()
{
    ShowExchangeState();
}

void TfmOFDExchangeState::ShowExchangeState()
{
    // Until the register answers, the count is not known.
    FUnsentCount = -1;
    int count = 0;
    // The scope guard disconnects the driver whether the status read returns or Check leaves by an
    // exception; the count leaves the step only through the captured reference.
    RunStep([&count] {
        Tambrel::TQuorin &d = Driver();
        const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
        Check(d.FNGetInfoExchangeStatus());
        count = d.MessageCount();
    });
    // Stored only after the step returns, so a step that leaves by an exception keeps the -1 set
    // above and the label's previous text.
    FUnsentCount = count;
    if (count != 0)
        lblInfo->setText(tr("Кол-во неотправленных документов в ОФД: %1\r\nПроверьте настройки соединения с Интернет").arg(count));
    else
        lblInfo->setText(tr("Все документы успешно отправлены в ОФД\r\nНажмите \"Далее\""));
}

void TfmOFDExchangeState::Next()
{
    Controller().NextPageClass = TPageClass("TfmFinalMessage");
}

} // namespace orvelle
