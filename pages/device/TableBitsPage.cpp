/*
 * Builds a page that shows one integer field of table kTable, row kRow, both as a number and as
 * check boxes, one per listed bit. Reading fills FLastValue and the boxes, and ticking a box
 * recomputes the number through GetValue. Writing merges the boxes into FLastValue, so bits
 * without a box go back unchanged; if nothing was read yet, it reads first.
 */
#include "TableBitsPage.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <vector>

namespace tessarin {

namespace {
constexpr int kTable = 17;
constexpr int kRow = 1;
} // namespace

TTableBitsPage::TTableBitsPage(QWidget *AOwner, int Field, const QString &ValueLabel, const char *BoxPrefix,
                               const QList<TBitBox> &Boxes)
    : TPage(AOwner), FField(Field)
{
    edtValue = kit::Edit(this, "edtValue", {.readOnly = true});
    btnReadValue = kit::Button(this, "btnReadValue", tr("Прочитать"));
    btnWriteValue = kit::Button(this, "btnWriteValue", tr("Записать"));
    std::vector<kit::Cell> boxes;
    for (const TBitBox &b : Boxes) {
        // For example, BoxPrefix "chb" and bit 3 give the object name "chb3".
        const QByteArray name = QByteArray(BoxPrefix) + QByteArray::number(b.Bit);
        QCheckBox *box = kit::Check(this, name.constData(), b.Caption);
        // The bit number is kept on the box itself; KnownBits, GetValue and SetValue all read it
        // back from this property.
        box->setProperty("Tag", b.Bit);
        box->setToolTip(b.Hint);
        FBoxes.append(box);
        boxes.push_back(box);
        // Also a restored box (the settings set it as an edit would) shows in the value.
        BindEvent(box, &QCheckBox::toggled, this, &TTableBitsPage::BoxClick);
    }
    boxes.push_back(kit::Stretch{});

    // The buttons stand beside the value, above the boxes: the boxes' long captions take the page's width.
    kit::Column{
        kit::Row{kit::Stretched(kit::Form{{"lblValue", ValueLabel, edtValue}}), btnReadValue, btnWriteValue},
        kit::Column(std::move(boxes)),
    }.attachScrolled(this);

    BindClick(btnReadValue, this, &TTableBitsPage::btnReadValueClick);
    BindClick(btnWriteValue, this, &TTableBitsPage::btnWriteValueClick);
}

quint32 TTableBitsPage::KnownBits() const
{
    quint32 bits = 0;
    for (const QCheckBox *box : FBoxes)
        bits |= 1u << box->property("Tag").toInt();
    return bits;
}

quint32 TTableBitsPage::GetValue() const
{
    // Example: FLastValue 22 (bits 1, 2 and 4), boxes for bits 1 and 2, only bit 1 ticked: 22 & ~6
    // = 16, then | 2 = 18.
    quint32 value = FLastValue & ~KnownBits();
    for (const QCheckBox *box : FBoxes)
        if (box->isChecked())
            value |= 1u << box->property("Tag").toInt();
    return value;
}

void TTableBitsPage::SetValue(quint32 Value)
{
    edtValue->setText(QString::number(Value));
    for (QCheckBox *box : FBoxes) {
        // Blocks toggled so BoxClick does not overwrite the edit partway through the loop.
        // FLastValue is left as it is, so the unboxed bits of a later GetValue still come from the
        // last read.
        const QSignalBlocker block(box);
        box->setChecked((Value >> box->property("Tag").toInt()) & 1u);
    }
}

void TTableBitsPage::BoxClick()
{
    edtValue->setText(QString::number(GetValue()));
}

void TTableBitsPage::btnReadValueClick()
{
    const TButtonsDisabled frame(this);
    const quint32 value = quint32(Driver().ReadTableInt(kTable, kRow, FField));
    // Stored before SetValue so that later box clicks and writes keep this read's unboxed bits.
    FLastValue = value;
    FValueRead = true;
    SetValue(value);
}

void TTableBitsPage::btnWriteValueClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    if (!FValueRead) {
        // The bits without a box are not known yet: they are read first, so the write keeps them.
        FLastValue = quint32(d.ReadTableInt(kTable, kRow, FField));
        FValueRead = true;
    }
    const quint32 value = GetValue();
    d.WriteTableInt(kTable, kRow, FField, int(value));
    FLastValue = value;
    edtValue->setText(QString::number(value));
}

} // namespace tessarin
