#include "fmuReadDump.h"

#include "AnsiText.h"
#include "FormKit.h"
#include "Prompts.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace tessarin {

namespace {

constexpr int kCharsPerLine = 16;

} // namespace

TfmReadDump::TfmReadDump(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmReadDump"));
    setWindowTitle(tr("Дамп"));

    auto *gbBlocks = kit::Group(this, "gbBlocks", tr("Поблочный доступ"));
    cbDeviceCode = kit::Combo(gbBlocks, "cbDeviceCode");
    btnDampRequest = kit::Button(gbBlocks, "btnDampRequest", tr("Запрос дампа"));
    edtBlockCount = kit::Edit(gbBlocks, "edtBlockCount", {.readOnly = true});
    edtBlockNumber = kit::Edit(gbBlocks, "edtBlockNumber", {.readOnly = true});
    Memo = kit::Memo(gbBlocks, "Memo", {.readOnly = true});
    btnGetData = kit::Button(gbBlocks, "btnGetData", tr("Получить данные"));
    btnInterruptDataStream = kit::Button(gbBlocks, "btnInterruptDataStream", tr("Прервать выдачу данных"));

    auto *gbAll = kit::Group(this, "gbAll", tr("Загрузка всех блоков"));
    btnStart = kit::Button(gbAll, "btnStart", tr("Закачать данные"));
    btnStop = kit::Button(gbAll, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);
    btnViewData = kit::Button(gbAll, "btnViewData", tr("Посмотреть..."));
    btnSaveDump = kit::Button(gbAll, "btnSaveDump", tr("Сохранить"));
    ProgressBar = kit::Progress(gbAll, "ProgressBar");
    ProgressBar->hide();
    lblCount = kit::Label(gbAll, "lblCount", tr("Получено блоков:"));
    lblCount->hide();
    Timer = kit::Named<QTimer>(this, "Timer");
    Timer->setInterval(500);

    kit::Column{
        kit::Stretched(kit::Boxed(gbBlocks, kit::Row{
            kit::Stretched(kit::Form{
                {"lblDeviceCode", tr("Устройство:"), cbDeviceCode},
                {"lblBlockCount", tr("Количество блоков данных:"), edtBlockCount},
                {"lblBlockNumber", tr("Номер блока данных:"), edtBlockNumber},
                {"lblMemo", tr("Блок данных:"), Memo},
            }),
            kit::Buttons{btnDampRequest, btnGetData, btnInterruptDataStream},
        })),
        kit::Boxed(gbAll, kit::Row{
            kit::Stretched(kit::Column{lblCount, ProgressBar, kit::Stretch{}}),
            kit::Buttons{btnStart, btnStop, btnViewData, btnSaveDump},
        }),
    }.attachTo(this);

    BindClick(btnDampRequest, this, &TfmReadDump::btnDampRequestClick);
    BindClick(btnGetData, this, &TfmReadDump::btnGetDataClick);
    BindClick(btnInterruptDataStream, this, &TfmReadDump::btnInterruptDataStreamClick);
    BindClick(btnStart, this, &TfmReadDump::btnStartClick);
    BindClick(btnStop, this, &TfmReadDump::btnStopClick);
    BindClick(btnViewData, this, &TfmReadDump::btnViewDataClick);
    BindClick(btnSaveDump, this, &TfmReadDump::btnSaveDumpClick);
    BindEvent(Timer, &QTimer::timeout, this, &TfmReadDump::TimerTimer);
}

TfmReadDump::~TfmReadDump()
{
    FStopFlag = true;
    FRun.Free(); // waits for the worker
}

void TfmReadDump::Initialize()
{
    struct Item
    {
        int code;
        const char *text;
    };
    static const Item items[] = {
        {0, QT_TR_NOOP("00h Стационарная проверка ФП")},
        {1, QT_TR_NOOP("01h Накопитель ФП1")},
        {2, QT_TR_NOOP("02h Накопитель ФП2")},
        {3, QT_TR_NOOP("03h Часы")},
        {4, QT_TR_NOOP("04h Энергонезависимая память")},
        {5, QT_TR_NOOP("05h Процессор ФП / Память программ ФП")},
        {6, QT_TR_NOOP("06h Память программ")},
        {7, QT_TR_NOOP("07h Оперативная память")},
        {8, QT_TR_NOOP("08h Образ файловой системы")},
        {9, QT_TR_NOOP("09h Образ uLinux")},
        {10, QT_TR_NOOP("0Ah Исполняемый файл ПО")},
        {134, QT_TR_NOOP("86h Память программ КЯ")},
    };
    cbDeviceCode->clear();
    for (const Item &item : items)
        cbDeviceCode->addItem(tr(item.text), item.code);
    cbDeviceCode->setCurrentIndex(0);
}

int TfmReadDump::SelectedDeviceCode() const
{
    return cbDeviceCode->currentIndex() < 0 ? 0 : cbDeviceCode->currentData().toInt();
}

