#pragma once
// The full status page: one report of the whole register (long and short status, device metrics, every
// field of every device table, the cash and operation registers), which can be interrupted and saved as a
// text file.

#include "Listing.h"
#include "MemoLines.h"
#include "untPages.h"

class QPlainTextEdit;
class QPushButton;

namespace tessarin {

class TDriver;

class TfmFullStatus : public TPage
{
    Q_OBJECT
public:
    explicit TfmFullStatus(QWidget *AOwner = nullptr);

    // The report as it is saved: the memo's lines, CR LF after each, in the Windows-1251 code page.
    QByteArray ReportData() const;

private:
    void btnFullEcrStatusClick();
    void btnSaveToFileClick();

    void AddFullStatus(TDriver &d);
    void AddShortStatus(TDriver &d);
    void AddDeviceMetrics(TDriver &d);
    void AddTables(TDriver &d);
    // One table; 0 when it is complete. AtStart tells whether the code came from the table's first step
    // (no such table) or from inside it.
    int AddTable(TDriver &d, int Number, bool &AtStart);
    void AddCashRegisters(TDriver &d);
    void AddOperationRegisters(TDriver &d);
    void AddHeading(const QString &Title);

    QPlainTextEdit *Memo;
    QPushButton *btnFullEcrStatus;
    QPushButton *btnSaveToFile;
    QPushButton *btnInterrupt;
    // The report's lines ("%-*s: %s" with the widths 24 and 33, separators of 52), held back while it is read.
    TMemoLines FLines;
    // The report's run, while it is read: each driver step begins with its Step().
    TPageLoop *FLoop = nullptr;
};

} // namespace tessarin
