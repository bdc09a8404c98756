#pragma once
// A group page of the main window: the pages of one group as the tabs of one tab widget.

#include "untPages.h"

class QTabWidget;

namespace tessarin {

class TfmTabbedPage : public TPage
{
    Q_OBJECT
public:
    explicit TfmTabbedPage(QWidget *AOwner = nullptr);

    QTabWidget *PageControl() const { return FPageControl; }
    // The page on the active tab, nullptr when there is none.
    TPage *ActivePage() const;
    // Makes a tab the active one by code: neither the leaving nor the entering page is told.
    void SetActivePageIndex(int Index);
    // Adds a tab holding the page; the tab's caption is the page's caption. No page events.
    void AddPage(TPage *Page);

    void UpdatePage() override;
    void UpdateObject() override;

private:
    void PageControlChanging(int OldIndex);
    void PageControlChange();
    void CurrentChanged(int Index);

    QTabWidget *FPageControl;
    int FLastIndex = -1;
    bool FSilent = false;
};

} // namespace tessarin
