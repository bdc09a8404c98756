/*
 * Builds a page for composing one fiscal tag and sending it through TDriver. Each item of the type
 * combo carries a tag type number as its data, and GetTagType and SetTagType go by that data
 * rather than by the item index. UpdateControls enables only the value fields that the selected
 * type uses. UpdateDrvObject copies the tag number, the type and every enabled field into driver
 * properties before FNSendTag or FNSendTagOperation. The description button works the other way
 * round: it asks the driver about a tag number and shows the type, length and description the
 * driver returns.
 */
#include "fmuFNTag.h"

#include "AnsiText.h"
#include "BinUtils.h"
#include "FormKit.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace tessarin {

namespace {

// Tag type numbers as the driver uses them. Number 10 is not defined, and the combo offers every
// value except ttFVLNOld.
enum TagTypes { ttByte = 0, ttUInt16 = 1, ttUInt32 = 2, ttVLN = 3, ttFVLNOld = 4, ttBits = 5, ttUnixTime = 6,
                ttString = 7, ttSTLV = 8, ttByteArray = 9, ttFVLN = 11 };

} // namespace

TfmFNTag::TfmFNTag(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmFNTag"));
    setWindowTitle(tr("Теги ОФД"));

    edtTagNumber = kit::Edit(this, "edtTagNumber", {.text = QStringLiteral("0")});
    cbTagType = kit::Combo(this, "cbTagType");
    edtTagValueInt = kit::Edit(this, "edtTagValueInt", {.text = QStringLiteral("0")});
    edtTagValueStr = kit::Edit(this, "edtTagValueStr", {.text = QStringLiteral(" ")});
    edtTagVAlueFVLN = kit::Edit(this, "edtTagVAlueFVLN", {.text = QStringLiteral("0")});
    edtTagValueBin = kit::Edit(this, "edtTagValueBin", {.text = QStringLiteral("0")});
    edtTagValueLength = kit::Edit(this, "edtTagValueLength", {.text = QStringLiteral("0")});
    // A single reading of the clock feeds both pickers, so the date and the time come from the
    // same moment.
    const QDateTime now = QDateTime::currentDateTime();
    dtPickerDate = kit::Named<QDateEdit>(this, "dtPickerDate");
    dtPickerDate->setCalendarPopup(true);
    dtPickerDate->setDisplayFormat(kit::ShortDateFormat());
    dtPickerDate->setDate(now.date());
    dtPickerTime = kit::Named<QTimeEdit>(this, "dtPickerTime");
    dtPickerTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    dtPickerTime->setTime(now.time());
    edtTagDescription = kit::Edit(this, "edtTagDescription", {.readOnly = true});

    // The types the driver numbers, each item carrying the value sent as TagType.
    cbTagType->clear();
    // The items are listed out of number order: the FVLN item carrying 11 comes fifth. This is why
    // the item data, not the index, is the type.
    const std::pair<const char *, int> types[] = {
        {QT_TR_NOOP("0. Тип Byte"), ttByte},       {QT_TR_NOOP("1. Тип Uint16"), ttUInt16},
        {QT_TR_NOOP("2. Тип UInt32"), ttUInt32},   {QT_TR_NOOP("3. Тип VLN"), ttVLN},
        {QT_TR_NOOP("11. Тип FVLN"), ttFVLN},      {QT_TR_NOOP("5. Тип \"битовое поле\""), ttBits},
        {QT_TR_NOOP("6. Тип UnixTime\""), ttUnixTime}, {QT_TR_NOOP("7. Тип \"строка\"\""), ttString},
        {QT_TR_NOOP("8. Тип STLV"), ttSTLV},       {QT_TR_NOOP("9. Тип ByteArray"), ttByteArray}};
    for (const auto &[text, value] : types)
        cbTagType->addItem(tr(text), value);
    // Selected before cbTagTypeChange is bound, so no change handler runs here. The UpdateControls
    // call at the end of the constructor sets up the fields for this type.
    cbTagType->setCurrentIndex(0);

    auto *btnFNSendTag = kit::Button(this, "btnFNSendTag", tr("Отправить тег"));
    auto *btnSendTagOperation = kit::Button(this, "btnSendTagOperation", tr("Отпр. тег привязанный к операции"));
    auto *btnFNGetTagDescription = kit::Button(this, "btnFNGetTagDescription", tr("Получить описание тега"));
    auto *btnSetCurrent = kit::Button(this, "btnSetCurrent", tr("Текущие дата и время"));

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Form{
                {"lblTagNumber", tr("Номер тега:"), edtTagNumber},
                {"lblTagType", tr("Тип тега:"), cbTagType},
                {"lblTagValueInt", tr("Значение тега целое:"), edtTagValueInt},
                {"lblTagValueStr", tr("Значение тега строка:"), edtTagValueStr},
                {"lblTagValueFVLN", tr("Значение тега FVLN:"), edtTagVAlueFVLN},
                {"lblTagValueBin", tr("Значение тега BIN:"), edtTagValueBin},
                {"lblTagValueLength", tr("Длина значеня тега, байт:"), edtTagValueLength},
                {"lblTagValueDateTime", tr("Значение тега дата и время:"),
                 kit::Row{dtPickerDate, dtPickerTime, kit::Stretch{}}.noMargins()},
                {QString(), kit::Row{btnSetCurrent, kit::Stretch{}}.noMargins()},
                {"lblTagDescription", tr("Описание:"), edtTagDescription},
            },
            kit::Stretch{},
        }),
        kit::Buttons{btnFNSendTag, btnSendTagOperation, btnFNGetTagDescription},
    }.attachTo(this);

    BindClick(btnFNSendTag, this, &TfmFNTag::btnFNSendTagClick);
    BindClick(btnSendTagOperation, this, &TfmFNTag::btnSendTagOperationClick);
    BindClick(btnFNGetTagDescription, this, &TfmFNTag::btnFNGetTagDescriptionClick);
    BindClick(btnSetCurrent, this, &TfmFNTag::btnSetCurrentClick);
    BindEvent(cbTagType, &QComboBox::currentIndexChanged, this, &TfmFNTag::cbTagTypeChange);
    UpdateControls();
}

