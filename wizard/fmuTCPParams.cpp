/*
 * Takes the register's IP address and TCP port, typed or picked from devices a background UDP
 * search reports, and checks the link before going on. FormShow disables "Далее >", fills the
 * fields from the driver, disconnects and starts the search. Each found device becomes a row that
 * keeps its own address and port, and clicking a row copies them into the fields. The check button
 * sets up the driver for a TCP socket with the typed values. Only a zero status plus a serial read
 * enables "Далее >" and stores the name and serial in the controller. Leaving by Next, Prev, Home
 * or closing stops the search.
 */
#include "fmuTCPParams.h"

#include "TCPDeviceSearch.h"
#include "untController.h"
#include "untConvert.h"
#include "untDriver.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvelle {

namespace {
// Item data roles on column 0 that hold a found device's address and port apart from the shown
// text.
constexpr int RoleIP = Qt::UserRole;
constexpr int RolePort = Qt::UserRole + 1;
} // namespace

TfmTCPParams::TfmTCPParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmTCPParams"));
    setWindowTitle(QStringLiteral("Параметры подключения по TCP"));

    lbl1 = new QLabel(QStringLiteral("IP адрес:"), this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    edtIP = new QLineEdit(this);
    edtIP->setObjectName(QStringLiteral("edtIP"));
    // Four dotted numbers of up to three digits (the address as the register reports it).
    edtIP->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,3}(\\.[0-9]{0,3}){0,3}")), edtIP));

    lblPort = new QLabel(QStringLiteral("Порт:"), this);
    lblPort->setObjectName(QStringLiteral("lblPort"));
    edtTCPPort = new QLineEdit(this);
    edtTCPPort->setObjectName(QStringLiteral("edtTCPPort"));
    // Digits only; the port stays empty until the user types or a row is clicked.
    edtTCPPort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtTCPPort));

    btnCheckConnection = new QPushButton(QStringLiteral("Проверить связь c ККТ"), this);
    btnCheckConnection->setObjectName(QStringLiteral("btnCheckConnection"));
    btnCheckConnection->setAutoDefault(false);

    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    QFont bold = lblInfo->font();
    bold.setBold(true);
    lblInfo->setFont(bold);

    lbl2 = new QLabel(QStringLiteral("Устройства в сети (поиск по UDP) :"), this);
    lbl2->setObjectName(QStringLiteral("lbl2"));
    gifProgress = new QProgressBar(this);
    gifProgress->setObjectName(QStringLiteral("gifProgress"));
    gifProgress->setRange(0, 0); // a busy indicator while the listener runs
    gifProgress->setTextVisible(false);
    gifProgress->setMaximumWidth(120);
    gifProgress->hide();

    ListView = new QTreeWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setColumnCount(3);
    ListView->setHeaderLabels({QStringLiteral("Зав.Номер"), QStringLiteral("IP адрес"), QStringLiteral("Порт")});
    ListView->setRootIsDecorated(false);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->header()->setSectionsClickable(false);
    ListView->header()->setStretchLastSection(true);
    ListView->setColumnWidth(0, 150);
    ListView->setColumnWidth(1, 120);
    // The header of the IP column is centred to match its cells, which DeviceFound centres.
    ListView->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    connect(ListView, &QTreeWidget::itemClicked, this, [this] { ListViewClick(); });

    auto *grid = new QGridLayout;
    grid->addWidget(lbl1, 0, 0);
    grid->addWidget(edtIP, 0, 1);
    grid->addWidget(lblPort, 1, 0);
    grid->addWidget(edtTCPPort, 1, 1);
    grid->addWidget(btnCheckConnection, 1, 2);
    grid->setColumnStretch(3, 1);

    auto *listHeader = new QHBoxLayout;
    listHeader->addWidget(lbl2);
    listHeader->addWidget(gifProgress);
    listHeader->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 8);
    layout->addLayout(grid);
    layout->addWidget(lblInfo);
    layout->addLayout(listHeader);
    layout->addWidget(ListView, 1);

    connect(btnCheckConnection, &QPushButton::clicked, this, &TfmTCPParams::btnCheckConnectionClick);

    // The search is a child of the page. Its reports come in through OnFound and add rows through
    // DeviceFound.
    FSearch = new TTCPDeviceSearch(this);
    FSearch->OnFound = [this](TTCPSearchItem *item) { DeviceFound(item); };
}

