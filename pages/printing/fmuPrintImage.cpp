/*
 * Turns a picture into device line data and drives the register's graphics commands. A loaded
 * picture is kept in FPicture, shown in a scroll area, and can be replaced in place by either
 * black-and-white conversion. Each load handler cuts FPicture into rows of bits with GetLineData
 * or GetBlockData, writes them to the driver's properties, and calls one load command per row or
 * per block. On a non-zero result it asks whether to go on. The print handlers only write the line
 * range, targets and scales and call one print command, so lines must be loaded first. Long loops
 * show progress through StartProgress, SetProgress and StopProgress.
 */
#include "fmuPrintImage.h"

#include "AnsiText.h"
#include "FormKit.h"
#include "PrintTargets.h"
#include "Prompts.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSpinBox>

#include <climits>
#include <vector>

namespace tessarin {

// ---- brightness measures --------------------------------------------------------------------------------

int ColorToInt(QRgb Color)
{
    // Plain channel sum, so white is 765 and black 0; the black-and-white decisions below compare
    // these sums.
    return qRed(Color) + qGreen(Color) + qBlue(Color);
}

int GetPixelColor(const QImage &Picture, int X, int Y)
{
    const QRgb c = Picture.pixel(X, Y);
    // Squares weigh bright channels more than ColorToInt does; pure red (255,0,0) gives 65025,
    // mid-grey (128,128,128) gives 49152.
    return qRed(c) * qRed(c) + qGreen(c) * qGreen(c) + qBlue(c) * qBlue(c);
}

double GetAvColor(const QImage &Picture)
{
    // Counted in 64 bits so a very large picture cannot overflow the product; an empty picture
    // returns 0 instead of dividing by zero.
    const qint64 count = qint64(Picture.width()) * Picture.height();
    if (count == 0)
        return 0;
    double sum = 0;
    for (int y = 0; y < Picture.height(); ++y)
        for (int x = 0; x < Picture.width(); ++x)
            sum += GetPixelColor(Picture, x, y);
    return sum / double(count);
}

// ---- line data ------------------------------------------------------------------------------------------

namespace {

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xFFFFFF;

bool IsBlack(QRgb Color)
{
    // The alpha byte is masked off, so only RGB exactly 0,0,0 counts; a near-black (1,0,0) does
    // not.
    return (Color & 0xFFFFFF) == kBlack;
}

} // namespace

int GraphBufferBytes(int BufferType)
{
    // Any index other than 0, including -1 from an empty combo box, selects the 64-byte buffer.
    return BufferType == 0 ? 40 : 64;
}

QByteArray GetLineData(const QImage &Picture, int Row, int BufferType, bool CutToWidth)
{
    int bytes = GraphBufferBytes(BufferType);
    if (CutToWidth)
        bytes = qMin((Picture.width() + 7) / 8, bytes);
    QByteArray data(bytes, '\0');
    // Out-of-range rows still give a zero-filled row of the chosen length rather than an empty
    // array.
    if (Row < 0 || Row >= Picture.height())
        return data;
    // Dots beyond the buffer are dropped, so a 600-dot picture loses dots 320..599 in buffer 0.
    const int dots = qMin(Picture.width(), bytes * 8);
    for (int x = 0; x < dots; ++x)
        if (IsBlack(Picture.pixel(x, Row)))
            data[x / 8] = char(quint8(data[x / 8]) | (1 << (x % 8)));
    return data;
}

QByteArray GetBlockData(const QImage &Picture, int BufferType, int First, int Count, bool &LastBlock,
                        int &RowCount)
{
    const int height = Picture.height();
    int last = First + Count - 1;
    // Example: height 100, First 97, Count 10 gives last 106, so LastBlock is set, last becomes
    // 100 and RowCount 4, covering picture rows 96..99. With Count 0 or less the block is empty.
    LastBlock = last >= height;
    if (LastBlock)
        last = height;
    RowCount = Count <= 0 ? 0 : qMax(0, last - First + 1);
    QByteArray block;
    for (int row = First; row < First + RowCount; ++row)
        block += GetLineData(Picture, row - 1, BufferType, true);
    return block;
}

// ---- black and white ------------------------------------------------------------------------------------

QImage ToOneBitPerPixel(const QImage &Picture)
{
    QImage mono(Picture.size(), QImage::Format_Mono);
    // Index 0 is black and 1 white, matching the setPixel values below; (100,100,100) sums to 300,
    // below 382.5, and becomes 0.
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < Picture.height(); ++y)
        for (int x = 0; x < Picture.width(); ++x) {
            const QRgb c = Picture.pixel(x, y);
            // The nearer of black and white: 2·255·(R+G+B) below 3·255².
            const bool black = IsBlack(c) || 2 * ColorToInt(c) < 3 * 255;
            mono.setPixel(x, y, black ? 0 : 1);
        }
    return mono;
}

