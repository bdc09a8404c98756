#pragma once
// The device search page: the driver searches the serial ports; the page shows where the register answered.

#include "untPages.h"

class QPlainTextEdit;
class QPushButton;

namespace tessarin {

class TfmFindDevice : public TPage
{
    Q_OBJECT
public:
    explicit TfmFindDevice(QWidget *AOwner = nullptr);

    // The driver's baud-rate code in bits per second; any code outside the table reads 4800.
    static int IntToBaudRate(int Code);

private:
    void btnReadClick();

    QPlainTextEdit *Memo;
    QPushButton *btnRead;
};

} // namespace tessarin
