#pragma once
// "Коды причин изменения сведений о ККТ": the wizard's dialog of check boxes for the extended reason-code
// bit mask (bits 0 to 21 and 31). The program block creates the one instance (fmReasonCodes()); the
// work-mode page shows it modally through the prompts.

#include <QDialog>
#include <QList>

class QCheckBox;
class QPushButton;
class QScrollArea;

namespace orvelle {

class TfmReasonCodes : public QDialog
{
    Q_OBJECT

public:
    explicit TfmReasonCodes(QWidget *parent = nullptr);
    ~TfmReasonCodes() override;

    QScrollArea *ScrollBox = nullptr;
    QPushButton *btnOk = nullptr;

    // Checks exactly the boxes whose bit is set in the value.
    void SetCode(quint32 value);
    // The bits of the checked boxes.
    quint32 GetCode() const;
    // The box of a bit (nullptr for a bit without a box).
    QCheckBox *Box(int bit) const;

public Q_SLOTS:
    void btnOkClick();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    QList<QCheckBox *> FBoxes; // each box's "Tag" property is its bit
};

// The dialog the program block created (nullptr while there is none).
TfmReasonCodes *fmReasonCodes();

} // namespace orvelle
