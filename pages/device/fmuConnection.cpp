/*
 * Builds the connection page and keeps its controls in step with the driver, which every handler
 * reaches through Driver(). Initialize fills 256 COM ports and five interfaces, and only the TCP
 * socket interface enables the TCP controls. A page show that is not spontaneous copies the
 * driver's timeout, baud rate, COM number and TCP port into the page; the port is kept in
 * FRealPort and also shown as its one-byte code. Connecting uses the real port while the code
 * still matches it, and reading or writing exchange parameters puts the driver's connection port
 * back afterwards.
 */
#include "fmuConnection.h"

#include "FormKit.h"
#include "LangUtils.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>

#include <climits>

namespace tessarin {

namespace {

// The interface value of the TCP socket entry; cbPortNumberChange compares the selection against
// it.
constexpr int kTCPSocket = 128;
// Item index i holds COM(i+1), which is the mapping ShowComNumber and WriteComNumber rely on.
constexpr int kComCount = 256;

// The combo index is the driver's baud rate value (index 2 shows 9600), so ShowBaudRate and
// WriteBaudRate pass indices, not rates.
const QStringList kBaudRates = {"2400", "4800", "9600", "19200", "38400", "57600", "115200", "230400", "460800",
                                "921600"};

} // namespace

TfmConnection::TfmConnection(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmConnection"));
    setWindowTitle(tr("Связь"));

    gbParams = kit::Group(this, "gbParams", tr("Параметры"));
    cbPortNumber = kit::Combo(gbParams, "cbPortNumber");
    cbCOMNumber = kit::Combo(gbParams, "cbCOMNumber");
    for (int n = 1; n <= 32; ++n) // replaced by the full list at Initialize
        cbCOMNumber->addItem(QStringLiteral("COM%1").arg(n), n);
    cbBaudRate = kit::Combo(gbParams, "cbBaudRate", kBaudRates);
    seTimeout = kit::Spin(gbParams, "seTimeout", 0, INT_MAX);
    // The register's one-byte port code, hence 0 to 255.
    seTCPPortCode = kit::Spin(gbParams, "seTCPPortCode", 0, 255);
    edtTCPPortReal = kit::Edit(gbParams, "edtTCPPortReal", {.readOnly = true});
    lblTCPPort = kit::Label(gbParams, "lblTCPPort", tr("TCP порт (код):"));
    lblTcpPortReal = kit::Label(gbParams, "lblTcpPortReal", tr("TCP порт:"));
    lblTCPPortNote = kit::Label(gbParams, "lblTCPPortNote");
    lblTCPPortNote->setWordWrap(true);
    chkConnected = kit::Check(gbParams, "chkConnected", tr("Устройство подключено"));
    kit::NoSave(chkConnected);
    seConnectionTimeout = kit::Spin(gbParams, "seConnectionTimeout", 0, INT_MAX);

    btnConnect = kit::Button(this, "btnConnect", tr("Установить связь"));
    btnDisconnect = kit::Button(this, "btnDisconnect", tr("Разорвать связь"));
    btnGetExchangeParam = kit::Button(this, "btnGetExchangeParam", tr("Получить параметры"));
    btnSetExchangeParam = kit::Button(this, "btnSetExchangeParam", tr("Установить параметры"));
    btnWaitConnection = kit::Button(this, "btnWaitConnection", tr("Ожидать подключения"));
    btnWaitForPrinting = kit::Button(this, "btnWaitForPrinting", tr("Ожидать завершения печати"));
    btnWaitForCheckClose = kit::Button(this, "btnWaitForCheckClose", tr("Ожидать закрытия чека"));

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Boxed(gbParams, kit::Form{
                {"lblPortNumber", tr("Интерфейс:"), cbPortNumber},
                {"lblCOMNumber", tr("Порт:"), cbCOMNumber},
                {"lblBaudRate", tr("Скорость:"), cbBaudRate},
                {"lblTimeout", tr("Таймаут:"), seTimeout},
                {lblTCPPort, seTCPPortCode},
                {lblTcpPortReal, edtTCPPortReal},
                {lblTCPPortNote},
                {chkConnected},
                {"lblConnectionTimeout", tr("Таймаут ожидания:"), seConnectionTimeout},
            }),
            kit::Stretch{},
        }),
        kit::Buttons{btnConnect, btnDisconnect, btnGetExchangeParam, btnSetExchangeParam, btnWaitConnection,
                     btnWaitForPrinting, btnWaitForCheckClose},
    }.attachTo(this);

    // Any change of the interface (by hand, by code or by the settings restore) sets the TCP controls.
    BindEvent(cbPortNumber, &QComboBox::currentIndexChanged, this, &TfmConnection::cbPortNumberChange);
    // Each code change rewrites the note, comparing the code against the port the driver holds
    // now.
    BindEvent(seTCPPortCode, &QSpinBox::valueChanged, this, &TfmConnection::seTCPPortCodeChange);
    BindClick(chkConnected, this, &TfmConnection::chkConnectedClick);
    BindClick(btnConnect, this, &TfmConnection::btnConnectClick);
    BindClick(btnDisconnect, this, &TfmConnection::btnDisconnectClick);
    BindClick(btnGetExchangeParam, this, &TfmConnection::btnGetExchangeParamClick);
    BindClick(btnSetExchangeParam, this, &TfmConnection::btnSetExchangeParamClick);
    BindClick(btnWaitConnection, this, &TfmConnection::btnWaitConnectionClick);
    BindClick(btnWaitForPrinting, this, &TfmConnection::btnWaitForPrintingClick);
    BindClick(btnWaitForCheckClose, this, &TfmConnection::btnWaitForCheckCloseClick);
}

