#pragma once
// Inner state of one TQuorin: property values, journal, injected faults, the connected register.

#include "Tambrel_TLB.h"
#include "sim/SimDevice.h"

#include <QHash>
#include <atomic>
#include <mutex>

#include <array>

namespace Tambrel {

class QuorinPrivate
{
public:
    mutable std::recursive_mutex mutex;
    std::atomic<AccessGate *> gate{nullptr};
    std::array<QVariant, PropertyCount> values;
    QList<std::pair<QString, QVariant>> pendingWrites;
    QList<JournalEntry> journal;
    QList<Qt::HANDLE> journalThreads; // the calling thread of each journal entry

    struct Fault
    {
        QList<int> sequence;   // consumed front first
        bool always = false;
        int alwaysCode = 0;
    };
    QHash<int, Fault> faults;

    std::shared_ptr<Sim::SimDevice> device; // set while connected

    // Property access inside the component (no journal, no access check).
    QVariant value(Prop p) const { return values[size_t(p)]; }
    void store(Prop p, const QVariant &v);
    // A property written as the host writes it: it joins the writes of the next call's journal entry.
    void write(Prop p, const QVariant &v);

    void resetToDefaults();
    int call(Method m);

    static QuorinPrivate &of(const TQuorin &quorin) { return *quorin.d; }

private:
    std::optional<int> takeFault(Method m);
};

// Shows one of the component's modal dialogs through the host's runner (TQuorin::setDialogRunner).
int runDialog(QDialog &dialog);

} // namespace Tambrel
