/*
 * Turns numbers into a NumberBuffer by printing them to decimal text and reading the digits back,
 * then rounds such buffers and lays them out as text. Floating-point values go through
 * std::to_chars in scientific or fixed form, and one reader for each form works out the scale. The
 * digits never hold the sign, which travels in Negative. RoundNumber changes a buffer in place, so
 * any rounding has to come before AppendGeneral, which only reads it.
 */
#include "Platform/Text/Detail/NumberBuffer.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "Platform/Core/Decimal.h"

namespace Platform::Text::Detail
{

namespace
{
// Reads the output of to_chars in scientific form ("d.ddde+XX").
NumberBuffer FromScientific(std::string_view text, bool negative)
{
    NumberBuffer number;
    number.FloatingPoint = true;
    number.Negative = negative;
    size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    // std::from_chars takes a minus sign but no plus, so with the '+' of "e+02" left in, the
    // exponent would stay 0.
    if (!exp.empty() && exp.front() == '+')
        exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    for (char c : mantissa)
        if (c >= '0' && c <= '9')
            number.Digits += c;
    // to_chars pads to the precision asked for: 1.5 at four digits arrives as "1.500e+00". Zero
    // ends with no digits at all.
    while (!number.Digits.empty() && number.Digits.back() == '0')
        number.Digits.pop_back();
    // The text has one digit before the point, while the scale counts from 0.Digits, hence the
    // extra one: "1.25e+02" gives "125" with scale 3.
    if (number.Digits.empty())
        number.Scale = 0;
    else
        number.Scale = exponent + 1;
    return number;
}

// Reads the output of to_chars in fixed form ("123.4500", "0.0012").
NumberBuffer FromFixed(std::string_view text, bool negative)
{
    NumberBuffer number;
    number.FloatingPoint = true;
    number.Negative = negative;
    size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    size_t lead = 0;
    while (lead < whole.size() && whole[lead] == '0')
        ++lead;
    whole.remove_prefix(lead);
    // With a whole part the scale is its length, 3 for "123.4500". Without one, each zero after
    // the point lowers the scale: "0.0012" gives "12" with scale -2, as 0.12 × 10^-2 = 0.0012.
    if (!whole.empty())
    {
        number.Digits.assign(whole);
        number.Digits.append(fraction);
        number.Scale = static_cast<int>(whole.size());
    }
    else
    {
        size_t zeros = 0;
        while (zeros < fraction.size() && fraction[zeros] == '0')
            ++zeros;
        number.Digits.assign(fraction.substr(zeros));
        number.Scale = -static_cast<int>(zeros);
    }
    // The scale is already set, so zeros of the whole part may go too: "1200" becomes "12" with
    // scale 4.
    while (!number.Digits.empty() && number.Digits.back() == '0')
        number.Digits.pop_back();
    if (number.Digits.empty())
        number.Scale = 0;
    return number;
}

template <typename F>
NumberBuffer Shortest(F value)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buffer, result.ptr), std::signbit(value));
}

template <typename F>
NumberBuffer Significant(F value, int count)
{
    if (count < 1)
        count = 1;
    char buffer[160];
    // The precision counts the digits after the point, hence one less. With the point and an
    // exponent such as "e-308", the 160 bytes hold counts up to 154.
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, count - 1);
    return FromScientific(std::string_view(buffer, result.ptr), std::signbit(value));
}

template <typename F>
NumberBuffer Fixed(F value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    // The largest double has 309 digits before the point, so 400 covers those and the point
    // itself.
    std::string buffer(static_cast<size_t>(decimals) + 400, '\0');
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::fixed, decimals);
    return FromFixed(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())),
                     std::signbit(value));
}
} // namespace

// Trailing zeros stay, unlike in the floating-point readers: 1200 gives "1200" with scale 4. Zero
// has no digits and never a sign.
NumberBuffer IntegerDigits(uint64_t magnitude, bool negative)
{
    NumberBuffer number;
    number.Negative = negative && magnitude != 0;
    if (magnitude == 0)
        return number;
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    number.Digits.assign(buffer, end);
    number.Scale = static_cast<int>(number.Digits.size());
    return number;
}

