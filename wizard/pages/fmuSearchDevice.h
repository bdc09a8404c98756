#pragma once
// "Поиск устройств": finds registers on the computer's serial ports without asking for port or rate. One
// search per port runs at the same time as the others; a timer lists every register found; "Далее >"
// connects the driver object to the chosen one and checks its firmware date.

#include "ComportUtils.h"
#include "ParamPage.h"
#include "SearchDeviceIntf.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace orvelle {

class TfmSearchDevice : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmSearchDevice(QWidget *parent = nullptr);
    // Stops every search, then releases them (each waits for its worker).
    ~TfmSearchDevice() override;

    QLabel *lblStatus = nullptr;
    QTimer *Timer = nullptr;
    QTreeWidget *lvDevices = nullptr;
    QPushButton *btnStop = nullptr;
    QPushButton *btnStart = nullptr;
    QLabel *lblNext = nullptr;
    QProgressBar *gifProgress = nullptr;

    const TSerialPorts &Ports() const { return FPorts; }
    const QList<ISearchDevicePtr> &SearchDevices() const { return FSearchDevices; }

    void Start();
    void Stop();
    void UpdateView();

    void CloseEvent() override;
    void Next() override;
    void Prev() override;
    void Home() override;

public Q_SLOTS:
    void btnStopClick();
    void btnStartClick();
    void TimerTimer();

protected:
    void FormShow() override;

private:
    void lvDevicesSelectItem();
    void lvDevicesDblClick();

    TSerialPorts FPorts;
    QList<ISearchDevicePtr> FSearchDevices;
    // "Остановить поиск" ended the search: its end says it was stopped, not that it is complete.
    bool FStoppedByUser = false;
    int FChosenPort = -1; // the port of the register chosen last; a new search chooses it again when found
};

} // namespace orvelle
