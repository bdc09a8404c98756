/*
 * Drives the receipt presenter through the driver. Three buttons set the receipt output mode to 0,
 * 1 or 2 and output the receipt. Two buttons open and close the gate, and one reads the register
 * status and lists the two paper sensors. Only the status read looks at the result code.
 */
#include "fmuPresenter.h"

#include "FormKit.h"
#include "untDriver.h"
#include "untTypes.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace tessarin {

TfmPresenter::TfmPresenter(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmPresenter"));
    setWindowTitle(tr("Презентер"));

    btnOutputReceipt0 = kit::Button(this, "btnOutputReceipt0", tr("Выдать чек"));
    btnOutputReceipt1 = kit::Button(this, "btnOutputReceipt1", tr("Фиксировать чек"));
    btnOutputReceipt2 = kit::Button(this, "btnOutputReceipt2", tr("Выдать чек с фиксацией"));
    btnOpenScreen = kit::Button(this, "btnOpenScreen", tr("Открыть заслонку"));
    btnCloseScreen = kit::Button(this, "btnCloseScreen", tr("Закрыть заслонку"));
    btnGetECRStatus = kit::Button(this, "btnGetECRStatus", tr("Получить состояние"));
    Memo = kit::Memo(this, "Memo");

    kit::Row{kit::Stretched(Memo), kit::Buttons{btnOutputReceipt0, btnOutputReceipt1, btnOutputReceipt2, btnOpenScreen,
                                                btnCloseScreen, btnGetECRStatus}}
        .attachTo(this);

    BindClick(btnOutputReceipt0, this, &TfmPresenter::btnOutputReceipt0Click);
    BindClick(btnOutputReceipt1, this, &TfmPresenter::btnOutputReceipt1Click);
    BindClick(btnOutputReceipt2, this, &TfmPresenter::btnOutputReceipt2Click);
    BindClick(btnOpenScreen, this, &TfmPresenter::btnOpenScreenClick);
    BindClick(btnCloseScreen, this, &TfmPresenter::btnCloseScreenClick);
    BindClick(btnGetECRStatus, this, &TfmPresenter::btnGetECRStatusClick);
}

// The mode is written as a driver property before OutputReceipt is called. The mode number is the
// digit in the button's name.
void TfmPresenter::OutputReceipt(int ReceiptOutputType)
{
    const TButtonsDisabled frame(this);
    Driver().setReceiptOutputType(ReceiptOutputType);
    Driver().OutputReceipt();
}

void TfmPresenter::btnOutputReceipt0Click() { OutputReceipt(0); }
void TfmPresenter::btnOutputReceipt1Click() { OutputReceipt(1); }
void TfmPresenter::btnOutputReceipt2Click() { OutputReceipt(2); }

void TfmPresenter::btnOpenScreenClick()
{
    const TButtonsDisabled frame(this);
    Driver().OpenScreen();
}

void TfmPresenter::btnCloseScreenClick()
{
    const TButtonsDisabled frame(this);
    Driver().CloseScreen();
}

void TfmPresenter::btnGetECRStatusClick()
{
    const TButtonsDisabled frame(this);
    // The memo is cleared first, so a failed status read leaves it empty.
    Memo->clear();
    TDriver &d = Driver();
    // On a non-zero result the sensor properties are not read at all.
    if (d.GetECRStatus() != 0)
        return;
    Memo->appendPlainText(tr("Бумага на входе в накопитель") + QLatin1Char(' ') + BoolToYesNo(d.PresenterIn()));
    Memo->appendPlainText(tr("Бумага на выходе из накопителя") + QLatin1Char(' ') + BoolToYesNo(d.PresenterOut()));
}

} // namespace tessarin