void TfmFNTag::showEvent(QShowEvent *event)
{
    TPage::showEvent(event);
    // Re-applied on every show, so the enabled fields match the selected type.
    UpdateControls();
}

int TfmFNTag::GetTagType() const
{
    // With nothing selected, currentIndex is -1, and -1 is returned; UpdateControls treats that as
    // no type and changes nothing.
    return cbTagType->currentIndex() < 0 ? -1 : cbTagType->currentData().toInt();
}

void TfmFNTag::SetTagType(int Value)
{
    // findData gives -1 for a type that no item carries, which clears the selection. Any resulting
    // index change runs cbTagTypeChange.
    cbTagType->setCurrentIndex(cbTagType->findData(Value));
}

void TfmFNTag::cbTagTypeChange()
{
    UpdateControls();
}

void TfmFNTag::UpdateControls()
{
    bool intValue = false, strValue = false, fvln = false, bin = false, length = false, dateTime = false;
    switch (GetTagType()) {
    case ttByte:
    case ttUInt16:
    case ttUInt32:
        intValue = true;
        break;
    case ttVLN:
    case ttBits:
        // VLN and bit-field values come from the binary field, packed to the byte count in the
        // length field.
        bin = length = true;
        break;
    case ttFVLNOld:
    case ttFVLN:
        fvln = length = true;
        break;
    case ttUnixTime:
        dateTime = true;
        break;
    case ttString:
        strValue = true;
        break;
    // STLV and byte-array types use none of the value fields, so all of them are disabled.
    case ttSTLV:
    case ttByteArray:
        break;
    default:
        return; // a type no item carries: the fields stay as they are
    }
    edtTagValueInt->setEnabled(intValue);
    edtTagValueStr->setEnabled(strValue);
    edtTagVAlueFVLN->setEnabled(fvln);
    edtTagValueBin->setEnabled(bin);
    edtTagValueLength->setEnabled(length);
    dtPickerDate->setEnabled(dateTime);
    dtPickerTime->setEnabled(dateTime);
}

void TfmFNTag::UpdateDrvObject()
{
    TDriver &d = Driver();
    d.setTagNumber(StrToInt(edtTagNumber->text()));
    d.setTagType(GetTagType());
    // isEnabledTo(this) follows the enabled state that UpdateControls set, so only the fields the
    // type uses are sent. The other driver values keep whatever they held before.
    if (edtTagValueInt->isEnabledTo(this))
        d.setTagValueInt(int(quint32(StrToInt64(edtTagValueInt->text())))); // the low 32 bits
    if (edtTagValueStr->isEnabledTo(this))
        d.setTagValueStr(edtTagValueStr->text());
    if (edtTagVAlueFVLN->isEnabledTo(this))
        d.setTagValueFVLND(StrToFloat(edtTagVAlueFVLN->text()));
    if (edtTagValueBin->isEnabledTo(this)) {
        // The value's low bytes, least significant first (1 to 8 of them; none for any other count).
        const QByteArray bytes = IntToBin(StrToInt64(edtTagValueBin->text()), StrToInt(edtTagValueLength->text()));
        d.setTagValueBin(Tambrel::ansiToText(bytes));
    }
    if (dtPickerDate->isEnabledTo(this))
        d.setTagValueDateTime(QDateTime(dtPickerDate->date(), QTime(dtPickerTime->time().hour(),
                                                                    dtPickerTime->time().minute(),
                                                                    dtPickerTime->time().second())));
    // The length is sent for VLN, bit-field and FVLN types, the same ones UpdateControls enables
    // it for.
    if (edtTagValueLength->isEnabledTo(this))
        d.setTagValueLength(StrToInt(edtTagValueLength->text()));
}

void TfmFNTag::btnFNSendTagClick()
{
    const TButtonsDisabled frame(this);
    UpdateDrvObject();
    Driver().FNSendTag();
}

void TfmFNTag::btnSendTagOperationClick()
{
    const TButtonsDisabled frame(this);
    UpdateDrvObject();
    // Sends the same properties as a plain send; only the driver command differs.
    Driver().FNSendTagOperation();
}

void TfmFNTag::btnFNGetTagDescriptionClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // The query needs only the tag number; the type in the reply then selects its combo item.
    d.setTagNumber(StrToInt(edtTagNumber->text()));
    Check(d.FNGetTagDescription());
    SetTagType(d.TagType());
    // Also called directly, because selecting a type that is already selected emits no index
    // change.
    UpdateControls();
    // The length the driver reports replaces the field's text, so a following send uses it.
    edtTagValueLength->setText(QString::number(d.TagValueLength()));
    edtTagDescription->setText(d.TagDescription());
}

void TfmFNTag::btnSetCurrentClick()
{
    // A single clock reading for both pickers, as in the constructor.
    const QDateTime now = QDateTime::currentDateTime();
    dtPickerDate->setDate(now.date());
    dtPickerTime->setTime(now.time());
}

} // namespace tessarin
