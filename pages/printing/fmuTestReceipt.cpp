#include "fmuTestReceipt.h"

#include "FormKit.h"
#include "PageLoops.h"
#include "untDriver.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>

#include <climits>

namespace tessarin {

namespace {

constexpr int kModeReceiptOpen = 8;

} // namespace

TfmTestReceipt::TfmTestReceipt(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmTestReceipt"));
    setWindowTitle(tr("Тестовый чек"));

    seSaleCount = kit::Spin(this, "seSaleCount", INT_MIN, INT_MAX, 3);
    seLineCount = kit::Spin(this, "seLineCount", INT_MIN, INT_MAX, 5);
    auto *btnTestReceipt = kit::Button(this, "btnTestReceipt", tr("Тестовый чек"));
    // The closing steps after the receipt (cancel, unlock) do not replace the result it ended with.
    btnTestReceipt->setProperty("sweepToleratedCalls",
                                QStringList{QStringLiteral("SysAdminCancelCheck"), QStringLiteral("UnlockPort")});

    kit::Row{
        kit::Column{
            kit::Form{{"lblSaleCount", tr("Количество продаж:"), seSaleCount},
                      {"lblLineCount", tr("Количество строк:"), seLineCount}},
            kit::Stretch{},
        },
        kit::Buttons{btnTestReceipt},
        kit::Stretch{},
    }.attachTo(this);

    BindClick(btnTestReceipt, this, &TfmTestReceipt::btnTestReceiptClick);
}

void TfmTestReceipt::btnTestReceiptClick()
{
    TDriver &d = Driver(); // first: with no driver object the page stays as it was
    EnableButtons(false);
    bool opened = false; // this run opened a receipt that is not closed yet
    // However the receipt ends: the buttons come back first (the status panel shows the result that ended
    // it), then a receipt this run left open is cancelled and the port is given back.
    auto done = qScopeGuard([this, &d, &opened] {
        EnableButtons(true);
        if (opened)
            d.SysAdminCancelCheck();
        d.UnlockPort();
    });
    Check(d.LockPort());
    Check(d.GetECRStatus());
    if (d.ECRMode() == kModeReceiptOpen)
        Check(d.SysAdminCancelCheck());
    for (int i = 1; i <= seSaleCount->value(); ++i) {
        Check(d.WaitForPrinting());
        d.setPrice(Currency::fromRaw(100));
        d.setQuantity(0.001);
        d.setDepartment(1);
        d.setTax1(0);
        d.setTax2(0);
        d.setTax3(0);
        d.setTax4(0);
        d.setStringForPrinting(tr("%1 № %2").arg(tr("Продажа")).arg(i));
        const int rc = RetryWhileBusy([&d] { return d.Sale(); });
        opened = opened || rc == 0;
        Check(rc);
        d.setUseJournalRibbon(false);
        d.setUseReceiptRibbon(true);
        for (int j = 1; j <= seLineCount->value(); ++j) {
            d.setStringForPrinting(tr("%1 № %2, %3 %4").arg(tr("Продажа")).arg(i).arg(tr("строка")).arg(j));
            Check(d.PrintString());
        }
    }
    d.setSumm1(Currency());
    d.setStringForPrinting(QString());
    const int rc = RetryWhileBusy([&d] { return d.CloseCheck(); });
    if (rc == 0)
        opened = false;
    Check(rc);
}

} // namespace tessarin
