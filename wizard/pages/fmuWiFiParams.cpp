/*
 * Edits the register's Wi-Fi connection: the network name, password, DHCP flag, the four static
 * addresses and the TCP port. The constructor builds the form. FillPage reads these values from
 * tables 21 and 22 into the widgets. Next checks the typed values, writes them back in one step
 * and sends the wizard on to the OFD exchange state page. The DHCP box drives UpdateAddressEdits,
 * which enables the address edits and their labels only while DHCP is off. Each driver step ends
 * with Disconnect through a scope guard, so the connection closes even when a read or write
 * throws.
 */
#include "fmuWiFiParams.h"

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
#include <QStringList>

namespace orvelle {

namespace kit = tessarin::kit;

TfmWiFiParams::TfmWiFiParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmWiFiParams"));
    setWindowTitle(tr("Настройки подключения WiFi"));

    edtWiFiSSID = kit::Edit(this, "edtWiFiSSID");
    // The password is masked and kept out of the settings; the user may show it while typing.
    edtWiFiPass = kit::SecretEdit(this, "edtWiFiPass");
    chkShowPass = kit::Check(this, "chkShowPass", tr("Показать пароль"));
    kit::NoSave(chkShowPass);
    // toggled is emitted by setChecked as well as by clicks, so FormShow's unchecking also masks
    // the password again.
    connect(chkShowPass, &QCheckBox::toggled, this, [this](bool shown) {
        edtWiFiPass->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    chkDHCP = kit::Check(this, "chkDHCP", tr("Использовать DHCP"), true);
    ipStatic = kit::Named<TIPAddressEdit>(this, "ipStatic");
    ipMask = kit::Named<TIPAddressEdit>(this, "ipMask");
    ipGateway = kit::Named<TIPAddressEdit>(this, "ipGateway");
    ipDNS = kit::Named<TIPAddressEdit>(this, "ipDNS");
    lbl1 = kit::Label(this, "lbl1", tr("IP адрес:"));
    lbl2 = kit::Label(this, "lbl2", tr("Маска:"));
    lbl3 = kit::Label(this, "lbl3", tr("Шлюз:"));
    lbl4 = kit::Label(this, "lbl4", tr("DNS:"));
    // The port edit takes digits only, at most five of them, and shows 7779 until FillPage puts
    // the register's value in.
    edtTCPPort = kit::Edit(this, "edtTCPPort", {.text = QStringLiteral("7779"), .maxLength = 5, .filter = kit::Digits});
    lbl6 = kit::Label(this, "lbl6", tr("Введите настройки сети и нажмите \"Далее\""));
    QFont bold = lbl6->font();
    bold.setBold(true);
    lbl6->setFont(bold);
    // clicked is emitted only on a user click, never by setChecked, so code that sets the box,
    // such as FillPage, must call UpdateAddressEdits itself.
    connect(chkDHCP, &QCheckBox::clicked, this, [this] { CallHandler([this] { UpdateAddressEdits(); }); });

    kit::Column{
        kit::Form{{"lblWiFiSSID", tr("Точка доступа WiFI:"), edtWiFiSSID},
                  {"lblWiFiPass", tr("Пароль WiFi:"), edtWiFiPass},
                  {kit::Cell(chkShowPass)},
                  {kit::Cell(chkDHCP)},
                  {lbl1, ipStatic},
                  {lbl2, ipMask},
                  {lbl3, ipGateway},
                  {lbl4, ipDNS},
                  {"lblTCPPort", tr("Порт:"), edtTCPPort}},
        lbl6,
        kit::Stretch{},
    }.attachTo(this);
    // Brings the address edits in line with the DHCP box's starting state before the page is first
    // shown.
    UpdateAddressEdits();
}

void TfmWiFiParams::UpdateAddressEdits()
{
    const bool enabled = !chkDHCP->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{ipStatic, ipMask, ipGateway, ipDNS, lbl1, lbl2, lbl3, lbl4})
        w->setEnabled(enabled);
}

void TfmWiFiParams::FormShow()
{
    // The password shows only while the user wants it: each visit starts with it masked.
    chkShowPass->setChecked(false);
}

void TfmWiFiParams::FillPage()
{
    QString ssid, password, address, mask, gateway, dns;
    int dhcp = 0;
    int port = 0;
    RunStep([&] {
        // The guard runs on every exit from the lambda, including a throwing read; DriverExists
        // keeps it from calling Disconnect when there is no driver.
        const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
        ssid = ReadTableStr(21, 1, 7);
        password = ReadTableStr(21, 1, 8);
        dhcp = ReadTableInt(22, 1, 1);
        TStepTask::CheckStop();
        address = ReadTableStr(22, 1, 2).trimmed();
        mask = ReadTableStr(22, 1, 3).trimmed();
        gateway = ReadTableStr(22, 1, 4).trimmed();
        dns = ReadTableStr(22, 1, 5).trimmed();
        port = ReadTableInt(21, 1, 4);
    });
    edtWiFiSSID->setText(ssid);
    edtWiFiPass->setText(password);
    // The register holds 0 for DHCP on and any other value for a static address; Next writes the
    // same coding back as 0 or 1.
    chkDHCP->setChecked(dhcp == 0);
    // The setChecked above emits no clicked, so the edits are enabled or disabled here explicitly.
    UpdateAddressEdits();
    ipStatic->setText(address);
    ipMask->setText(mask);
    ipGateway->setText(gateway);
    ipDNS->setText(dns);
    edtTCPPort->setText(QString::number(port));
}

void TfmWiFiParams::Next()
{
    // What was typed is checked before anything is written, so a typing error changes nothing.
    const bool dhcp = chkDHCP->isChecked();
    // The network name names the network to join; an empty password is an open network.
    RequireInput(edtWiFiSSID, tr("Точка доступа WiFI"));
    RequirePort(edtTCPPort, tr("Порт"), 1);
    const int port = StrToPort(edtTCPPort->text());
    // With DHCP off each address edit is put through Bytes() before anything is written; the
    // returned bytes are not kept, and the trimmed texts are what gets written.
    if (!dhcp)
        for (const TIPAddressEdit *edit : {ipStatic, ipMask, ipGateway, ipDNS})
            edit->Bytes();

    const QString ssid = edtWiFiSSID->text();
    const QString password = edtWiFiPass->text();
    const QStringList addresses{ipStatic->text().trimmed(), ipMask->text().trimmed(), ipGateway->text().trimmed(),
                                ipDNS->text().trimmed()};
    // The settings are written whole once begun: a register left with half of them would reach nothing.
    RunStep([&] {
        const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
        WriteTableValue(21, 1, 3, 1);
        WriteTableValue(21, 1, 6, 1);
        WriteTableStr(21, 1, 7, ssid);
        WriteTableStr(21, 1, 8, password);
        WriteTableValue(22, 1, 1, dhcp ? 0 : 1);
        // The static addresses go to fields 2 to 5 in list order: i = 0 writes the address to
        // field 2 and i = 3 writes the DNS server to field 5, the same fields FillPage reads. With
        // DHCP on these fields are left as they are.
        if (!dhcp)
            for (int i = 0; i < addresses.size(); ++i)
                WriteTableStr(22, 1, 2 + i, addresses[i]);
        WriteTableValue(21, 1, 9, 0);
        WriteTableValue(21, 1, 4, port);
    });
    // The register reaches the OFD over Wi-Fi: the road goes on to the OFD exchange state.
    Controller().NextPageClass = TPageClass("TfmOFDExchangeState");
    // The message asks the user to restart the device before confirming with OK.
    tessarin::Prompts::Information(this, windowTitle(),
                                   tr("Настройки WiFi успешно записаны.\r\nПерезагрузите устройство и нажмите \"ОК\""));
}

} // namespace orvelle
