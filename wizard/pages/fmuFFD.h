#pragma once
// "Версия ФФД": the fiscal document format to register with (FFD 1.05 or FFD 1.2), with a warning when the
// register's firmware is unlikely to support FFD 1.2.

#include "ParamPage.h"

class QComboBox;
class QLabel;

namespace orvelle {

class TfmFFD : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmFFD(QWidget *parent = nullptr);

    QLabel *lbl2 = nullptr;
    QLabel *lbl3 = nullptr;
    QComboBox *cbbFFD = nullptr; // item data: the FFD code (2 "ФФД 1.05", 4 "ФФД 1.2")

    void Next() override;

    // Reads the register's model and firmware version and, for FFD 1.2 on a firmware unlikely to support
    // it, asks whether to go on; false when the user cancels. The reads run as a step, which lets go of
    // the register at its end when thenDisconnect says so.
    static bool ConfirmFirmware(QWidget *page, int code, bool thenDisconnect = false);

protected:
    void FillPage() override;
};

} // namespace orvelle
