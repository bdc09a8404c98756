#pragma once
// Tag page: one fiscal tag of any type composed by the user (number, type, a value in the form its type
// needs), sent to the receipt or bound to the current position; the driver's description of a tag number.

#include "untPages.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTimeEdit;

namespace tessarin {

class TfmFNTag : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNTag(QWidget *AOwner = nullptr);

    int GetTagType() const;       // the value the selected type item carries (-1: none)
    void SetTagType(int Value);   // selects the item that carries the value (none when no item does)
    void UpdateControls();        // the value fields the selected type needs are enabled, the others not
    void UpdateDrvObject();       // the driver's tag properties from the form

    void btnFNSendTagClick();
    void btnSendTagOperationClick();
    void btnFNGetTagDescriptionClick();
    void btnSetCurrentClick();
    void cbTagTypeChange();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *edtTagNumber, *edtTagValueInt, *edtTagValueStr, *edtTagVAlueFVLN, *edtTagValueBin,
        *edtTagValueLength, *edtTagDescription;
    QComboBox *cbTagType;
    QDateEdit *dtPickerDate;
    QTimeEdit *dtPickerTime;
};

} // namespace tessarin
