#include "fmuTest.h"

#include "FormKit.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

namespace tessarin {

namespace {

constexpr int kPrintLines = 10;
constexpr int kFirstRegister = 193;
constexpr int kLastRegister = 208;

} // namespace

TfmTest::TfmTest(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmTest"));
    setWindowTitle(tr("Тест"));

    auto *gbReceipt = kit::Group(this, "gbReceipt", tr("Открытие/отмена чека"));
    edtCount = kit::Edit(gbReceipt, "edtCount", {.text = QStringLiteral("10"), .filter = kit::SignedDigits});
    chkStopOnError = kit::Check(gbReceipt, "chkStopOnError", tr("Останавливать при ошибке"));
    btnStart = kit::Button(gbReceipt, "btnStart", tr("Начать"));
    btnStop = kit::Button(gbReceipt, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);
    lblRepCount = kit::Label(gbReceipt, "lblRepCount", QStringLiteral("0"));
    lblErrorCount = kit::Label(gbReceipt, "lblErrorCount", QStringLiteral("0"));
    lblError = kit::Label(gbReceipt, "lblError");
    lblError->setWordWrap(true);
    Timer = kit::Named<QTimer>(this, "Timer");
    Timer->setInterval(300);

    kit::Column{
        kit::Boxed(gbReceipt, kit::Row{
            kit::Stretched(kit::Form{
                {"lblCount", tr("Число повторов:"), edtCount},
                {chkStopOnError},
                {"lblRepCountCaption", tr("Количество повторов:"), lblRepCount},
                {"lblErrorCountCaption", tr("Кол-во ошибок:"), lblErrorCount},
                {"lblErrorCaption", tr("Выполнено:"), lblError},
            }),
            kit::Buttons{btnStart, btnStop},
        }),
        kit::Stretch{},
    }.attachScrolled(this);

    BindClick(btnStart, this, &TfmTest::btnStartClick);
    BindClick(btnStop, this, &TfmTest::btnStopClick);
    BindEvent(Timer, &QTimer::timeout, this, &TfmTest::TimerTimer);
}

TfmTest::~TfmTest()
{
    FormClose();
    FRun.Free(); // waits for the worker
}

void TfmTest::FormClose()
{
    FStopFlag = true;
}

QString TfmTest::GetRandomStr()
{
    QRandomGenerator *random = QRandomGenerator::global();
    const int length = int(random->bounded(40));
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text.append(QChar(char16_t(192 + random->bounded(20))));
    return text;
}

void TfmTest::UpdateRunButtons()
{
    btnStart->setEnabled(!FRun.Running());
    btnStop->setEnabled(FRun.Running());
}

void TfmTest::btnStartClick()
{
    if (FRun.Running())
        return;
    FRepCount = 0;
    FTotalCount = StrToInt(edtCount->text());
    // The run is one operation of the page frame, so the status panel shows its outcome: the result of the
    // run's last call. Between its sequences the worker lets go of the driver, and other pages' operations
    // go on.
    FRun.Start(
        [this] {
            Driver(); // created here, on the GUI thread, before the worker uses it
            lblError->clear();
            FStopFlag = false;
            FStopOnError = chkStopOnError->isChecked();
            FErrCount = 0;
            FResultCode = 0;
            FResultDescription.clear();
        },
        [this] { ThreadProc(); }, [this] { ThreadFinished(); });
    UpdateRunButtons();
    Timer->start();
}

void TfmTest::btnStopClick()
{
    FStopFlag = true;
}

void TfmTest::TimerTimer()
{
    UpdateInfo();
}

void TfmTest::UpdateInfo()
{
    lblRepCount->setText(QString::number(FRepCount.load()));
    lblErrorCount->setText(QString::number(FErrCount.load()));
}

bool TfmTest::Checked(int ResultCode, TDriver &d)
{
    FResultCode = ResultCode;
    if (ResultCode == 0)
        return true;
    FResultDescription = d.ResultCodeDescription();
    ++FErrCount;
    return !FStopOnError;
}

// Each sequence of property writes, call and result reads holds the driver object as one unit.
bool TfmTest::Repeat()
{
    for (int n = 1; n <= kPrintLines && !FStopFlag; ++n) {
        {
            TDriverSequence sequence;
            TDriver &d = Driver();
            d.setStringForPrinting(GetRandomStr());
            if (!Checked(d.PrintString(), d))
                return false;
        }
        TDriverSequence sequence;
        Driver().WaitForPrinting();
    }
    {
        TDriverSequence sequence;
        TDriver &d = Driver();
        d.setCutType(true);
        if (!Checked(d.CutCheck(), d))
            return false;
    }
    {
        TDriverSequence sequence;
        Driver().WaitForPrinting();
    }
    for (int r = kFirstRegister; r <= kLastRegister && !FStopFlag; ++r) {
        TDriverSequence sequence;
        TDriver &d = Driver();
        d.setRegisterNumber(r);
        if (!Checked(d.GetCashReg(), d))
            return false;
    }
    int opened;
    {
        TDriverSequence sequence;
        TDriver &d = Driver();
        d.setCheckType(0);
        opened = d.OpenCheck();
        if (!Checked(opened, d))
            return false;
    }
    // A receipt this repetition opened is cancelled also when the run was stopped meanwhile: no run leaves
    // a receipt open for the next.
    if (FStopFlag && opened != 0)
        return false;
    TDriverSequence sequence;
    TDriver &d = Driver();
    return Checked(d.CancelCheck(), d);
}

// An exception that leaves the loop ends the run; the thread keeps it and the run's end shows it.
void TfmTest::ThreadProc()
{
    FStoppedByUser = false;
    while (!FStopFlag) {
        const int repCount = ++FRepCount;
        const bool goOn = Repeat();
        // A repetition that a stop cut short leaves the run stopped, not through.
        if (FStopFlag)
            break;
        if (!goOn || repCount == FTotalCount)
            return;
    }
    FStoppedByUser = true;
}

// The run's end, on the GUI thread once the worker's method has returned.
void TfmTest::ThreadFinished()
{
    Timer->stop();
    FRun.Finish();
    // A stopped run says so, unless the status panel shows a failure the run ended with: that stays in view.
    bool noteStop = FStoppedByUser;
    CallHandler([&noteStop] {
        if (noteStop && DriverExists())
            noteStop = PageNotifier().OperationResult(Driver()).Code == 0;
    });
    CallHandler([] { Driver().Disconnect(); });
    UpdateRunButtons();
    UpdateInfo();
    if (FResultCode != 0 && FStopOnError)
        lblError->setText(tr("Ошибка: ") + QString::number(FResultCode) + QStringLiteral(", ") + FResultDescription);
    if (noteStop)
        NoteStopped();
    FRun.RethrowFatalException();
}

} // namespace tessarin
