/*
 * Sends a chosen loader or firmware file to the register's SD card block by block through the
 * shared driver, and formats the card with the extended service page's command. WriteFile reads
 * the whole file and checks it against the least size for its type. It then loops: each 128-byte
 * slice goes out with a rising block number, the progress bar and percentage are updated, and
 * events are pumped so that "Прервать" can set the stop flag the loop reads. A scope guard
 * restores the buttons and shows a nonzero driver result however the upload ends.
 */
#include "fmuSDCard.h"

#include "AnsiText.h"
#include "FileUtils.h"
#include "FormKit.h"
#include "Listing.h"
#include "Prompts.h"
#include "fmuExtendedService.h"
#include "untDriver.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>

namespace tessarin {

namespace {

// Bytes sent per LoadBlockOnSDCard call; the last slice of a file may be shorter.
constexpr int kBlockSize = 128;

} // namespace

TfmSDCard::TfmSDCard(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmSDCard"));
    setWindowTitle(tr("SD-карта"));

    auto *btnWriteLoader = kit::Button(this, "btnWriteLoader", tr("Загрузить файл загрузчика на SD-карту..."));
    auto *btnWriteFirmware = kit::Button(this, "btnWriteFirmware", tr("Загрузить файл прошивки на SD-карту..."));
    btnStop = kit::Button(this, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);
    auto *btnFormatSDCard = kit::Button(this, "btnFormatSDCard", tr("Отформатировать SD-карту"));
    Progress = kit::Progress(this, "Progress");
    lblLoading = kit::Label(this, "lblLoading", tr("Загрузка: 0%"));
    lblSuccess = kit::Label(this, "lblSuccess", tr("Запись прошла успешно"));
    lblSuccess->setVisible(false);

    kit::Row{
        kit::Column{lblLoading, Progress, lblSuccess, kit::Stretch{}},
        kit::Buttons{btnWriteLoader, btnWriteFirmware, btnStop, btnFormatSDCard},
    }.attachTo(this);

    // The fault sweep gives them a file to upload.
    btnWriteLoader->setProperty("sweepOpenFile", true);
    btnWriteFirmware->setProperty("sweepOpenFile", true);

    BindClick(btnWriteLoader, this, &TfmSDCard::btnWriteLoaderClick);
    BindClick(btnWriteFirmware, this, &TfmSDCard::btnWriteFirmwareClick);
    BindClick(btnStop, this, &TfmSDCard::btnStopClick);
    BindClick(btnFormatSDCard, this, &TfmSDCard::btnFormatSDCardClick);
}

void TfmSDCard::ChooseAndWrite(int FileType)
{
    const QString file = Prompts::OpenFileName(this, QString(), QString(), QStringLiteral("*.bin (*.bin)"));
    // A cancelled dialog gives an empty name, and nothing is written.
    if (!file.isEmpty())
        WriteFile(file, FileType);
}

void TfmSDCard::btnWriteLoaderClick() { ChooseAndWrite(ftLoader); }

void TfmSDCard::btnWriteFirmwareClick() { ChooseAndWrite(ftFirmware); }

// Only the upload loop reads this, after each block; it sees the click because the loop pumps
// events, and the block already in flight is still sent.
void TfmSDCard::btnStopClick() { FStopFlag = true; }

void TfmSDCard::WriteFile(const QString &FileName, int FileType)
{
    EnableButtons(false);
    // The frame is released however the upload ends, also when the driver object cannot be had; an upload
    // that "Прервать" stopped says so in the status line (the progress shows how much was sent).
    TDriver *driver = nullptr;
    bool stopped = false;
    // Runs on return and on any exception, such as the size check or EAbort; while driver is still
    // null the error line is skipped.
    auto done = qScopeGuard([this, &driver, &stopped] {
        EnableButtons(true);
        if (driver && driver->ResultCode() != 0) {
            lblSuccess->setText(tr("Ошибка: ") + driver->ResultCodeDescription());
            lblSuccess->setVisible(true);
        }
        btnStop->setEnabled(false);
        if (stopped)
            NoteStopped();
    });
    driver = &Driver();
    TDriver &d = *driver;
    Check(d.GetECRStatus());
    // Versions beginning with D.3 skip the closing empty block below.
    const bool oldLoader = d.ECRSoftVersion().left(3) == QLatin1String("D.3");
    lblLoading->setText(tr("Загрузка: 0%"));
    Progress->setValue(0);
    lblSuccess->setVisible(false);
    TMessagePump pump(this);
    pump.Pump();

    d.setFileType(FileType);
    const QByteArray data = ReadFileData(FileName);
    const int minSize = MinFileSize(FileType);
    // An empty file fails here too, since both least sizes are above zero.
    if (data.size() < minSize)
        throw Exception(QStringLiteral("Invalid file size"));
    Progress->setRange(0, 100);
    Progress->setValue(1);
    btnStop->setEnabled(true);
    FStopFlag = false;
    // Blocks are numbered from zero, and the number is raised after each block is loaded.
    d.setBlockNumber(0);
    for (qsizetype sent = 0; sent < data.size();) {
        const QByteArray block = data.mid(sent, kBlockSize);
        d.setBlockData(Tambrel::ansiToText(block));
        Check(d.LoadBlockOnSDCard());
        d.setBlockNumber(d.BlockNumber() + 1);
        sent += block.size();
        // Example: for a 28672-byte file the first block gives 100*129/28672 = 0, so the bar stays
        // at the 1 set above, and the last block gives 100*28673/28672 = 100; qMin caps the value
        // at 100.
        const int position = int(qMin<qint64>(100, 100 * (qint64(sent) + 1) / data.size()));
        Progress->setValue(position);
        lblLoading->setText(tr("Загрузка: ") + QString::number(position) + QLatin1Char('%'));
        // Checked only after the block is loaded and the progress is shown, so a stopped upload
        // leaves the bar at the part already sent.
        if (FStopFlag) {
            stopped = true;
            return;
        }
        if (!pump.Pump())
            throw EAbort(); // the window was closed
    }
    // Registers other than the oldest loader take the end of a longer file as one more, empty block.
    if (!oldLoader && data.size() > minSize) {
        d.setBlockData(QString());
        Check(d.LoadBlockOnSDCard());
    }
    lblSuccess->setText(tr("Запись прошла успешно"));
    lblSuccess->setVisible(true);
}

void TfmSDCard::btnFormatSDCardClick()
{
    const TButtonsDisabled frame(this);
    // The same command, from the same setting, as the extended service page's.
    Check(Driver().SendCommand(TfmExtendedService::FormatSDCommand()));
}

} // namespace tessarin
