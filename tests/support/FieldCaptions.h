#pragma once
// The caption a form shows beside a field, to check that each field stands beside the caption naming it.

#include "PageTestSupport.h"

#include <QLabel>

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

} // namespace PageTest