// Replaces the 32 placeholder COM entries with 256, then fills the interfaces.
void TfmConnection::Initialize()
{
    FillComNumbers();
    FillPortNumbers();
}

void TfmConnection::FillComNumbers()
{
    cbCOMNumber->clear();
    for (int n = 1; n <= kComCount; ++n)
        cbCOMNumber->addItem(QStringLiteral("COM%1").arg(n), n);
}

void TfmConnection::FillPortNumbers()
{
    cbPortNumber->clear();
    cbPortNumber->addItem(tr("RS-232"), 0);
    cbPortNumber->addItem(tr("Bluetooth"), 1);
    cbPortNumber->addItem(tr("USB"), 2);
    cbPortNumber->addItem(tr("WiFi"), 3);
    cbPortNumber->addItem(tr("TCP socket"), kTCPSocket);
    // Clearing and refilling may leave index 0 without a change signal, so the TCP controls are
    // set by the explicit call below.
    cbPortNumber->setCurrentIndex(0);
    cbPortNumberChange();
}

int TfmConnection::SelectedPortNumber() const
{
    // An empty list (index -1) counts as interface 0.
    return cbPortNumber->currentIndex() < 0 ? 0 : cbPortNumber->currentData().toInt();
}

void TfmConnection::cbPortNumberChange()
{
    // Only value 128 enables the code, the real port and the note; every other interface disables
    // all five.
    const bool tcp = SelectedPortNumber() == kTCPSocket;
    for (QWidget *w : std::initializer_list<QWidget *>{seTCPPortCode, edtTCPPortReal, lblTCPPort, lblTcpPortReal,
                                                       lblTCPPortNote})
        w->setEnabled(tcp);
}

// Three outcomes. The note is empty when RealPort encodes to Code and Code decodes back to
// RealPort. It warns when RealPort encodes to Code but the code stands for another port.
// Otherwise, which includes RealPort -1 before any driver, it says which port the code means.
QString TfmConnection::TCPPortNote(int RealPort, int Code)
{
    const int codePort = DecodeTCPPort(quint8(Code));
    if (RealPort >= 0 && EncodeTCPPort(quint16(RealPort)) == Code) {
        if (codePort == RealPort)
            return QString();
        return tr("Порт %1 не имеет точного кода: код %2 означает порт %3. "
                                               "Связь устанавливается с портом %1.")
            .arg(RealPort)
            .arg(Code)
            .arg(codePort);
    }
    return tr("Код %1 означает порт %2.").arg(Code).arg(codePort);
}

void TfmConnection::seTCPPortCodeChange()
{
    lblTCPPortNote->setText(TCPPortNote(RealPort(), seTCPPortCode->value()));
}

// The port the driver connects to now: the one it holds, else the one read when the page was shown.
int TfmConnection::RealPort() const
{
    // FRealPort is -1 until FormShow has run with a driver.
    return DriverExists() ? Driver().TCPPort() : FRealPort;
}

// Connecting carries the real port while the code stands for it; a code the user changed names its port.
int TfmConnection::PortForConnect() const
{
    // If the user left the spin box at the code of the real port, the exact real port is used even
    // when the code cannot stand for it. A changed code, or no known port (-1), means the decoded
    // port is used.
    const int real = RealPort();
    const int code = seTCPPortCode->value();
    if (real >= 0 && EncodeTCPPort(quint16(real)) == code)
        return real;
    return DecodeTCPPort(quint8(code));
}

void TfmConnection::ShowBaudRate(int BaudRate)
{
    // A driver value outside the list gives index -1, so WriteBaudRate later leaves the driver's
    // value as it is.
    cbBaudRate->setCurrentIndex(BaudRate >= 0 && BaudRate < cbBaudRate->count() ? BaudRate : -1);
}

void TfmConnection::ShowComNumber(int ComNumber)
{
    // COM n maps to index n-1 (COM3 to index 2); 0 or a number above the count gives no selection.
    cbCOMNumber->setCurrentIndex(ComNumber >= 1 && ComNumber <= cbCOMNumber->count() ? ComNumber - 1 : -1);
}

