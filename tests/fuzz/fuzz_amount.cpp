// Amounts typed by the user (GetSumm). Properties: only the field error is raised; an accepted amount lies
// within the device's limits and is whole hundredths; a plain decimal text with two decimals is read
// exactly, one with three decimals is rounded half away from zero, with "," or "." and digit blanks.

#include "Currency.h"
#include "Exceptions.h"
#include "FuzzSupport.h"
#include "untUtil.h"

using namespace tessarin;

namespace {

constexpr qint64 kMaxUnits = 10995116277;
constexpr qint64 kMaxRaw = kMaxUnits * Tambrel::Currency::Scale;

bool read(const QString &text, Tambrel::Currency &value)
{
    try {
        value = GetSumm(text, QStringLiteral("Summ1"));
        return true;
    } catch (const Exception &e) {
        FUZZ_CHECK(e.message().contains(QLatin1String("Summ1")));
        return false;
    }
}

// The decimal text of `thousandths` (thousandths of a unit) with `decimals` (2 or 3) decimals.
QString decimalText(qint64 thousandths, int decimals, QChar point, bool groupBlanks)
{
    const bool negative = thousandths < 0;
    const quint64 abs = negative ? quint64(0) - quint64(thousandths) : quint64(thousandths);
    QString units = QString::number(abs / 1000);
    if (groupBlanks)
        for (qsizetype i = units.size() - 3; i > 0; i -= 3)
            units.insert(i, QLatin1Char(' '));
    QString fraction = QStringLiteral("%1").arg(abs % 1000, 3, 10, QLatin1Char('0'));
    fraction.truncate(decimals);
    return (negative ? QStringLiteral("-") : QString()) + units + point + fraction;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Any text.
    Tambrel::Currency value;
    if (read(fuzz::utf8Text(data, size), value)) {
        FUZZ_CHECK(value.raw() >= -kMaxRaw && value.raw() <= kMaxRaw);
        FUZZ_CHECK(value.raw() % 100 == 0);
    }

    // A well-formed amount from the input's first bytes.
    fuzz::Reader in(data, size);
    const quint8 form = in.byte();
    const QChar point = (form & 1) ? QLatin1Char(',') : QLatin1Char('.');
    const bool groupBlanks = (form & 2) != 0;
    const qint64 cents = qint64(in.u64() % quint64(2 * kMaxUnits * 100 + 1)) - kMaxUnits * 100;
    FUZZ_CHECK(read(decimalText(cents * 10, 2, point, groupBlanks), value));
    FUZZ_CHECK(value.raw() == cents * 100);

    // Three decimals: rounded half away from zero (within the range where a double holds them apart).
    const qint64 thousandths = qint64(in.u64() % 200000000001ULL) - 100000000000LL;
    FUZZ_CHECK(read(decimalText(thousandths, 3, point, groupBlanks), value));
    const qint64 absT = thousandths < 0 ? -thousandths : thousandths;
    const qint64 roundedCents = (absT + 5) / 10;
    FUZZ_CHECK(value.raw() == (thousandths < 0 ? -roundedCents : roundedCents) * 100);
    return 0;
}
