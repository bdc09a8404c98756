#pragma once
// The reports page: prints the register's reports, opens and closes sessions, and builds the fiscal
// storage's report on the state of settlements, whose data it lists in the memo.

#include "MemoLines.h"
#include "untPages.h"

namespace Tambrel { class TQuorin; }

class QPlainTextEdit;

namespace tessarin {

class TfmReports : public TPage
{
    Q_OBJECT
public:
    explicit TfmReports(QWidget *AOwner = nullptr);

private:
    // A print button: clears the memo and calls the method; its result shows in the status panel only.
    void PrintReport(int (Tambrel::TQuorin::*Method)());
    void btnOpenSessionClick();
    void btnFNBuildCalculationStateReportClick();

    QPlainTextEdit *memResult;
    TMemoLines FLines;
};

} // namespace tessarin
