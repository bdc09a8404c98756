// The simulated register's service state: dumps, font, totalizers, command latency.
#include "SimInternals.h"
#include "../DriverText.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Tambrel::Sim {

namespace {

// The bytes of a unit: every value 0x00-0xFF occurs, in an order of its own per unit.
QByteArray unitBytes(int unit, int size)
{
    // Filled byte by byte from i*7 + unit*31 + i/256, kept to its low byte. Unit 1, for example,
    // starts 31, 38, 45, and its byte 256 is (1792 + 31 + 1) & 0xFF = 32.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + unit * 31 + (i >> 8)) & 0xFF);
    return bytes;
}

} // namespace

DumpState::DumpState()
{
    // Sizes in bytes; some end with a short block.
    const std::pair<int, int> sizes[] = {
        {0, 512},   {1, 1024},  {2, 1024},         {3, 64},          {4, 2048},       {5, 4096},
        {6, 16384}, {7, 8192},  {8, 16384 + 17},   {9, 8192 + 5},    {10, 12288 + 31}, {134, 4096 + 1},
    };
    // Only these twelve units get bytes. Any other unit number has no entry in units, so its dump
    // request is refused.
    for (const auto &[unit, size] : sizes)
        units.insert(unit, unitBytes(unit, size));
}

// Rounds up so that a short tail still counts as a block. Unit 8 has 16401 bytes: (16401 + 31) /
// 32 = 513 blocks, 512 full ones and one of 17 bytes. A unit with no entry reads as an empty array
// and gives 0.
int DumpState::blockCount(int unit) const
{
    const qsizetype size = units.value(unit).size();
    return int((size + kBlockSize - 1) / kBlockSize);
}

QString DumpState::unitDescription(int unit)
{
    // Each unit the constructor fills has a text of its own; any other number falls to the default
    // text.
    switch (unit) {
    case 0: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Стационарная проверка ФП"));
    case 1: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Накопитель ФП1"));
    case 2: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Накопитель ФП2"));
    case 3: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Часы"));
    case 4: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Энергонезависимая память"));
    case 5: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Процессор ФП / Память программ ФП"));
    case 6: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Память программ"));
    case 7: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Оперативная память"));
    case 8: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Образ файловой системы"));
    case 9: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Образ uLinux"));
    case 10: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Исполняемый файл ПО"));
    case 134: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Память программ КЯ"));
    default: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Неизвестное устройство"));
    }
}

InternalsState::InternalsState()
{
    // ok stays false when the variable is missing or not a number. In that case, or with a value
    // of 0 or less, latencyUs keeps its 0.
    bool ok = false;
    const int latency = qEnvironmentVariableIntValue("TAMBREL_SIM_LATENCY_US", &ok);
    if (ok && latency > 0)
        latencyUs = qMin(latency, 10 * 1000 * 1000);
}

void afterCall(InternalsState &state, Method method, int code)
{
    // A relaxed load is enough: the value is a setting read once per call and orders no other
    // data.
    const int latency = state.latencyUs.load(std::memory_order_relaxed);
    if (latency > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(latency));
    // The hook is optional; with no function set, only the sleep happens.
    if (state.onCall)
        state.onCall(method, code);
}

// ---- totalizers ------------------------------------------------------------------------------------------

namespace {

// Indexed by n / 16 in operationName, so the four kinds times 16 departments cover registers 0-63.
// kCashKinds does the same for cashName.
const char *const kOperationKinds[] = {QT_TRANSLATE_NOOP("Tambrel", "Количество продаж"), QT_TRANSLATE_NOOP("Tambrel", "Количество покупок"), QT_TRANSLATE_NOOP("Tambrel", "Количество возвратов продаж"),
                                       QT_TRANSLATE_NOOP("Tambrel", "Количество возвратов покупок")};
const char *const kCashKinds[] = {QT_TRANSLATE_NOOP("Tambrel", "Накопление продаж"), QT_TRANSLATE_NOOP("Tambrel", "Накопление покупок"), QT_TRANSLATE_NOOP("Tambrel", "Накопление возвратов продаж"),
                                  QT_TRANSLATE_NOOP("Tambrel", "Накопление возвратов покупок")};

// The extended registers that count operations (sorted).
const int kCountRegisters[] = {4228, 4229, 4230, 4243, 4256, 4269, 4282, 4283, 4285, 4287, 4289, 4291, 4292, 4293,
                               4306, 4319, 4332, 4345, 4346, 4348, 4350, 4352, 4354, 4355, 4357, 4359, 4361};

} // namespace

