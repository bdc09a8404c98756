/*
 * Lets the user choose between a COM port and a TCP link to the register, and set the system
 * administrator password before moving on. FormShow selects the first row and loads the password
 * from the driver. Next writes the password back and sets the controller's connection flag and
 * next page class from the chosen row. A double click on the list or on the page asks the
 * controller to move forward.
 */
#include "fmuSelectPortType.h"

#include "untConvert.h"
#include "fmuTCPParams.h"
#include "untController.h"
#include "untDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>

namespace orvelle {

TfmSelectPortType::TfmSelectPortType(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSelectPortType"));
    setWindowTitle(QStringLiteral("Выберите тип подключения к ККТ"));

    listBox = new QListWidget(this);
    listBox->setObjectName(QStringLiteral("listBox"));
    listBox->setFrameShape(QFrame::NoFrame);
    listBox->setUniformItemSizes(true);
    for (const QString &text : {QStringLiteral("COM-порт"), QStringLiteral("TCP (Ethernet, WiFi, RNDIS)")}) {
        auto *item = new QListWidgetItem(text, listBox);
        item->setSizeHint(QSize(0, 30));
    }
    // Room for the two 30-pixel rows plus 4 pixels, 64 in all, so both choices show without
    // scrolling.
    listBox->setGeometry(0, 16, 300, 2 * 30 + 4);
    connect(listBox, &QListWidget::itemDoubleClicked, this, [this] { listBoxDblClick(); });

    lbl1 = new QLabel(QStringLiteral("Пароль системного администратора:"), this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->adjustSize();

    // FormShow replaces this initial text with the driver's value each time the page is shown.
    edtSysAdminPassword = new QLineEdit(QStringLiteral("47"), this);
    edtSysAdminPassword->setObjectName(QStringLiteral("edtSysAdminPassword"));
    edtSysAdminPassword->setEchoMode(QLineEdit::Password); // a password is never shown on screen
    // Only digits are accepted, and the field may be empty, so StrToInt in Next only ever sees
    // digits or nothing.
    edtSysAdminPassword->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtSysAdminPassword));
    edtSysAdminPassword->resize(100, edtSysAdminPassword->sizeHint().height());

    // TfmMain::AddPage grows the window until the site can hold this size, which leaves 60 pixels
    // below the list for the password row.
    setMinimumSize(listBox->width() + 20, listBox->geometry().bottom() + 60);
    FormResize();
}

void TfmSelectPortType::FormShow()
{
    listBox->setCurrentRow(0);
    listBox->setFocus();
    edtSysAdminPassword->setText(QString::number(Driver().SysAdminPassword()));
}

void TfmSelectPortType::FormResize()
{
    // The list is centred and keeps its height: a 500-pixel-wide page puts the 300-pixel list at x
    // = 100.
    listBox->move((width() - listBox->width()) / 2, listBox->y());
    const int top = listBox->geometry().bottom() + 24;
    // The label is centred vertically against the edit, whose row starts 24 pixels below the list.
    lbl1->move(listBox->x(), top + (edtSysAdminPassword->height() - lbl1->height()) / 2);
    edtSysAdminPassword->move(lbl1->geometry().right() + 1 + 10, top);
}

void TfmSelectPortType::resizeEvent(QResizeEvent *event)
{
    TParamPage::resizeEvent(event);
    FormResize();
}

void TfmSelectPortType::mouseDoubleClickEvent(QMouseEvent *event)
{
    TParamPage::mouseDoubleClickEvent(event);
    Controller().Next();
}

void TfmSelectPortType::listBoxDblClick()
{
    Controller().Next();
}

void TfmSelectPortType::Next()
{
    Tambrel::TQuorin &d = Driver();
    d.setSysAdminPassword(StrToInt(edtSysAdminPassword->text()));
    // The operating password is set to the same number, so the commands on later pages run with
    // the system administrator password.
    d.setPassword(d.SysAdminPassword());
    TController &c = Controller();
    // Row 0 is the COM port. Any other row, including -1 with nothing selected, goes the TCP way.
    if (listBox->currentRow() == 0) {
        c.IsComConnection = true;
        c.NextPageClass = TPageClass("TfmSearchDevice");
    } else {
        c.IsComConnection = false;
        c.NextPageClass = TPageClass::of<TfmTCPParams>();
    }
}

} // namespace orvelle
