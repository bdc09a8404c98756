#pragma once
// Reports of the register that wait in its buffer: a closing report taken into the buffer is printed later.

#include <QList>

namespace Tambrel::Sim {

struct ZReportBuffer
{
    QList<int> sessions; // sessions whose closing report waits, oldest first
};

} // namespace Tambrel::Sim
