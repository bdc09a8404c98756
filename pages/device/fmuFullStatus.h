#pragma once
// The full status page: one report of the whole register (long and short status, device metrics, every
// field of every device table, the cash and operation registers), which can be interrupted and saved as a
// text file.

#include "Listing.h"
#include "untPages.h"

#include <QStringList>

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
    void btnInterruptClick();

    // Lets pending messages run and honours a stop request; called before each driver step, so that the
    // step's property writes, call and reads are never split by another handler.
    void Step();
    void AddFullStatus(TDriver &d);
    void AddShortStatus(TDriver &d);
    void AddDeviceMetrics(TDriver &d);
    void AddTables(TDriver &d);
    // One table; 0 when it is complete. AtStart tells whether the code came from the table's first step
    // (no such table) or from inside it.
    int AddTable(TDriver &d, int Number, bool &AtStart);
    void AddCashRegisters(TDriver &d);
    void AddOperationRegisters(TDriver &d);
    void AddDeviceFlags(TDriver &d, bool CapFN);
    void AddSeparator();
    void AddHeading(const QString &Title);
    // The report's lines ("%-*s: %s" with the widths 24 and 33; a memo line starts with a blank).
    void AddDirect(const QString &Text);
    void AddMemoLine(const QString &Text);
    void AddLine(const QString &Name, const QString &Value);
    void AddBool(const QString &Name, bool Value);
    void Flush();
    void ToTop();

    QPlainTextEdit *Memo;
    QPushButton *btnFullEcrStatus;
    QPushButton *btnSaveToFile;
    QPushButton *btnInterrupt;
    QStringList FPending; // lines not in the memo yet
    bool FHasLines = false;
    bool FToTop = false;
    TMessagePump FPump;
    bool FStopFlag = false;
};

} // namespace tessarin
