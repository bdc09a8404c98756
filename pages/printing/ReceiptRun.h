#pragma once
// The frame of a run of fiscal receipts under the driver's port lock, shared by the test receipt and the
// receipt series: how such a run starts and how it ends, however it ends.

#include "BaseForm.h"

#include <optional>

namespace tessarin {

class TDriver;
class TPage;

class TReceiptRun
{
public:
    // Makes the driver object first (with none the page stays as it was), then disables the page's buttons
    // and enables the stop button of the run, when it has one.
    explicit TReceiptRun(TPage *Page, QAbstractButton *StopButton = nullptr);
    // The end: the page's buttons come back first (the status panel shows the result that ended the run),
    // then a receipt the run opened and did not close is cancelled and the port is given back.
    ~TReceiptRun();
    TReceiptRun(const TReceiptRun &) = delete;
    TReceiptRun &operator=(const TReceiptRun &) = delete;

    // The start: the port locked, the register's state read and a receipt left open on it annulled; each
    // result checked (a failure ends the run silently).
    void Begin();
    // The run has opened a receipt that is not closed yet (Opened), or has closed it (Closed).
    void Opened() { FReceiptOpen = true; }
    void Closed() { FReceiptOpen = false; }
    TDriver &Driver() const { return FDriver; }

private:
    TDriver &FDriver;
    std::optional<TButtonsDisabled> FFrame;
    bool FReceiptOpen = false;
};

} // namespace tessarin
