#include "Platform/Core/Decimal.h"

#include <cmath>
#include <cstdio>

#include "Platform/Core/Exceptions.h"

namespace Platform
{

namespace
{
using U128 = Decimal::Magnitude;
const U128 Max96 = (static_cast<U128>(1) << 96) - 1;

U128 Pow10(int n)
{
    U128 r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

[[noreturn]] void Overflow()
{
    throw ArgumentOutOfRangeException("Value was either too large or too small for a Decimal.");
}

// Divides by 10^n, rounding half to even.
U128 DivRoundEven(U128 value, int n)
{
    if (n <= 0)
        return value;
    U128 div = Pow10(n);
    U128 q = value / div;
    U128 r = value % div;
    U128 half = div / 2;
    if (r > half || (r == half && (q & 1)))
        ++q;
    return q;
}

// A wide intermediate (up to 256 bits as two halves is overkill here): products of two 96-bit
// magnitudes fit in 192 bits, so they are reduced through a long-double-free schoolbook step.
struct Wide
{
    // value = hi * 2^128 + lo
    U128 hi = 0;
    U128 lo = 0;
};

Wide Mul(U128 a, U128 b)
{
    const U128 mask = (static_cast<U128>(1) << 64) - 1;
    U128 a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
    U128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    U128 mid = (p00 >> 64) + (p01 & mask) + (p10 & mask);
    Wide w;
    w.lo = (p00 & mask) | (mid << 64);
    w.hi = p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64);
    return w;
}

// Divides a wide value by a small divisor (< 2^64), returning the remainder.
U128 DivSmall(Wide& w, uint64_t d)
{
    // Process 64-bit limbs from the top.
    const U128 mask = (static_cast<U128>(1) << 64) - 1;
    uint64_t limbs[4] = {static_cast<uint64_t>(w.hi >> 64), static_cast<uint64_t>(w.hi & mask),
                         static_cast<uint64_t>(w.lo >> 64), static_cast<uint64_t>(w.lo & mask)};
    U128 rem = 0;
    for (auto& limb : limbs)
    {
        U128 cur = (rem << 64) | limb;
        limb = static_cast<uint64_t>(cur / d);
        rem = cur % d;
    }
    w.hi = (static_cast<U128>(limbs[0]) << 64) | limbs[1];
    w.lo = (static_cast<U128>(limbs[2]) << 64) | limbs[3];
    return rem;
}

// Brings a wide magnitude with a scale into 96 bits by dropping fraction digits.
Decimal Normalize(Wide w, int scale, bool negative)
{
    bool sticky = false;
    U128 lastRem = 0;
    int dropped = 0;
    while ((w.hi != 0 || w.lo > Max96 || scale > 28) && scale > 0)
    {
        if (lastRem != 0)
            sticky = true;
        lastRem = DivSmall(w, 10);
        --scale;
        ++dropped;
    }
    if (w.hi != 0 || w.lo > Max96)
        Overflow();
    U128 m = w.lo;
    if (dropped > 0)
    {
        bool up = lastRem > 5 || (lastRem == 5 && (sticky || (m & 1)));
        if (up)
        {
            ++m;
            if (m > Max96)
            {
                if (scale == 0)
                    Overflow();
                m = DivRoundEven(m, 1);
                --scale;
            }
        }
    }
    return Decimal(m, scale, negative);
}
} // namespace

Decimal::Decimal(int64_t value)
    : _magnitude(value < 0 ? static_cast<U128>(-(value + 1)) + 1 : static_cast<U128>(value)),
      _scale(0),
      _negative(value < 0)
{
}

Decimal::Decimal(Magnitude magnitude, int scale, bool negative)
    : _magnitude(magnitude), _scale(static_cast<uint8_t>(scale)), _negative(negative)
{
    if (magnitude > Max96 || scale < 0 || scale > 28)
        Overflow();
}

Decimal Decimal::MaxValue() { return Decimal(Max96, 0, false); }
Decimal Decimal::MinValue() { return Decimal(Max96, 0, true); }

Decimal Decimal::FromDouble(double value)
{
    if (std::isnan(value) || std::isinf(value) || std::fabs(value) >= 7.9228162514264338e28)
        Overflow();
    if (value == 0)
        return Decimal();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    Decimal d = Parse(buffer);
    // Drop trailing zeros, as the runtime's conversion does.
    while (d._scale > 0 && d._magnitude % 10 == 0)
    {
        d._magnitude /= 10;
        --d._scale;
    }
    return d;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    Wide w;
    int scale = 0;
    int digits = 0;
    int exponentAdjust = 0;
    bool point = false;
    bool sticky = false;
    int lastDropped = -1;
    for (; i < text.size(); ++i)
    {
        char c = text[i];
        if (c == '.' && !point)
        {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        ++digits;
        // Keep at most 29 significant digits; the rest round.
        if ((w.lo != 0 && (w.lo > Max96 / 10)) || scale >= 28)
        {
            if (lastDropped > 0)
                sticky = true;
            if (lastDropped < 0)
                lastDropped = c - '0';
            else if (c != '0')
                sticky = true;
            if (!point)
                ++exponentAdjust;
            continue;
        }
        w.lo = w.lo * 10 + static_cast<U128>(c - '0');
        if (point)
            ++scale;
    }
    if (digits == 0)
        return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            expNegative = text[i++] == '-';
        int expDigits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        {
            if (exponent < 10000)
                exponent = exponent * 10 + (text[i] - '0');
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
        if (expNegative)
            exponent = -exponent;
    }
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i != text.size())
        return std::nullopt;
    if (lastDropped > 5 || (lastDropped == 5 && (sticky || (w.lo & 1))))
        ++w.lo;
    exponent += exponentAdjust;
    scale -= exponent;
    try
    {
        while (scale < 0)
        {
            w.lo *= 10;
            if (w.lo > Max96)
                return std::nullopt;
            ++scale;
        }
        if (scale > 28)
        {
            Wide wide;
            wide.lo = w.lo;
            return Normalize(wide, scale, negative);
        }
        return Decimal(w.lo, scale, negative);
    }
    catch (const ArgumentOutOfRangeException&)
    {
        return std::nullopt;
    }
}

Decimal Decimal::Parse(std::string_view text)
{
    auto d = TryParse(text);
    if (!d)
        throw FormatException("Input string was not in a correct format.");
    return *d;
}

double Decimal::ToDouble() const
{
    double m = static_cast<double>(_magnitude);
    double r = m / std::pow(10.0, _scale);
    return IsNegative() ? -r : r;
}

int64_t Decimal::ToInt64() const
{
    U128 whole = _magnitude / Pow10(_scale);
    if (IsNegative())
    {
        if (whole > static_cast<U128>(INT64_MAX) + 1)
            Overflow();
        return whole == static_cast<U128>(INT64_MAX) + 1 ? INT64_MIN : -static_cast<int64_t>(whole);
    }
    if (whole > static_cast<U128>(INT64_MAX))
        Overflow();
    return static_cast<int64_t>(whole);
}

std::string Decimal::ToString() const
{
    std::string digits;
    U128 m = _magnitude;
    do
    {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    while (digits.size() <= _scale)
        digits.insert(digits.begin(), '0');
    if (_scale > 0)
        digits.insert(digits.end() - _scale, '.');
    if (IsNegative())
        digits.insert(digits.begin(), '-');
    return digits;
}

Decimal Decimal::Round(int decimals, bool awayFromZero) const
{
    if (decimals < 0 || decimals > 28)
        throw ArgumentOutOfRangeException("Decimal can only round to between 0 and 28 digits of precision.");
    if (_scale <= decimals)
        return *this;
    int drop = _scale - decimals;
    U128 div = Pow10(drop);
    U128 q = _magnitude / div;
    U128 r = _magnitude % div;
    U128 half = div / 2;
    if (r > half || (r == half && (awayFromZero || (q & 1))))
        ++q;
    return Decimal(q, decimals, _negative);
}

Decimal Decimal::Truncate() const
{
    return Decimal(_magnitude / Pow10(_scale), 0, _negative);
}

int Decimal::Compare(const Decimal& a, const Decimal& b)
{
    bool an = a.IsNegative(), bn = b.IsNegative();
    if (a.IsZero() && b.IsZero())
        return 0;
    if (an != bn)
        return an ? -1 : 1;
    // Compare magnitudes at a common scale (wide product avoids overflow).
    Wide wa = Mul(a._magnitude, Pow10(b._scale > a._scale ? b._scale - a._scale : 0));
    Wide wb = Mul(b._magnitude, Pow10(a._scale > b._scale ? a._scale - b._scale : 0));
    int c = wa.hi != wb.hi ? (wa.hi < wb.hi ? -1 : 1) : (wa.lo != wb.lo ? (wa.lo < wb.lo ? -1 : 1) : 0);
    return an ? -c : c;
}

Decimal Decimal::operator+(const Decimal& other) const
{
    int scale = std::max<int>(_scale, other._scale);
    // Both magnitudes scaled up fit in 96 + 94 bits: use the wide form.
    Wide a = Mul(_magnitude, Pow10(scale - _scale));
    Wide b = Mul(other._magnitude, Pow10(scale - other._scale));
    bool an = IsNegative(), bn = other.IsNegative();
    Wide r;
    bool negative;
    auto less = [](const Wide& x, const Wide& y) { return x.hi != y.hi ? x.hi < y.hi : x.lo < y.lo; };
    if (an == bn)
    {
        r.lo = a.lo + b.lo;
        r.hi = a.hi + b.hi + (r.lo < a.lo ? 1 : 0);
        negative = an;
    }
    else
    {
        const Wide& big = less(a, b) ? b : a;
        const Wide& small = less(a, b) ? a : b;
        r.lo = big.lo - small.lo;
        r.hi = big.hi - small.hi - (big.lo < small.lo ? 1 : 0);
        negative = less(a, b) ? bn : an;
    }
    return Normalize(r, scale, negative);
}

Decimal Decimal::operator*(const Decimal& other) const
{
    Wide w = Mul(_magnitude, other._magnitude);
    return Normalize(w, _scale + other._scale, IsNegative() != other.IsNegative());
}

Decimal Decimal::operator/(const Decimal& other) const
{
    if (other.IsZero())
        throw ArgumentException("Attempted to divide by zero.");
    // Scale the dividend up as far as it goes, then divide and normalise.
    U128 dividend = _magnitude;
    int scale = _scale - other._scale;
    U128 quotient = dividend / other._magnitude;
    U128 remainder = dividend % other._magnitude;
    while (remainder != 0 && scale < 28 && quotient <= Max96 / 10)
    {
        // remainder < divisor < 2^96, so remainder * 10 fits.
        remainder *= 10;
        quotient = quotient * 10 + remainder / other._magnitude;
        remainder %= other._magnitude;
        ++scale;
    }
    if (remainder * 2 > other._magnitude || (remainder * 2 == other._magnitude && (quotient & 1)))
        ++quotient;
    while (scale < 0)
    {
        quotient *= 10;
        if (quotient > Max96)
            Overflow();
        ++scale;
    }
    // Drop trailing zeros the division itself produced beyond both operands' scales.
    int floor = std::max<int>(_scale, 0);
    while (scale > floor && quotient % 10 == 0)
    {
        quotient /= 10;
        --scale;
    }
    Wide w;
    w.lo = quotient;
    return Normalize(w, scale, IsNegative() != other.IsNegative());
}

} // namespace Platform
