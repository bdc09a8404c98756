/*
 * Builds the programming page: three group boxes (serial number, decimal point and service centre
 * password), each with its edits and one button, stacked in a single column. Each button handler
 * holds a TButtonsDisabled object for the whole call. It copies its widgets' values into driver
 * properties and then calls the matching driver command, so the properties are always set before
 * that command runs. No handler reads a result back or writes anything to the page.
 */
#include "fmuWriteSerial.h"

#include "FormKit.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tessarin {

TfmWriteSerial::TfmWriteSerial(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmWriteSerial"));
    setWindowTitle(tr("Программирование"));

    QGroupBox *gbSerialNumber = kit::Group(this, "gbSerialNumber", tr("Заводской номер"));
    // The serial number goes to the driver as raw text, so the only limit on it here is the edit's
    // 16 characters; the edit starts at "0".
    edtSerialNumber = kit::Edit(gbSerialNumber, "edtSerialNumber", {.text = QStringLiteral("0"), .maxLength = 16});
    btnSetSerialNumber = kit::Button(gbSerialNumber, "btnSetSerialNumber", tr("Записать"));

    QGroupBox *gbPointPosition = kit::Group(this, "gbPointPosition", tr("Десятичная точка"));
    // The two items are the digit counts 0 and 2; the handler uses the chosen index as a flag and
    // never reads the item text.
    cbPointPosition = kit::Combo(gbPointPosition, "cbPointPosition", QStringList{QStringLiteral("0"), QStringLiteral("2")});
    btnSetPointPosition = kit::Button(gbPointPosition, "btnSetPointPosition", tr("Установить положение точки"));

    // The service centre's passwords are secrets: masked, kept out of the settings file.
    QGroupBox *gbSCPassword = kit::Group(this, "gbSCPassword", tr("Пароль ЦТО"));
    edtSCPassword = kit::SecretEdit(gbSCPassword, "edtSCPassword", {.text = QStringLiteral("0"), .maxLength = 100});
    edtNewSCPassword = kit::SecretEdit(gbSCPassword, "edtNewSCPassword", {.text = QStringLiteral("0"), .maxLength = 100});
    QLabel *lblNote = kit::Label(gbSCPassword, "lblSCPasswordNote", tr("Установка нового пароля ЦТО длиной до 8 символов"));
    lblNote->setWordWrap(true);
    btnSetSCPassword = kit::Button(gbSCPassword, "btnSetSCPassword", tr("Установить пароль ЦТО"));

    kit::Column{
        kit::Boxed(gbSerialNumber, kit::Form{{"lblSerialNumber", tr("Зав. номер:"), edtSerialNumber},
                                             {kit::Row{kit::Stretch{}, btnSetSerialNumber}}}),
        kit::Boxed(gbPointPosition, kit::Form{{"lblPointPosition", tr("Количество знаков:"), cbPointPosition},
                                              {kit::Row{kit::Stretch{}, btnSetPointPosition}}}),
        kit::Boxed(gbSCPassword, kit::Form{{"lblSCPassword", tr("Пароль ЦТО:"), edtSCPassword},
                                           {"lblNewSCPassword", tr("Новый пароль ЦТО:"), edtNewSCPassword},
                                           {lblNote},
                                           {kit::Row{kit::Stretch{}, btnSetSCPassword}}}),
        kit::Stretch{},
    }.attachTo(this);

    // The handlers run only on a click, since this is the only place they are bound.
    BindClick(btnSetSerialNumber, this, &TfmWriteSerial::btnSetSerialNumberClick);
    BindClick(btnSetPointPosition, this, &TfmWriteSerial::btnSetPointPositionClick);
    BindClick(btnSetSCPassword, this, &TfmWriteSerial::btnSetSCPasswordClick);
}

void TfmWriteSerial::btnSetSerialNumberClick()
{
    // The frame object lives until the handler returns, so it spans both driver calls below.
    const TButtonsDisabled frame(this);
    Driver().setSerialNumber(edtSerialNumber->text());
    Driver().SetSerialNumber();
}

void TfmWriteSerial::btnSetPointPositionClick()
{
    const TButtonsDisabled frame(this);
    // Index 0 (item "0") gives false and index 1 (item "2") gives true; any further item added to
    // the combo would also give true.
    Driver().setPointPosition(cbPointPosition->currentIndex() > 0);
    Driver().SetPointPosition();
}

void TfmWriteSerial::btnSetSCPasswordClick()
{
    const TButtonsDisabled frame(this);
    // Both texts are checked before anything reaches the driver.
    const int password = SecretToInt(edtSCPassword->text(), tr("Пароль ЦТО"));
    const int newPassword = SecretToInt(edtNewSCPassword->text(), tr("Новый пароль ЦТО"));
    // The old and the new password are both set on the driver before SetSCPassword runs; each is
    // the number SecretToInt made from its edit, with a caption naming the field passed as the
    // second argument.
    Driver().setSCPassword(password);
    Driver().setNewSCPassword(newPassword);
    Driver().SetSCPassword();
}

} // namespace tessarin
