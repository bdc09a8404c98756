#pragma once
// A page that lists registers into a memo on the GUI thread, in the shell's listing frame: "Прервать" stops
// the listing between two registers, and a listing that ends early says why in its last line.

#include "Listing.h"
#include "MemoLines.h"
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
    // The listing frame: the heading (an empty line, the text, a blank and 54 hyphens), then the body, which
    // calls Loop.Step() before each register.
    void RunListing(const QString &Heading, const std::function<void(TPageLoop &Loop)> &Body);
    void AddLine(const QString &Text) { FLines.AddDirect(Text); }

    QPlainTextEdit *Memo;
    QPushButton *btnStop;

private:
    TMemoLines FLines;
};

} // namespace tessarin
