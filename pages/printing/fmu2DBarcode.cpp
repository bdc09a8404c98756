/*
 * A page that prints 2D barcodes on the register in two ways. From a file: its bytes are first
 * loaded into the register's data blocks, then printed from a start block with a given length.
 * From a string: the driver loads and prints it in one call. FData holds the opened file between
 * the open and the load. The barcode type picks the texts of the five parameter labels.
 * SetBarcodeParams writes the common settings, and each print keeps its own result on the status
 * panel before the optional feed and cut.
 */
#include "fmu2DBarcode.h"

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

constexpr int kBlockSize = 64;

} // namespace

Tfm2DBarcode::Tfm2DBarcode(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fm2DBarcode"));
    setWindowTitle(tr("2D штрихкод"));

    QGroupBox *gbParams = kit::Group(this, "gbParams", tr("Параметры"));
    cbBarcodeType = kit::Combo(gbParams, "cbBarcodeType");
    seBarcodeDataLength = kit::Spin(gbParams, "seBarcodeDataLength", 0, 65535, 0);
    seStartBlockNumber = kit::Spin(gbParams, "seStartBlockNumber", 0, 255, 0);
    const int defaults[5] = {0, 0, 6, 0, 2};
    for (int i = 0; i < 5; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        seBarcodeParameter[i] = kit::Spin(gbParams, ("seBarcodeParameter" + n).constData(), 0, 255, defaults[i]);
        lblBarcodeParameter[i] = kit::Label(gbParams, ("lblBarcodeParameter" + n).constData());
        lblBarcodeParameter[i]->setBuddy(seBarcodeParameter[i]);
    }
    cbBarcodeAlignment = kit::Combo(gbParams, "cbBarcodeAlignment", {tr("по центру"), tr("влево"), tr("вправо")});
    chbCutPaper = kit::Check(gbParams, "chbCutPaper", tr("Выполнять отрезку"));
    chkDelayedPrint = kit::Check(gbParams, "chkDelayedPrint", tr("Отложенная печать"));

    QGroupBox *gbFile = kit::Group(this, "gbFile", tr("Печать штрихкода из файла"));
    btnOpenFile = kit::Button(gbFile, "btnOpenFile", tr("Открыть файл"));
    edtStatus = kit::Edit(gbFile, "edtStatus", {.text = tr("Файл не открыт"), .readOnly = true});
    btnLoadData = kit::Button(gbFile, "btnLoadData", tr("Загрузить данные"));
    btnPrint2DBarcode = kit::Button(gbFile, "btnPrint2DBarcode", tr("Распечатать ШК"));

    QGroupBox *gbString = kit::Group(this, "gbString", tr("Печать штрихкода из строки"));
    edtBarcode = kit::Edit(gbString, "edtBarcode");
    btnLoadAndPrint = kit::Button(gbString, "btnLoadAndPrint", tr("Распечатать ШК"));

    // Needs the labels and the combo made above; it fills the combo and gives the labels the first
    // type's texts.
    CreateParameters();

    kit::Column{
        kit::Boxed(gbParams, kit::Form{
            {"lblBarcodeType", tr("Тип штрихкода:"), cbBarcodeType},
            {"lblBarcodeDataLength", tr("Длина данных:"), seBarcodeDataLength},
            {"lblStartBlockNumber", tr("Начальный блок:"), seStartBlockNumber},
            {lblBarcodeParameter[0], seBarcodeParameter[0]},
            {lblBarcodeParameter[1], seBarcodeParameter[1]},
            {lblBarcodeParameter[2], seBarcodeParameter[2]},
            {lblBarcodeParameter[3], seBarcodeParameter[3]},
            {lblBarcodeParameter[4], seBarcodeParameter[4]},
            {"lblBarcodeAlignment", tr("Выравнивание:"), cbBarcodeAlignment},
            {chbCutPaper},
            {chkDelayedPrint},
        }),
        kit::Boxed(gbFile, kit::Row{btnOpenFile, kit::Stretched(edtStatus), btnLoadData, btnPrint2DBarcode}),
        kit::Boxed(gbString, kit::Row{kit::Label(gbString, "lblBarcode", tr("Штрихкод:")), kit::Stretched(edtBarcode),
                                      btnLoadAndPrint}),
        kit::Stretch{},
    }.attachTo(this);

    BindEvent(cbBarcodeType, &QComboBox::currentIndexChanged, this, &Tfm2DBarcode::cbBarcodeTypeChange);
    BindClick(btnOpenFile, this, &Tfm2DBarcode::btnOpenFileClick);
    BindClick(btnLoadData, this, &Tfm2DBarcode::btnLoadBlockDataClick);
    BindClick(btnPrint2DBarcode, this, &Tfm2DBarcode::btnPrint2DBarcodeClick);
    BindClick(btnLoadAndPrint, this, &Tfm2DBarcode::btnLoadAndPrintClick);
}

