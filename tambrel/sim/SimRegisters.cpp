// Totalizers: cash registers (amounts), extended cash registers, operation registers (counters).
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

// Registers three read-only handlers for the register's totalizers, two under command 0x1A and one
// under 0x1B. Each handler reads the register number from the call, rejects a number out of range
// with InvalidCommandParam, and otherwise sets the contents and the name. Cash register 241
// reports the device's cashInDrawer rather than its stored entry.
void registerRegisters(HandlerTable &t)
{
    t.add(Method::GetCashReg, 0x1A, [](CallContext &c) {
        const RegisterState &r = c.device->internals.registers;
        const int n = c.getInt(Prop::RegisterNumber);
        if (n < 0 || n >= r.cash.size())
            return Code::InvalidCommandParam;
        // The register of the cash in the drawer follows the drawer.
        const Currency value = n == 241 ? c.device->cashInDrawer : r.cash[n];
        c.set(Prop::ContentsOfCashRegister, QVariant::fromValue(value));
        c.set(Prop::NameCashReg, RegisterState::cashName(n));
        return Code::Ok;
    });
    t.add(Method::GetCashRegEx, 0x1A, [](CallContext &c) {
        const RegisterState &r = c.device->internals.registers;
        const int n = c.getInt(Prop::RegisterNumber);
        Currency value;
        // Ordinary numbers are tried first; then kExFirst..kExLast, indexed from kExFirst in
        // cashEx; any other number is rejected.
        if (n >= 0 && n < r.cash.size())
            value = n == 241 ? c.device->cashInDrawer : r.cash[n];
        else if (n >= RegisterState::kExFirst && n <= RegisterState::kExLast)
            value = r.cashEx[n - RegisterState::kExFirst];
        else
            return Code::InvalidCommandParam;
        c.set(Prop::ContentsOfCashRegister, QVariant::fromValue(value));
        // The name comes from the same range test, so an extended number gets cashExName.
        c.set(Prop::NameCashRegEx, n < r.cash.size() ? RegisterState::cashName(n) : RegisterState::cashExName(n));
        return Code::Ok;
    });
    t.add(Method::GetOperationReg, 0x1B, [](CallContext &c) {
        const RegisterState &r = c.device->internals.registers;
        const int n = c.getInt(Prop::RegisterNumber);
        // The bound is the smaller of operationCount and the list size: with operationCount 10 and
        // 12 stored entries, only 0 to 9 are accepted.
        if (n < 0 || n >= qMin<qsizetype>(r.operationCount, r.operation.size()))
            return Code::InvalidCommandParam;
        c.set(Prop::ContentsOfOperationRegister, r.operation[n]);
        c.set(Prop::NameOperationReg, RegisterState::operationName(n));
        return Code::Ok;
    });
}

} // namespace Tambrel::Sim
