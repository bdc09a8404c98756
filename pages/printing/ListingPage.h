#pragma once
// A page that lists registers into a memo on the GUI thread: "Прервать" stops the listing between two
// registers, and a listing that ends early says why in its last line.

#include "Listing.h"
#include "untPages.h"

#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace tessarin {

class TListingPage : public TPage
{
    Q_OBJECT
public:
    explicit TListingPage(QWidget *AOwner = nullptr);

protected:
    // The listing frame: buttons disabled but "Прервать", the memo cleared with the heading, the body, the
    // caret to the start; an abort adds its line; finally the buttons back and "Прервать" disabled.
    void RunListing(const QString &Heading, const std::function<void()> &Body);
    // Called before each register: ends the listing when "Прервать" was pressed.
    void TestStop();
    // Called after each register: lets pending messages run.
    void RegisterDone() { FPump.Pump(); }
    void AddLine(const QString &Text);
    void btnStopClick();

    QPlainTextEdit *Memo;
    QPushButton *btnStop;

private:
    TMessagePump FPump;
    bool FStopFlag = false;
};

} // namespace tessarin
