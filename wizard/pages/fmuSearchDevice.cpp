/*
 * Lists the registers found on the computer's serial ports. Start enumerates the ports and starts
 * one search object per usable port, all running side by side. A 100 ms timer calls UpdateView,
 * which shows whether every search has finished and adds each successful one to the list once.
 * Stop only asks each search to stop; the searches are released when the next Start clears the
 * list or when the page is destroyed. Next connects the shared driver object to the chosen port at
 * the found rate, then refuses a register whose firmware date is older than kMinFirmwareDate.
 */
#include "fmuSearchDevice.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "QuorinSearchDevice.h"
#include "StepTask.h"
#include "untController.h"
#include "untDriver.h"
#include "untUtils2.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace orvelle {

namespace kit = tessarin::kit;

namespace {

// Item data role holding the COM number of the search that found the register. Next uses it to
// find that search again.
constexpr int RolePort = Qt::UserRole;

// The oldest firmware the wizard works with.
const QDate kMinFirmwareDate(2018, 10, 24);

// A date and time as the user's locale writes them; the time is left out at midnight.
QString DateTimeToStr(const QDateTime &value)
{
    const QLocale locale;
    QString text = locale.toString(value.date(), QLocale::ShortFormat);
    // A value at midnight gives only the short date; any other time adds hours, minutes and
    // seconds.
    if (value.time() != QTime(0, 0))
        text += QLatin1Char(' ') + value.time().toString(QStringLiteral("HH:mm:ss"));
    return text;
}

} // namespace

TfmSearchDevice::TfmSearchDevice(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSearchDevice"));
    setWindowTitle(tr("Поиск устройств"));

    lblStatus = kit::Label(this, "lblStatus", tr("Поиск устройств..."));
    QFont statusFont(QStringLiteral("Arial"));
    statusFont.setPixelSize(16);
    statusFont.setBold(true);
    lblStatus->setFont(statusFont);

    gifProgress = kit::Progress(this, "gifProgress");
    gifProgress->setRange(0, 0); // a busy indicator while the search runs
    gifProgress->setTextVisible(false);
    gifProgress->setMaximumWidth(120);
    gifProgress->hide();

    lvDevices = kit::Named<QTreeWidget>(this, "lvDevices");
    lvDevices->setColumnCount(1);
    lvDevices->setHeaderLabels({QStringLiteral("Device")}); // hidden
    lvDevices->setHeaderHidden(true);
    lvDevices->header()->setSectionResizeMode(QHeaderView::Stretch);
    lvDevices->setRootIsDecorated(false);
    lvDevices->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvDevices->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvDevices->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont listFont(QStringLiteral("Arial"));
    listFont.setPixelSize(15);
    lvDevices->setFont(listFont);
    connect(lvDevices, &QTreeWidget::itemSelectionChanged, this, [this] { lvDevicesSelectItem(); });
    connect(lvDevices, &QTreeWidget::itemClicked, this, [this] { lvDevicesSelectItem(); });
    connect(lvDevices, &QTreeWidget::itemDoubleClicked, this, [this] { lvDevicesDblClick(); });

    btnStop = kit::Button(this, "btnStop", tr("Остановить поиск"));
    btnStop->setProperty("sweepSkipEnabled", true); // enabled only while a search runs
    connect(btnStop, &QPushButton::clicked, this, &TfmSearchDevice::btnStopClick);
    btnStart = kit::Button(this, "btnStart", tr("Повторить поиск"));
    connect(btnStart, &QPushButton::clicked, this, &TfmSearchDevice::btnStartClick);

    lblNext = kit::Label(this, "lblNext", tr("Выберите устройство и нажмите \"Далее...\""));

    kit::Column{
        kit::Row{lblStatus, kit::Stretch{}, gifProgress}.noMargins(),
        kit::Stretched(lvDevices),
        kit::Row{lblNext, kit::Stretch{}, btnStop, btnStart}.noMargins(),
    }.attachTo(this);

    // The timer runs from creation to the end of the program, also while the page is hidden.
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(100);
    connect(Timer, &QTimer::timeout, this, &TfmSearchDevice::TimerTimer);
    Timer->start();
}

TfmSearchDevice::~TfmSearchDevice()
{
    // The timer stops first, so no tick reads the searches while they are being stopped and
    // released.
    Timer->stop();
    Stop();
    FSearchDevices.clear();
}

void TfmSearchDevice::FormShow()
{
    // Next stays disabled until a row is selected; lvDevicesSelectItem enables it.
    Controller().EnableNext(false);
    RunStep([] { Driver().Disconnect(); });
    Start();
}

void TfmSearchDevice::Start()
{
    // Nothing of an earlier search's end shows while this one runs.
    lblStatus->setText(tr("Поиск устройств.."));
    gifProgress->show();
    btnStart->setEnabled(false);
    btnStop->setEnabled(true);
    FStoppedByUser = false;
    lvDevices->clear();
    FPorts.Clear();
    // Every old search is told to stop first, so releasing them waits for one attempt at most, together.
    Stop();
    FSearchDevices.clear();
    FPorts.EnumPorts();
    for (const TSerialPortRec &port : FPorts.Items()) {
        // Ports with this vendor id or product id, or without a COM number, get no search.
        if (port.vid() == 0x0E8D || port.pid() == 0x2012 || port.ComNumber < 0)
            continue;
        auto search = std::make_shared<TQuorinSearchDevice>();
        TSearchParamsRec params;
        params.PortNumber = port.ComNumber;
        // Only the port and the timeout are set here. Next later takes the rate from the search's
        // params.
        params.Timeout = 300;
        search->SetParams(params);
        FSearchDevices.append(search);
        // The result is not awaited here; UpdateView polls each search's state on the timer.
        search->Search();
    }
    Timer->start();
}