TfmTCPParams::~TfmTCPParams()
{
    // The callback is cleared before Stop, so the search has no way back into this page while it
    // ends.
    FSearch->OnFound = nullptr;
    FSearch->Stop();
}

void TfmTCPParams::FormShow()
{
    // "Далее >" stays disabled until btnCheckConnectionClick reaches the register.
    Controller().EnableNext(false);
    Tambrel::TQuorin &d = Driver();
    edtIP->setText(d.ComputerName());
    edtTCPPort->setText(QString::number(d.TCPPort()));
    edtIP->setFocus();
    // Rows from an earlier visit are dropped before the search starts again.
    ListView->clear();
    d.Disconnect();
    FSearch->Start();
    gifProgress->show();
}

void TfmTCPParams::DeviceFound(TTCPSearchItem *item)
{
    auto *row = new QTreeWidgetItem(ListView);
    row->setText(0, item->Serial);
    row->setText(1, item->IP);
    row->setText(2, QString::number(item->Port));
    row->setTextAlignment(1, Qt::AlignCenter);
    // The row keeps its own copy: the found items are forgotten when the listener stops.
    row->setData(0, RoleIP, item->IP);
    row->setData(0, RolePort, item->Port);
}

void TfmTCPParams::ListViewClick()
{
    const QTreeWidgetItem *row = ListView->currentItem();
    if (!row)
        return;
    edtIP->setText(row->data(0, RoleIP).toString());
    // The port was stored as an int, so it is read back as one and turned into text for the field.
    edtTCPPort->setText(QString::number(row->data(0, RolePort).toInt()));
}

void TfmTCPParams::btnCheckConnectionClick()
{
    CallHandler([this] {
        Tambrel::TQuorin &d = Driver();
        // The guard disconnects on every path, including a failed status, so the check never
        // leaves the link open.
        const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
        d.setConnectionType(6); // TCP socket
        d.setProtocolType(0);
        d.setComputerName(edtIP->text());
        d.setUseIPAddress(false);
        d.setTCPPort(StrToInt(edtTCPPort->text()));
        d.setTCPConnectionTimeout(2000);
        // Any nonzero status counts as no link: the message is shown and "Далее >" is disabled
        // again, even after an earlier success.
        if (d.GetECRStatus() != 0) {
            lblInfo->setText(QStringLiteral("Нет связи с устройством"));
            Controller().EnableNext(false);
            return;
        }
        Check(d.ReadSerialNumber());
        const QString serial = d.SerialNumber().trimmed();
        const QString name = d.UDescription().trimmed();
        // %1 takes the trimmed device description and %2 the serial, with "\r\n" starting the
        // second line.
        lblInfo->setText(QStringLiteral("Найдено устройство %1, Зав. номер: %2\r\nДля продолжения нажмите \"Далее\"").arg(name, serial));
        Controller().KKTName = name;
        Controller().KKTSN = serial;
        Controller().EnableNext(true);
    });
}

void TfmTCPParams::StopSearch()
{
    // Stops the listener and hides the busy bar. Every way off the page goes through here.
    FSearch->Stop();
    gifProgress->hide();
}

void TfmTCPParams::Next()
{
    Driver().Disconnect();
    // The next page is the job choice, whose FormShow reads the name and serial stored by the
    // check.
    Controller().NextPageClass = PageClasses::SelectWorkType();
    StopSearch();
}

void TfmTCPParams::Prev()
{
    // The listener stops even when the driver call fails.
    const auto stop = qScopeGuard([this] { StopSearch(); });
    Driver().Disconnect();
    // Turns "Далее >" back on, since this page's FormShow turned it off.
    Controller().EnableNext(true);
}

void TfmTCPParams::Home()
{
    // As in Prev, the listener stops even when the disconnect fails.
    const auto stop = qScopeGuard([this] { StopSearch(); });
    Driver().Disconnect();
}

void TfmTCPParams::CloseEvent()
{
    // Reached when the main window closes, through the page list's close handler.
    StopSearch();
}

} // namespace orvelle