namespace {

// A picture whose pixels the conversions can write colours to.
QImage Writable(const QImage &Picture)
{
    return Picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

void MonochromeImage(QImage &Picture, const TProgressFunc &Progress)
{
    // Converted to RGB32 so setPixel takes plain colours whatever the source format was.
    QImage image = Writable(Picture);
    // Computed once before any pixel changes, so written pixels never shift the threshold.
    const double threshold = GetAvColor(image);
    const int width = image.width();
    const int height = image.height();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, threshold > GetPixelColor(image, x, y) ? kBlack : kWhite);
        if (Progress)
            Progress(x + 1, width);
    }
    Picture = ToOneBitPerPixel(image);
}

void MonochromeImage2(QImage &Picture, const TProgressFunc &Progress)
{
    QImage image = Writable(Picture);
    const int width = image.width();
    const int height = image.height();
    auto value = [&image](int x, int y) { return ColorToInt(image.pixel(x, y)); };
    // Decisions go to a separate flag array so every neighbour sum reads original colours; writing
    // into image during the first pass would let already blackened pixels skew later sums.
    std::vector<char> black(size_t(width) * size_t(height), 0);
    auto flag = [&black, width](int x, int y) -> char & { return black[size_t(y) * size_t(width) + size_t(x)]; };
    // Both loops start at 1, so column 0 and row 0 keep their colours and are decided later by
    // ToOneBitPerPixel.
    for (int x = 1; x < width; ++x) {
        for (int y = 1; y < height; ++y) {
            if (x == width - 1 || y == height - 1)
                continue; // the last column and row stay white
            const int sum = value(x - 1, y + 1) + value(x, y + 1) + value(x + 1, y + 1) + value(x - 1, y)
                            + value(x + 1, y) + value(x - 1, y - 1) + value(x, y - 1) + value(x + 1, y - 1);
            // Black when the neighbours' mean sum exceeds the pixel's own, i.e. the pixel is
            // darker than its surroundings.
            flag(x, y) = sum > 8 * value(x, y);
        }
        if (Progress)
            Progress(x, 2 * width);
    }
    for (int x = 1; x < width; ++x) {
        for (int y = 1; y < height; ++y)
            image.setPixel(x, y, flag(x, y) ? kBlack : kWhite);
        if (Progress)
            Progress(width + x, 2 * width);
    }
    Picture = ToOneBitPerPixel(image);
}

QImage OverWhite(const QImage &Picture)
{
    if (!Picture.hasAlphaChannel())
        return Picture;
    QImage paper(Picture.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    // The painter is destroyed at the end of the function, finishing the drawing before paper is
    // returned.
    painter.drawImage(0, 0, Picture);
    return paper;
}

QImage LoadPictureFile(const QString &FileName)
{
    QImageReader reader(FileName);
    QImage picture = reader.read();
    if (picture.isNull())
        throw Exception(QCoreApplication::translate("tessarin::TfmPrintImage",
                                                    "Не удалось прочитать изображение \"%1\": %2")
                            .arg(FileName, reader.errorString()));
    return OverWhite(picture);
}

QString PictureFileFilter()
{
    QStringList patterns;
    const auto formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats)
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QCoreApplication::translate("tessarin::TfmPrintImage", "Изображения (%1)").arg(patterns.join(QLatin1Char(' ')));
}

