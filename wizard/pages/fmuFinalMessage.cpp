/*
 * The wizard's closing page. FormShow picks its text from the OFD exchange page it was reached
 * from, and Next always returns to the connection page.
 */
#include "fmuFinalMessage.h"

#include "FormKit.h"
#include "fmuOFDExchangeState.h"
#include "untController.h"

#include <QLabel>

namespace orvelle {

namespace kit = tessarin::kit;

TfmFinalMessage::TfmFinalMessage(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmFinalMessage"));
    setWindowTitle(tr("Завершение"));

    lblInfo = kit::Label(this, "lblInfo", tr("Все шаги выполнены. \r\nНажмите \"Далее\" для возврата в начало"));
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    lblInfo->setFont(bold);
    lblInfo->setWordWrap(true);

    kit::Column{lblInfo, kit::Stretch{}}.attachTo(this);
}

void TfmFinalMessage::FormShow()
{
    // After the check of the OFD exchange: documents the register has not sent yet are no success.
    const auto *exchange = qobject_cast<const TfmOFDExchangeState *>(PrevPage);
    // The sign of UnsentCount picks the text: a positive count is shown as the number of unsent
    // documents, a negative one means the register did not answer, and zero or any other previous
    // page gives the plain success text.
    const int unsent = exchange ? exchange->UnsentCount() : 0;
    if (unsent > 0)
        lblInfo->setText(tr("Не все документы отправлены в ОФД: неотправленных документов %1.\r\n"
                            "Проверьте настройки соединения с Интернет.\r\nНажмите \"Далее\" для возврата в начало")
                             .arg(unsent));
    else if (unsent < 0)
        lblInfo->setText(tr("Отправка документов в ОФД не проверена: ККТ не ответила.\r\n"
                            "Нажмите \"Далее\" для возврата в начало"));
    else
        lblInfo->setText(tr("Все шаги выполнены. \r\nНажмите \"Далее\" для возврата в начало"));
}

void TfmFinalMessage::Next()
{
    // Starts over at the connection page, which creates the driver object again on its visit.
    Controller().NextPageClass = TPageClass("TfmConnectDevice");
}

} // namespace orvelle
