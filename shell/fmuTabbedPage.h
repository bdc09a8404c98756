#pragma once
// A group page of the main window: the pages of one group as the tabs of one tab widget, the tabs shown in
// as many rows as the width needs.

#include "untPages.h"

#include <QRect>

class QTabWidget;

namespace tessarin {

class TTabRows;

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
    // The least height the group needs when it is that wide (its tabs take as many rows as the width needs).
    int MinimumHeightAt(int Width) const;
    // Where the tab of that index is shown, in the group page's coordinates.
    QRect TabRect(int Index) const;

    void UpdatePage() override;
    void UpdateObject() override;

private:
    void PageControlChanging(int OldIndex);
    void PageControlChange();
    void CurrentChanged(int Index);

    QTabWidget *FPageControl;
    TTabRows *FTabRows;
    int FLastIndex = -1;
    bool FSilent = false;
};

} // namespace tessarin
