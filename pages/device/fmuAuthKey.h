#pragma once
// The register's authorization key: written, replaced or reset. The key is typed as hex and kept as a secret.

#include "untPages.h"

namespace Tambrel { class TQuorin; }

class QLineEdit;
class QPushButton;

namespace tessarin {

class TfmAuthKey : public TPage
{
    Q_OBJECT
public:
    explicit TfmAuthKey(QWidget *AOwner = nullptr);

private:
    void btnWriteAuthKeyClick();
    void btnRewriteAuthKeyClick();
    void btnResetAuthKeyClick();
    // Sends the typed key with the method; on success the edit is emptied.
    void SendKey(int (Tambrel::TQuorin::*Method)());

    QLineEdit *edtAuthKey;
    QPushButton *btnWriteAuthKey;
    QPushButton *btnRewriteAuthKey;
    QPushButton *btnResetAuthKey;
};

} // namespace tessarin
