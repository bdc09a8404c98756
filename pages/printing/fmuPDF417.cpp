/*
 * Builds the PDF417 page, which prints a file's bytes as one PDF417 symbol. The open button reads
 * the file into FData, and the bytes stay there until another file is opened. The print handler
 * hex-encodes FData and writes the type, five layout parameters and the alignment to the driver.
 * It then sends one load-and-print command and cuts the paper if the box is set. The cut button
 * and the print handler share CutPaper, so both feed and cut the same way.
 */
#include "fmuPDF417.h"

#include "FileUtils.h"
#include "FormKit.h"
#include "PrintCommands.h"
#include "Prompts.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tessarin {

namespace {

// The numbers From through To, both included, as text. Numbers(2, 8) gives the seven items "2" to
// "8", and a From greater than To gives an empty list.
QStringList Numbers(int From, int To)
{
    QStringList items;
    for (int n = From; n <= To; ++n)
        items.append(QString::number(n));
    return items;
}

} // namespace

TfmPDF417::TfmPDF417(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmPDF417"));
    setWindowTitle(QStringLiteral("PDF417"));

    QGroupBox *gbPDF417 = kit::Group(this, "gbPDF417", QStringLiteral("PDF417"));
    // Item 0 stands for automatic choice and item n for n columns. The current index is therefore
    // the column count, and it is passed unchanged as parameter 1.
    cbColumnCount = kit::Combo(gbPDF417, "cbColumnCount", QStringList{tr("0, autoselect")} + Numbers(1, 30));
    cbColumnCount->setCurrentIndex(0);
    seRowCount = kit::Spin(gbPDF417, "seRowCount", 0, 255, 0);
    cbModuleWidth = kit::Combo(gbPDF417, "cbModuleWidth", Numbers(2, 8));
    // The items start at 2, so index 1 selects a module width of 3. The print handler adds 2 back
    // to the index.
    cbModuleWidth->setCurrentIndex(1);
    cbSymbolHeight = kit::Combo(gbPDF417, "cbSymbolHeight", Numbers(2, 8));
    cbSymbolHeight->setCurrentIndex(1);
    seErrorCorrectionLevel = kit::Spin(gbPDF417, "seErrorCorrectionLevel", 0, 255, 0);
    cbBarcodeAlignment = kit::Combo(gbPDF417, "cbBarcodeAlignment", {tr("по центру"), tr("влево"), tr("вправо")});
    chbCutPaper = kit::Check(gbPDF417, "chbCutPaper", tr("Выполнять отрезку"), true);
    btnPrintPDF417 = kit::Button(gbPDF417, "btnPrintPDF417", tr("Напечатать"));
    btnCutPaper = kit::Button(this, "btnCutPaper", tr("Выполнить отрезку"));

    QGroupBox *gbData = kit::Group(this, "gbData", tr("Данные"));
    btnOpenFile = kit::Button(gbData, "btnOpenFile", tr("Открыть файл"));
    // Shows whether a file is loaded and how long it is. Only the open handler changes it.
    edtStatus = kit::Edit(gbData, "edtStatus", {.text = tr("Файл не открыт"), .readOnly = true});

    kit::Column{
        kit::Label(this, "lblTitle", tr("Печать штрих-кода PDF417 на принтере VKP80")),
        kit::Row{
            kit::Stretched(kit::Boxed(gbPDF417, kit::Row{
                kit::Stretched(kit::Form{
                    {"lblColumnCount", tr("Количество колонок, 0..30:"), cbColumnCount},
                    {"lblRowCount", tr("Количество рядов, 0, 3..90:"), seRowCount},
                    {"lblModuleWidth", tr("Ширина модуля, 2..8:"), cbModuleWidth},
                    {"lblSymbolHeight", tr("Высота символа, 2..8:"), cbSymbolHeight},
                    {"lblErrorCorrectionLevel", tr("Уровень коррекции ошибок:"), seErrorCorrectionLevel},
                    {"lblBarcodeAlignment", tr("Выравнивание:"), cbBarcodeAlignment},
                    {chbCutPaper},
                }),
                kit::Buttons{btnPrintPDF417},
            })),
            kit::Buttons{btnCutPaper},
        },
        kit::Boxed(gbData, kit::Row{btnOpenFile, kit::Stretched(edtStatus)}),
        kit::Stretch{},
    }.attachTo(this);

    BindClick(btnOpenFile, this, &TfmPDF417::btnOpenFileClick);
    BindClick(btnPrintPDF417, this, &TfmPDF417::btnPrintPDF417Click);
    BindClick(btnCutPaper, this, &TfmPDF417::btnCutPaperClick);
}

void TfmPDF417::CutPaper()
{
    FeedAndCut(Driver());
}

void TfmPDF417::btnOpenFileClick()
{
    const QString fileName = Prompts::OpenFileName(this, tr("Открыть файл"), QCoreApplication::applicationDirPath());
    // A cancelled dialog keeps the previous data and the previous status text.
    if (fileName.isEmpty())
        return;
    FData = ReadFileData(fileName);
    edtStatus->setText(tr("Файл открыт, длина %1 байт").arg(FData.size()));
}

void TfmPDF417::btnPrintPDF417Click()
{
    // The frame lives until the handler returns, so it spans every driver call and the optional
    // cut.
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setBarcodeType(0);
    // Until a file has been opened FData is empty, so an empty block goes to the driver.
    d.setBlockDataHex(QString::fromLatin1(StrToHex(FData, true)));
    d.setBarcodeParameter1(cbColumnCount->currentIndex());
    d.setBarcodeParameter2(seRowCount->value());
    // Turns the index back into the width: index 1 gives 3, matching the list built from 2. The
    // symbol height below works the same way.
    d.setBarcodeParameter3(cbModuleWidth->currentIndex() + 2);
    d.setBarcodeParameter4(cbSymbolHeight->currentIndex() + 2);
    d.setBarcodeParameter5(seErrorCorrectionLevel->value());
    d.setBarcodeAlignment(cbBarcodeAlignment->currentIndex());
    // The command's result goes to Check before the result is kept and before the cut runs.
    Check(d.LoadAndPrint2DBarcode());
    KeepPrintResult(d);
    if (chbCutPaper->isChecked())
        CutPaper();
}

void TfmPDF417::btnCutPaperClick()
{
    const TButtonsDisabled frame(this);
    CutPaper();
}

} // namespace tessarin
