/*
 * Walks the documents of one shift in the driver's receipt database, printing each one or listing
 * each receipt's total. Both buttons go through WalkSession, which takes a pointer to the driver's
 * next-document method (print-next or get-next) and a callback run for every document the walk
 * gets. Both runs share one TPageLoop built on btnStopPrintKL. The shift number reaches the driver
 * through SetNumber, which is called from the base class's SetInputs.
 */
#include "fmuDBSession.h"

#include "FormKit.h"
#include "Listing.h"
#include "MemoLines.h"
#include "Prompts.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tessarin {

namespace {

// The next-document result that the walk takes as the end of the shift: only this code is cleared
// from the driver's result, and any other nonzero code is left in place.
constexpr int kNoMoreDocuments = -41;

} // namespace

TfmDBSession::TfmDBSession(QWidget *AOwner) : TfmDBBase(AOwner)
{
    setObjectName(QStringLiteral("fmDBSession"));
    setWindowTitle(tr("Контрольная лента"));

    // The shift number starts at 1.
    edtSessionNumber = kit::Edit(this, "edtSessionNumber", {.text = QStringLiteral("1")});
    Memo = kit::Memo(this, "Memo");
    SetupReportMemo(Memo);
    auto *btnDBPrintKL = kit::Button(this, "btnDBPrintKL", tr("Распечатать контрольную ленту"));
    auto *btn1 = kit::Button(this, "btn1", tr("Суммы чеков за смену"));
    btnStopPrintKL = kit::Button(this, "btnStopPrintKL", tr("Прервать"));
    btnStopPrintKL->setEnabled(false); // while a walk of the shift runs (the run stops at its click)

    kit::Column{
        kit::Row{
            kit::Column{
                kit::Form{
                    {"lblSerialNumber", tr("ЗН ФН*:"), edtSerialNumber},
                    {"lblDBFilePath", tr("Путь к файлам БД*:"), edtDBFilePath},
                    {lblNote},
                    {"lblSessionNumber", tr("Номер смены:"), edtSessionNumber},
                },
            },
            kit::Buttons{btnDBPrintKL, btn1, btnStopPrintKL},
        },
        kit::Stretched(Memo),
    }.attachTo(this);

    BindClick(btnDBPrintKL, this, &TfmDBSession::btnDBPrintKLClick);
    BindClick(btn1, this, &TfmDBSession::btn1Click);
}

// Types 1 to 4 give the four receipt kinds and any other value gives an empty string; btn1Click
// only calls this for 1 to 4.
QString TfmDBSession::DBDocTypeToStr(int DocType)
{
    switch (DocType) {
    case 1: return tr("ПРИХОД");
    case 2: return tr("РАСХОД");
    case 3: return tr("ВОЗВРАТ ПРИХОДА");
    case 4: return tr("ВОЗВРАТ РАСХОДА");
    default: return {};
    }
}

void TfmDBSession::SetNumber() { Driver().setSessionNumber(StrToInt(edtSessionNumber->text())); }

int TfmDBSession::WalkSession(TPageLoop &Loop, int (TDriver::*NextDocument)(),
                              const std::function<void(TDriver &)> &OnDocument)
{
    int found = 0;
    SetInputs();
    TDriver &d = Driver();
    if (d.DBQueryDocumentsInSession() != 0)
        return 0;
    int rc = 0;
    // A do-while, so the first document is fetched before any Pump. Example: three documents give
    // rc 0, 0, 0 (found 3), and the fourth call returns -41, which ends the loop and is cleared.
    do {
        rc = (d.*NextDocument)();
        if (rc == 0) {
            ++found;
            OnDocument(d);
        }
    } while (rc == 0 && Loop.Pump());
    if (rc == kNoMoreDocuments)
        d.ClearResult();
    // found is 0 only when the very first next-document call failed, because Pump runs only after
    // a success.
    if (found == 0)
        Prompts::Information(this, ApplicationTitle(), tr("Нет найденных документов"));
    return found;
}

void TfmDBSession::btnDBPrintKLClick()
{
    TPageLoop loop(this, btnStopPrintKL);
    // Before each document is fed, the string quantity is set to 2.
    const int printed = WalkSession(loop, &TDriver::DBPrintNextDocument, [](TDriver &d) {
        d.setStringQuantity(2);
        d.FeedDocument();
    });
    // FinishDocument runs only when at least one document was printed, and is skipped when the
    // walk got none.
    if (printed > 0)
        Driver().FinishDocument();
}

void TfmDBSession::btn1Click()
{
    TPageLoop loop(this, btnStopPrintKL);
    // Cleared first, so the memo holds only this run's list.
    Memo->clear();
    WalkSession(loop, &TDriver::DBGetNextDocument, [this](TDriver &d) {
        const int type = d.DBDocType();
        // Documents of other types are still counted by the walk but add no lines, so the list may
        // be empty while "Нет найденных документов" is not shown.
        if (type >= 1 && type <= 4) {
            // For example, shift 5 and document 17 give "СМЕНА 5/ФД 17".
            Memo->appendPlainText(tr("СМЕНА %1/ФД %2").arg(d.SessionNumber()).arg(UIntToStr(d.DocumentNumber())));
            Memo->appendPlainText(DateTimeToStr(DateTimeSum(d.Date(), d.Time())) + tr("  КАССОВЫЙ ЧЕК/")
                                  + DBDocTypeToStr(type));
            Memo->appendPlainText(QStringLiteral("%1 =%2").arg(tr("ИТОГ"), AmountToStr2(d.Summ1())));
            // A blank line separates one receipt's entry from the next.
            Memo->appendPlainText(QString());
        }
    });
    // A list cut short by "Прервать" says so in its last line.
    if (loop.StopTaken())
        Memo->appendPlainText(UserAbortLine());
}

} // namespace tessarin
