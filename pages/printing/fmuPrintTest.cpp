#include "fmuPrintTest.h"

#include "FormKit.h"
#include "Listing.h"
#include "MemoLines.h"
#include "PageLoops.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTimer>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>

#include <climits>

namespace tessarin {

namespace {

constexpr int kLockRefusedWaitMs = 100;
constexpr int kAfterPassWaitMs = 500;
const QString kDigits = QStringLiteral(
    "01234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789");

} // namespace

TfmPrintTest::TfmPrintTest(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmPrintTest"));
    setWindowTitle(tr("Тесты"));

    btnStartPrintWithLock = kit::Button(this, "btnStartPrintWithLock", tr("Начать"));
    // The loop reports its results in its own labels, not in the status panel.
    btnStartPrintWithLock->setProperty("sweepSkipCode", true);
    btnStopPrintWithLock = kit::Button(this, "btnStopPrintWithLock", tr("Прервать"));
    btnStopPrintWithLock->setEnabled(false);
    chbStopOnError = kit::Check(this, "chbStopOnError", tr("Остановка при ошибке"));
    lblRepCount = kit::Label(this, "lblRepCount", QStringLiteral("0"));
    lblErrCount = kit::Label(this, "lblErrCount", QStringLiteral("0"));
    lblTxSpeed = kit::Label(this, "lblTxSpeed", QStringLiteral("0"));
    lblErrRate = kit::Label(this, "lblErrRate", QStringLiteral("0"));
    lblTimeLeft = kit::Label(this, "lblTimeLeft", QStringLiteral("0"));
    lblCommandTime = kit::Label(this, "lblCommandTime", QStringLiteral("0"));
    sePrintCount = kit::Spin(this, "sePrintCount", INT_MIN, INT_MAX, 1);
    auto *btnStartSpeedPrintTest = kit::Button(this, "btnStartSpeedPrintTest", tr("Тест скорости печати"));
    btnStopSpeedPrintTest = kit::Button(this, "btnStopSpeedPrintTest", tr("Прервать"));
    btnStopSpeedPrintTest->setEnabled(false);
    lblSpeedPrinting = kit::Label(this, "lblSpeedPrinting", QStringLiteral("0"));
    auto *btnFonts = kit::Button(this, "btnFonts", tr("Тест печати шрифтов"));

    kit::Column{
        kit::Boxed(kit::Group(this, "gbPrintWithLock", tr("Печать с блокировкой")),
                   kit::Row{
                       kit::Column{
                           chbStopOnError,
                           kit::Form{
                               {"lblRepCountCaption", tr("Количество повторов:"), lblRepCount},
                               {"lblErrCountCaption", tr("Количество ошибок:"), lblErrCount},
                               {"lblTxSpeedCaption", tr("Скорость, команд/c:"), lblTxSpeed},
                               {"lblErrRateCaption", tr("Процент ошибок:"), lblErrRate},
                               {"lblTimeLeftCaption", tr("Время теста, секунд:"), lblTimeLeft},
                               {"lblCommandTimeCaption", tr("Время команды, мс.:"), lblCommandTime},
                           },
                       },
                       kit::Buttons{btnStartPrintWithLock, btnStopPrintWithLock},
                   }),
        kit::Boxed(kit::Group(this, "gbSpeedPrinting", tr("Скорость печати")),
                   kit::Row{
                       kit::Form{
                           {"lblPrintCount", tr("Количество строк:"), sePrintCount},
                           {"lblSpeedPrintingCaption", tr("Скорость печати, строк/сек:"), lblSpeedPrinting},
                       },
                       kit::Buttons{btnStartSpeedPrintTest, btnStopSpeedPrintTest},
                   }),
        kit::Boxed(kit::Group(this, "gbFonts", tr("Тест печати шрифтов")), kit::Row{kit::Stretch{}, kit::Buttons{btnFonts}}),
        kit::Stretch{},
    }.attachTo(this);

    BindClick(btnStartPrintWithLock, this, &TfmPrintTest::btnStartPrintWithLockClick);
    BindClick(btnStopPrintWithLock, this, &TfmPrintTest::btnStopClick);
    BindClick(btnStartSpeedPrintTest, this, &TfmPrintTest::btnStartSpeedPrintTestClick);
    BindClick(btnStopSpeedPrintTest, this, &TfmPrintTest::btnStopClick);
    BindClick(btnFonts, this, &TfmPrintTest::btnFontsClick);
}

// The lock loop runs outside the page frame, beside the other tests: whatever else runs and ends, "Начать"
// stays disabled and "Прервать" enabled while the loop runs, and "Начать" comes back only when neither runs.
void TfmPrintTest::EnableButtons(bool Value)
{
    if (Value) {
        --FFramesOpen;
        TPage::EnableButtons(true);
    } else {
        TPage::EnableButtons(false); // may refuse to start (another page's run): nothing opened then
        ++FFramesOpen;
    }
    UpdateLockButtons();
}

void TfmPrintTest::UpdateLockButtons()
{
    btnStartPrintWithLock->setEnabled(!FLockRunning && FFramesOpen <= 0);
    btnStopPrintWithLock->setEnabled(FLockRunning);
}

// Leaving the page (or closing the window) ends a running loop; leaving it for another page is said in the
// status line when the loop has ended.
void TfmPrintTest::hideEvent(QHideEvent *Event)
{
    if (btnStopPrintWithLock->isEnabled() || btnStopSpeedPrintTest->isEnabled())
        FStoppedOnLeaving = window()->isVisible();
    StopFlag = true;
    TPage::hideEvent(Event);
}

void TfmPrintTest::NoteIfStoppedOnLeaving()
{
    if (FStoppedOnLeaving)
        NoteStoppedOnLeaving();
    FStoppedOnLeaving = false;
}

void TfmPrintTest::btnStopClick() { StopFlag = true; }

void TfmPrintTest::btnStartPrintWithLockClick()
{
    if (FLockRunning)
        return;
    FLockRunning = true;
    UpdateLockButtons();
    StopFlag = false;
    FStoppedOnLeaving = false;
    FPasses = 0;
    FErrors = 0;
    FStart.start();
    ScheduleLockPass(0);
}

void TfmPrintTest::ScheduleLockPass(int DelayMs)
{
    QTimer::singleShot(DelayMs, this, [this] { CallHandler([this] { LockPass(); }); });
}

void TfmPrintTest::FinishLockLoop()
{
    try {
        Driver().Disconnect();
    } catch (...) {
        // No driver object: nothing to let go of.
    }
    FLockRunning = false;
    UpdateLockButtons();
    NoteIfStoppedOnLeaving();
}

void TfmPrintTest::LockPass()
{
    if (StopFlag) {
        FinishLockLoop();
        return;
    }
    // Whatever ends a pass early (no driver object) ends the loop.
    auto failed = qScopeGuard([this] { FinishLockLoop(); });
    // Messages run between the lines of a pass, so that the window answers and "Прервать" or the window's
    // close end the pass after the line in print; no other page's operation starts meanwhile.
    TPageLoop loop(this, nullptr, nullptr, false);
    TDriver &d = Driver();
    ++FPasses;
    int rc = -1;
    try {
        rc = d.LockPort();
    } catch (...) {
        rc = -1; // a lock that could not be asked for counts as refused
    }
    int pause = kAfterPassWaitMs;
    if (rc != 0) {
        // Someone else holds the port: wait for a turn, print nothing and unlock nothing.
        rc = 0;
        pause = kLockRefusedWaitMs;
    } else {
        auto unlock = qScopeGuard([&d] { d.UnlockPort(); });
        const qint64 pid = QCoreApplication::applicationPid();
        d.setStringForPrinting(QString(31, QLatin1Char('-')));
        rc = d.PrintString();
        d.WaitForPrinting();
        for (int n = 1; n <= 10 && loop.Pump() && !StopFlag; ++n) {
            d.setStringForPrinting(tr("%1: Строка для печати(ID:%2)").arg(n).arg(pid));
            rc = d.PrintString();
            d.WaitForPrinting();
            if (rc != 0)
                break;
        }
        if (loop.Stopped())
            StopFlag = true;
        d.setCutType(true);
        d.FeedDocument();
        d.CutCheck();
    }
    if (rc != 0)
        ++FErrors;
    const qint64 elapsed = FStart.elapsed();
    if (elapsed > 0) {
        lblRepCount->setText(QString::number(FPasses));
        lblErrCount->setText(QString::number(FErrors));
        lblTxSpeed->setText(QString::number(qint64(FPasses) * 1000 / elapsed));
        lblErrRate->setText(FloatToStr2(FErrors * 100.0 / FPasses));
        lblTimeLeft->setText(QString::number(elapsed / 1000));
        lblCommandTime->setText(QString::number(elapsed / FPasses));
    }
    failed.dismiss();
    if ((rc != 0 && chbStopOnError->isChecked()) || StopFlag) {
        FinishLockLoop();
        return;
    }
    ScheduleLockPass(pause);
}


void TfmPrintTest::btnStartSpeedPrintTestClick()
{
    {
        TPageLoop loop(this, btnStopSpeedPrintTest);
        double speed = 0;
        StopFlag = false;
        FStoppedOnLeaving = false;
        lblSpeedPrinting->clear();
        loop.Pump();
        const int count = sePrintCount->value();
        QElapsedTimer start;
        start.start();
        TDriver &d = Driver();
        d.setFontType(1);
        d.setUseReceiptRibbon(true);
        d.setUseJournalRibbon(false);
        for (int i = 1; i <= count && !StopFlag; ++i) {
            d.setStringForPrinting(QStringLiteral("%1 %2").arg(tr("Строка ")).arg(i));
            if (d.PrintString() != 0)
                break;
            const qint64 elapsed = start.elapsed();
            if (elapsed > 0)
                speed = i * 1000.0 / elapsed;
            lblSpeedPrinting->setText(QLocale().toString(speed, 'f', 3));
            if (!loop.Pump())
                break;
        }
    }
    NoteIfStoppedOnLeaving();
}

// Every font's name and a line of digits as wide as the font prints; messages run between the commands, so
// that the window answers and its close ends the test.
void TfmPrintTest::btnFontsClick()
{
    TPageLoop loop(this);
    TDriver &d = Driver();
    d.setUseReceiptRibbon(true);
    d.setUseJournalRibbon(false);
    d.setFontType(1);
    if (d.GetFontMetrics() != 0)
        return;
    const int count = d.FontCount();
    for (int font = 1; font <= count; ++font) {
        loop.Step();
        d.setFontType(font);
        if (d.GetFontMetrics() != 0)
            return;
        const int width = d.CharWidth() > 0 ? d.PrintWidth() / d.CharWidth() : 40;
        loop.Step();
        d.setStringForPrinting(QStringLiteral("%1 %2").arg(tr("Шрифт")).arg(font));
        if (d.PrintStringWithFont() != 0)
            return;
        loop.Step();
        d.setStringForPrinting(kDigits.left(width));
        if (d.PrintStringWithFont() != 0)
            return;
    }
}

} // namespace tessarin
