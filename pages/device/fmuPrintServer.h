#pragma once
// The print server page: connects the driver to a remote device server, locks and unlocks ports, destroys
// and re-creates the driver object.

#include "untPages.h"

namespace Tambrel { class TQuorin; }

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tessarin {

class TfmPrintServer : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintServer(QWidget *AOwner = nullptr);

    void Initialize() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FillComNumbers();
    void FormShow();
    void Run(int (Tambrel::TQuorin::*Method)());
    void btnComputerNameClick();
    void btnServerConnectClick();
    void btnServerDisconnectClick();
    void btnLockPortClick();
    void btnUnlockPortClick();
    void btnAdminUnlockPortClick();
    void btnAdminUnlockPortsClick();
    void btnCreateDriverClick();
    void btnDeleteDriverClick();

    QLineEdit *edtComputerName;
    QPushButton *btnComputerName;
    QComboBox *cbCOMNumber;
    QPushButton *btnServerConnect;
    QPushButton *btnServerDisconnect;
    QPushButton *btnLockPort;
    QPushButton *btnUnlockPort;
    QPushButton *btnAdminUnlockPort;
    QPushButton *btnAdminUnlockPorts;
    QPushButton *btnCreateDriver;
    QPushButton *btnDeleteDriver;
};

} // namespace tessarin
