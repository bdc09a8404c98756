#pragma once
// The picture page: opens a picture, turns it black and white by a global or a local threshold, packs it on
// the workstation into the register's line data (one bit per dot, the leftmost dot in the lowest bit) and
// loads it into the device's graphics memory by one of five load commands; prints loaded lines by one of
// four print commands.

#include "PrintTargets.h"
#include "untPages.h"

#include <QByteArray>
#include <QImage>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace tessarin {

// ---- brightness measures ------------------------------------------------------------------------------
// R + G + B of a colour (0..765).
int ColorToInt(QRgb Color);
// R·R + G·G + B·B of a pixel (0..195075).
int GetPixelColor(const QImage &Picture, int X, int Y);
// The mean of GetPixelColor over every pixel of the picture.
double GetAvColor(const QImage &Picture);

// ---- line data ----------------------------------------------------------------------------------------
// Bytes of a row in a graphics buffer: 40 (320 dots) for buffer type 0, 64 (512 dots) otherwise.
int GraphBufferBytes(int BufferType);
// One row of the picture (rows from 0) as line data: byte k holds dots 8k..8k+7, the lowest bit the
// leftmost dot; a bit is set only for a pixel whose colour is exactly black. The full buffer width, or
// with CutToWidth only the bytes the picture's width covers.
QByteArray GetLineData(const QImage &Picture, int Row, int BufferType, bool CutToWidth);
// Rows First..First+Count-1 (rows from 1 here), each cut to width, one after another. When the block
// reaches the picture's last row it ends there and LastBlock is set; RowCount is the number of rows in it.
QByteArray GetBlockData(const QImage &Picture, int BufferType, int First, int Count, bool &LastBlock,
                        int &RowCount);

// ---- black and white ----------------------------------------------------------------------------------
// Both conversions write pure black (0) or pure white; the picture then holds one bit per pixel. A pixel
// that neither conversion writes (the local one leaves column 0 and row 0) takes the nearer of black and
// white. Progress: called with the columns done (the local conversion runs through the columns twice).
using TProgressFunc = std::function<void(int Value, int Maximum)>;
// Black where the pixel is darker (by R·R+G·G+B·B) than the picture's mean.
void MonochromeImage(QImage &Picture, const TProgressFunc &Progress = {});
// Black where the sum of R+G+B of the eight neighbours exceeds eight times the pixel's own.
void MonochromeImage2(QImage &Picture, const TProgressFunc &Progress = {});
// The picture as one bit per pixel: pure black stays black, any other colour becomes the nearer of black
// and white (R+G+B below 382.5 is black). Never dithered.
QImage ToOneBitPerPixel(const QImage &Picture);

class TfmPrintImage : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintImage(QWidget *AOwner = nullptr);

    // The picture shown (null until a file is opened).
    const QImage &Picture() const { return FPicture; }

    // Whether the user wants to go on after a failed load command: the driver's error in a Yes/No question.
    bool ContinueExecution();
    // Several rows per LoadLineDataEx command, as many as MaxCmdLength holds (inside a handler's frame).
    void LoadBlockGraphics();

private:
    void btnOpenPictureClick();
    void btnMonochrome1Click();
    void btnMonochrome2Click();
    void btnLoadImageClick();
    void btnLoadLineDataExClick();
    void btnWideLoadLineDataClick();
    void btnLoadGraphics512Click();
    void btnDrawClick();
    void btnDrawExClick();
    void btnPrintScaleClick();
    void btnPrintGraphics512Click();

    void Monochrome(void (*Convert)(QImage &, const TProgressFunc &));
    void ShowPicture();
    void WriteDrawExParams();
    void WriteScaleParams();
    void StartProgress(int Maximum);
    void SetProgress(int Value);
    void StopProgress();

    QImage FPicture;

    QPushButton *btnOpenPicture, *btnMonochrome1, *btnMonochrome2;
    QScrollArea *pnlImage;
    QLabel *Image, *lblImageSize;
    QProgressBar *ProgressBar;
    QPushButton *btnLoadImage, *btnLoadLineDataEx, *btnWideLoadLineData, *btnLoadGraphics512;
    QComboBox *cbGraphBufferType;
    QSpinBox *seFirstLineNumber, *seLastLineNumber, *edtVertScale, *edtHorizScale;
    TPrintTargets Targets;
    QPushButton *btnDraw, *btnDrawEx, *btnPrintScale, *btnPrintGraphics512;
};

// A picture with transparency laid over white paper (as it prints); a picture without it unchanged.
QImage OverWhite(const QImage &Picture);
// Loads a picture file (any format Qt reads), laid over white; raises tessarin::Exception naming the file
// when it cannot.
QImage LoadPictureFile(const QString &FileName);
// The open dialogs' filter: every picture type Qt reads, then all files.
QString PictureFileFilter();

} // namespace tessarin