// ---- the page -------------------------------------------------------------------------------------------

namespace {

// Line data travels in the driver's text property one character per byte.
QString LineText(const QByteArray &Data)
{
    return Tambrel::ansiToText(Data);
}

} // namespace

TfmPrintImage::TfmPrintImage(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmPrintImage"));
    setWindowTitle(tr("Изображение"));

    btnOpenPicture = kit::Button(this, "btnOpenPicture", tr("Открыть файл"));
    btnMonochrome1 = kit::Button(this, "btnMonochrome1", tr("Монохромизировать1"));
    btnMonochrome2 = kit::Button(this, "btnMonochrome2", tr("Монохромизировать2"));
    pnlImage = kit::Named<QScrollArea>(this, "pnlImage");
    Image = kit::Label(this, "Image");
    Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pnlImage->setWidget(Image);
    pnlImage->setWidgetResizable(true);
    pnlImage->setMinimumSize(200, 150);
    lblImageSize = kit::Label(this, "lblImageSize");
    ProgressBar = kit::Progress(this, "ProgressBar");
    // Shown only while a load or conversion runs, by StartProgress.
    ProgressBar->hide();

    btnLoadImage = kit::Button(this, "btnLoadImage", tr("Загрузка изображения"));
    btnLoadLineDataEx = kit::Button(this, "btnLoadLineDataEx", tr("Расширенная загрузка"));
    btnWideLoadLineData = kit::Button(this, "btnWideLoadLineData", tr("Загрузка одной командой"));
    btnLoadGraphics512 = kit::Button(this, "btnLoadGraphics512", tr("Загрузка графики 512"));
    cbGraphBufferType = kit::Combo(this, "cbGraphBufferType", {tr("Буфер расшир. графики"), tr("Буфер графики 512")});
    seFirstLineNumber = kit::Spin(this, "seFirstLineNumber", 0, INT_MAX, 1);
    seLastLineNumber = kit::Spin(this, "seLastLineNumber", 0, INT_MAX, 200);
    edtVertScale = kit::Spin(this, "edtVertScale", 1, 255, 1);
    edtHorizScale = kit::Spin(this, "edtHorizScale", 1, 255, 1);
    // Creates the target check boxes placed in the layout below, so it must come before the layout
    // is built.
    Targets.Create(this);
    btnDraw = kit::Button(this, "btnDraw", tr("Печать изображения"));
    btnDrawEx = kit::Button(this, "btnDrawEx", tr("Расширенная печать"));
    btnPrintScale = kit::Button(this, "btnPrintScale", tr("Печать с масштабир."));
    btnPrintGraphics512 = kit::Button(this, "btnPrintGraphics512", tr("Печать графики 512"));

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Row{btnOpenPicture, btnMonochrome1, btnMonochrome2, kit::Stretch{}},
            kit::Stretched(pnlImage),
            kit::Row{kit::Label(this, "lblImageSizeCaption", tr("Размер изображения:")), lblImageSize, kit::Stretch{}},
            ProgressBar,
            kit::Form{
                {"lblGraphBufferType", tr("Графический буфер:"), cbGraphBufferType},
                {"lblFirstLineNumber", tr("№ первой строки:"), seFirstLineNumber},
                {"lblLastLineNumber", tr("№ посл. строки:"), seLastLineNumber},
                {"lblVertScale", tr("Коэф. верт. масшт.:"), edtVertScale},
                {"lblHorizScale", tr("Коэф. гориз. масшт.:"), edtHorizScale},
            },
            kit::Row{Targets.chbUseReceiptRibbon, Targets.chbUseJournalRibbon, Targets.chbUseSlipDocument,
                     kit::Stretch{}},
            kit::Row{Targets.chkUseSlipCheck, Targets.chbDelayedPrint, kit::Stretch{}},
        }),
        kit::Buttons{btnLoadImage, btnLoadLineDataEx, btnWideLoadLineData, btnLoadGraphics512, kit::Space{16}, btnDraw,
                     btnDrawEx, btnPrintScale, btnPrintGraphics512},
    }.attachTo(this);

    BindClick(btnOpenPicture, this, &TfmPrintImage::btnOpenPictureClick);
    BindClick(btnMonochrome1, this, &TfmPrintImage::btnMonochrome1Click);
    BindClick(btnMonochrome2, this, &TfmPrintImage::btnMonochrome2Click);
    BindClick(btnLoadImage, this, &TfmPrintImage::btnLoadImageClick);
    BindClick(btnLoadLineDataEx, this, &TfmPrintImage::btnLoadLineDataExClick);
    BindClick(btnWideLoadLineData, this, &TfmPrintImage::btnWideLoadLineDataClick);
    BindClick(btnLoadGraphics512, this, &TfmPrintImage::btnLoadGraphics512Click);
    BindClick(btnDraw, this, &TfmPrintImage::btnDrawClick);
    BindClick(btnDrawEx, this, &TfmPrintImage::btnDrawExClick);
    BindClick(btnPrintScale, this, &TfmPrintImage::btnPrintScaleClick);
    BindClick(btnPrintGraphics512, this, &TfmPrintImage::btnPrintGraphics512Click);
}

