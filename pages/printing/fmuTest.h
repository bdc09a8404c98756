#pragma once
// "Тест": a load test that repeats printing, cutting, register reading and opening and cancelling a receipt
// on a worker thread, with its counters shown every 300 ms.

#include "untPages.h"

#include <atomic>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tessarin {

class TDriver;

class TfmTest : public TPage
{
    Q_OBJECT
public:
    explicit TfmTest(QWidget *AOwner = nullptr);
    // Stops a run and waits for its worker before the page (and after it the driver) goes.
    ~TfmTest() override;

    bool Running() const { return FRun.Running(); }
    void FormClose();
    // A text of 0 to 39 characters, each U+00C0 to U+00D3.
    static QString GetRandomStr();

private:
    void btnStartClick();
    void btnStopClick();
    void TimerTimer();
    void UpdateInfo();
    void ThreadProc();
    void ThreadFinished();
    void UpdateRunButtons();
    // One repetition; false when the run ends within it.
    bool Repeat();
    // One driver call of the cycle, checked: false when the run must end (stop on error).
    bool Checked(int ResultCode, TDriver &d);

    QLineEdit *edtCount;
    QCheckBox *chkStopOnError;
    QPushButton *btnStart;
    QPushButton *btnStop;
    QLabel *lblRepCount;
    QLabel *lblErrorCount;
    QLabel *lblError;
    QTimer *Timer;

    std::atomic<int> FRepCount{0};
    std::atomic<int> FErrCount{0};
    int FTotalCount = 0;
    // The last checked call's result and, of the last failure, its description (worker writes, GUI reads
    // at the end of the run).
    int FResultCode = 0;
    QString FResultDescription;
    bool FStopOnError = false;
    std::atomic<bool> FStopFlag{false};
    // The run ended because "Прервать" stopped it before it was through (the worker writes, the run's end reads).
    std::atomic<bool> FStoppedByUser{false};
    TPageRun FRun{this};
};

} // namespace tessarin
