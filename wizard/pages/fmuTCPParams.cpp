/*
 * Connects to a register over TCP. The user types or picks an address and port, a check talks to
 * the register through the driver, and Next goes on only to an address where a check succeeded. A
 * TTCPDeviceSearch started in FormShow fills the list through DeviceFound, and choosing a row
 * copies its address and port into the edits. FCheckedIP and FCheckedPort remember the last
 * successful check, and AddressChecked compares them with both the edits and the driver's
 * settings. Next, Prev, Home and CloseEvent each stop the search.
 */
#include "fmuTCPParams.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "IPAddressEdit.h"
#include "StepTask.h"
#include "TCPDeviceSearch.h"
#include "untController.h"
#include "untConvert.h"
#include "untDriver.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>

namespace orvelle {

namespace kit = tessarin::kit;

namespace {
// Item data roles that hold the found address and port on column 0 of each row.
constexpr int RoleIP = Qt::UserRole;
constexpr int RolePort = Qt::UserRole + 1;
} // namespace

TfmTCPParams::TfmTCPParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmTCPParams"));
    setWindowTitle(tr("Параметры подключения по TCP"));

    lbl1 = kit::Label(this, "lbl1", tr("IP адрес:"));
    // The address as the register reports it.
    edtIP = kit::Edit(this, "edtIP", {.filter = IPv4TypingPattern});
    lblPort = kit::Label(this, "lblPort", tr("Порт:"));
    edtTCPPort = kit::Edit(this, "edtTCPPort", {.filter = kit::Digits});
    lbl1->setBuddy(edtIP);
    lblPort->setBuddy(edtTCPPort);
    btnCheckConnection = kit::Button(this, "btnCheckConnection", tr("Проверить связь c ККТ")); // a Latin "c"
    btnCheckConnection->setProperty("sweepSkipCode", true); // a failure reads "Нет связи с устройством"

    lblInfo = kit::Label(this, "lblInfo");
    lblInfo->setWordWrap(true);
    QFont bold = lblInfo->font();
    bold.setBold(true);
    lblInfo->setFont(bold);

    lbl2 = kit::Label(this, "lbl2", tr("Устройства в сети (поиск по UDP) :"));
    gifProgress = kit::Progress(this, "gifProgress");
    // A range of 0 to 0 turns the bar into an indeterminate busy indicator.
    gifProgress->setRange(0, 0); // a busy indicator while the listener runs
    gifProgress->setTextVisible(false);
    gifProgress->setMaximumWidth(120);
    gifProgress->hide();

    ListView = kit::Named<QTreeWidget>(this, "ListView");
    ListView->setColumnCount(3);
    ListView->setHeaderLabels({tr("Зав.Номер"), tr("IP адрес"), tr("Порт")});
    ListView->setRootIsDecorated(false);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->header()->setSectionsClickable(false);
    ListView->header()->setStretchLastSection(true);
    ListView->setColumnWidth(0, 150);
    ListView->setColumnWidth(1, 120);
    ListView->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    connect(ListView, &QTreeWidget::itemClicked, this, [this] { ListViewClick(); });
    // Both a click and a selection change copy the row, so moving through the list with the
    // keyboard also fills the edits.
    connect(ListView, &QTreeWidget::itemSelectionChanged, this, [this] { ListViewClick(); });
    // Enter on the list chooses its current row; the key then reaches the window, which presses "Далее >".
    connect(ListView, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        item->setSelected(true);
        ListViewClick();
    });
    connect(ListView, &QTreeWidget::itemDoubleClicked, this, [this] {
        ListViewClick();
        Controller().Next();
    });

    kit::Column{
        kit::Grid{
            {lbl1, edtIP, nullptr, kit::Stretch{}},
            {lblPort, edtTCPPort, btnCheckConnection},
        }.noMargins(),
        lblInfo,
        kit::Row{lbl2, gifProgress, kit::Stretch{}}.noMargins(),
        kit::Stretched(ListView),
    }.margins(16, 12, 16, 8).attachTo(this);

    connect(btnCheckConnection, &QPushButton::clicked, this, &TfmTCPParams::btnCheckConnectionClick);

    FSearch = new TTCPDeviceSearch(this);
    // Each register the search reports becomes a list row through DeviceFound.
    FSearch->OnFound = [this](TTCPSearchItem *item) { DeviceFound(item); };
}

TfmTCPParams::~TfmTCPParams()
{
    // Cleared before Stop, so a later report from the search no longer reaches this page.
    FSearch->OnFound = nullptr;
    FSearch->Stop();
}

void TfmTCPParams::FillPage()
{
    // The address the driver was last set to; after that, the address the user typed here.
    const Tambrel::TQuorin &d = Driver();
    edtIP->setText(d.ComputerName());
    edtTCPPort->setText(QString::number(d.TCPPort()));
}

void TfmTCPParams::FormShow()
{
    // "Далее >" stays off until a check succeeds or a row is chosen, unless the earlier check
    // below still holds.
    Controller().EnableNext(false);
    edtIP->setFocus();
    // The list is rebuilt only from the announcements received during this visit.
    ListView->clear();
    RunStep([] { Driver().Disconnect(); });
    FSearch->Start();
    gifProgress->show();
    // Back from the work selection: the register chosen before is still the choice.
    if (AddressChecked())
        Controller().EnableNext(true);
}

