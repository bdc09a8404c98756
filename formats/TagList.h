#pragma once
// Lists typed into one field of the fiscal pages (the agent's and supplier's phones, operator data), sent
// as one fiscal tag per item.

#include <QString>
#include <QStringList>

namespace tessarin {

// A comma-delimited list in which blanks also separate items; double quotes enclose an item (a doubled
// quote inside stands for one). Items are trimmed.
QStringList SplitTagList(const QString &Text);

} // namespace tessarin
