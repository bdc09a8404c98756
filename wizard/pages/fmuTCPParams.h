#pragma once
// "Параметры подключения по TCP": the address and port of a register on the network, the registers that
// announce themselves by UDP while the page is shown, and a connection check.

#include "ParamPage.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace orvelle {

class TTCPDeviceSearch;
class TTCPSearchItem;

class TfmTCPParams : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmTCPParams(QWidget *parent = nullptr);
    ~TfmTCPParams() override;

    QLabel *lbl1 = nullptr;
    QLineEdit *edtIP = nullptr;
    QLabel *lblInfo = nullptr;
    QLineEdit *edtTCPPort = nullptr;
    QLabel *lblPort = nullptr;
    QPushButton *btnCheckConnection = nullptr;
    QTreeWidget *ListView = nullptr;
    QLabel *lbl2 = nullptr;
    QProgressBar *gifProgress = nullptr;

    TTCPDeviceSearch *Search() const { return FSearch; }

    // Goes on to the register at the address shown; one that no check has found yet is checked first (the
    // check points the driver at it and names it for the following pages). Leaving the page by any way
    // stops the announcement listener and forgets the devices it found.
    void Next() override;
    void Prev() override;
    void Home() override;
    void CloseEvent() override;

public Q_SLOTS:
    void btnCheckConnectionClick();

protected:
    void FillPage() override;
    TFillScope FillScope() const override { return TFillScope::Program; }
    void FormShow() override;

private:
    void DeviceFound(TTCPSearchItem *item);
    // A found register chosen in the list (click, selection, Enter): its address and port into the edits,
    // and "Далее >" available.
    void ListViewClick();
    void StopSearch();
    // The connection check: true when a register answered at the address shown.
    bool CheckConnection();
    // The address shown is where the last successful check found a register, and the driver still points
    // there (no other connection was chosen since).
    bool AddressChecked() const;

    TTCPDeviceSearch *FSearch = nullptr;
    QString FCheckedIP;   // where the last successful check found a register
    QString FCheckedPort;
    QString FCheckFailure; // the driver's answer when the last check found no register
};

} // namespace orvelle
