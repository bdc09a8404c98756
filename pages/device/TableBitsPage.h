#pragma once
// A page that edits one field of a device table as a set of bit flags, one check box per bit it knows.
// Bits the page has no box for keep the value they had in the device: the page writes back the last value
// it read with only its own bits replaced by the boxes.

#include "untPages.h"

#include <QList>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tessarin {

class TTableBitsPage : public TPage
{
    Q_OBJECT
public:
    struct TBitBox
    {
        int Bit;
        QString Caption;
        QString Hint;
    };

    // The value as the page would write it: the bits of the last value read that the page has no box for,
    // and the boxes' bits.
    quint32 GetValue() const;
    void SetValue(quint32 Value);
    // The bits the page has boxes for.
    quint32 KnownBits() const;

protected:
    // Table 17, row 1, field Field; the value edit's label; the boxes in their order, named BoxPrefix + bit.
    TTableBitsPage(QWidget *AOwner, int Field, const QString &ValueLabel, const char *BoxPrefix,
                   const QList<TBitBox> &Boxes);

    void btnReadValueClick();
    void btnWriteValueClick();
    void BoxClick();

private:
    int FField;
    QLineEdit *edtValue;
    QPushButton *btnReadValue;
    QPushButton *btnWriteValue;
    QList<QCheckBox *> FBoxes;
    // The value last read from the device (nothing read yet: its unknown bits are read before a write).
    quint32 FLastValue = 0;
    bool FValueRead = false;
};

} // namespace tessarin
