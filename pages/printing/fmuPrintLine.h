#pragma once
// The line page: an arbitrary raster line given in hex and printed a number of times, and a solid black
// line of a chosen byte length, checked against the printer's line width.

#include "PrintTargets.h"
#include "untPages.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmPrintLine : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintLine(QWidget *AOwner = nullptr);

private:
    void btnPrintLineClick();
    void btnBlackLineClick();

    QLineEdit *edtLineData;
    QSpinBox *seLineNumber;
    QCheckBox *chbLineSwapBytes;
    TPrintTargets Targets;
    QPushButton *btnPrintLine;
    QSpinBox *seLineCount, *seByteCount;
    QPushButton *btnBlackLine;
};

} // namespace tessarin
