#pragma once

// The decimal digits of a number as the runtime's formatter holds them: the significant digits
// without leading zeros (none for zero) and the scale, so that value = 0.Digits × 10^Scale.
// Floating-point numbers keep the sign of a zero. Shared by the JSON number texts and the
// formatter.

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform
{
class Decimal;
}

namespace Platform::Text::Detail
{

struct NumberBuffer
{
    std::string Digits;
    int Scale = 0;
    bool Negative = false;
    bool FloatingPoint = false;
};

NumberBuffer IntegerDigits(uint64_t magnitude, bool negative);
NumberBuffer DecimalDigits(const Decimal& value);
// The shortest digits that read back as the same value.
NumberBuffer ShortestDigits(double value);
NumberBuffer ShortestDigits(float value);
// The exact value rounded to `count` significant digits (ties to even), trailing zeros dropped.
NumberBuffer SignificantDigits(double value, int count);
NumberBuffer SignificantDigits(float value, int count);
// The exact value rounded to `decimals` fraction digits (ties to even), trailing zeros dropped.
NumberBuffer FixedDigits(double value, int decimals);
NumberBuffer FixedDigits(float value, int decimals);

// Rounds half up at digit position `pos` (the runtime's RoundNumber) and drops trailing zeros;
// a number that rounds to zero loses its digits (and its sign, unless floating point).
void RoundNumber(NumberBuffer& number, int pos);

// The runtime's general layout of the digits: plain while the scale is within
// [-3, maxDigits], scientific otherwise with `expChar`, a sign and at least two exponent digits.
// No sign of the number itself is written.
void AppendGeneral(std::string& out, const NumberBuffer& number, int maxDigits, char expChar,
                   std::string_view decimalSeparator, std::string_view negativeSign, std::string_view positiveSign,
                   bool suppressScientific = false);

// "E" followed by the exponent's sign (the positive one only when asked) and at least
// `minDigits` digits.
void AppendExponent(std::string& out, int exponent, char expChar, int minDigits, bool positiveSign,
                    std::string_view negativeSign, std::string_view positiveSignText);

} // namespace Platform::Text::Detail
