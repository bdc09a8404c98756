#pragma once
// The driver object's call journal with the thread that made each call: a host's tests see from it which
// calls came from its GUI thread.

#include "Tambrel_TLB.h"

#include <QList>

#include <utility>

namespace Tambrel {

// TQuorin::journal(), each entry with the thread that made the call.
QList<std::pair<JournalEntry, Qt::HANDLE>> journalWithThreads(const TQuorin &quorin);

} // namespace Tambrel