void Tfm2DBarcode::CreateParameters()
{
    const QString notUsed = tr("Не используется");
    const QStringList qr = {tr("Версия, 0=авто:"), tr("Маска, 0=авто:"), tr("Размер точки, 3-8:"), notUsed,
                            tr("Ур. коррекц. ошибок, 0-3:")};
    // One row of five label texts per combo index, in item order; the QR row serves two items.
    FParameters = {
        {tr("Количество столбцов:"), tr("Количество рядов:"), tr("Ширина:"), tr("Высота:"),
         tr("Ур. коррекц. ошибок:")},
        {tr("Схема кодирования:"), tr("Поворот:"), tr("Размер точки:"), tr("Размер символа:"), notUsed},
        {tr("Схема кодирования:"), notUsed, tr("Размер точки:"), tr("Размер символа:"), tr("Ур. коррекц. ошибок:")},
        qr,
        qr,
    };
    // Blocking the combo's signals keeps clear() and the refill from calling the type handler with
    // passing indexes such as -1. SetParams(0) then sets the labels once.
    const QSignalBlocker block(cbBarcodeType);
    cbBarcodeType->clear();
    // The item data is the driver's type code, which differs from the index: the ЕГАИС item is
    // index 4, shows the QR labels and sends 131.
    cbBarcodeType->addItem(QStringLiteral("PDF 417"), 0);
    cbBarcodeType->addItem(QStringLiteral("DATAMATRIX"), 1);
    cbBarcodeType->addItem(QStringLiteral("AZTEC"), 2);
    cbBarcodeType->addItem(QStringLiteral("QR Code"), 3);
    cbBarcodeType->addItem(tr("ЕГАИС"), 131);
    cbBarcodeType->setCurrentIndex(0);
    SetParams(0);
}

void Tfm2DBarcode::SetParams(int ItemIndex)
{
    // An index of -1 (empty combo) or one past the label rows leaves the labels as they are.
    if (ItemIndex < 0 || ItemIndex >= FParameters.size())
        return;
    // Only the labels follow the type; the spin values stay as the user left them.
    for (int i = 0; i < 5; ++i)
        lblBarcodeParameter[i]->setText(FParameters.at(ItemIndex).at(i));
}

void Tfm2DBarcode::UpdatePage()
{
    SetParams(cbBarcodeType->currentIndex());
}

void Tfm2DBarcode::cbBarcodeTypeChange()
{
    SetParams(cbBarcodeType->currentIndex());
}

void Tfm2DBarcode::SetBarcodeParams()
{
    TDriver &d = Driver();
    d.setBarcodeType(cbBarcodeType->currentData().toInt());
    d.setBarcodeStartBlockNumber(seStartBlockNumber->value());
    d.setBarcodeParameter1(seBarcodeParameter[0]->value());
    d.setBarcodeParameter2(seBarcodeParameter[1]->value());
    d.setBarcodeParameter3(seBarcodeParameter[2]->value());
    d.setBarcodeParameter4(seBarcodeParameter[3]->value());
    d.setBarcodeParameter5(seBarcodeParameter[4]->value());
    // The alignment is the combo index in item order: 0 centre, 1 left, 2 right.
    d.setBarcodeAlignment(cbBarcodeAlignment->currentIndex());
    d.setDelayedPrint(chkDelayedPrint->isChecked());
}

void Tfm2DBarcode::CutPaper()
{
    if (chbCutPaper->isChecked())
        FeedAndCut(Driver());
}

void Tfm2DBarcode::btnOpenFileClick()
{
    const QString fileName = Prompts::OpenFileName(this, tr("Открыть файл"), QCoreApplication::applicationDirPath());
    // A cancelled dialog leaves FData and the status text as they were.
    if (fileName.isEmpty())
        return;
    FData = ReadFileData(fileName);
    edtStatus->setText(tr("Файл открыт, длина %1 байт").arg(FData.size()));
}

void Tfm2DBarcode::btnLoadBlockDataClick()
{
    // The page's buttons stay disabled until the handler leaves, whichever way it leaves.
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // This rounds up: 130 bytes make 3 blocks of 64, 64 and 2 bytes. No data makes no blocks, and
    // the spins below are still reset to 0.
    const int blocks = int((FData.size() + kBlockSize - 1) / kBlockSize);
    for (int b = 0; b < blocks; ++b) {
        d.setBlockType(0);
        d.setBlockNumber(b);
        d.setBlockDataHex(QString::fromLatin1(StrToHex(FData.mid(qsizetype(b) * kBlockSize, kBlockSize), true)));
        // A failed load ends the handler here, so the start block and length spins are not reset.
        Check(d.LoadBlockData());
    }
    seStartBlockNumber->setValue(0);
    // The length follows the data, capped at the spin's maximum of 65535, so a 70000-byte file
    // gives 65535.
    seBarcodeDataLength->setValue(int(qMin<qsizetype>(FData.size(), seBarcodeDataLength->maximum())));
}

void Tfm2DBarcode::btnPrint2DBarcodeClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setBarcodeType(cbBarcodeType->currentData().toInt());
    // Only the file path sets the data length; the string path sets BarCode instead.
    d.setBarcodeDataLength(seBarcodeDataLength->value());
    SetBarcodeParams();
    Check(d.Print2DBarcode());
    // The print's result is kept before the cut, so the panel shows it unless the feed or cut
    // fails.
    KeepPrintResult(d);
    CutPaper();
}

void Tfm2DBarcode::btnLoadAndPrintClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setBarCode(edtBarcode->text());
    SetBarcodeParams();
    d.LoadAndPrint2DBarcode(); // the paper is cut all the same; the status panel shows the print's result
    KeepPrintResult(d);
    CutPaper();
}

} // namespace tessarin
