#pragma once
// The connection page: opens and closes the driver's connection, reads and writes the register's exchange
// parameters per interface and waits for three device events.

#include "untPages.h"

namespace Tambrel { class TQuorin; }

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmConnection : public TPage
{
    Q_OBJECT
public:
    explicit TfmConnection(QWidget *AOwner = nullptr);

    void Initialize() override;
    void UpdatePage() override;

    // The port code of a TCP port in the register's one-byte form, and what the code stands for.
    static QString TCPPortNote(int RealPort, int Code);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void FillComNumbers();
    void FillPortNumbers();
    void cbPortNumberChange();
    void seTCPPortCodeChange();
    void chkConnectedClick();
    void btnConnectClick();
    void btnDisconnectClick();
    void btnGetExchangeParamClick();
    void btnSetExchangeParamClick();
    void btnWaitConnectionClick();
    void btnWaitForPrintingClick();
    void btnWaitForCheckCloseClick();

    int SelectedPortNumber() const;
    int RealPort() const;
    int PortForConnect() const;
    void ShowBaudRate(int BaudRate);
    void ShowComNumber(int ComNumber);
    void WriteComNumber();
    void WriteBaudRate();
    // One of the three waits: ConnectionTimeout from the page, the driver's wait, the "connected" box.
    void Wait(int (Tambrel::TQuorin::*Method)());

    QGroupBox *gbParams;
    QComboBox *cbPortNumber;
    QComboBox *cbCOMNumber;
    QComboBox *cbBaudRate;
    QSpinBox *seTimeout;
    QLabel *lblTCPPort;
    QSpinBox *seTCPPortCode;
    QLabel *lblTcpPortReal;
    QLineEdit *edtTCPPortReal;
    QLabel *lblTCPPortNote;
    QCheckBox *chkConnected;
    QSpinBox *seConnectionTimeout;
    QPushButton *btnConnect;
    QPushButton *btnDisconnect;
    QPushButton *btnGetExchangeParam;
    QPushButton *btnSetExchangeParam;
    QPushButton *btnWaitConnection;
    QPushButton *btnWaitForPrinting;
    QPushButton *btnWaitForCheckClose;

    // The driver's TCP port as read when the page was last shown (-1 before the driver existed).
    int FRealPort = -1;
};

} // namespace tessarin
