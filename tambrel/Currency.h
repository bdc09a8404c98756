#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <cmath>
#include <compare>

namespace Tambrel {

// Fixed-point money value with four decimals, as the driver's currency properties carry it.
class Currency
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(qint64 raw)
    {
        Currency c;
        c.m_raw = raw;
        return c;
    }
    static Currency fromDouble(double value) { return fromRaw(qint64(std::llround(value * Scale))); }
    static constexpr Currency fromUnits(qint64 units) { return fromRaw(units * Scale); }

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / Scale; }
    // Whole units, truncated toward zero.
    constexpr qint64 units() const { return m_raw / Scale; }
    // Hundredths (kopecks), rounded half away from zero.
    constexpr qint64 cents() const
    {
        const qint64 rest = m_raw % 100; // of the sign of the value: rounding never leaves the range
        return m_raw / 100 + (rest >= 50 ? 1 : rest <= -50 ? -1 : 0);
    }
    // Plain decimal text with '.' and the given number of decimals (rounded).
    QString toString(int decimals = 2) const { return QString::number(toDouble(), 'f', decimals); }

    constexpr Currency operator+(Currency o) const { return fromRaw(m_raw + o.m_raw); }
    constexpr Currency operator-(Currency o) const { return fromRaw(m_raw - o.m_raw); }
    constexpr Currency operator-() const { return fromRaw(-m_raw); }
    Currency &operator+=(Currency o)
    {
        m_raw += o.m_raw;
        return *this;
    }
    Currency &operator-=(Currency o)
    {
        m_raw -= o.m_raw;
        return *this;
    }
    Currency operator*(double factor) const { return fromDouble(toDouble() * factor); }
    constexpr auto operator<=>(const Currency &) const = default;
    constexpr bool operator==(const Currency &) const = default;

private:
    qint64 m_raw = 0;
};

} // namespace Tambrel

Q_DECLARE_METATYPE(Tambrel::Currency)
