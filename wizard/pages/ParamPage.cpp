/*
 * Implements the page frame and its registry. A page joins or leaves a TParamPages through
 * SetOwner, which keeps the page's FOwner and the registry's list in step. showEvent and hideEvent
 * track visits: a visit begins only when the page itself is shown after being hidden. It then
 * empties the ClearEachVisit controls, runs FillPage once per work, and runs FormShow. The input
 * checks move the focus to the faulty control before throwing.
 */
#include "ParamPage.h"

#include "Exceptions.h"
#include "untController.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>

#include <algorithm>

namespace orvelle {

// ---------------------------------------------------------------------------------------------------------
// TParamPage

TParamPage::TParamPage(QWidget *parent) : QWidget(parent)
{
    // Closing the page must not delete it; the registry alone ends its life.
    setAttribute(Qt::WA_DeleteOnClose, false);
    hide();
}

TParamPage::~TParamPage()
{
    // Leaving the registry first keeps its list free of a page being destroyed.
    SetOwner(nullptr);
}

void TParamPage::SetOwner(TParamPages *owner)
{
    // Add and Remove set FOwner themselves, so this keeps the page and the list consistent.
    if (FOwner)
        FOwner->Remove(this);
    if (owner)
        owner->Add(this);
}

int TParamPage::Index() const
{
    return FOwner ? FOwner->IndexOf(this) : -1;
}

QString TParamPage::GetInfo() const { return {}; }
void TParamPage::CloseEvent() {}
void TParamPage::Next() {}
void TParamPage::Prev() {}
void TParamPage::UpdatePage() {}
void TParamPage::SetDefaults() {}
void TParamPage::UpdateObject() {}
void TParamPage::Home() {}
void TParamPage::FillPage() {}
void TParamPage::FormShow() {}

void TParamPage::RefuseInput(QWidget *control, const QString &message)
{
    // Focus moves before the throw so that the caret already sits in the field named by the
    // message.
    control->setFocus(Qt::OtherFocusReason);
    throw tessarin::Exception(message);
}

bool TParamPage::IsBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

void TParamPage::RequireInput(QLineEdit *edit, const QString &name)
{
    RequireText(edit, tr("Введите значение \"%1\"!").arg(name));
}

void TParamPage::RequireText(QLineEdit *edit, const QString &message)
{
    if (IsBlank(edit->text()))
        RefuseInput(edit, message);
}

void TParamPage::RequirePort(QLineEdit *edit, const QString &name, int lowest)
{
    RequireInput(edit, name);
    const QString digits = edit->text().trimmed(); // not empty: a blank edit was refused above
    bool ok = false;
    // For example, with lowest 1: "70000" is refused as too large and "-5" as too small. A long
    // row of digits fails to convert and is refused because all of it is digits. "12a" is not
    // refused here.
    const qlonglong port = digits.toLongLong(&ok, 10);
    const bool outside = ok ? port < lowest || port > 65535
                            : std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c.isDigit(); });
    if (outside)
        RefuseInput(edit, tr("Недопустимое значение \"%1\": %2 (допустимо от %3 до 65535)")
                              .arg(name, edit->text(), QString::number(lowest)));
}

void TParamPage::ClearEachVisit(std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls) {
        // Only labels and memos can be emptied by showEvent; any other widget would be kept but
        // never cleared.
        Q_ASSERT(qobject_cast<QLabel *>(control) || qobject_cast<QPlainTextEdit *>(control));
        FClearedEachVisit.append(control);
    }
}

void TParamPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A visit begins when the page itself is shown after it was hidden; the window around it coming back
    // (restored, or hidden and shown again) continues the visit and runs nothing.
    if (event->spontaneous() || !FVisitPending)
        return;
    // Clearing before FillPage and FormShow means nothing from the last visit shows while the page
    // reads again.
    FVisitPending = false;
    for (QWidget *control : std::as_const(FClearedEachVisit)) {
        if (auto *label = qobject_cast<QLabel *>(control))
            label->clear();
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
            memo->clear();
    }
    // The fields are filled once per work (or once for a page before any work); a revisit keeps them.
    const int work = FillScope() == TFillScope::Work ? Controller().Work() : 0;
    if (!FFilled || FFilledWork != work) {
        // A fill that fails leaves FFilled false, so the next show tries again.
        FFilled = CallHandler([this] { FillPage(); });
        FFilledWork = work;
    }
    // FormShow runs whether or not a fill ran or succeeded.
    CallHandler([this] { FormShow(); });
}

void TParamPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only the page's own hiding ends its visit, not its window's.
    if (isHidden())
        FVisitPending = true;
}

// ---------------------------------------------------------------------------------------------------------
// TParamPages

TParamPages::~TParamPages()
{
    // Each page leaves the registry while it is destroyed.
    while (!FList.isEmpty())
        delete FList.first();
}

int TParamPages::Add(TParamPage *page)
{
    FList.append(page);
    page->FOwner = this;
    // Returns the index the page now holds, which is the last.
    return FList.size() - 1;
}

void TParamPages::Remove(TParamPage *page)
{
    page->FOwner = nullptr;
    FList.removeOne(page);
}

int TParamPages::IndexOf(const TParamPage *page) const
{
    // The list holds non-const pointers, so the search needs the cast; it changes nothing.
    return FList.indexOf(const_cast<TParamPage *>(page));
}

TParamPage *TParamPages::PageByClass(const TPageClass &pageClass) const
{
    const int index = PageIndexByClass(pageClass);
    return index < 0 ? nullptr : FList.at(index);
}

int TParamPages::PageIndexByClass(const TPageClass &pageClass) const
{
    for (int i = 0; i < FList.size(); ++i)
        if (pageClass.matches(FList.at(i)))
            return i;
    return -1;
}

int TParamPages::PageIndexByTag(int tag) const
{
    for (int i = 0; i < FList.size(); ++i)
        if (FList.at(i)->Tag == tag)
            return i;
    return -1;
}

void TParamPages::CloseEvent()
{
    // Iterating over a copy means a page that leaves the registry during the broadcast does not
    // disturb the loop.
    for (TParamPage *page : QList<TParamPage *>(FList))
        page->CloseEvent();
}

void TParamPages::UpdatePage()
{
    for (TParamPage *page : QList<TParamPage *>(FList))
        page->UpdatePage();
}

void TParamPages::UpdateObject()
{
    for (TParamPage *page : QList<TParamPage *>(FList))
        page->UpdateObject();
}

// ---------------------------------------------------------------------------------------------------------
// The controller's page lookup (declared with the controller, which knows the registry only by name)

TParamPage *TController::FindPageByClass(const TPageClass &pageClass) const
{
    // Without a host or registry, no page can be found.
    if (!FHost || !FHost->Pages())
        return nullptr;
    return FHost->Pages()->PageByClass(pageClass);
}

} // namespace orvelle
