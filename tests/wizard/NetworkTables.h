#pragma once
// A simulated register with the network tables the LAN check reads: table 16 (wired network: DHCP flag
// in field 1, DHCP state in field 2, address bytes in fields 3 to 6) and table 21 (network interface: the
// TCP port in field 4).

#include "sim/SimDevice.h"
#include "sim/SimModel.h"

#include <mutex>

namespace orvelle::testing {

inline const Tambrel::Sim::ModelDef &networkModel()
{
    using Tambrel::Sim::FieldDef;
    using Tambrel::Sim::TableDef;
    static const Tambrel::Sim::ModelDef model = [] {
        Tambrel::Sim::ModelDef m = Tambrel::Sim::defaultModel();
        m.tables.removeIf([](const TableDef &t) { return t.number == 16 || t.number == 21; });
        const auto field = [](int n) {
            return FieldDef{n, QStringLiteral("Поле %1").arg(n), false, 2, 0, 65535, QVariant(qlonglong(0))};
        };
        TableDef t16{16, QStringLiteral("Сеть"), 1, {}};
        for (int f = 1; f <= 18; ++f)
            t16.fields.append(field(f));
        TableDef t21{21, QStringLiteral("Сетевые интерфейсы"), 1, {}};
        for (int f = 1; f <= 9; ++f)
            t21.fields.append(field(f));
        m.tables << t16 << t21;
        return m;
    }();
    return model;
}

// Sets a field of row 1 of a table of the register.
inline void setNetworkCell(Tambrel::Sim::SimDevice &d, int table, int field, int value)
{
    std::lock_guard lock(d.mutex);
    d.setTableValue(table, 1, field, QVariant(qlonglong(value)));
}

} // namespace orvelle::testing