NumberBuffer DecimalDigits(const Decimal& value)
{
    NumberBuffer number;
    std::string text = value.ToString();
    std::string_view view = text;
    if (!view.empty() && view.front() == '-')
    {
        number.Negative = true;
        view.remove_prefix(1);
    }
    size_t point = view.find('.');
    std::string_view whole = view.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : view.substr(point + 1);
    size_t lead = 0;
    while (lead < whole.size() && whole[lead] == '0')
        ++lead;
    whole.remove_prefix(lead);
    if (!whole.empty())
    {
        number.Digits.assign(whole);
        number.Digits.append(fraction);
        number.Scale = static_cast<int>(whole.size());
    }
    else
    {
        size_t zeros = 0;
        while (zeros < fraction.size() && fraction[zeros] == '0')
            ++zeros;
        number.Digits.assign(fraction.substr(zeros));
        number.Scale = -static_cast<int>(zeros);
    }
    // Trailing zeros of the scale are kept: a decimal's general text shows them ("12.50").
    bool allZero = number.Digits.find_first_not_of('0') == std::string::npos;
    // "0.00" arrives here without digits but with scale -2, so the scale is reset. A decimal zero
    // also loses its sign, where a floating-point one keeps it.
    if (allZero)
    {
        number.Digits.clear();
        number.Scale = 0;
        number.Negative = false;
    }
    return number;
}

// The float overloads never widen: 0.1f gives the single digit "1", while as a double it would
// give 0.10000000149011612.
NumberBuffer ShortestDigits(double value) { return Shortest(value); }
NumberBuffer ShortestDigits(float value) { return Shortest(value); }
NumberBuffer SignificantDigits(double value, int count) { return Significant(value, count); }
NumberBuffer SignificantDigits(float value, int count) { return Significant(value, count); }
NumberBuffer FixedDigits(double value, int decimals) { return Fixed(value, decimals); }
NumberBuffer FixedDigits(float value, int decimals) { return Fixed(value, decimals); }

void RoundNumber(NumberBuffer& number, int pos)
{
    std::string& dig = number.Digits;
    int count = static_cast<int>(dig.size());
    int i = 0;
    // A position past the end rounds nothing off; a negative one keeps no digit, so the number
    // becomes zero.
    while (i < pos && i < count)
        ++i;
    if (i == pos && i < count && dig[static_cast<size_t>(i)] >= '5')
    {
        // The carry turns nines before the cut into zeros, which drop off: "1996" cut at 3 becomes
        // "2" with the scale unchanged.
        while (i > 0 && dig[static_cast<size_t>(i - 1)] == '9')
            --i;
        if (i > 0)
        {
            ++dig[static_cast<size_t>(i - 1)];
        }
        else
        {
            // Every kept digit was a nine, or none was kept: "996" with scale 3 cut at 2 becomes
            // "1" with scale 4, which is 1000.
            ++number.Scale;
            dig[0] = '1';
            i = 1;
        }
    }
    else
    {
        while (i > 0 && dig[static_cast<size_t>(i - 1)] == '0')
            --i;
    }
    if (i == 0)
    {
        if (!number.FloatingPoint)
            number.Negative = false;
        number.Scale = 0;
    }
    dig.resize(static_cast<size_t>(i));
}

void AppendExponent(std::string& out, int exponent, char expChar, int minDigits, bool positiveSign,
                    std::string_view negativeSign, std::string_view positiveSignText)
{
    out += expChar;
    if (exponent < 0)
    {
        out += negativeSign;
        exponent = -exponent;
    }
    else if (positiveSign)
    {
        out += positiveSignText;
    }
    char buffer[16];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, exponent).ptr;
    int length = static_cast<int>(end - buffer);
    for (int i = length; i < minDigits; ++i)
        out += '0';
    out.append(buffer, end);
}

void AppendGeneral(std::string& out, const NumberBuffer& number, int maxDigits, char expChar,
                   std::string_view decimalSeparator, std::string_view negativeSign, std::string_view positiveSign,
                   bool suppressScientific)
{
    int digPos = number.Scale;
    bool scientific = false;
    if (!suppressScientific && (digPos > maxDigits || digPos < -3))
    {
        // One digit goes before the point and the exponent carries the rest: "125" with scale 20
        // and `maxDigits` 15 gives "1.25E+19".
        digPos = 1;
        scientific = true;
    }
    const std::string& dig = number.Digits;
    size_t cur = 0;
    if (digPos > 0)
    {
        do
        {
            out += cur < dig.size() ? dig[cur++] : '0';
        } while (--digPos > 0);
    }
    else
    {
        out += '0';
    }
    // The separator is written only when something follows it, so a zero (no digits, scale 0) ends
    // as "0". With scale -2, "12" gets two zeros first: "0.0012".
    if (cur < dig.size() || digPos < 0)
    {
        out += decimalSeparator;
        while (digPos < 0)
        {
            out += '0';
            ++digPos;
        }
        out.append(dig, cur, std::string::npos);
    }
    if (scientific)
        AppendExponent(out, number.Scale - 1, expChar, 2, true, negativeSign, positiveSign);
}

} // namespace Platform::Text::Detail
