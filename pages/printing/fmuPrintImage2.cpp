/*
 * Hands a picture file to the driver, which reads it and loads it into graphics memory itself,
 * then prints the loaded lines. The preview shown on opening is only for the user, and the load
 * uses just the file name in the edit box. btnLoadClick fills the line range from what the driver
 * reports, and the print buttons send that range back, so the load normally comes first. Draw
 * sends only the range, while DrawEx also writes the target check boxes.
 */
#include "fmuPrintImage2.h"

#include "FormKit.h"
#include "PrintTargets.h"
#include "Prompts.h"
#include "fmuPrintImage.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

#include <climits>

namespace tessarin {

TfmPrintImage2::TfmPrintImage2(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmPrintImage2"));
    setWindowTitle(tr("Изображение из файла"));

    edtFileName = kit::Edit(this, "edtFileName", {.maxLength = 4096});
    btnOpen = kit::Button(this, "btnOpen", tr("Открыть"));
    btnLoad = kit::Button(this, "btnLoad", tr("Загрузить из файла"));
    // Centring starts checked and is passed to the driver on each load.
    chbCenterImage = kit::Check(this, "chbCenterImage", tr("Центрировать"), true);
    chbShowProgress = kit::Check(this, "chbShowProgress", tr("Прогресс"));
    seFirstLineNumber = kit::Spin(this, "seFirstLineNumber", 0, INT_MAX, 1);
    // 200 is only a default; a load replaces both line numbers.
    seLastLineNumber = kit::Spin(this, "seLastLineNumber", 0, INT_MAX, 200);
    Targets.Create(this);
    btnDraw = kit::Button(this, "btnDraw", tr("Печать"));
    btnDrawEx = kit::Button(this, "btnDrawEx", tr("Расширенная печать"));
    // The preview scrolls inside its panel: a large picture does not widen the page.
    auto *pnlImage = kit::Named<QScrollArea>(this, "pnlImage");
    Image = kit::Label(this, "Image");
    Image->setAlignment(Qt::AlignCenter);
    pnlImage->setWidget(Image);
    pnlImage->setWidgetResizable(true);
    pnlImage->setMinimumSize(200, 150);

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Row{kit::Label(this, "lblFileName", tr("Файл:")), kit::Stretched(edtFileName), btnOpen},
            kit::Row{chbCenterImage, chbShowProgress, kit::Stretch{}},
            kit::Form{
                {"lblFirstLineNumber", tr("Номер первой строки:"), seFirstLineNumber},
                {"lblLastLineNumber", tr("Номер последней строки:"), seLastLineNumber},
            },
            kit::Row{Targets.chbUseReceiptRibbon, Targets.chbUseJournalRibbon, Targets.chbUseSlipDocument,
                     kit::Stretch{}},
            kit::Row{Targets.chkUseSlipCheck, Targets.chbDelayedPrint, kit::Stretch{}},
            kit::Stretched(pnlImage),
        }),
        kit::Buttons{btnLoad, btnDraw, btnDrawEx},
    }.attachTo(this);

    BindClick(btnOpen, this, &TfmPrintImage2::btnOpenClick);
    BindClick(btnLoad, this, &TfmPrintImage2::btnLoadClick);
    BindClick(btnDraw, this, &TfmPrintImage2::btnDrawClick);
    BindClick(btnDrawEx, this, &TfmPrintImage2::btnDrawExClick);
}

void TfmPrintImage2::btnOpenClick()
{
    const QString fileName = Prompts::OpenFileName(this, tr("Открыть изображение"), edtFileName->text(),
                                                   PictureFileFilter());
    if (fileName.isEmpty())
        return;
    // A file that cannot be read raises an error here, before the edit box changes, so the name
    // field keeps the last readable file.
    const QImage picture = LoadPictureFile(fileName);
    Image->setPixmap(QPixmap::fromImage(picture));
    edtFileName->setText(fileName);
}

void TfmPrintImage2::btnLoadClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setLineNumber(1);
    d.setShowProgress(chbShowProgress->isChecked());
    d.setCenterImage(chbCenterImage->isChecked());
    // The name is taken from the edit box as typed, so a name edited after opening is the one
    // loaded.
    d.setFileName(edtFileName->text());
    const int code = d.LoadImage();
    // The lines the driver reports, whatever the result.
    seFirstLineNumber->setValue(d.FirstLineNumber());
    seLastLineNumber->setValue(d.LastLineNumber());
    // Raised only after both line fields are updated.
    Check(code);
}

void TfmPrintImage2::btnDrawClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setFirstLineNumber(seFirstLineNumber->value());
    d.setLastLineNumber(seLastLineNumber->value());
    Check(d.Draw());
}

void TfmPrintImage2::btnDrawExClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // Writes the print targets, which btnDrawClick leaves out.
    Targets.Write(d);
    d.setFirstLineNumber(seFirstLineNumber->value());
    d.setLastLineNumber(seLastLineNumber->value());
    Check(d.DrawEx());
}

} // namespace tessarin
