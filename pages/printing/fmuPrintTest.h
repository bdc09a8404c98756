#pragma once
// Printer stress tests: an endless print loop that holds the driver's port lock for each pass (for several
// programs sharing one register), a print-speed test and a sample of every font.

#include "untPages.h"

#include <QElapsedTimer>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmPrintTest : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintTest(QWidget *AOwner = nullptr);

    void EnableButtons(bool Value) override;

protected:
    void hideEvent(QHideEvent *Event) override;

private:
    void btnStartPrintWithLockClick();
    void btnStopClick();
    void btnStartSpeedPrintTestClick();
    void btnFontsClick();
    // The lock loop runs pass by pass from the event loop, so that the window and the stop button stay
    // usable: each pass schedules the next one after its pause.
    void LockPass();
    void ScheduleLockPass(int DelayMs);
    void FinishLockLoop();
    void UpdateLockButtons();

    QPushButton *btnStartPrintWithLock;
    QPushButton *btnStopPrintWithLock;
    QCheckBox *chbStopOnError;
    QLabel *lblRepCount;
    QLabel *lblErrCount;
    QLabel *lblTxSpeed;
    QLabel *lblErrRate;
    QLabel *lblTimeLeft;
    QLabel *lblCommandTime;
    QSpinBox *sePrintCount;
    QPushButton *btnStopSpeedPrintTest;
    QLabel *lblSpeedPrinting;
    bool StopFlag = false;
    int FPasses = 0;
    int FErrors = 0;
    QElapsedTimer FStart; // the loop's statistics go by a clock that never jumps
    bool FLockRunning = false;
    int FFramesOpen = 0; // handlers of the page's frame running (the speed and font tests)
};

} // namespace tessarin
