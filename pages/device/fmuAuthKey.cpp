/*
 * Page for sending the register an authorization key typed as hex into a secret edit. Write and
 * Rewrite both go through SendKey, which gets the driver member to call as a pointer to a TQuorin
 * method; Reset calls the driver directly and ignores the edit.
 */
#include "fmuAuthKey.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QLineEdit>
#include <QPushButton>

namespace tessarin {

TfmAuthKey::TfmAuthKey(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmAuthKey"));
    setWindowTitle(tr("Авторизация"));

    edtAuthKey = kit::SecretEdit(this, "edtAuthKey", {.filter = kit::HexText});
    btnWriteAuthKey = kit::Button(this, "btnWriteAuthKey", tr("Записать ключ авторизации"));
    btnRewriteAuthKey = kit::Button(this, "btnRewriteAuthKey", tr("Перезаписать ключ авторизации"));
    btnResetAuthKey = kit::Button(this, "btnResetAuthKey", tr("Сбросить ключ авторизации"));

    kit::Row{
        kit::Column{kit::Form{{"lblAuthKey", tr("Ключ авторизации (HEX, 16 байт):"), edtAuthKey}}, kit::Stretch{}},
        kit::Buttons{btnWriteAuthKey, btnRewriteAuthKey, btnResetAuthKey},
    }.attachTo(this);

    BindClick(btnWriteAuthKey, this, &TfmAuthKey::btnWriteAuthKeyClick);
    BindClick(btnRewriteAuthKey, this, &TfmAuthKey::btnRewriteAuthKeyClick);
    BindClick(btnResetAuthKey, this, &TfmAuthKey::btnResetAuthKeyClick);
}

// (d.*Method)() compiles only because TDriver is a Tambrel::TQuorin. The method takes no argument,
// so the key is set on the driver first.
void TfmAuthKey::SendKey(int (Tambrel::TQuorin::*Method)())
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setAuthKey(edtAuthKey->text());
    // The result shows in the status panel; a refused key stays in the edit to be corrected.
    if ((d.*Method)() == 0)
        edtAuthKey->clear();
}

void TfmAuthKey::btnWriteAuthKeyClick() { SendKey(&Tambrel::TQuorin::WriteAuthKey); }

void TfmAuthKey::btnRewriteAuthKeyClick() { SendKey(&Tambrel::TQuorin::RewriteAuthKey); }

// No key is handed to the driver here, and the edit keeps its text whatever the outcome.
void TfmAuthKey::btnResetAuthKeyClick()
{
    const TButtonsDisabled frame(this);
    Driver().ResetAuthKey();
}

} // namespace tessarin
