/*
 * Lets the user choose a serial port or TCP for reaching the register, and enter the system
 * administrator's password. FormShow refreshes the password edit from the driver only when the
 * driver's value differs from the one this page last saw. Next writes the typed password to the
 * driver as both its system administrator password and its operator password, then picks the next
 * page by row. FDriverPassword links the two methods.
 */
#include "fmuSelectPortType.h"

#include "FormKit.h"
#include "TypedNumbers.h"
#include "fmuTCPParams.h"
#include "untController.h"
#include "untDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace orvelle {

namespace kit = tessarin::kit;

TfmSelectPortType::TfmSelectPortType(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmSelectPortType"));
    setWindowTitle(tr("Выберите тип подключения к ККТ"));

    listBox = kit::List(this, "listBox", {tr("COM-порт"), tr("TCP (Ethernet, WiFi, RNDIS)")});
    listBox->setFrameShape(QFrame::NoFrame);
    listBox->setUniformItemSizes(true);
    for (int i = 0; i < listBox->count(); ++i)
        listBox->item(i)->setSizeHint(QSize(0, 30));
    // Two rows of 30 pixels plus 4 give 64 pixels.
    listBox->setFixedSize(300, 2 * 30 + 4);
    connect(listBox, &QListWidget::itemDoubleClicked, this, [this] { listBoxDblClick(); });

    lbl1 = kit::Label(this, "lbl1", tr("Пароль системного администратора:"));
    // A password is never shown on screen (nor kept anywhere by the wizard).
    edtSysAdminPassword = kit::SecretEdit(this, "edtSysAdminPassword", {.text = QStringLiteral("47"), .filter = kit::Digits});
    edtSysAdminPassword->setFixedWidth(100);
    lbl1->setBuddy(edtSysAdminPassword);

    // The list is centred; the password row starts at its left edge, the edit 10 pixels after the caption.
    kit::Column{
        kit::Space{16},
        kit::Grid{
            {kit::Stretch{}, listBox, kit::Stretch{}},
            {nullptr, kit::Span(kit::Column{kit::Space{18},
                                            kit::Row{lbl1, kit::Space{10}, edtSysAdminPassword, kit::Stretch{}}.noMargins()}
                                    .noMargins(),
                                2)},
        }.noMargins(),
        kit::Stretch{},
    }.attachTo(this);
}

void TfmSelectPortType::FillPage()
{
    listBox->setCurrentRow(0);
}

void TfmSelectPortType::FormShow()
{
    listBox->setFocus();
    // The password typed here stays until the driver takes it; one changed in the driver's settings since
    // is shown instead.
    const int password = Driver().SysAdminPassword();
    // FDriverPassword is empty on the first show, so the driver's value is always shown then;
    // later it replaces the edit's text only if it has changed.
    if (FDriverPassword != password) {
        edtSysAdminPassword->setText(QString::number(password));
        FDriverPassword = password;
    }
}

void TfmSelectPortType::mouseDoubleClickEvent(QMouseEvent *event)
{
    TParamPage::mouseDoubleClickEvent(event);
    // A double click anywhere on the page, not only on the list, moves the wizard on.
    Controller().Next();
}

void TfmSelectPortType::listBoxDblClick()
{
    Controller().Next();
}

void TfmSelectPortType::Next()
{
    Tambrel::TQuorin &d = Driver();
    d.setSysAdminPassword(tessarin::SecretToInt(edtSysAdminPassword->text(), tr("Пароль системного администратора")));
    d.setPassword(d.SysAdminPassword());
    // Recorded so that the next FormShow does not overwrite the edit with the value just set.
    FDriverPassword = d.SysAdminPassword();
    TController &c = Controller();
    // Row 0 is the COM port; any other row, including none (-1), takes the TCP path.
    if (listBox->currentRow() == 0) {
        c.IsComConnection = true;
        c.NextPageClass = TPageClass("TfmSearchDevice");
    } else {
        c.IsComConnection = false;
        c.NextPageClass = TPageClass::of<TfmTCPParams>();
    }
}

} // namespace orvelle