// Registers the code does not set below get 100 + 3n; register 10 holds 130, for example.
RegisterState::RegisterState()
{
    operation.resize(256);
    for (int n = 0; n < operation.size(); ++n)
        operation[n] = 100 + n * 3;
    // Counters kept as two 16-bit halves (low, high).
    operation[185] = 10000;
    // With low 10000 and high 1, the document counter reads 10000 + 1 * 65536 = 75536.
    operation[186] = 1;
    operation[196] = 300;
    operation[197] = 0;
    operation[198] = 5;
    operation[199] = 2;
    // Amounts are given in Currency's raw units. Register 0 gets 1234500 and register 1 gets 2 *
    // 1234500 + 100 = 2469100.
    cash.resize(kCashCount);
    for (int n = 0; n < cash.size(); ++n)
        cash[n] = Currency::fromRaw(qint64(n + 1) * 1234500 + qint64(n) * 100);
    // One slot for each number from 4096 to 4490, 395 in all. Register n sits at index n -
    // kExFirst.
    cashEx.resize(kExLast - kExFirst + 1);
    for (int n = kExFirst; n <= kExLast; ++n)
        cashEx[n - kExFirst] = isCountRegister(n) ? Currency::fromUnits(40 + n % 100)
                                                  : Currency::fromRaw(qint64(n) * 10000 + qint64(n % 97) * 100);
}

QString RegisterState::operationName(int n)
{
    // Register 37 is kind 37 / 16 = 2 and department 37 % 16 + 1 = 6.
    if (n >= 0 && n < 64)
        return driverText(QT_TRANSLATE_NOOP("Tambrel", "%1 в %2 отдел")).arg(driverText(kOperationKinds[n / 16])).arg(n % 16 + 1);
    switch (n) {
    case 144: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Количество чеков продаж"));
    case 145: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Количество чеков покупок"));
    case 146: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Количество чеков возвратов продаж"));
    case 147: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Количество чеков возвратов покупок"));
    case 148: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Количество аннулированных чеков"));
    case 152: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Сквозной номер документа"));
    case 153: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Количество внесений денежных сумм за смену"));
    case 154: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Количество выплат денежных сумм за смену"));
    case 159: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Количество сменных отчетов с гашением"));
    case 185: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Количество ФД, младшие 16 бит"));
    case 186: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Количество ФД, старшие 16 бит"));
    case 196: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Количество чеков в ФН, младшие 16 бит"));
    case 197: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Количество чеков в ФН, старшие 16 бит"));
    case 198: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Количество подтвержденных ФД, младшие 16 бит"));
    case 199: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Количество подтвержденных ФД, старшие 16 бит"));
    default: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Операционный регистр %1")).arg(n);
    }
}

QString RegisterState::cashName(int n)
{
    if (n >= 0 && n < 64)
        return driverText(QT_TRANSLATE_NOOP("Tambrel", "%1 в %2 отдел")).arg(driverText(kCashKinds[n / 16])).arg(n % 16 + 1);
    // Registers 193-208 are payment types 1-16 (n - 192).
    if (n >= 193 && n <= 208)
        return driverText(QT_TRANSLATE_NOOP("Tambrel", "Накопление оплат типом %1 за смену")).arg(n - 192);
    switch (n) {
    case 241: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Накопление наличности в кассе"));
    case 242: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Накопление внесений за смену"));
    case 243: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Накопление выплат за смену"));
    case 244: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Необнуляемая сумма"));
    default: return driverText(QT_TRANSLATE_NOOP("Tambrel", "Денежный регистр %1")).arg(n);
    }
}

QString RegisterState::cashExName(int n)
{
    if (isCountRegister(n))
        return driverText(QT_TRANSLATE_NOOP("Tambrel", "Количество операций К%1")).arg(n);
    return driverText(QT_TRANSLATE_NOOP("Tambrel", "Накопление К%1")).arg(n);
}

bool RegisterState::isCountRegister(int n)
{
    // binary_search needs kCountRegisters sorted, so any number added there must keep the
    // ascending order.
    return std::binary_search(std::begin(kCountRegisters), std::end(kCountRegisters), n);
}

} // namespace Tambrel::Sim
