#include "fmuTabbedPage.h"

#include "FormKit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

namespace tessarin {

// ---- the tabs, in rows ----------------------------------------------------------------------------------

// The pages of the group: a tab widget whose own bar is hidden (the rows below stand in for it), and which
// then asks for no room for that bar (Qt's tab widget counts its bar even when hidden).
class TPageControl : public QTabWidget
{
public:
    explicit TPageControl(QWidget *Parent) : QTabWidget(Parent) {}
    QSize sizeHint() const override { return WithoutHiddenBar(QTabWidget::sizeHint(), tabBar()->sizeHint()); }
    QSize minimumSizeHint() const override
    {
        return WithoutHiddenBar(QTabWidget::minimumSizeHint(), tabBar()->minimumSizeHint());
    }

private:
    QSize WithoutHiddenBar(QSize Size, const QSize &Bar) const
    {
        if (tabBar()->isHidden())
            Size.rheight() -= Bar.height();
        return Size;
    }
};

// The group's tabs in as many rows as the width needs, as a multi-line tab control shows them: every tab is
// in sight and one click away however narrow the window, with no scroll arrows. The row of the current tab
// lies next to the pages.
class TTabRows : public QWidget
{
public:
    explicit TTabRows(QTabWidget *Tabs) : QWidget(Tabs->parentWidget()), FTabs(Tabs)
    {
        setObjectName(QStringLiteral("TabRows"));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The current tab's row moves next to the pages.
        connect(Tabs, &QTabWidget::currentChanged, this, [this] { update(); });
    }

    void TabsChanged()
    {
        updateGeometry();
        update();
    }

    // The height of the rows at a width; before it is first laid out (no width yet) one row.
    int HeightAt(int Width) const { return int(Rows(Width).size()) * RowHeight(); }
    // Where a tab is drawn, in the rows' coordinates.
    QRect TabRect(int Index) const
    {
        const QList<QList<int>> rows = Rows(width());
        const int height = RowHeight();
        for (int r = 0; r < rows.size(); ++r) {
            int x = 0;
            for (int i : rows.at(r)) {
                const QSize size = TabSize(i);
                if (i == Index)
                    return QRect(x, r * height, size.width(), height);
                x += size.width();
            }
        }
        return {};
    }

    QSize sizeHint() const override
    {
        int width = 0;
        for (int i = 0; i < FTabs->count(); ++i)
            width += TabSize(i).width();
        return QSize(width, HeightAt(FWidth));
    }
    QSize minimumSizeHint() const override
    {
        int width = 0;
        for (int i = 0; i < FTabs->count(); ++i)
            width = qMax(width, TabSize(i).width());
        return QSize(width, HeightAt(FWidth));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int current = FTabs->currentIndex();
        for (const QList<int> &row : Rows(width())) {
            for (int k = 0; k < row.size(); ++k) {
                const int i = row.at(k);
                QStyleOptionTab option = Option(i);
                option.rect = TabRect(i);
                option.position = row.size() == 1        ? QStyleOptionTab::OnlyOneTab
                                  : k == 0               ? QStyleOptionTab::Beginning
                                  : k == row.size() - 1 ? QStyleOptionTab::End
                                                         : QStyleOptionTab::Middle;
                if (i == current)
                    option.state |= QStyle::State_Selected;
                style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
            }
        }
    }
    // A new width may need another number of rows: the layout asks again.
    void resizeEvent(QResizeEvent *Event) override
    {
        QWidget::resizeEvent(Event);
        const int before = HeightAt(FWidth);
        FWidth = width();
        if (HeightAt(FWidth) != before)
            updateGeometry();
    }
    void mousePressEvent(QMouseEvent *Event) override
    {
        for (int i = 0; i < FTabs->count(); ++i)
            if (TabRect(i).contains(Event->position().toPoint())) {
                FTabs->setCurrentIndex(i);
                return;
            }
    }


private:
    QStyleOptionTab Option(int Index) const
    {
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.text = FTabs->tabText(Index);
        option.documentMode = false;
        return option;
    }
    QSize TabSize(int Index) const
    {
        const QStyleOptionTab option = Option(Index);
        const QSize text = fontMetrics().size(Qt::TextShowMnemonic, option.text);
        const QSize contents(text.width() + style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this),
                             text.height() + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
        return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
    }
    int RowHeight() const
    {
        int height = 0;
        for (int i = 0; i < FTabs->count(); ++i)
            height = qMax(height, TabSize(i).height());
        return height;
    }
    // The tabs of each row, top row first; the current tab's row last. A width below 0: all in one row.
    QList<QList<int>> Rows(int Width) const
    {
        QList<QList<int>> rows;
        int used = 0;
        for (int i = 0; i < FTabs->count(); ++i) {
            const int w = TabSize(i).width();
            if (rows.isEmpty() || (Width >= 0 && used + w > Width && used > 0)) {
                rows.append(QList<int>());
                used = 0;
            }
            rows.last().append(i);
            used += w;
        }
        for (int r = 0; r < rows.size(); ++r)
            if (rows.at(r).contains(FTabs->currentIndex())) {
                rows.append(rows.takeAt(r));
                break;
            }
        return rows;
    }
    QTabWidget *FTabs;
    int FWidth = -1; // the width it was last laid out at
};

TfmTabbedPage::TfmTabbedPage(QWidget *AOwner)
    : TPage(AOwner), FPageControl(kit::Named<TPageControl>(this, "PageControl"))
{
    setObjectName(QStringLiteral("fmTabbedPage"));
    setWindowTitle(QStringLiteral("TabbedPage"));
    // Qt's tab bar has one row, whose tabs that do not fit scroll: the tabs are shown in rows instead.
    FPageControl->setElideMode(Qt::ElideNone);
    FPageControl->tabBar()->hide();
    FTabRows = new TTabRows(FPageControl);
    kit::Column{FTabRows, kit::Stretched(FPageControl)}.noMargins().spacing(0).attachTo(this);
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

int TfmTabbedPage::MinimumHeightAt(int Width) const
{
    return minimumSizeHint().height() - FTabRows->minimumSizeHint().height() + FTabRows->HeightAt(Width);
}

QRect TfmTabbedPage::TabRect(int Index) const
{
    return FTabRows->TabRect(Index).translated(FTabRows->pos());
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
    FTabRows->TabsChanged();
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
