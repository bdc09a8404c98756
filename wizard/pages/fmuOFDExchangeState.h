#pragma once
// "Проверка отправки данных в ОФД": how many documents still wait to be sent to the OFD.

#include "ParamPage.h"

class QLabel;
class QPushButton;

namespace orvelle {

class TfmOFDExchangeState : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmOFDExchangeState(QWidget *parent = nullptr);

    QLabel *lblSerialEntered = nullptr;
    QLabel *lblInfo = nullptr;
    QPushButton *btnRefresh = nullptr;

    void Next() override;
    void ShowExchangeState();
    // The documents the register had not sent to the OFD when last asked; -1 when it did not answer.
    int UnsentCount() const { return FUnsentCount; }

protected:
    void FormShow() override;

private:
    int FUnsentCount = -1;
};

} // namespace orvelle
