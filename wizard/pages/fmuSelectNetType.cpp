/*
 * Shows the three links the register can use to reach the OFD, and in Next turns the chosen row
 * into the controller's NetType, its RNDIS flag and the parameter page to go to. FillPage selects
 * the first row and FormShow focuses the list, so Next normally finds a row to read. A double
 * click on a row asks the controller to move on.
 */
#include "fmuSelectNetType.h"

#include "FormKit.h"
#include "untController.h"

#include <QListWidget>

namespace orvelle {

namespace kit = tessarin::kit;

TfmSelectNetType::TfmSelectNetType(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSelectNetType"));
    setWindowTitle(tr("Выберите тип подключения к ОФД"));

    QFont bold(QStringLiteral("Arial"));
    bold.setPixelSize(16);
    bold.setBold(true);
    listBox = kit::List(this, "listBox", {QStringLiteral("Ethernet"), QStringLiteral("WiFi"), QStringLiteral("RNDIS")});
    listBox->setFrameShape(QFrame::NoFrame);
    listBox->setFont(bold);
    listBox->setUniformItemSizes(true);
    for (int i = 0; i < listBox->count(); ++i)
        listBox->item(i)->setSizeHint(QSize(0, 30));
    // Three rows of 30 pixels plus 4 give a fixed height of 94 pixels.
    listBox->setFixedSize(300, 3 * 30 + 4);
    connect(listBox, &QListWidget::itemDoubleClicked, this, [] { Controller().Next(); });

    // The list stays centred whatever the page's size.
    kit::Column{
        kit::Space{16},
        kit::Row{kit::Stretch{}, listBox, kit::Stretch{}},
        kit::Stretch{},
    }.attachTo(this);
}

void TfmSelectNetType::FillPage()
{
    listBox->setCurrentRow(0);
}

void TfmSelectNetType::FormShow()
{
    listBox->setFocus();
}

void TfmSelectNetType::Next()
{
    TController &c = Controller();
    // qMax turns "no current row" (-1) into 0, so with nothing selected the Ethernet case is
    // taken.
    c.NetType = qMax(0, listBox->currentRow());
    // Cleared first so that an RNDIS choice from an earlier visit does not stay set when another
    // link is chosen now.
    c.IsRNDIS = false;
    // The row index follows the list order: 1 is Wi-Fi, 2 is RNDIS, and any other value is
    // Ethernet.
    switch (c.NetType) {
    case 1:
        c.NextPageClass = TPageClass("TfmWiFiParams");
        break;
    case 2:
        c.NextPageClass = TPageClass("TfmRNDISParams");
        c.IsRNDIS = true;
        break;
    default:
        c.NextPageClass = TPageClass("TfmEthernetParams");
        break;
    }
}

} // namespace orvelle