void TfmReadDump::btnDampRequestClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setDeviceCode(SelectedDeviceCode());
    if (d.DampRequest() == 0)
        edtBlockCount->setText(QString::number(d.DataBlockNumber()));
    else
        edtBlockCount->clear();
}

void TfmReadDump::btnGetDataClick()
{
    Memo->clear();
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    if (d.GetData() != 0) {
        edtBlockNumber->clear();
        return;
    }
    edtBlockNumber->setText(QString::number(d.DataBlockNumber()));
    const QString block = d.DataBlock();
    // 16 characters (bytes) a line; an empty block still gives one (empty) line.
    QStringList lines;
    qsizetype pos = 0;
    do {
        lines.append(QString::fromLatin1(StrToHex(Tambrel::textToAnsi(block.mid(pos, kCharsPerLine)), true)));
        pos += kCharsPerLine;
    } while (pos < block.size());
    Memo->setPlainText(lines.join(QLatin1Char('\n')));
}

void TfmReadDump::btnInterruptDataStreamClick()
{
    const TButtonsDisabled frame(this);
    Driver().InterruptDataStream();
}

// The download is one operation of the page frame carried on by a worker: every button of the page but
// "Прервать" stays disabled until it ends, and the status panel then shows its last result. The worker holds
// the driver for each block, so other pages' operations go on between blocks.
void TfmReadDump::btnStartClick()
{
    FRun.Start(
        [this] {
            TDriver &d = Driver();
            d.setDeviceCode(SelectedDeviceCode());
            Check(d.DampRequest());
            FCount = d.DataBlockNumber();
            FReceived.clear();
            FResultCode = 0;
            FDescription.clear();
            FStopFlag = false;
            FBlockNumber = 0;
            ProgressBar->setMaximum(qMax(FCount, 0));
            ProgressBar->setValue(0);
            lblCount->setText(tr("Получено блоков: %1").arg(0));
        },
        [this] { ThreadProc(); }, [this] { ThreadFinished(); });
    btnStop->setEnabled(true);
    ProgressBar->show();
    lblCount->show();
    Timer->start();
}

void TfmReadDump::ThreadProc()
{
    for (int i = 1; i <= FCount; ++i) {
        if (FStopFlag)
            break;
        QByteArray block;
        {
            TDriverSequence sequence;
            TDriver &d = Driver();
            FResultCode = d.GetData();
            if (FResultCode != 0)
                FDescription = d.ResultCodeDescription();
            else
                block = Tambrel::textToAnsi(d.DataBlock());
        }
        if (FResultCode != 0)
            break;
        FReceived.append(block);
        FBlockNumber = i;
    }
    // Every block read, or stopped: the register ends its stream.
    if (FResultCode == 0) {
        TDriverSequence sequence;
        Driver().InterruptDataStream();
    }
}

// The end of a download, on the GUI thread: the dump is handed over only now, when the worker no longer
// touches it.
void TfmReadDump::ThreadFinished()
{
    Timer->stop();
    if (!FRun.Finish())
        return;
    FDump = FReceived;
    const int blocks = FBlockNumber;
    // A download that ended before its last block (stopped, or a block that failed) leaves a partial dump:
    // saving it asks first, saying how much of it there is.
    FShortfall = blocks < FCount ? tr("Дамп неполный: получено блоков %1 из %2 (%3 байт).")
                                       .arg(blocks)
                                       .arg(FCount)
                                       .arg(FDump.size())
                                 : QString();
    UpdateProgress();
    ProgressBar->hide();
    if (FStopFlag && blocks < FCount) {
        // A stopped download says so on the page and in the status line; its count is what was received.
        lblCount->setText(tr("Получено блоков: %1 из %2 (прервано)").arg(blocks).arg(FCount));
        NoteStopped();
    } else {
        lblCount->hide();
    }
    FRun.RethrowFatalException();
    if (FResultCode != 0)
        Prompts::Message(this, QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                         tr("Ошибка %1: %2\n\r").arg(FResultCode).arg(FDescription), QMessageBox::Ok);
}

// "Прервать" ends the download after the block in progress; the page's buttons come back, and the dump is
// handed over, when the worker has ended.
void TfmReadDump::btnStopClick()
{
    FStopFlag = true;
    btnStop->setEnabled(false);
    ProgressBar->hide();
}

void TfmReadDump::TimerTimer()
{
    UpdateProgress();
}

void TfmReadDump::UpdateProgress()
{
    const int blocks = FBlockNumber;
    ProgressBar->setValue(qMin(blocks, ProgressBar->maximum()));
    lblCount->setText(tr("Получено блоков: %1").arg(blocks));
}

void TfmReadDump::btnViewDataClick()
{
    TDriver &d = Driver();
    TDeviceRec device;
    device.Code = d.DeviceCode();
    device.Description = d.DeviceCodeDescription();
    ShowDumpDlg(this, FDump, device, FShortfall);
}

void TfmReadDump::btnSaveDumpClick()
{
    SaveDumpToFile(this, FDump, FShortfall);
}

} // namespace tessarin
