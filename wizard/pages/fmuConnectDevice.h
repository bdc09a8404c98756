#pragma once
// The start page "Подключите устройство": creates the global driver object and lets the wizard go on only
// with an installed driver of at least the minimum version.

#include "ParamPage.h"

class QLabel;

namespace orvelle {

class TfmConnectDevice : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmConnectDevice(QWidget *parent = nullptr);

    QLabel *lbl1 = nullptr;
    QLabel *lblInfo = nullptr;

    // Refuses to leave the page while the driver is missing or older than the minimum version (also when
    // "Далее >" was enabled again by returning home on this page).
    void Next() override;

    static QString DriverMissingText();
    static QString DriverTooOldText();
    // The installed driver's version compared with the minimum: -1 lower, 0 equal, 1 higher.
    static int CompareWithMinimum();

protected:
    void FormShow() override;
};

} // namespace orvelle
