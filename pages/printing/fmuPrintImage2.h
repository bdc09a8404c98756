#pragma once
// The picture-file page: hands a picture file's name to the driver, which reads the picture and loads it
// into the device's graphics memory itself, and prints the loaded lines.

#include "PrintTargets.h"
#include "untPages.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmPrintImage2 : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintImage2(QWidget *AOwner = nullptr);

private:
    void btnOpenClick();
    void btnLoadClick();
    void btnDrawClick();
    void btnDrawExClick();

    QLineEdit *edtFileName;
    QPushButton *btnOpen, *btnLoad;
    QCheckBox *chbCenterImage, *chbShowProgress;
    QSpinBox *seFirstLineNumber, *seLastLineNumber;
    TPrintTargets Targets;
    QPushButton *btnDraw, *btnDrawEx;
    QLabel *Image;
};

} // namespace tessarin
