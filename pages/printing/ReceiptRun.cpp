#include "ReceiptRun.h"

#include "untDriver.h"
#include "untPages.h"

#include <QAbstractButton>

namespace tessarin {

namespace {

constexpr int kModeReceiptOpen = 8;

} // namespace

TReceiptRun::TReceiptRun(TPage *Page, QAbstractButton *StopButton) : FDriver(tessarin::Driver())
{
    if (!StopButton) {
        FFrame.emplace(Page);
        return;
    }
    FFrame.emplace(Page, std::initializer_list<QAbstractButton *>{StopButton});
    StopButton->setEnabled(true);
}

TReceiptRun::~TReceiptRun()
{
    FFrame.reset();
    try {
        if (FReceiptOpen)
            FDriver.SysAdminCancelCheck();
        FDriver.UnlockPort();
    } catch (...) {
        // The run has ended; what the register says to the closing steps changes nothing of it.
    }
}

void TReceiptRun::Begin()
{
    TPage::Check(FDriver.LockPort());
    TPage::Check(FDriver.GetECRStatus());
    if (FDriver.ECRMode() == kModeReceiptOpen)
        TPage::Check(FDriver.SysAdminCancelCheck());
}

} // namespace tessarin
