/*
 * Edits the register's static network settings for the USB network connection, and its TCP port.
 * FillPage reads the four addresses and the port from the register's tables into the edits. Next
 * checks the port and writes everything back in one step. It then stores the address and port in
 * the controller for the check page and asks the user to restart the device.
 */
#include "fmuRNDISParams.h"

#include "FormKit.h"
#include "IPAddressEdit.h"
#include "Prompts.h"
#include "StepTask.h"
#include "untController.h"
#include "untConvert.h"
#include "untDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

namespace orvelle {

namespace kit = tessarin::kit;

TfmRNDISParams::TfmRNDISParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmRNDISParams"));
    setWindowTitle(tr("Настройки подключения RNDIS"));

    // TNetworkAddressFields builds the four address edits. The page keeps its own pointers to them
    // for layout, focus and the controller's IP.
    FAddress.emplace(this);
    ipStatic = FAddress->ipStatic;
    ipMask = FAddress->ipMask;
    ipGateway = FAddress->ipGateway;
    ipDNS = FAddress->ipDNS;
    edtTCPPort = kit::Edit(this, "edtTCPPort", {.text = QStringLiteral("7779"), .maxLength = 5, .filter = kit::Digits});
    lbl5 = kit::Label(this, "lbl5",
                      tr("Введите настройки сети, подключите ККТ к ПК при помощи USB кабеля и нажмите \"Далее\""));
    lbl5->setWordWrap(true);
    QFont bold = lbl5->font();
    bold.setBold(true);
    lbl5->setFont(bold);

    kit::Column{
        kit::Form{{"lbl1", tr("IP адрес:"), ipStatic},
                  {"lbl2", tr("Маска:"), ipMask},
                  {"lbl3", tr("Шлюз:"), ipGateway},
                  {"lbl4", tr("DNS:"), ipDNS},
                  {"lblTCPPort", tr("Порт:"), edtTCPPort}},
        lbl5,
        kit::Stretch{},
    }.attachTo(this);
}

void TfmRNDISParams::FillPage()
{
    TNetworkAddressFields::TTexts addresses;
    int port = 0;
    RunStep([&] {
        // The driver is disconnected however the step ends, also when a read throws.
        const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
        addresses = TNetworkAddressFields::Read();
        // A stop request can end the step here, between the address reads and the port read.
        TStepTask::CheckStop();
        // Next writes the port to this same table cell.
        port = ReadTableInt(21, 1, 4);
    });
    FAddress->Show(addresses);
    edtTCPPort->setText(QString::number(port));
}

void TfmRNDISParams::FormShow()
{
    ipStatic->setFocus();
}

void TfmRNDISParams::Next()
{
    // What was typed is checked before anything is written, so a typing error changes nothing.
    RequirePort(edtTCPPort, tr("Порт"), 1);
    const int port = StrToPort(edtTCPPort->text());
    // Both values are taken from the edits before the step starts, so nothing typed is read while
    // writing.
    const TNetworkAddressFields::TBytes addresses = FAddress->Bytes();

    TController &c = Controller();
    // The settings are written whole once begun: a register left with half of them would reach nothing.
    RunStep([&] {
        const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
        WriteTableValue(21, 1, 3, 1);
        WriteTableValue(21, 1, 6, 0);
        WriteTableValue(16, 1, 1, 1);
        TNetworkAddressFields::Write(addresses);
        WriteTableValue(21, 1, 4, port);
        WriteTableValue(21, 1, 9, 1);
    });
    // The controller gets the typed address, not one read back from the register.
    c.IP = ipStatic->text().trimmed();
    c.TCPPort = port;
    c.NextPageClass = TPageClass("TfmCheckRNDIS");
    tessarin::Prompts::Information(this, windowTitle(),
                                   tr("Настройки RNDIS успешно записаны.\r\nПерезагрузите устройство и нажмите \"ОК\""));
}

} // namespace orvelle
