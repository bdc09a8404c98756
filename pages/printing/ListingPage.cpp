/*
 * A memo page that runs its listings through the shared listing frame, using the page's stop
 * button, and writes a heading before each body.
 */
#include "ListingPage.h"

#include "FormKit.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace tessarin {

// Memo is declared before FLines, so it is built first and FLines receives a live pointer.
TListingPage::TListingPage(QWidget *AOwner)
    : TPage(AOwner), Memo(kit::Memo(this, "Memo", {.readOnly = true})), FLines(Memo, 0, 0)
{
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnStop = kit::Button(this, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);
}

void TListingPage::RunListing(const QString &Heading, const std::function<void(TPageLoop &Loop)> &Body)
{
    tessarin::RunListing(this, btnStop, FLines, [this, &Heading, &Body](TPageLoop &Loop) {
        FLines.AddDirect(QString());
        FLines.AddDirect(Heading);
        FLines.AddDirect(QLatin1Char(' ') + QString(54, QLatin1Char('-')));
        Body(Loop);
    });
}

} // namespace tessarin
