#pragma once

// A base-10 number with the runtime's decimal range: a 96-bit magnitude, a sign and a scale of
// 0 to 28 fraction digits. The scale is kept ("12.50" stays "12.50"), equality and order look at
// the value only (1.0 == 1.00). Results that would exceed 96 bits drop fraction digits with
// banker's rounding, and throw `ArgumentOutOfRangeException` when the whole
// part itself does not fit.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{

class Decimal
{
public:
    using Magnitude = unsigned __int128;

    constexpr Decimal() = default;
    Decimal(int64_t value);  // NOLINT: implicit like the runtime's integer conversions
    Decimal(int value) : Decimal(static_cast<int64_t>(value)) {}
    // Magnitude below 2^96, scale 0 to 28.
    Decimal(Magnitude magnitude, int scale, bool negative);

    // The runtime's conversion: 15 significant digits, trailing zeros dropped.
    static Decimal FromDouble(double value);
    // Invariant text: [+-]digits[.digits][e[+-]digits]; throws FormatException.
    static Decimal Parse(std::string_view text);
    static std::optional<Decimal> TryParse(std::string_view text);
    static Decimal MaxValue();
    static Decimal MinValue();

    Magnitude MagnitudeValue() const { return _magnitude; }
    int Scale() const { return _scale; }
    bool IsNegative() const { return _negative && _magnitude != 0; }
    bool IsZero() const { return _magnitude == 0; }

    double ToDouble() const;
    // Truncates toward zero; throws when out of range.
    int64_t ToInt64() const;
    // Invariant text with every digit of the scale: "-12.50".
    std::string ToString() const;

    // Rounds half to even (the runtime's default) or half away from zero.
    Decimal Round(int decimals = 0, bool awayFromZero = false) const;
    Decimal Truncate() const;
    Decimal Negate() const { return Decimal(_magnitude, _scale, !_negative); }
    Decimal Abs() const { return Decimal(_magnitude, _scale, false); }

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const { return *this + other.Negate(); }
    Decimal operator*(const Decimal& other) const;
    // Throws ArgumentException on a zero divisor.
    Decimal operator/(const Decimal& other) const;
    Decimal operator-() const { return Negate(); }
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }

    bool operator==(const Decimal& other) const { return Compare(*this, other) == 0; }
    std::strong_ordering operator<=>(const Decimal& other) const { return Compare(*this, other) <=> 0; }

private:
    static int Compare(const Decimal& a, const Decimal& b);

    Magnitude _magnitude = 0;
    uint8_t _scale = 0;
    bool _negative = false;
};

} // namespace Platform
