#pragma once
// State of the simulated register's service functions: memory dumps by device, the user font, the
// totalizers (cash and operation registers), and how long each command takes.

#include "../Currency.h"
#include "../Tambrel_TLB.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

namespace Tambrel::Sim {

// Memory dumps: the bytes of each unit the register can dump, handed out in blocks of kBlockSize bytes
// (the last block may be shorter). A unit without an entry refuses the dump request.
struct DumpState
{
    static constexpr int kBlockSize = 32;
    QMap<int, QByteArray> units;
    // The stream of the last dump request: its unit and the next block to hand out (-1: no stream).
    int streamUnit = -1;
    int nextBlock = -1;

    DumpState();
    int blockCount(int unit) const;
    static QString unitDescription(int unit);
};

// The user font (number 9) loaded from a font file: its bytes' hash while one is loaded (empty while none is).
struct FontState
{
    static constexpr int kUserFont = 9;
    QByteArray hash;
};

// The totalizers. Operation registers are counters (there are operationCount of them: a number beyond
// the last is refused with code 51); cash registers 0-255 and the extended cash registers 4096-4490 hold
// amounts, except the extended ones that hold counts.
struct RegisterState
{
    static constexpr int kCashCount = 256;
    static constexpr int kExFirst = 4096;
    static constexpr int kExLast = 4490;
    int operationCount = 256;
    QVector<int> operation;
    QVector<Currency> cash;
    QVector<Currency> cashEx;

    RegisterState();
    static QString operationName(int n);
    static QString cashName(int n);
    static QString cashExName(int n);
    // The extended registers that hold counts rather than amounts.
    static bool isCountRegister(int n);
};

struct InternalsState
{
    // The latency starts from the environment variable TAMBREL_SIM_LATENCY_US (microseconds; absent: 0), so
    // that a run of the programs on the simulated register can show the rates of a real one.
    InternalsState();

    DumpState dumps;
    FontState font;
    RegisterState registers;
    // Time every command to the register takes, in microseconds (0: none), so that loops show real rates.
    std::atomic<int> latencyUs{0};
    // Tests: called after every command the register carried out (outside the register's lock), with the
    // method and its result, on the thread that called it.
    std::function<void(Method, int)> onCall;
};

// Called by the component after each command the register carried out: the latency, then the hook.
void afterCall(InternalsState &state, Method method, int code);

} // namespace Tambrel::Sim
