#include "fmuEthernetParams.h"

#include "FormKit.h"
#include "IPAddressEdit.h"
#include "Prompts.h"
#include "untController.h"
#include "untConvert.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

namespace orvelle {

namespace kit = tessarin::kit;

TfmEthernetParams::TfmEthernetParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmEthernetParams"));
    setWindowTitle(tr("Параметры Ethernet"));

    chkDHCP = kit::Check(this, "chkDHCP", tr("Использовать DHCP"), true);
    ipStatic = kit::Named<TIPAddressEdit>(this, "ipStatic");
    ipMask = kit::Named<TIPAddressEdit>(this, "ipMask");
    ipGateway = kit::Named<TIPAddressEdit>(this, "ipGateway");
    ipDNS = kit::Named<TIPAddressEdit>(this, "ipDNS");
    lbl1 = kit::Label(this, "lbl1", tr("IP адрес:"));
    lbl2 = kit::Label(this, "lbl2", tr("Маска:"));
    lbl3 = kit::Label(this, "lbl3", tr("Шлюз:"));
    lbl4 = kit::Label(this, "lbl4", tr("DNS:"));
    edtTCPPort = kit::Edit(this, "edtTCPPort", {.text = QStringLiteral("7779"), .maxLength = 5, .filter = kit::Digits});
    lbl5 = kit::Label(this, "lbl5", tr("Введите настройки сети и нажмите \"Далее\""));
    QFont bold = lbl5->font();
    bold.setBold(true);
    lbl5->setFont(bold);
    connect(chkDHCP, &QCheckBox::clicked, this, [this] { CallHandler([this] { UpdateAddressEdits(); }); });

    kit::Column{
        chkDHCP,
        kit::Form{{lbl1, ipStatic}, {lbl2, ipMask}, {lbl3, ipGateway}, {lbl4, ipDNS}, {"lblTCPPort", tr("Порт:"), edtTCPPort}},
        lbl5,
        kit::Stretch{},
    }.attachTo(this);
    UpdateAddressEdits();
}

void TfmEthernetParams::UpdateAddressEdits()
{
    const bool enabled = !chkDHCP->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{ipStatic, ipMask, ipGateway, ipDNS, lbl1, lbl2, lbl3, lbl4})
        w->setEnabled(enabled);
}

void TfmEthernetParams::FormShow()
{
    const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
    chkDHCP->setChecked(ReadTableInt(16, 1, 1) == 0);
    UpdateAddressEdits();
    ipStatic->setText(ReadAddressFields(16, 3));
    ipGateway->setText(ReadAddressFields(16, 7));
    ipMask->setText(ReadAddressFields(16, 11));
    ipDNS->setText(ReadAddressFields(16, 15));
    edtTCPPort->setText(QString::number(ReadTableInt(21, 1, 4)));
}

void TfmEthernetParams::Next()
{
    // What was typed is checked before anything is written, so a typing error changes nothing.
    const bool dhcp = chkDHCP->isChecked();
    const int port = StrToInt(edtTCPPort->text());
    std::array<quint8, 4> address{}, gateway{}, mask{}, dns{};
    if (!dhcp) {
        address = ipStatic->Bytes();
        gateway = ipGateway->Bytes();
        mask = ipMask->Bytes();
        dns = ipDNS->Bytes();
    }

    TController &c = Controller();
    {
        const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
        WriteTableValue(21, 1, 3, 1);
        WriteTableValue(21, 1, 6, 0);
        if (dhcp) {
            WriteTableValue(16, 1, 1, 0);
            c.DHCP = true;
        } else {
            WriteTableValue(16, 1, 1, 1);
            WriteAddressFields(16, 3, address);
            WriteAddressFields(16, 7, gateway);
            WriteAddressFields(16, 11, mask);
            WriteAddressFields(16, 15, dns);
            c.DHCP = false;
            c.IP = ipStatic->text().trimmed();
            c.TCPPort = port;
        }
        WriteTableValue(21, 1, 4, port);
        WriteTableValue(21, 1, 9, 0);
    }
    c.NextPageClass = TPageClass("TfmCheckEthernet");
    tessarin::Prompts::Information(this, windowTitle(),
                                   tr("Настройки Ethernet успешно записаны.\r\nПерезагрузите устройство и нажмите \"ОК\""));
}

} // namespace orvelle