// A list without a selection (the driver's value lies outside it) keeps the driver's value.
void TfmConnection::WriteComNumber()
{
    if (cbCOMNumber->currentIndex() >= 0)
        Driver().setComNumber(cbCOMNumber->currentIndex() + 1);
}

void TfmConnection::WriteBaudRate()
{
    if (cbBaudRate->currentIndex() >= 0)
        Driver().setBaudRate(cbBaudRate->currentIndex());
}

// The page becomes visible: not when the window it stands in comes back from being minimized (a spontaneous
// show), so values the user typed are not replaced.
void TfmConnection::showEvent(QShowEvent *event)
{
    TPage::showEvent(event);
    if (!event->spontaneous())
        CallHandler([this] { FormShow(); });
}

void TfmConnection::FormShow()
{
    // Without a driver, the controls and FRealPort keep their values.
    if (!DriverExists())
        return;
    TDriver &d = Driver();
    seTimeout->setValue(d.Timeout());
    ShowBaudRate(d.BaudRate());
    ShowComNumber(d.ComNumber());
    FRealPort = d.TCPPort();
    edtTCPPortReal->setText(QString::number(FRealPort));
    // Only the low byte is kept, matching the spin box range of 0 to 255.
    seTCPPortCode->setValue(EncodeTCPPort(quint16(FRealPort)) & 0xFF);
    seConnectionTimeout->setValue(d.ConnectionTimeout());
    // setValue emits no signal when the value is unchanged, so the note is refreshed explicitly.
    seTCPPortCodeChange();
}

void TfmConnection::UpdatePage()
{
    if (DriverExists())
        chkConnected->setChecked(Driver().Connected());
}

void TfmConnection::chkConnectedClick()
{
    const TButtonsDisabled frame(this);
    // UpdatePage then reads the state back, so the box shows the driver's state rather than the
    // click.
    Driver().setConnected(chkConnected->isChecked());
    UpdatePage();
}

void TfmConnection::btnConnectClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // The port is taken while the driver still holds the old one, which PortForConnect compares
    // the code against.
    const int port = PortForConnect();
    WriteComNumber();
    WriteBaudRate();
    d.setTimeout(seTimeout->value());
    d.setTCPPort(port);
    d.Connect();
    // After Connect, the note is recomputed against the port the driver now holds.
    seTCPPortCodeChange();
    UpdatePage();
}

void TfmConnection::btnDisconnectClick()
{
    const TButtonsDisabled frame(this);
    Driver().Disconnect();
    UpdatePage();
}

void TfmConnection::btnGetExchangeParamClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // The register reports its TCP port in the one-byte form; the driver's own connection port stays.
    const int connectionPort = d.TCPPort();
    // The query is made for the interface selected in the list.
    d.setPortNumber(SelectedPortNumber());
    // The fields change only when the result is 0; on a failure they keep their values.
    if (d.GetExchangeParam() == 0) {
        seTimeout->setValue(d.Timeout());
        ShowBaudRate(d.BaudRate());
        // The reported port is shown only as its code; edtTCPPortReal keeps the connection port.
        seTCPPortCode->setValue(EncodeTCPPort(quint16(d.TCPPort())) & 0xFF);
    }
    // GetExchangeParam may have overwritten the driver's port with the reported one, so the saved
    // connection port is restored.
    if (d.TCPPort() != connectionPort)
        d.setTCPPort(connectionPort);
    UpdatePage();
}

void TfmConnection::btnSetExchangeParamClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    const int connectionPort = d.TCPPort();
    d.setTimeout(seTimeout->value());
    WriteBaudRate();
    // The register receives the port the code decodes to, not the real port.
    d.setTCPPort(DecodeTCPPort(quint8(seTCPPortCode->value())));
    d.setPortNumber(SelectedPortNumber());
    d.SetExchangeParam();
    // The code went to the register; the driver keeps connecting to its own port.
    if (d.TCPPort() != connectionPort)
        d.setTCPPort(connectionPort);
    UpdatePage();
}

void TfmConnection::Wait(int (Tambrel::TQuorin::*Method)())
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // The wait uses the timeout from the page, written just before the call.
    d.setConnectionTimeout(seConnectionTimeout->value());
    (d.*Method)();
    UpdatePage();
}

// Each button picks its driver wait, and Wait supplies the shared timeout and refresh.
void TfmConnection::btnWaitConnectionClick() { Wait(&Tambrel::TQuorin::WaitConnection); }
void TfmConnection::btnWaitForPrintingClick() { Wait(&Tambrel::TQuorin::WaitForPrinting); }
void TfmConnection::btnWaitForCheckCloseClick() { Wait(&Tambrel::TQuorin::WaitForCheckClose); }

} // namespace tessarin
