#pragma once
// The dump page: requests a memory dump of one unit of the register, reads single blocks by hand or
// downloads all blocks on a worker thread with progress, and hands the dump to the viewer or saves it.

#include "fmuDump.h"
#include "untPages.h"

#include <atomic>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tessarin {

class TfmReadDump : public TPage
{
    Q_OBJECT
public:
    explicit TfmReadDump(QWidget *AOwner = nullptr);
    // Stops a download and waits for its worker before the page (and after it the driver) goes.
    ~TfmReadDump() override;

    void Initialize() override;

    // The dump of the last download (a partial one when it ended early).
    const QByteArray &Dump() const { return FDump; }
    bool Downloading() const { return FRun.Running(); }

private:
    void btnDampRequestClick();
    void btnGetDataClick();
    void btnInterruptDataStreamClick();
    void btnStartClick();
    void btnStopClick();
    void btnViewDataClick();
    void btnSaveDumpClick();
    void TimerTimer();
    void ThreadProc();
    void ThreadFinished();
    void UpdateProgress();
    int SelectedDeviceCode() const;

    QComboBox *cbDeviceCode;
    QPushButton *btnDampRequest;
    QLineEdit *edtBlockCount;
    QLineEdit *edtBlockNumber;
    QPlainTextEdit *Memo;
    QPushButton *btnGetData;
    QPushButton *btnInterruptDataStream;
    QPushButton *btnStart;
    QPushButton *btnStop;
    QPushButton *btnViewData;
    QPushButton *btnSaveDump;
    QProgressBar *ProgressBar;
    QLabel *lblCount;
    QTimer *Timer;

    QByteArray FDump;
    // Empty when the dump is complete, else what it lacks (the blocks received of all).
    QString FShortfall;
    int FCount = 0;
    std::atomic<bool> FStopFlag{false};
    std::atomic<int> FBlockNumber{0};
    // The worker's: read by the GUI thread once the run has ended.
    QByteArray FReceived;
    int FResultCode = 0;
    QString FDescription;
    TPageRun FRun{this};
};

} // namespace tessarin
