/*
 * Edits the register's Ethernet settings. FillPage reads the DHCP flag, the four addresses and the
 * TCP port from the register's tables in one step. Next checks the input, writes it back in one
 * step, stores DHCP, IP and port in the controller, and sends the wizard to the Ethernet check.
 * The address edits belong to the TNetworkAddressFields held in FAddress, and UpdateAddressEdits
 * makes them follow the DHCP box.
 */
#include "fmuEthernetParams.h"

#include "FormKit.h"
#include "IPAddressEdit.h"
#include "Prompts.h"
#include "StepTask.h"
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
    // FAddress is constructed first because the four edit pointers below are copied out of it.
    FAddress.emplace(this);
    ipStatic = FAddress->ipStatic;
    ipMask = FAddress->ipMask;
    ipGateway = FAddress->ipGateway;
    ipDNS = FAddress->ipDNS;
    lbl1 = kit::Label(this, "lbl1", tr("IP адрес:"));
    lbl2 = kit::Label(this, "lbl2", tr("Маска:"));
    lbl3 = kit::Label(this, "lbl3", tr("Шлюз:"));
    lbl4 = kit::Label(this, "lbl4", tr("DNS:"));
    // The port edit takes digits only, at most five of them; 7779 is shown until FillPage reads
    // the register's value.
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
    // Makes the edits match the box's initial checked state, so they start disabled while DHCP is
    // on.
    UpdateAddressEdits();
}

void TfmEthernetParams::UpdateAddressEdits()
{
    const bool enabled = !chkDHCP->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{ipStatic, ipMask, ipGateway, ipDNS, lbl1, lbl2, lbl3, lbl4})
        w->setEnabled(enabled);
}

void TfmEthernetParams::FillPage()
{
    int dhcp = 0;
    TNetworkAddressFields::TTexts addresses;
    int port = 0;
    RunStep([&] {
        // The register is disconnected at the end of the step even when a read throws;
        // DriverExists skips the disconnect when there is no driver object.
        const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
        dhcp = ReadTableInt(16, 1, 1);
        TStepTask::CheckStop();
        // CheckStop between reads lets the step be stopped before the next table access.
        addresses = TNetworkAddressFields::Read();
        TStepTask::CheckStop();
        port = ReadTableInt(21, 1, 4);
    });
    // A stored 0 means DHCP is on; Next writes the same encoding back.
    chkDHCP->setChecked(dhcp == 0);
    UpdateAddressEdits();
    FAddress->Show(addresses);
    edtTCPPort->setText(QString::number(port));
}

void TfmEthernetParams::Next()
{
    // What was typed is checked before anything is written, so a typing error changes nothing.
    const bool dhcp = chkDHCP->isChecked();
    RequirePort(edtTCPPort, tr("Порт"), 1);
    const int port = StrToPort(edtTCPPort->text());
    // Bytes() is called only when DHCP is off; with DHCP on an empty TBytes is kept and never
    // written.
    const TNetworkAddressFields::TBytes addresses = dhcp ? TNetworkAddressFields::TBytes{} : FAddress->Bytes();

    TController &c = Controller();
    // The settings are written whole once begun: a register left with half of them would reach nothing.
    RunStep([&] {
        const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
        WriteTableValue(21, 1, 3, 1);
        WriteTableValue(21, 1, 6, 0);
        WriteTableValue(16, 1, 1, dhcp ? 0 : 1);
        if (!dhcp)
            TNetworkAddressFields::Write(addresses);
        WriteTableValue(21, 1, 4, port);
        WriteTableValue(21, 1, 9, 0);
    });
    // The controller is updated only after the whole write succeeded; with DHCP on, its IP and
    // TCPPort keep their earlier values.
    c.DHCP = dhcp;
    if (!dhcp) {
        c.IP = ipStatic->text().trimmed();
        c.TCPPort = port;
    }
    c.NextPageClass = TPageClass("TfmCheckEthernet");
    // Shown after the next page is chosen, asking for the restart that the new settings need.
    tessarin::Prompts::Information(this, windowTitle(),
                                   tr("Настройки Ethernet успешно записаны.\r\nПерезагрузите устройство и нажмите \"ОК\""));
}

} // namespace orvelle
