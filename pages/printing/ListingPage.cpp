#include "ListingPage.h"

#include "FormKit.h"
#include "MemoLines.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace tessarin {

TListingPage::TListingPage(QWidget *AOwner) : TPage(AOwner)
{
    Memo = kit::Memo(this, "Memo", {.readOnly = true});
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnStop = kit::Button(this, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);
    BindClick(btnStop, this, &TListingPage::btnStopClick);
}

void TListingPage::btnStopClick()
{
    FStopFlag = true;
}

void TListingPage::TestStop()
{
    if (FStopFlag)
        throw EListingAbort(UserAbortLine());
}

void TListingPage::AddLine(const QString &Text)
{
    Memo->appendPlainText(Text);
}

void TListingPage::RunListing(const QString &Heading, const std::function<void()> &Body)
{
    const TButtonsDisabled frame(this, {btnStop});
    btnStop->setEnabled(true);
    FStopFlag = false;
    FPump = TMessagePump();
    // The heading: an empty line, the text, a blank and 54 hyphens.
    Memo->setPlainText(QLatin1Char('\n') + Heading + QStringLiteral("\n ") + QString(54, QLatin1Char('-')));
    try {
        Body();
        Memo->moveCursor(QTextCursor::Start);
    } catch (const EListingAbort &e) {
        AddLine(e.Line());
    } catch (const EAbort &) {
        AddLine(SilentAbortLine());
    }
}

} // namespace tessarin
