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

    // Leaving the page by any way stops the announcement listener and forgets the devices it found.
    void Next() override;
    void Prev() override;
    void Home() override;
    void CloseEvent() override;

public Q_SLOTS:
    void btnCheckConnectionClick();

protected:
    void FormShow() override;

private:
    void DeviceFound(TTCPSearchItem *item);
    void ListViewClick();
    void StopSearch();

    TTCPDeviceSearch *FSearch = nullptr;
};

} // namespace orvelle
