#include "fmuConnectionTest.h"

#include "FormKit.h"
#include "LangUtils.h"
#include "Listing.h"
#include "MemoLines.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>

namespace tessarin {

namespace {

constexpr int kPrintLines = 100;

// Milliseconds since the system started, 32 bits, wrapping.
quint32 TickCount()
{
    using namespace std::chrono;
    return quint32(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

TfmConnectionTest::TfmConnectionTest(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmConnectionTest"));
    setWindowTitle(tr("Проверка связи"));

    auto *gbCheck = kit::Group(this, "gbConnectionCheck", tr("Проверка связи"));
    lblRepCount = kit::Label(gbCheck, "lblRepCount", QStringLiteral("0"));
    lblErrCount = kit::Label(gbCheck, "lblErrCount", QStringLiteral("0"));
    lblTxSpeed = kit::Label(gbCheck, "lblTxSpeed", QStringLiteral("0"));
    lblErrRate = kit::Label(gbCheck, "lblErrRate", QStringLiteral("0"));
    lblTimeLeft = kit::Label(gbCheck, "lblTimeLeft", QStringLiteral("0"));
    lblCommandTime = kit::Label(gbCheck, "lblCommandTime", QStringLiteral("0"));
    chkCheckFM = kit::Check(gbCheck, "chkCheckFM", tr("Связь с ФН"));
    chkUseShortStatus = kit::Check(gbCheck, "chkUseShortStatus", tr("Использовать короткий запрос"));
    chbStopOnError = kit::Check(gbCheck, "chbStopOnError", tr("Остановка при ошибке"));
    btnStart = kit::Button(gbCheck, "btnStart", tr("Начать"));
    btnStop = kit::Button(gbCheck, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);
    Timer = kit::Named<QTimer>(this, "Timer");
    Timer->setInterval(300);

    auto *gbTest = kit::Group(this, "gbTestConnect", tr("Тест соединения"));
    auto *lblNote = kit::Label(gbTest, "lblTestNote", tr("Тест печатает 100 строк и выдает общее время печати."));
    lblNote->setWordWrap(true);
    btnTestConnect = kit::Button(gbTest, "btnTestConnect", tr("Тест соединения"));
    btnStopTestConnect = kit::Button(gbTest, "btnStopTestConnect", tr("Прервать"));
    btnStopTestConnect->setEnabled(false);
    edtTime = kit::Edit(gbTest, "edtTime", {.readOnly = true});

    kit::Column{
        kit::Boxed(gbCheck, kit::Row{
            kit::Stretched(kit::Form{
                {"lblRepCountCaption", tr("Количество повторов:"), lblRepCount},
                {"lblErrCountCaption", tr("Количество ошибок:"), lblErrCount},
                {"lblTxSpeedCaption", tr("Скорость, команд/c:"), lblTxSpeed},
                {"lblErrRateCaption", tr("Процент ошибок:"), lblErrRate},
                {"lblTimeLeftCaption", tr("Время теста, секунд:"), lblTimeLeft},
                {"lblCommandTimeCaption", tr("Время команды, мс.:"), lblCommandTime},
                {"lblCheck", tr("Проверять:"), chkCheckFM},
                {chkUseShortStatus},
                {chbStopOnError},
            }),
            kit::Buttons{btnStart, btnStop},
        }),
        kit::Boxed(gbTest, kit::Row{
            kit::Stretched(kit::Form{
                {lblNote},
                {"lblTime", tr("Время теста, мс:"), edtTime},
            }),
            kit::Buttons{btnTestConnect, btnStopTestConnect},
        }),
        kit::Stretch{},
    }.attachScrolled(this);

    BindClick(btnStart, this, &TfmConnectionTest::btnStartClick);
    BindClick(btnStop, this, &TfmConnectionTest::btnStopClick);
    BindClick(btnTestConnect, this, &TfmConnectionTest::btnTestConnectClick);
    BindEvent(Timer, &QTimer::timeout, this, &TfmConnectionTest::TimerTimer);
    BindEvent(chkCheckFM, &QCheckBox::toggled, this, &TfmConnectionTest::CheckBoxChange);
    BindEvent(chkUseShortStatus, &QCheckBox::toggled, this, &TfmConnectionTest::CheckBoxChange);
}

TfmConnectionTest::~TfmConnectionTest()
{
    FormClose();
    FRun.Free(); // waits for the worker
}

void TfmConnectionTest::FormClose()
{
    FStopFlag = true;
}

void TfmConnectionTest::CheckBoxChange()
{
    FCheckFM = chkCheckFM->isChecked();
    FUseShortStatus = chkUseShortStatus->isChecked();
}

void TfmConnectionTest::UpdateRunButtons()
{
    btnStart->setEnabled(!FRun.Running());
    btnStop->setEnabled(FRun.Running());
}

void TfmConnectionTest::btnStartClick()
{
    if (FRun.Running())
        return;
    // The run is one operation of the page frame, so the status panel shows its outcome: the result of the
    // run's last command. Between commands the worker lets go of the driver, and other operations go on.
    FRun.Start(
        [this] {
            TDriver &d = Driver();
            FRepCount = 0;
            FErrCount = 0;
            FStopFlag = false;
            FStopTaken = false;
            FFailure.reset();
            FStopOnError = chbStopOnError->isChecked();
            CheckBoxChange();

            d.setCheckFMConnection(chkCheckFM->isChecked());
            d.setStatusCommand(chkUseShortStatus->isChecked() ? 1 : 2);
            FTickCount = TickCount();
        },
        [this] { ThreadProc(); }, [this] { ThreadFinished(); });
    UpdateRunButtons();
    btnTestConnect->setEnabled(true); // the timed print test stays at hand during a run
    chkCheckFM->setEnabled(false);
    chbStopOnError->setEnabled(false);
    Timer->start();
}

void TfmConnectionTest::btnStopClick()
{
    FStopFlag = true;
}

void TfmConnectionTest::TimerTimer()
{
    UpdateInfo();
}

int TfmConnectionTest::CommandsPerSecond(int RepCount, quint32 TimeLeft)
{
    return int(qint64(RepCount) * 1000 / TimeLeft);
}

double TfmConnectionTest::ErrorPercent(int ErrCount, int RepCount) { return double(ErrCount) * 100 / RepCount; }

QStringList TfmConnectionTest::InfoTexts(int RepCount, int ErrCount, int Speed, double ErrRate, quint32 TimeLeft)
{
    return {
        QString::number(RepCount),
        QString::number(ErrCount),
        QString::number(Speed),
        // Two decimals in the user's locale ("12,50" in Russian).
        FloatToStr2(ErrRate),
        QString::number(TimeLeft / 1000),
        // Before the first command there is no time per command to show.
        QString::number(RepCount > 0 ? TimeLeft / quint32(RepCount) : 0),
    };
}

void TfmConnectionTest::UpdateInfo()
{
    const QStringList texts = InfoTexts(FRepCount, FErrCount, FSpeed, FErrRate, FTimeLeft);
    QLabel *const labels[] = {lblRepCount, lblErrCount, lblTxSpeed, lblErrRate, lblTimeLeft, lblCommandTime};
    for (int i = 0; i < texts.size(); ++i)
        labels[i]->setText(texts.at(i));
}

// An exception that leaves the loop ends the run; the thread keeps it and the run's end shows it.
void TfmConnectionTest::ThreadProc()
{
    while (!FStopFlag) {
        const int repCount = ++FRepCount;
        int rc;
        {
            TDriverSequence sequence;
            TDriver &d = Driver();
            if (FCheckFM)
                rc = d.FNGetStatus();
            else if (FUseShortStatus)
                rc = d.GetShortECRStatus();
            else
                rc = d.GetDeviceMetrics();
            if (rc != 0)
                FFailure = LastCallResult(d);
        }
        FResultCode = rc;
        if (rc != 0)
            ++FErrCount;
        const quint32 timeLeft = TickCount() - FTickCount;
        FTimeLeft = timeLeft;
        if (timeLeft != 0) {
            FSpeed = CommandsPerSecond(repCount, timeLeft);
            FErrRate = ErrorPercent(FErrCount, repCount);
            if (rc != 0 && FStopOnError)
                return;
        }
    }
    FStopTaken = true;
}

// The run's end, on the GUI thread once the worker's method has returned: the figures as the run left them,
// and a run that "Прервать" ended says so in the status line, naming the last failure it met, if any.
void TfmConnectionTest::ThreadFinished()
{
    Timer->stop();
    FRun.Finish();
    // Every run ends by closing the driver's connection.
    CallHandler([] { Driver().Disconnect(); });
    UpdateRunButtons();
    chkCheckFM->setEnabled(true);
    chbStopOnError->setEnabled(true);
    UpdateInfo();
    if (FStopTaken)
        NoteStopped(FFailure ? &*FFailure : nullptr);
    FRun.RethrowFatalException();
}

// The timed print test; its "Прервать" ends it between two lines (the paper is cut all the same). A test that
// did not print its lines shows its time with the lines it printed and why it ended: stopped (the status line
// says so too) or the failure's code (the status panel shows the failure).
void TfmConnectionTest::btnTestConnectClick()
{
    TPageLoop loop(this, btnStopTestConnect);
    TDriver &d = Driver();
    d.setStringForPrinting(GetRes(QT_TRANSLATE_NOOP("Res", "Строка для печати")));
    const quint32 start = TickCount();
    int printed = 0;
    for (int i = 0; i < kPrintLines && loop.Pump(); ++i) {
        if (d.PrintString() != 0) {
            // The failed print is the test's result: the cut that follows shows only when it fails too.
            PageNotifier().KeepResult(LastCallResult(d));
            break;
        }
        ++printed;
    }
    d.setCutType(true);
    d.CutCheck();
    const quint32 time = TickCount() - start;
    edtTime->setText(TimeText(time, printed, kPrintLines, loop.StopTaken(), PageNotifier().OperationResult(d).Code));
}

QString TfmConnectionTest::TimeText(quint32 Ms, int Printed, int Lines, bool Stopped, int Failure)
{
    const QString time = QString::number(Ms);
    if (Stopped)
        return tr("%1 (прервано: напечатано строк %2 из %3)").arg(time).arg(Printed).arg(Lines);
    if (Failure != 0)
        return tr("%1 (ошибка %2: напечатано строк %3 из %4)").arg(time).arg(Failure).arg(Printed).arg(Lines);
    return time;
}

} // namespace tessarin
