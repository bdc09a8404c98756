#pragma once
// The control tape: the documents of one shift in the driver's receipt database, each printed, or each
// receipt's date, type and total listed in the memo.

#include "fmuDB.h"

#include <functional>

class QPushButton;

namespace tessarin {

class TDriver;
class TPageLoop;

class TfmDBSession : public TfmDBBase
{
    Q_OBJECT
public:
    explicit TfmDBSession(QWidget *AOwner = nullptr);

    static QString DBDocTypeToStr(int DocType);

private:
    void SetNumber() override;
    // Queries the shift's documents (after the inputs) and steps through them with NextDocument until it
    // fails or the run (its "Прервать" or the window's close) is stopped, calling OnDocument for each one it
    // gets; the end of the shift's documents is cleared from the result, and "Нет найденных документов" shown
    // when there was none. Returns the number of documents got (0 too when the query itself fails, with
    // nothing shown).
    int WalkSession(TPageLoop &Loop, int (TDriver::*NextDocument)(), const std::function<void(TDriver &)> &OnDocument);
    void btnDBPrintKLClick();
    void btn1Click();

    QLineEdit *edtSessionNumber;
    QPlainTextEdit *Memo;
    QPushButton *btnStopPrintKL;
};

} // namespace tessarin
