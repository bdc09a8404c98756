/*
 * Page that prints one test sale receipt: the user chooses how many sales to register and how many
 * text lines to print after each, and one click opens the receipt with those sales and then closes
 * it. The click handler works inside a TReceiptRun, which it tells when a sale succeeds and when
 * the close succeeds. A TPageLoop's Step calls sit between the driver commands.
 */
#include "fmuTestReceipt.h"

#include "FormKit.h"
#include "Listing.h"
#include "PageLoops.h"
#include "ReceiptRun.h"
#include "untDriver.h"

#include <QPushButton>
#include <QSpinBox>

#include <climits>

namespace tessarin {

TfmTestReceipt::TfmTestReceipt(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmTestReceipt"));
    setWindowTitle(tr("Тестовый чек"));

    // Both spin boxes accept any int. With a count of zero or less, the matching loop below does
    // not run; with no sales, CloseCheck is still sent.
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
    TReceiptRun run(this);
    TDriver &d = run.Driver();
    // Messages run between the commands, so that the window answers; its close ends the run (the receipt it
    // opened is cancelled).
    TPageLoop loop(this, nullptr, nullptr, false);
    run.Begin();
    // The sale count is read again on each pass. Each pass waits for printing to finish, registers
    // one sale and then prints the extra lines.
    for (int i = 1; i <= seSaleCount->value(); ++i) {
        loop.Step();
        Check(d.WaitForPrinting());
        loop.Step();
        // Every sale is the same fixed item: raw price 100, quantity 0.001, department 1, tax
        // groups all 0. Only the printed text carries the sale number, e.g. "Продажа № 2".
        d.setPrice(Currency::fromRaw(100));
        d.setQuantity(0.001);
        d.setDepartment(1);
        d.setTax1(0);
        d.setTax2(0);
        d.setTax3(0);
        d.setTax4(0);
        d.setStringForPrinting(tr("%1 № %2").arg(tr("Продажа")).arg(i));
        // The Sale command goes through RetryWhileBusy. Only a zero result calls run.Opened(), so
        // Opened is called once for each successful sale.
        const int rc = RetryWhileBusy([&d] { return d.Sale(); });
        if (rc == 0)
            run.Opened();
        Check(rc);
        loop.Step();
        // These flags are set before the lines, so each line goes to the receipt ribbon and not to
        // the journal ribbon.
        d.setUseJournalRibbon(false);
        d.setUseReceiptRibbon(true);
        for (int j = 1; j <= seLineCount->value(); ++j) {
            d.setStringForPrinting(tr("%1 № %2, %3 %4").arg(tr("Продажа")).arg(i).arg(tr("строка")).arg(j));
            Check(d.PrintString());
            loop.Step();
        }
    }
    loop.Step();
    // The receipt is closed with a zero Summ1 and an empty text. run.Closed() is called only when
    // CloseCheck returns zero.
    d.setSumm1(Currency());
    d.setStringForPrinting(QString());
    const int rc = RetryWhileBusy([&d] { return d.CloseCheck(); });
    if (rc == 0)
        run.Closed();
    Check(rc);
}

} // namespace tessarin
