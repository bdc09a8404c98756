/*
 * Lets the user send one item code to the storage. The combo offers the marking types from a fixed
 * table and shows the chosen type's description above the memo. The send button passes the memo
 * text, with its line breaks removed, to the driver: as a barcode, as a hex barcode, or for GS1
 * DataMatrix as a serial number together with the GTIN. The GTIN edit is enabled only while GS1
 * DataMatrix is selected. The constructor and every show refresh that state and the description.
 */
#include "fmuFNKTN.h"

#include "AnsiText.h"
#include "BinUtils.h"
#include "FormKit.h"
#include "LangUtils.h"
#include "untDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace tessarin {

namespace {

// The marking-type value that switches the page to serial number plus GTIN. It has to equal the
// value of the GS1 DataMatrix entry in kMarkingTypes.
constexpr int kGS1DataMatrix = 17485;

struct TMarkingType
{
    const char *text;
    int value;
    const char *description; // what the memo is to hold for this type
};

// Each entry's value becomes its combo item's data, in table order. The description is later found
// by comparing values, not by index, so the order can change without breaking the label.
const TMarkingType kMarkingTypes[] = {
    {QT_TRANSLATE_NOOP("Res", "Нераспознанный код (0)"), 0,
     QT_TRANSLATE_NOOP("Res", "Массив информации шк товара. Длина до 30 байт")},
    {QT_TRANSLATE_NOOP("Res", "Код EAN-8, UPC-E (17672)"), 17672,
     QT_TRANSLATE_NOOP("Res", "Код товара в кодировке EAN-8 в формате ASCII. 8 цифр")},
    {QT_TRANSLATE_NOOP("Res", "Код EAN-13, UPC-A (17677)"), 17677,
     QT_TRANSLATE_NOOP("Res", "Код товара в кодировке EAN-13 в формате ASCII. 13 цифр")},
    {QT_TRANSLATE_NOOP("Res", "Код ITF-14 (18702)"), 18702,
     QT_TRANSLATE_NOOP("Res", "Код товара в кодировке ITF-14 в формате ASCII. 14 цифр")},
    {QT_TRANSLATE_NOOP("Res", "Код GS1 Data Matrix (17485)"), 17485,
     QT_TRANSLATE_NOOP("Res", "Серийный номер (и GTIN)")},
    {QT_TRANSLATE_NOOP("Res", "Код мехового изделия (21062)"), 21062,
     QT_TRANSLATE_NOOP("Res", "Код мехового изделия. 20 символов (СС-ЦЦЦЦЦЦ-СССССССССС)")},
    {QT_TRANSLATE_NOOP("Res", "Код EGAIS 2.0 PDF14 (50452)"), 50452,
     QT_TRANSLATE_NOOP("Res", "Код EGAIS 2.0 в кодировке ASCII. 23 символа (с 9 по 31 из 68)")},
    {QT_TRANSLATE_NOOP("Res", "Код EGAIS 3.0 Data Matrix (50462)"), 50462,
     QT_TRANSLATE_NOOP("Res", "Код EGAIS 3.0 в кодировке ASCII. Первые 14 символов из 150")},
};

} // namespace

TfmFNKTN::TfmFNKTN(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmFNKTN"));
    setWindowTitle(tr("КТ"));

    cbMarkingType = kit::Combo(this, "cbMarkingType");
    // Emptied first so the combo holds exactly the table's entries, each with its translated text
    // from GetRes.
    cbMarkingType->clear();
    for (const TMarkingType &type : kMarkingTypes)
        cbMarkingType->addItem(GetRes(type.text), type.value);
    cbMarkingType->setCurrentIndex(0);
    lblDataInfo = kit::Label(this, "lblDataInfo", QStringLiteral("Serial:"));
    lblDataInfo->setWordWrap(true);
    memBarcode = kit::Memo(this, "memBarcode", {.wrap = true});
    memBarcode->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rbASCII = kit::Radio(this, "rbASCII", tr("Интерпретировать как ASCII"), true);
    rbHEX = kit::Radio(this, "rbHEX", tr("Интерпретировать как HEX"));
    edtGTIN = kit::Edit(this, "edtGTIN");
    auto *btnFNSendItemCodeData = kit::Button(this, "btnFNSendItemCodeData", tr("Передать КТ"));

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Form{{"lblMarkingType", tr("Тип маркировки:"), cbMarkingType}},
            lblDataInfo,
            kit::Stretched(memBarcode),
            kit::Row{rbASCII, rbHEX, kit::Stretch{}},
            kit::Form{{"lblGTIN", tr("GTIN:"), edtGTIN}},
        }),
        kit::Buttons{btnFNSendItemCodeData},
    }.attachTo(this);

    BindEvent(cbMarkingType, &QComboBox::currentIndexChanged, this, &TfmFNKTN::cbMarkingTypeChange);
    BindClick(btnFNSendItemCodeData, this, &TfmFNKTN::btnFNSendItemCodeDataClick);
    // Called directly because adding the first item already selected index 0 before the change
    // signal was bound, so no signal would set the label and GTIN state.
    cbMarkingTypeChange();
}

void TfmFNKTN::showEvent(QShowEvent *event)
{
    TPage::showEvent(event);
    // Refreshes the label and GTIN state on every show, not only at construction.
    cbMarkingTypeChange();
}

void TfmFNKTN::GTINEnable(bool Value)
{
    edtGTIN->setEnabled(Value);
}

void TfmFNKTN::cbMarkingTypeChange()
{
    const int index = cbMarkingType->currentIndex();
    // The index is -1 only when the combo has no items; nothing is updated then.
    if (index < 0)
        return;
    // For example, EAN-13 (17677) disables the GTIN edit, while 17485 enables it.
    GTINEnable(cbMarkingType->currentData().toInt() == kGS1DataMatrix);
    // If no entry's value matches, the label keeps its previous text.
    for (const TMarkingType &type : kMarkingTypes)
        if (type.value == cbMarkingType->currentData().toInt())
            lblDataInfo->setText(GetRes(type.description));
}

void TfmFNKTN::btnFNSendItemCodeDataClick()
{
    const TButtonsDisabled frame(this);
    // A code pasted over several lines is one code: the line breaks go, nothing else.
    QString data = memBarcode->toPlainText();
    // A code pasted over several lines is sent as one line.
    data.remove(QLatin1Char('\r'));
    data.remove(QLatin1Char('\n'));
    TDriver &d = Driver();
    d.setMarkingType(cbMarkingType->currentData().toInt());
    // For GS1 DataMatrix in HEX mode, the memo's hex is turned to bytes with HexToStr and back to
    // text with ansiToText before it becomes the serial number. Other types in HEX mode hand the
    // hex text unchanged to setBarcodeHex.
    if (d.MarkingType() == kGS1DataMatrix) {
        d.setSerialNumber(rbHEX->isChecked() ? Tambrel::ansiToText(HexToStr(data.toLatin1())) : data);
        d.setGTIN(edtGTIN->text());
    } else if (rbHEX->isChecked()) {
        d.setBarcodeHex(data);
    } else {
        d.setBarCode(data);
    }
    // Called last, after the type, code and GTIN have been set on the driver.
    d.FNSendItemCodeData();
}

} // namespace tessarin