void TfmPrintImage::ShowPicture()
{
    Image->setPixmap(QPixmap::fromImage(FPicture));
    // For example "320x200".
    lblImageSize->setText(QStringLiteral("%1x%2").arg(FPicture.width()).arg(FPicture.height()));
}

// ---- progress -------------------------------------------------------------------------------------------
// The loads and conversions run on the GUI thread: the progress bar is repainted as they go, while clicks
// and keys wait until they end.

void TfmPrintImage::StartProgress(int Maximum)
{
    // Maximum 0 becomes 1, since a 0..0 range makes QProgressBar show a busy indicator instead of
    // a bar.
    ProgressBar->setRange(0, qMax(1, Maximum));
    ProgressBar->setValue(0);
    ProgressBar->show();
    // Lets the bar repaint right away without accepting clicks during the load.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfmPrintImage::SetProgress(int Value)
{
    ProgressBar->setValue(Value);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfmPrintImage::StopProgress()
{
    ProgressBar->hide();
}

bool TfmPrintImage::ContinueExecution()
{
    TDriver &d = Driver();
    // The driver's current result code and description, read right after the failed command.
    const QString text = tr("Error %1: %2\n\rContinue?").arg(d.ResultCode()).arg(d.ResultCodeDescription());
    return Prompts::Question(this, ApplicationTitle(), text);
}

// ---- picture --------------------------------------------------------------------------------------------

void TfmPrintImage::btnOpenPictureClick()
{
    const TButtonsDisabled frame(this);
    const QString fileName = Prompts::OpenFileName(this, tr("Открыть изображение"), {}, PictureFileFilter());
    if (fileName.isEmpty())
        return;
    FPicture = LoadPictureFile(fileName);
    ShowPicture();

    TDriver &d = Driver();
    // Model parameter 27 is read to give the first line number; the last is set to cover the whole
    // picture, e.g. first 1 with 200 rows gives 1..200.
    d.setModelParamNumber(27);
    Check(d.ReadModelParamValue());
    const int first = StrToInt(d.ModelParamValue().toString());
    seFirstLineNumber->setValue(first);
    seLastLineNumber->setValue(first + FPicture.height() - 1);
}

void TfmPrintImage::Monochrome(void (*Convert)(QImage &, const TProgressFunc &))
{
    if (FPicture.isNull())
        return;
    EnableButtons(false);
    // Hides the bar and re-enables buttons also when the conversion throws.
    auto done = qScopeGuard([this] {
        StopProgress();
        EnableButtons(true);
    });
    StartProgress(1);
    QElapsedTimer shown;
    shown.start();
    Convert(FPicture, [this, &shown](int value, int maximum) {
        // Updates at most every 50 ms, except when a conversion reports its maximum.
        if (shown.elapsed() < 50 && value < maximum)
            return;
        shown.restart();
        // Set on every call because the conversions use different maximums, width or 2·width.
        ProgressBar->setMaximum(maximum);
        SetProgress(value);
    });
    ShowPicture();
}

void TfmPrintImage::btnMonochrome1Click()
{
    Monochrome(&MonochromeImage);
}

void TfmPrintImage::btnMonochrome2Click()
{
    Monochrome(&MonochromeImage2);
}

// ---- loading --------------------------------------------------------------------------------------------

void TfmPrintImage::btnLoadImageClick()
{
    if (FPicture.isNull())
        return;
    EnableButtons(false);
    auto done = qScopeGuard([this] {
        StopProgress();
        EnableButtons(true);
    });
    TDriver &d = Driver();
    // Loads at most the first 200 rows, at line numbers 1..200, each padded to the full buffer
    // width of the selected type.
    const int count = qMin(FPicture.height(), 200);
    const int bufferType = cbGraphBufferType->currentIndex();
    StartProgress(count);
    int row = 0;
    while (row < count) {
        SetProgress(row);
        d.setLineNumber(row + 1);
        d.setLineData(LineText(GetLineData(FPicture, row, bufferType, false)));
        // The row advances only on success; a Yes after a failure sends the same row again, a No
        // ends the load.
        if (d.LoadLineData() == 0)
            ++row;
        else if (!ContinueExecution())
            break;
    }
}

void TfmPrintImage::btnLoadLineDataExClick()
{
    if (FPicture.isNull())
        return;
    EnableButtons(false);
    auto done = qScopeGuard([this] {
        StopProgress();
        EnableButtons(true);
    });
    TDriver &d = Driver();
    // A device with block graphics gets several rows per command instead of one.
    if (d.CapLoadBlockGraphics()) {
        LoadBlockGraphics();
        return;
    }
    const int height = FPicture.height();
    const int first = seFirstLineNumber->value();
    StartProgress(height);
    int row = 0;
    while (row < height) {
        SetProgress(row);
        d.setLineNumber(row + first);
        // Always 40-byte rows, whatever the buffer combo says.
        d.setLineData(LineText(GetLineData(FPicture, row, 0, false)));
        if (d.LoadLineDataEx() == 0)
            ++row;
        else if (!ContinueExecution())
            break;
    }
}

// Runs inside the frame of the handler that calls it.
void TfmPrintImage::LoadBlockGraphics()
{
    if (FPicture.isNull())
        return;
    // Only hides the bar; the calling handler's guard re-enables the buttons.
    auto done = qScopeGuard([this] { StopProgress(); });
    TDriver &d = Driver();
    const int maxCmdLength = d.MaxCmdLength();
    // Ten bytes of the command are left for other fields; e.g. MaxCmdLength 250 gives (250-10)/40
    // = 6 rows per command.
    const int rowsPerCommand = (maxCmdLength - 10) / 40;
    // A command that holds no whole row cannot carry the picture (it would be sent empty without end).
    if (rowsPerCommand < 1)
        throw Exception(tr("Максимальная длина команды устройства (%1 байт) не вмещает ни одной строки "
                           "графики: нужно не менее 50 байт")
                            .arg(maxCmdLength));
    const int firstDrawLine = d.FirstDrawLine();
    const int height = FPicture.height();
    StartProgress(height);
    int row = 0;
    while (row < height) {
        SetProgress(row);
        // Each command carries the line number of its first row; rows are numbered from the
        // device's first draw line.
        d.setLineNumber(row + firstDrawLine);
        d.setLineData(QString());
        for (int i = 0; i < rowsPerCommand && row < height; ++i, ++row)
            d.setLineData(d.LineData() + LineText(GetLineData(FPicture, row, 0, false)));
        // row has already advanced, so a Yes after a failure goes on with the next rows and the
        // failed ones are not sent again.
        if (d.LoadLineDataEx() != 0 && !ContinueExecution())
            break;
    }
}

void TfmPrintImage::btnWideLoadLineDataClick()
{
    if (FPicture.isNull())
        return;
    const TButtonsDisabled frame(this);
    QByteArray data;
    for (int row = 0; row < FPicture.height(); ++row)
        data += GetLineData(FPicture, row, 0, false);
    TDriver &d = Driver();
    d.setLineData(LineText(data));
    d.setLineNumber(seFirstLineNumber->value());
    Check(d.WideLoadLineData());
}

void TfmPrintImage::btnLoadGraphics512Click()
{
    if (FPicture.isNull())
        return;
    EnableButtons(false);
    auto done = qScopeGuard([this] {
        StopProgress();
        EnableButtons(true);
    });
    TDriver &d = Driver();
    const int first = seFirstLineNumber->value();
    const int bufferType = cbGraphBufferType->currentIndex();
    // Row 0's length cut to the picture width sets the length of every row, e.g. 100 dots give 13
    // bytes.
    const int lineLength = int(GetLineData(FPicture, 0, bufferType, true).size());
    // Twelve bytes are left for other fields; MaxCmdLength 256 with 13-byte rows gives 18 rows per
    // command.
    const int rowsPerCommand = lineLength > 0 ? (d.MaxCmdLength() - 12) / lineLength : 0;
    StartProgress(FPicture.height());
    // Block rows count from 1 here, as GetBlockData expects.
    int row = 1;
    int sent = 0;
    for (;;) {
        // The device line number of the block's first row, counted from the first line number
        // field.
        d.setFirstLineNumber(row + first - 1);
        d.setLineLength(lineLength);
        bool lastBlock = false;
        int rowCount = 0;
        d.setLineData(LineText(GetBlockData(FPicture, bufferType, row, rowsPerCommand, lastBlock, rowCount)));
        if (d.LineData().isEmpty())
            break; // nothing more to send (or no row fits a command)
        // LineNumber here carries the number of rows in the block, not a line position.
        d.setLineNumber(rowCount);
        d.setGraphBufferType(bufferType);
        if (d.LoadGraphics512() == 0) {
            sent += rowCount;
            row += rowCount;
            SetProgress(sent);
            if (lastBlock)
                break;
        } else if (!ContinueExecution()) {
            break;
        }
        // Yes after a failure sends the same block again, the last one too.
    }
}

// ---- printing -------------------------------------------------------------------------------------------

void TfmPrintImage::WriteDrawExParams()
{
    // Writes the print targets and the line range for DrawEx and the scaled prints.
    TDriver &d = Driver();
    Targets.Write(d);
    d.setFirstLineNumber(seFirstLineNumber->value());
    d.setLastLineNumber(seLastLineNumber->value());
}

void TfmPrintImage::WriteScaleParams()
{
    WriteDrawExParams();
    TDriver &d = Driver();
    d.setVertScale(edtVertScale->value());
    d.setHorizScale(edtHorizScale->value());
}

void TfmPrintImage::btnDrawClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // Draw takes only the line range; the target check boxes are not written.
    d.setFirstLineNumber(seFirstLineNumber->value());
    d.setLastLineNumber(seLastLineNumber->value());
    Check(d.Draw());
}

void TfmPrintImage::btnDrawExClick()
{
    const TButtonsDisabled frame(this);
    WriteDrawExParams();
    Check(Driver().DrawEx());
}

void TfmPrintImage::btnPrintScaleClick()
{
    const TButtonsDisabled frame(this);
    WriteScaleParams();
    Check(Driver().DrawScale());
}

void TfmPrintImage::btnPrintGraphics512Click()
{
    const TButtonsDisabled frame(this);
    WriteScaleParams();
    Check(Driver().PrintGraphics512());
}

} // namespace tessarin
