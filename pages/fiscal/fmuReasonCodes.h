#pragma once
// The reason-codes dialog: the extended reasons for changing the register's registration data (the 32-bit
// reason-code mask of a re-registration) as check boxes instead of a typed mask. One instance, created by
// the program block after the main window, shown modally by the fiscalization page any number of times; it
// keeps its boxes in the settings under its form name.

#include "BaseForm.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <utility>

class QCheckBox;
class QPushButton;
class QScrollArea;
class QWheelEvent;
class QWidget;

namespace tessarin {

class TfmReasonCodes : public TBaseForm
{
    Q_OBJECT
public:
    explicit TfmReasonCodes(QWidget *parent = nullptr); // restores the boxes from the settings
    ~TfmReasonCodes() override;                         // stores them

    // The rows of the extended reason-code table, in table order: the bit (0 to 21, then 31) and its text.
    static QList<std::pair<int, QString>> ReasonTexts();
    // Bits that have a box: 0 to 21 and 31.
    static constexpr quint32 kBoxBits = 0x803FFFFFu;

    // Checks the box of every bit that has one as the bit says. Bits without a box (22 to 30) are kept as
    // they are and come back from GetCode.
    void SetCode(quint32 Value);
    // The bits of the checked boxes, with the bits without a box that SetCode gave.
    quint32 GetCode() const;
    // The first box whose Tag is the bit; nullptr when no box stands for it.
    QCheckBox *FindCheckBox(int Bit) const;

    void UpdateObject();
    void LoadParams();
    void SaveParams();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void btnOkClick();
    // Shift with the wheel scrolls sideways, the wheel alone up and down.
    void ScrollByWheel(QWheelEvent *event);

    QScrollArea *scrlbx;
    QWidget *pnlCodes;
    QWidget *pnlBotton;
    QPushButton *btnOk;
    QList<QCheckBox *> FBoxes;
    quint32 FOtherBits = 0;
};

// Created once by the program block, owned by the application; nullptr before that.
extern TfmReasonCodes *fmReasonCodes;

} // namespace tessarin
