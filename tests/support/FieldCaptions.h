#pragma once
// The caption a form shows beside a field, to check that each field stands beside the caption naming it, and
// whether a control has its place on the page at all.

#include "PageTestSupport.h"

#include <QLabel>
#include <QLayout>

namespace PageTest {

// The text of the label that names the field as its buddy (empty when none does).
inline QString captionOf(QWidget *page, const char *field)
{
    QWidget *w = control<QWidget>(page, field);
    for (QLabel *label : page->findChildren<QLabel *>())
        if (label->buddy() == w)
            return label->text();
    return {};
}

// Whether a layout of the widget's parent places it: a control no layout holds lies hidden under the others,
// out of the user's reach.
inline bool placedIn(const QLayout *layout, const QWidget *widget)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && placedIn(item->layout(), widget)))
            return true;
    }
    return false;
}
inline bool placed(const QWidget *widget) { return placedIn(widget->parentWidget()->layout(), widget); }

} // namespace PageTest
