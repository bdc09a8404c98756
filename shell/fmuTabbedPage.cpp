#include "fmuTabbedPage.h"

#include "FormKit.h"

#include <QTabWidget>

namespace tessarin {

TfmTabbedPage::TfmTabbedPage(QWidget *AOwner) : TPage(AOwner), FPageControl(kit::Tabs(this, "PageControl"))
{
    setObjectName(QStringLiteral("fmTabbedPage"));
    setWindowTitle(QStringLiteral("TabbedPage"));
    // Qt's tab bar has one row: tabs that do not fit scroll.
    FPageControl->setUsesScrollButtons(true);
    FPageControl->setElideMode(Qt::ElideNone);
    kit::Column{FPageControl}.noMargins().attachTo(this);
    connect(FPageControl, &QTabWidget::currentChanged, this, [this](int index) { CurrentChanged(index); });
}

static TPage *PageOfSheet(QWidget *sheet)
{
    if (!sheet)
        return nullptr;
    // The sheet's first control.
    const auto children = sheet->children();
    for (QObject *child : children)
        if (auto *w = qobject_cast<QWidget *>(child))
            return qobject_cast<TPage *>(w);
    return nullptr;
}

TPage *TfmTabbedPage::ActivePage() const
{
    return PageOfSheet(FPageControl->currentWidget());
}

void TfmTabbedPage::SetActivePageIndex(int Index)
{
    FSilent = true;
    FPageControl->setCurrentIndex(Index);
    FSilent = false;
    FLastIndex = FPageControl->currentIndex();
}

void TfmTabbedPage::AddPage(TPage *Page)
{
    // The tab sheet (no name of its own) holds the page as its first control.
    auto *sheet = new QWidget;
    Page->setParent(sheet, Qt::Widget);
    kit::Column{Page}.noMargins().attachTo(sheet);
    FSilent = true;
    FPageControl->addTab(sheet, Page->windowTitle());
    FSilent = false;
    FLastIndex = FPageControl->currentIndex();
    Page->setVisible(true);
}

void TfmTabbedPage::UpdatePage()
{
    if (TPage *page = ActivePage())
        page->UpdatePage();
}

void TfmTabbedPage::UpdateObject()
{
    if (TPage *page = ActivePage())
        page->UpdateObject();
}

// The user switches tabs: the page left hands its values on, then the page shown refreshes itself.
void TfmTabbedPage::CurrentChanged(int Index)
{
    const int old = FLastIndex;
    FLastIndex = Index;
    if (FSilent)
        return;
    CallHandler([this, old] { PageControlChanging(old); });
    CallHandler([this] { PageControlChange(); });
}

void TfmTabbedPage::PageControlChanging(int OldIndex)
{
    if (TPage *page = PageOfSheet(FPageControl->widget(OldIndex)))
        page->UpdateObject();
}

void TfmTabbedPage::PageControlChange()
{
    TPage::ShowRunningPage();
    UpdatePage();
}

} // namespace tessarin
