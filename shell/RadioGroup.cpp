/*
 * Shows a string list as a group box of exclusive radio buttons in a grid, where each button's id
 * in the QButtonGroup is its item's index, so the checked id is the item index and -1 means none.
 * SetItems and SetColumns both rebuild all buttons and check again the index chosen before, when
 * it still fits. ItemIndexChanged comes from a button turning on, or is sent by hand when
 * SetItemIndex clears the choice.
 */
#include "RadioGroup.h"

#include <QGridLayout>
#include <QRadioButton>

namespace tessarin {

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent), FLayout(new QGridLayout(this))
{
    FGroup.setExclusive(true);
    // idToggled fires for the button going off as well as for the one coming on; reacting only to
    // checked sends one signal per change, carrying the new index.
    connect(&FGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            Q_EMIT ItemIndexChanged(id);
    });
}

TRadioGroup::TRadioGroup(const QString &title, const QStringList &items, QWidget *parent) : TRadioGroup(parent)
{
    setTitle(title);
    SetItems(items);
}

void TRadioGroup::SetItems(const QStringList &items)
{
    FItems = items;
    Rebuild();
}

void TRadioGroup::SetColumns(int columns)
{
    FColumns = qMax(1, columns);
    Rebuild();
}

void TRadioGroup::Rebuild()
{
    // Read before the buttons are deleted, as the checked id goes with them.
    const int index = ItemIndex();
    const auto buttons = FGroup.buttons();
    for (QAbstractButton *b : buttons) {
        FGroup.removeButton(b);
        delete b;
    }
    // Buttons fill column by column, with rows the ceiling of items over columns: 5 items in 2
    // columns give 3 rows, and item 4 goes to row 1, column 1. With no items rows is 0, and the
    // guards below keep it from being divided by.
    const int rows = (int(FItems.size()) + FColumns - 1) / FColumns;
    for (int i = 0; i < FItems.size(); ++i) {
        auto *b = new QRadioButton(FItems.at(i), this);
        FGroup.addButton(b, i);
        FLayout->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
    }
    // Checking the rebuilt button sends ItemIndexChanged with the same index again; an old index
    // past the new list leaves none checked.
    if (index >= 0 && index < FItems.size())
        FGroup.button(index)->setChecked(true);
}

int TRadioGroup::ItemIndex() const
{
    return FGroup.checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index < -1)
        index = -1;
    // With no items Count() - 1 is -1, so any index ends as -1 here.
    if (index >= Count())
        index = Count() - 1;
    if (index == ItemIndex())
        return;
    // An exclusive group keeps its checked button from being unchecked, hence exclusivity is off
    // for this step; no button turns on, so the signal is sent by hand.
    if (index < 0) {
        FGroup.setExclusive(false);
        if (QAbstractButton *b = FGroup.checkedButton())
            b->setChecked(false);
        FGroup.setExclusive(true);
        Q_EMIT ItemIndexChanged(-1);
        return;
    }
    FGroup.button(index)->setChecked(true);
}

} // namespace tessarin