void TfmSearchDevice::Stop()
{
    for (const ISearchDevicePtr &search : std::as_const(FSearchDevices))
        search->Stop();
}

void TfmSearchDevice::btnStopClick()
{
    // Set before stopping, so UpdateView reports the end as stopped rather than complete.
    FStoppedByUser = true;
    CallHandler([this] { Stop(); });
}

void TfmSearchDevice::btnStartClick()
{
    CallHandler([this] {
        Stop();
        Start();
    });
}

void TfmSearchDevice::TimerTimer()
{
    UpdateView();
}

void TfmSearchDevice::UpdateView()
{
    // With no searches at all, for example when every port was skipped, finished stays true and
    // the page reports the search as complete at once.
    bool finished = true;
    for (const ISearchDevicePtr &search : std::as_const(FSearchDevices))
        finished = finished && search->GetState().Finished;
    if (finished) {
        gifProgress->hide();
        lblStatus->setText(FStoppedByUser ? tr("Поиск остановлен") : tr("Поиск завершен"));
        btnStart->setEnabled(true);
        btnStop->setEnabled(false);
    } else {
        lblStatus->setText(tr("Поиск устройств.."));
        btnStart->setEnabled(false);
    }

    for (const ISearchDevicePtr &search : std::as_const(FSearchDevices)) {
        const TSearchState state = search->GetState();
        // A row is added only for a finished, successful search not yet listed. Added() below
        // marks the search, so later ticks skip it.
        if (!state.Finished || !state.Succeded || state.Added)
            continue;
        auto *item = new QTreeWidgetItem(lvDevices, {state.Text});
        const int port = search->GetParams().PortNumber;
        item->setData(0, RolePort, port);
        // The new row becomes current without being selected, so Next stays disabled until the
        // user or the check below selects a row.
        lvDevices->selectionModel()->setCurrentIndex(lvDevices->indexFromItem(item), QItemSelectionModel::NoUpdate);
        search->Added();
        // Back here without a new choice: the register chosen before is the choice again once it is found.
        if (port == FChosenPort && lvDevices->selectedItems().isEmpty() && Controller().CurrentPage == this)
            item->setSelected(true);
    }
}

void TfmSearchDevice::lvDevicesSelectItem()
{
    Controller().EnableNext(!lvDevices->selectedItems().isEmpty());
}

void TfmSearchDevice::lvDevicesDblClick()
{
    Controller().Next();
}

void TfmSearchDevice::CloseEvent()
{
    Stop();
}

void TfmSearchDevice::Prev()
{
    Stop();
    // Going back re-enables Next, which FormShow disabled for this page.
    Controller().EnableNext(true);
}

void TfmSearchDevice::Home()
{
    Stop();
    // Same as Prev: the searches are asked to stop, and Next is enabled again for the other pages.
    Controller().EnableNext(true);
}

void TfmSearchDevice::Next()
{
    // Without a chosen register there is nothing to connect to: the page says so and stays.
    const QList<QTreeWidgetItem *> selected = lvDevices->selectedItems();
    ISearchDevicePtr search;
    int port = -1;
    if (!selected.isEmpty()) {
        // The selected row's port picks the search that found it. When nothing is selected, port
        // stays -1 and search stays null.
        port = selected.first()->data(0, RolePort).toInt();
        for (const ISearchDevicePtr &s : std::as_const(FSearchDevices))
            if (s->GetParams().PortNumber == port) {
                search = s;
                break;
            }
    }
    if (!search)
        throw tessarin::Exception(tr("Выберите устройство в списке"));

    // The searches are asked to stop before the driver is set to the chosen port.
    Stop();
    TController &c = Controller();
    c.NextPageClass = PageClasses::SelectWorkType();
    c.KKTName = search->GetName();
    c.KKTSN = search->GetSerial();
    c.DevicePlace = QStringLiteral("COM%1").arg(port);
    // Remembered, so a later search on this page selects this register again when it is found.
    FChosenPort = port;
    // The rate the search used is turned into the driver's rate code.
    const int baudRate = TQuorinBaudrate::BaudrateToCode(search->GetParams().Baudrate);
    QDateTime softDate;
    RunStep([port, baudRate, &softDate] {
        Tambrel::TQuorin &d = Driver();
        // The driver is set up anew for the chosen port: disconnected, then given connection and
        // protocol type 0, port, rate and timeout, before the status request.
        d.Disconnect();
        d.setConnectionType(0);
        d.setProtocolType(0);
        d.setComNumber(port);
        d.setBaudRate(baudRate);
        d.setTimeout(1000);
        Check(d.GetECRStatus());
        softDate = d.ECRSoftDate();
    });
    // Only the date part is compared. The error message shows the full value through
    // DateTimeToStr.
    if (softDate.date() < kMinFirmwareDate)
        throw tessarin::Exception(
            tr("Прошивка ККТ устарела (%1).\r\n Требуется обновить прошивку").arg(DateTimeToStr(softDate)));
    // The driver object stays connected for the next page.
}

} // namespace orvelle