void TfmTCPParams::DeviceFound(TTCPSearchItem *item)
{
    // A register is reselected only while nothing is selected and its address and port equal the
    // last successful check, which must still match both the edits and the driver.
    const bool chosenBefore = AddressChecked() && ListView->selectedItems().isEmpty() && item->IP == FCheckedIP
        && QString::number(item->Port) == FCheckedPort;
    auto *row = new QTreeWidgetItem(ListView);
    row->setText(0, item->Serial);
    row->setText(1, item->IP);
    row->setText(2, QString::number(item->Port));
    row->setTextAlignment(1, Qt::AlignCenter);
    // The row keeps its own copy: the found items are forgotten when the listener stops.
    row->setData(0, RoleIP, item->IP);
    row->setData(0, RolePort, item->Port);
    if (chosenBefore) {
        ListView->setCurrentItem(row);
        row->setSelected(true);
    }
}

void TfmTCPParams::ListViewClick()
{
    const QList<QTreeWidgetItem *> selected = ListView->selectedItems();
    // With nothing selected, for example after the list is cleared, the edits keep their text.
    if (selected.isEmpty())
        return;
    const QTreeWidgetItem *row = selected.first();
    edtIP->setText(row->data(0, RoleIP).toString());
    edtTCPPort->setText(QString::number(row->data(0, RolePort).toInt()));
    // A double click may already have moved the wizard on.
    if (Controller().CurrentPage == this)
        Controller().EnableNext(true);
}

bool TfmTCPParams::AddressChecked() const
{
    // An empty FCheckedIP means no check has succeeded since the last one was started, so the
    // result is false.
    if (FCheckedIP.isEmpty() || edtIP->text() != FCheckedIP || edtTCPPort->text() != FCheckedPort)
        return false;
    const Tambrel::TQuorin &d = Driver();
    // 6 is the TCP socket type set in CheckConnection; a driver set to another type, host or port
    // makes this false.
    return d.ConnectionType() == 6 && d.ComputerName() == FCheckedIP && QString::number(d.TCPPort()) == FCheckedPort;
}

bool TfmTCPParams::CheckConnection()
{
    // Cleared first, so a failed check or refused input leaves AddressChecked false.
    FCheckedIP.clear();
    FCheckedPort.clear();
    // An address or port that no register can have is refused before the driver is set to it.
    RequireInput(edtIP, tr("IP адрес"));
    RequirePort(edtTCPPort, tr("Порт"), 1);
    const QString ip = edtIP->text();
    const int port = StrToInt(edtTCPPort->text());
    int code = 0;
    QString failure;
    QString serial;
    QString name;
    RunStep([&] {
        Tambrel::TQuorin &d = Driver();
        // The driver disconnects however the step ends; only its connection settings remain.
        const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
        d.setConnectionType(6); // TCP socket
        d.setProtocolType(0);
        d.setComputerName(ip);
        d.setUseIPAddress(false);
        d.setTCPPort(port);
        d.setTCPConnectionTimeout(2000);
        // A nonzero status ends the step without reading the serial number, and its text is kept
        // for the error that Next raises.
        code = d.GetECRStatus();
        if (code != 0) {
            failure = ResultText(code);
            return;
        }
        Check(d.ReadSerialNumber());
        serial = d.SerialNumber().trimmed();
        name = d.UDescription().trimmed();
    });
    if (code != 0) {
        lblInfo->setText(tr("Нет связи с устройством"));
        Controller().EnableNext(false);
        FCheckFailure = failure;
        return false;
    }
    lblInfo->setText(tr("Найдено устройство %1, Зав. номер: %2\r\nДля продолжения нажмите \"Далее\"").arg(name, serial));
    Controller().KKTName = name;
    Controller().KKTSN = serial;
    Controller().DevicePlace = ip + QLatin1Char(':') + QString::number(port);
    Controller().EnableNext(true);
    // Stored exactly as the edits show them, because AddressChecked compares text.
    FCheckedIP = edtIP->text();
    FCheckedPort = edtTCPPort->text();
    return true;
}

void TfmTCPParams::btnCheckConnectionClick()
{
    // The check's result is not used here; its effects are the label, the state of "Далее >" and
    // the stored address.
    CallHandler([this] { CheckConnection(); });
}

void TfmTCPParams::StopSearch()
{
    FSearch->Stop();
    gifProgress->hide();
}

void TfmTCPParams::Next()
{
    // A check runs only when the address shown is not already confirmed, and a failed check raises
    // an error that carries the driver's answer.
    if (!AddressChecked() && !CheckConnection())
        throw tessarin::Exception(tr("Нет связи с устройством") + QStringLiteral("\r\n") + FCheckFailure);
    RunStep([] { Driver().Disconnect(); });
    Controller().NextPageClass = PageClasses::SelectWorkType();
    // The search stops only after the next page is set, so an error raised above leaves it
    // running.
    StopSearch();
}

void TfmTCPParams::Prev()
{
    // The listener stops even when the driver call fails.
    const auto stop = qScopeGuard([this] { StopSearch(); });
    RunStep([] { Driver().Disconnect(); });
    // "Далее >" is turned back on, since FormShow turned it off while this page was shown.
    Controller().EnableNext(true);
}

void TfmTCPParams::Home()
{
    const auto stop = qScopeGuard([this] { StopSearch(); });
    RunStep([] { Driver().Disconnect(); });
}

void TfmTCPParams::CloseEvent()
{
    StopSearch();
}

} // namespace orvelle
