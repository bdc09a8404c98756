#pragma once
// The connection test page: an endless loop of one status command on a worker thread, with its counters,
// rate and error share shown every 300 ms, and a timed print test of 100 lines.

#include "untPages.h"

#include <QStringList>

#include <atomic>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tessarin {

class TfmConnectionTest : public TPage
{
    Q_OBJECT
public:
    explicit TfmConnectionTest(QWidget *AOwner = nullptr);
    // Stops a run and waits for its worker before the page (and after it the driver) goes.
    ~TfmConnectionTest() override;

    bool Running() const { return FRun.Running(); }

    // A run's figures as the worker computes them after a command (TimeLeft in ms, not 0), and the texts of
    // the six labels, in their order from the count of commands to the time per command.
    static int CommandsPerSecond(int RepCount, quint32 TimeLeft);
    static double ErrorPercent(int ErrCount, int RepCount);
    static QStringList InfoTexts(int RepCount, int ErrCount, int Speed, double ErrRate, quint32 TimeLeft);

    // The print test's time: the milliseconds, and for a test that ended early (stopped, or the code of the
    // failure it ended with) the lines printed of all.
    static QString TimeText(quint32 Ms, int Printed, int Lines, bool Stopped, int Failure);

private:
    // Ends a run: the loop stops after the command in progress.
    void FormClose();
    void btnStartClick();
    void btnStopClick();
    void TimerTimer();
    void UpdateInfo();
    void ThreadProc();
    void ThreadFinished();
    void btnTestConnectClick();
    void CheckBoxChange();
    void UpdateRunButtons();

    QLabel *lblRepCount;
    QLabel *lblErrCount;
    QLabel *lblTxSpeed;
    QLabel *lblErrRate;
    QLabel *lblTimeLeft;
    QLabel *lblCommandTime;
    QCheckBox *chkCheckFM;
    QCheckBox *chkUseShortStatus;
    QCheckBox *chbStopOnError;
    QPushButton *btnStart;
    QPushButton *btnStop;
    QTimer *Timer;
    QPushButton *btnTestConnect;
    QPushButton *btnStopTestConnect;
    QLineEdit *edtTime;

    // Written by the worker, read by the timer on the GUI thread.
    std::atomic<int> FSpeed{0};
    std::atomic<double> FErrRate{0};
    std::atomic<quint32> FTimeLeft{0};
    std::atomic<int> FRepCount{0};
    std::atomic<int> FErrCount{0};
    std::atomic<int> FResultCode{0};
    quint32 FTickCount = 0;
    bool FStopOnError = false;
    std::atomic<bool> FStopFlag{false};
    // Written by the worker, read once it has ended: the run ended because it was asked to stop; the last
    // failure it met.
    bool FStopTaken = false;
    std::optional<TCallResult> FFailure;
    // The two check boxes the loop reads in every iteration, as the GUI thread last saw them.
    std::atomic<bool> FCheckFM{false};
    std::atomic<bool> FUseShortStatus{false};
    TPageRun FRun{this};
};

} // namespace tessarin
