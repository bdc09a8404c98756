#include "fmuFinalMessage.h"

#include "FormKit.h"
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

void TfmFinalMessage::Next()
{
    Controller().NextPageClass = TPageClass("TfmConnectDevice");
}

} // namespace orvelle
