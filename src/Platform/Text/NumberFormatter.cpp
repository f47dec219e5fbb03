/*
 * Formats integers, floating-point numbers and decimals under a format string and a culture.
 * ParseStandard first decides between a standard format (a letter with an optional precision) and
 * a custom picture. Values are then mostly reduced to a NumberBuffer of digits, scale and sign,
 * which AppendStandard or AppendCustom rounds and lays out; integers in D, X and plain G, and
 * decimals in plain G, are written without the buffer. Signs, separators and symbols come from the
 * culture's NumberFormatInfo. A letter that the value's type does not support throws
 * FormatException.
 */
#include "Platform/Text/NumberFormatter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Core/Decimal.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/CultureInfo.h"
#include "Platform/Text/Detail/Ascii.h"
#include "Platform/Text/Detail/NumberBuffer.h"

namespace Platform::Text
{

namespace
{
using Detail::NumberBuffer;

constexpr int MaxPrecision = 99;

[[noreturn]] void BadFormat()
{
    throw FormatException("Format specifier was invalid.");
}

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A standard format's letter and precision (-1 when none), or '\0' for a custom format.
char ParseStandard(std::string_view format, int& precision)
{
    // Stays -1 for a custom format too. "F2" gives 'F' and 2, "F" gives 'F' and -1, and "0.00" is
    // custom because it does not start with a letter.
    precision = -1;
    if (format.empty())
        return 'G';
    char c = format[0];
    if (!IsAsciiLetter(c))
        return '\0';
    // A lone letter is returned whatever it is, so callers must reject the ones they do not
    // support.
    if (format.size() == 1)
        return c;
    int n = 0;
    size_t i = 1;
    while (i < format.size() && Detail::IsDigitAscii(format[i]))
    {
        n = n * 10 + (format[i] - '0');
        // Checked after each digit, which also keeps `n` from overflowing on a long run: "F99"
        // passes, "F100" throws.
        if (n > MaxPrecision)
            BadFormat();
        ++i;
    }
    // Something after the digits makes the whole text a picture, as in "F2x".
    if (i < format.size())
        return '\0';
    precision = n;
    return c;
}

// ---- Layouts of a digit buffer ----

void AppendFixed(std::string& out, const NumberBuffer& number, int decimals, const NumberFormatInfo* grouping,
                 std::string_view decimalSeparator)
{
    // The value is 0.DIGITS times ten to the power Scale: digits "12345" with Scale 3 mean 123.45.
    // Positions past the last digit print as zeros. Callers write the sign and round beforehand,
    // since surplus digits are simply dropped here.
    const std::string& dig = number.Digits;
    size_t cur = 0;
    int digPos = number.Scale;
    if (digPos > 0)
    {
        std::string whole;
        whole.reserve(static_cast<size_t>(digPos));
        for (int i = 0; i < digPos; ++i)
            whole += cur < dig.size() ? dig[cur++] : '0';
        if (grouping != nullptr && grouping->GroupSizeCount > 0 && grouping->GroupSizes[0] > 0)
        {
            // Separator positions counted from the right, with the last group size repeating.
            std::vector<size_t> cuts;
            size_t total = 0;
            int index = 0;
            int size = grouping->GroupSizes[0];
            // For "1234567" in groups of 3 the cuts are 4 and then 1. The strict comparison keeps
            // a separator from landing before the first digit, so "123" gets none. A later group
            // size of 0 ends the loop and leaves the remaining left part whole.
            while (size > 0 && total + static_cast<size_t>(size) < whole.size())
            {
                total += static_cast<size_t>(size);
                cuts.push_back(whole.size() - total);
                if (index + 1 < grouping->GroupSizeCount)
                    size = grouping->GroupSizes[static_cast<size_t>(++index)];
            }
            size_t start = 0;
            // The cuts were gathered from right to left, so they are walked backwards to write the
            // groups from left to right: "1", "234", "567".
            for (size_t k = cuts.size(); k-- > 0;)
            {
                out.append(whole, start, cuts[k] - start);
                out += grouping->GroupSeparator;
                start = cuts[k];
            }
            out.append(whole, start, std::string::npos);
        }
        else
        {
            out += whole;
        }
    }
    else
    {
        out += '0';
    }
    if (decimals > 0)
    {
        out += decimalSeparator;
        // A negative scale means zeros between the point and the first digit. Digits "5" with
        // Scale -2 (0.005) and 4 decimals give two zeros, then "5", then a padding zero: 0.0050.
        // The minimum stops the zeros at the requested decimals.
        if (digPos < 0)
        {
            int zeros = std::min(-digPos, decimals);
            out.append(static_cast<size_t>(zeros), '0');
            decimals -= zeros;
        }
        while (decimals-- > 0)
            out += cur < dig.size() ? dig[cur++] : '0';
    }
}

// `digits` counts the significant digits, the one before the point included, so 1 means no
// decimals and no point.
void AppendScientific(std::string& out, const NumberBuffer& number, int digits, char expChar,
                      const NumberFormatInfo& info)
{
    const std::string& dig = number.Digits;
    size_t cur = 0;
    out += cur < dig.size() ? dig[cur++] : '0';
    if (digits != 1)
        out += info.DecimalSeparator;
    while (--digits > 0)
        out += cur < dig.size() ? dig[cur++] : '0';
    // One digit stands before the point, so the exponent is one less than the scale: 12345 has
    // Scale 5 and exponent 4. Zero has no digits and takes exponent 0 whatever its scale.
    int exponent = dig.empty() ? 0 : number.Scale - 1;
    Detail::AppendExponent(out, exponent, expChar, 3, true, info.NegativeSign, info.PositiveSign);
}

// The body is laid out unsigned, then the culture's pattern places the sign. For -5 with no
// decimals, pattern 0 gives (5), 2 gives "- 5", 3 gives "5-", 4 gives "5 -", and other values give
// "-5".
void AppendNumberPattern(std::string& out, const NumberBuffer& number, int decimals, const NumberFormatInfo& info)
{
    std::string body;
    AppendFixed(body, number, decimals, &info, info.DecimalSeparator);
    if (!number.Negative)
    {
        out += body;
        return;
    }
    switch (info.NumberNegativePattern)
    {
    case 0:
        out += '(';
        out += body;
        out += ')';
        break;
    case 2:
        out += info.NegativeSign;
        out += ' ';
        out += body;
        break;
    case 3:
        out += body;
        out += info.NegativeSign;
        break;
    case 4:
        out += body;
        out += ' ';
        out += info.NegativeSign;
        break;
    default:
        out += info.NegativeSign;
        out += body;
        break;
    }
}

// The standard formats shared by every numeric type, on a digit buffer holding enough digits.
void AppendStandard(std::string& out, NumberBuffer& number, char fmt, int precision, const NumberFormatInfo& info)
{
    switch (fmt)
    {
    case 'F':
    case 'f':
    {
        int decimals = precision < 0 ? info.NumberDecimalDigits : precision;
        // RoundNumber takes a count of digits from the first one, hence scale plus decimals:
        // 123.456 (Scale 3) at 2 decimals keeps 5 digits and becomes 123.46.
        Detail::RoundNumber(number, number.Scale + decimals);
        if (number.Negative)
            out += info.NegativeSign;
        AppendFixed(out, number, decimals, nullptr, info.DecimalSeparator);
        return;
    }
    case 'N':
    case 'n':
    {
        int decimals = precision < 0 ? info.NumberDecimalDigits : precision;
        Detail::RoundNumber(number, number.Scale + decimals);
        AppendNumberPattern(out, number, decimals, info);
        return;
    }
    case 'E':
    case 'e':
    {
        // The precision of E counts decimals, so one more digit is kept for the place before the
        // point: "E2" keeps 3.
        int digits = (precision < 0 ? 6 : precision) + 1;
        Detail::RoundNumber(number, digits);
        if (number.Negative)
            out += info.NegativeSign;
        AppendScientific(out, number, digits, fmt, info);
        return;
    }
    case 'G':
    case 'g':
    {
        int digits = precision;
        // With no precision, or 0, the digit count of the buffer itself is the limit, so rounding
        // cuts nothing off.
        if (digits < 1)
            digits = static_cast<int>(number.Digits.size());
        Detail::RoundNumber(number, digits);
        if (number.Negative)
            out += info.NegativeSign;
        Detail::AppendGeneral(out, number, digits, fmt == 'G' ? 'E' : 'e', info.DecimalSeparator, info.NegativeSign,
                              info.PositiveSign);
        return;
    }
    default: BadFormat();
    }
}

// ---- Custom formats (the runtime's picture formatting) ----

size_t FindSection(std::string_view format, int section)
{
    // Returns the offset where a section starts; sections are separated by semicolons, for
    // positive, negative and zero values. In "0;(0);-" section 1 starts at 2 and section 2 at 6. A
    // section that is absent or empty yields 0, which sends the value back to the first section.
    if (section == 0)
        return 0;
    size_t src = 0;
    while (true)
    {
        if (src >= format.size())
            return 0;
        char ch = format[src++];
        switch (ch)
        {
        case '\'':
        case '"':
            // A semicolon inside quotes or after a backslash is literal text and must not end a
            // section; AppendCustom's two scans follow the same rule.
            while (src < format.size() && format[src++] != ch)
            {
            }
            break;
        case '\\':
            if (src < format.size())
                ++src;
            break;
        case ';':
            if (--section != 0)
                break;
            if (src < format.size() && format[src] != ';')
                return src;
            return 0;
        default: break;
        }
    }
}

// Works in two passes over one section: the first counts placeholders and finds the point,
// grouping, scaling and exponent; the second writes the text. The digits are rounded in between,
// because the number of decimals is known only after the first pass. `number` is taken by value
// since rounding and scaling change it.
void AppendCustom(std::string& out, NumberBuffer number, std::string_view format, const NumberFormatInfo& info)
{
    int digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0;
    bool scientific = false, thousandSeps = false;
    int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
    // A result of 0 also stands for "no section of its own", which the sign test at the end relies
    // on.
    size_t section = FindSection(format, number.Digits.empty() ? 2 : number.Negative ? 1 : 0);

    // Runs a second time when rounding leaves no digits and the format has a separate zero
    // section: 0.01 under "0.0;-0.0;nil" rounds away and prints "nil". The findings are reset
    // because they described the earlier section. The second round has no digits, so it cannot
    // repeat again.
    while (true)
    {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        size_t src = section;
        char ch;
        while (src < format.size() && (ch = format[src++]) != ';')
        {
            switch (ch)
            {
            case '#': ++digitCount; break;
            case '0':
                if (firstDigit == 0x7FFFFFFF)
                    firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0)
                    decimalPos = digitCount;
                break;
            case ',':
                // A comma between digit placeholders asks for grouping; commas right before the
                // point, or after the last placeholder, each divide by 1000. "#,##0" groups, "0,,"
                // prints 12000000 as 12, and "#,##0," does both.
                if (digitCount > 0 && decimalPos < 0)
                {
                    if (thousandPos >= 0)
                    {
                        if (thousandPos == digitCount)
                        {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            // Scaling moves the decimal exponent instead of multiplying: 0.25 under "0%" prints as
            // 25%.
            case '%': scaleAdjust += 2; break;
            case '\xE2':
                // The per mille sign (U+2030, E2 80 B0 in UTF-8).
                if (format.substr(src - 1, 3) == "‰")
                {
                    scaleAdjust += 3;
                    src += 2;
                }
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != ch)
                {
                }
                break;
            case '\\':
                if (src < format.size())
                    ++src;
                break;
            case 'E':
            case 'e':
                // An E is an exponent mark only when a zero follows, directly or after one sign;
                // otherwise it is literal text.
                if ((src < format.size() && format[src] == '0') ||
                    (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0'))
                {
                    // The first increment steps over the sign or the first zero, and the loop then
                    // skips the rest, so that exponent zeros are not counted as digit
                    // placeholders.
                    while (++src < format.size() && format[src] == '0')
                    {
                    }
                    scientific = true;
                }
                break;
            default: break;
            }
        }

        if (decimalPos < 0)
            decimalPos = digitCount;
        if (thousandPos >= 0)
        {
            // The last comma position coincides with the point, so the trailing commas scale;
            // elsewhere it was a grouping comma.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }

        if (!number.Digits.empty())
        {
            number.Scale += scaleAdjust;
            // Digits to keep: in scientific form one per placeholder, otherwise the integer digits
            // plus the placeholders after the point. For 1.2345 under "0.00" that is 1 + 3 - 1 =
            // 3, giving 1.23.
            int pos = scientific ? digitCount : number.Scale + digitCount - decimalPos;
            Detail::RoundNumber(number, pos);
            if (number.Digits.empty())
            {
                size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section)
                {
                    section = zeroSection;
                    continue;
                }
            }
        }
        else
        {
            // Zero drops its sign unless the value is floating-point, where the flag stays as it
            // was. The scale is cleared so that the layout below starts from a plain zero.
            if (!number.FloatingPoint)
                number.Negative = false;
            number.Scale = 0;
        }
        break;
    }

    // Both become positions relative to the point, between which zeros are forced. "##0.00#" has
    // firstDigit 2, lastDigit 5 and decimalPos 3, which turn into 1 and -2: at least one integer
    // digit and two decimals.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific)
    {
        digPos = decimalPos;
        adjust = 0;
    }
    else
    {
        // `digPos` is the place of the next digit, 1 for the units and 0 for the first decimal.
        // `adjust` is the surplus of integer digits over placeholders: 12345 under "0" gives 4,
        // while 12 under "0000" gives -2, two placeholders without a digit.
        digPos = number.Scale > decimalPos ? number.Scale : decimalPos;
        adjust = number.Scale - decimalPos;
    }

    std::vector<int> separators;
    if (thousandSeps && !info.GroupSeparator.empty() && info.GroupSizeCount > 0)
    {
        int index = 0;
        int total = info.GroupSizes[0];
        int size = total;
        // Grouping covers the real integer digits or the forced zeros, whichever are more;
        // placeholders that will print nothing do not count.
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        // Collects how many digits stand to the right of each separator: 7 digits in groups of 3
        // give 3 and 6. A size of 0 ends the grouping for the digits further left.
        while (numDigits > total)
        {
            if (size == 0)
                break;
            separators.push_back(total);
            if (index < info.GroupSizeCount - 1)
                size = info.GroupSizes[static_cast<size_t>(++index)];
            total += size;
        }
    }
    int separatorIndex = static_cast<int>(separators.size()) - 1;

    std::string body;
    const std::string& dig = number.Digits;
    size_t cur = 0;
    bool decimalWritten = false;
    // Separators are used up from the left, so the index runs downwards. With 3 and 6 stored, one
    // follows the digit at place 7 and one the digit at place 4. The test reads `digPos` as the
    // place of the digit just written, so callers must decrement it after the call.
    auto appendDigit = [&](char c) {
        body += c;
        if (thousandSeps && digPos > 1 && separatorIndex >= 0 &&
            digPos == separators[static_cast<size_t>(separatorIndex)] + 1)
        {
            body += info.GroupSeparator;
            --separatorIndex;
        }
    };

    size_t src = section;
    char ch;
    while (src < format.size() && (ch = format[src++]) != ';')
    {
        // Integer digits that have no placeholder come out before the first placeholder or point:
        // 12345 under "0" writes 1234 here, and the placeholder then writes 5. Without this the
        // high digits would be lost.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.'))
        {
            while (adjust > 0)
            {
                appendDigit(cur < dig.size() ? dig[cur++] : '0');
                --digPos;
                --adjust;
            }
        }
        switch (ch)
        {
        case '#':
        case '0':
        {
            char out;
            // While `adjust` is negative the placeholder lies left of the number's first digit, so
            // it prints a forced zero or nothing. After that come the digits, then zeros up to the
            // last '0' placeholder: 1.5 under "0.00#" gives 1.50. The place moves on even when
            // nothing is printed.
            if (adjust < 0)
            {
                ++adjust;
                out = digPos <= firstDigit ? '0' : '\0';
            }
            else
            {
                out = cur < dig.size() ? dig[cur++] : digPos > lastDigit ? '0' : '\0';
            }
            if (out != '\0')
                appendDigit(out);
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten)
                break;
            // The point appears if a decimal is forced or digits remain for the optional places:
            // under "0.##", 3 prints as "3" and 3.5 as "3.5".
            if (lastDigit < 0 || (decimalPos < digitCount && cur < dig.size()))
            {
                body += info.DecimalSeparator;
                decimalWritten = true;
            }
            break;
        case '%': body += info.PercentSymbol; break;
        case ',': break;
        case '\'':
        case '"':
            // Quoted text is copied without its quotes; an unclosed quote runs to the end of the
            // format.
            while (src < format.size() && format[src] != ch)
                body += format[src++];
            if (src < format.size())
                ++src;
            break;
        case '\\':
            if (src < format.size())
                body += format[src++];
            break;
        case 'E':
        case 'e':
        {
            bool positiveSign = false;
            int minDigits = 0;
            if (scientific)
            {
                if (src < format.size() && format[src] == '0')
                    ++minDigits;
                else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0')
                    positiveSign = true;
                else if (!(src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0'))
                {
                    body += ch;
                    break;
                }
                // Counts the exponent's zeros as its minimum width. In "E00" the first zero was
                // counted above; in "E+00" the increment leaves the sign and both are counted
                // here.
                while (++src < format.size() && format[src] == '0')
                    ++minDigits;
                minDigits = std::min(minDigits, 10);
                // The point follows `decimalPos` digits, so the exponent makes up the rest: 12345
                // under "0.00E+00" has Scale 5 and decimalPos 1, giving 1.23 with exponent 4.
                int exponent = dig.empty() ? 0 : number.Scale - decimalPos;
                Detail::AppendExponent(body, exponent, ch, minDigits, positiveSign, info.NegativeSign,
                                       info.PositiveSign);
                // The exponent is written once; a later E in the section falls into the literal
                // branch.
                scientific = false;
            }
            else
            {
                body += ch;
                if (src < format.size())
                {
                    // The sign and zeros after a literal E are copied as text; left to the main
                    // loop, the zeros would be taken for digit placeholders.
                    if (format[src] == '+' || format[src] == '-')
                        body += format[src++];
                    while (src < format.size() && format[src] == '0')
                        body += format[src++];
                }
            }
            break;
        }
        case '\xE2':
            if (format.substr(src - 1, 3) == "‰")
            {
                body += info.PerMilleSymbol;
                src += 2;
                break;
            }
            // Other characters may start with this byte too; it is copied alone and the rest of
            // the character follows through the default case.
            body += ch;
            break;
        default: body += ch; break;
        }
    }

    // A negative section of its own writes the sign it wants: -5 under "0;(0)" gives (5), while
    // under "0" the sign is added here. An empty body with a zero scale gets no sign.
    if (number.Negative && section == 0 && (number.Scale != 0 || !body.empty()))
        out += info.NegativeSign;
    out += body;
}

std::string FormatNonFinite(double value, const NumberFormatInfo& info)
{
    if (std::isnan(value))
        return std::string(info.NaNSymbol);
    return std::string(value < 0 ? info.NegativeInfinitySymbol : info.PositiveInfinitySymbol);
}

// `roundTripDigits` is the least digit limit for G without a precision; `customDigits` is how many
// significant digits a custom picture gets to work with.
template <typename F>
std::string FormatFloating(F value, std::string_view format, const CultureInfo& culture, int roundTripDigits,
                           int customDigits)
{
    const NumberFormatInfo& info = culture.NumberFormat();
    int precision;
    char fmt = ParseStandard(format, precision);
    if (fmt != '\0')
    {
        // Validate the letter before the value decides anything.
        switch (fmt)
        {
        case 'G':
        case 'g':
        case 'R':
        case 'r':
        case 'F':
        case 'f':
        case 'N':
        case 'n':
        case 'E':
        case 'e': break;
        default: BadFormat();
        }
    }
    // Comes after the letter check, so NaN under "D" still throws, while a custom picture has no
    // effect on NaN or an infinity.
    if (!std::isfinite(value))
        return FormatNonFinite(static_cast<double>(value), info);

    std::string out;
    if (fmt == '\0')
    {
        AppendCustom(out, Detail::SignificantDigits(value, customDigits), format, info);
        return out;
    }
    NumberBuffer number;
    switch (fmt)
    {
    case 'R':
    case 'r':
        // R ignores its precision and continues as G, keeping the letter's case for the exponent
        // mark.
        precision = -1;
        fmt = fmt == 'R' ? 'G' : 'g';
        [[fallthrough]];
    case 'G':
    case 'g':
        if (precision <= 0)
        {
            // The shortest digits are already final, so this path returns without AppendStandard
            // and its rounding.
            number = Detail::ShortestDigits(value);
            if (number.Negative)
                out += info.NegativeSign;
            int maxDigits = std::max(static_cast<int>(number.Digits.size()), roundTripDigits);
            Detail::AppendGeneral(out, number, maxDigits, fmt == 'G' ? 'E' : 'e', info.DecimalSeparator,
                                  info.NegativeSign, info.PositiveSign);
            return out;
        }
        number = Detail::SignificantDigits(value, precision);
        break;
    case 'E':
    // The digits requested here must cover what AppendStandard keeps, so the defaults, 6 for E and
    // the culture's count for F and N, have to match the ones there.
    case 'e': number = Detail::SignificantDigits(value, (precision < 0 ? 6 : precision) + 1); break;
    default: number = Detail::FixedDigits(value, precision < 0 ? info.NumberDecimalDigits : precision); break;
    }
    AppendStandard(out, number, fmt, precision, info);
    return out;
}

// Decimal forms use `magnitude` and `negative`; hexadecimal uses `twosComplement` cut to
// `byteWidth` bytes.
std::string FormatIntegral(uint64_t magnitude, bool negative, uint64_t twosComplement, int byteWidth,
                           std::string_view format, const CultureInfo& culture)
{
    const NumberFormatInfo& info = culture.NumberFormat();
    int precision;
    char fmt = ParseStandard(format, precision);
    std::string out;
    switch (fmt)
    {
    case '\0': AppendCustom(out, Detail::IntegerDigits(magnitude, negative), format, info); return out;
    case 'D':
    case 'd':
    case 'G':
    case 'g':
    {
        // G with a precision may have to round, so it goes through the digit buffer below.
        if ((fmt == 'G' || fmt == 'g') && precision > 0)
            break;
        std::string digits = std::to_string(magnitude);
        if (negative)
            out += info.NegativeSign;
        // The precision is a minimum number of digits, and the sign does not count: -42 under "D5"
        // gives -00042.
        if (precision > static_cast<int>(digits.size()))
            out.append(static_cast<size_t>(precision) - digits.size(), '0');
        out += digits;
        return out;
    }
    case 'X':
    case 'x':
    {
        const char* hex = fmt == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        uint64_t bits = twosComplement;
        // Cuts off the sign extension: -1 with a width of 1 prints FF instead of sixteen F's.
        // Width 8 is left out because shifting a 64-bit value by 64 is undefined.
        if (byteWidth < 8)
            bits &= (uint64_t{1} << (byteWidth * 8)) - 1;
        std::string digits;
        // Takes the lowest digit first, hence the reversal afterwards; running at least once makes
        // zero print as "0".
        do
        {
            digits += hex[bits & 0xF];
            bits >>= 4;
        } while (bits != 0);
        std::reverse(digits.begin(), digits.end());
        if (precision > static_cast<int>(digits.size()))
            out.append(static_cast<size_t>(precision) - digits.size(), '0');
        out += digits;
        return out;
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n':
    case 'E':
    case 'e': break;
    default: BadFormat();
    }
    NumberBuffer number = Detail::IntegerDigits(magnitude, negative);
    AppendStandard(out, number, fmt, precision, info);
    return out;
}
} // namespace

std::string FormatInteger(int64_t value, int byteWidth, std::string_view format, const CultureInfo& culture)
{
    // Negates in unsigned arithmetic, because the smallest int64_t has no positive counterpart and
    // negating it directly would overflow.
    uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return FormatIntegral(magnitude, value < 0, static_cast<uint64_t>(value), byteWidth, format, culture);
}

std::string FormatUnsigned(uint64_t value, std::string_view format, const CultureInfo& culture)
{
    // Width 8 means that no bits are masked.
    return FormatIntegral(value, false, value, 8, format, culture);
}

std::string FormatDouble(double value, std::string_view format, const CultureInfo& culture)
{
    // 17 significant digits are enough to identify a double, as 9 are for a float; custom pictures
    // work with 15 and 7.
    return FormatFloating(value, format, culture, 17, 15);
}

std::string FormatFloat(float value, std::string_view format, const CultureInfo& culture)
{
    return FormatFloating(value, format, culture, 9, 7);
}

std::string FormatDecimal(const Decimal& value, std::string_view format, const CultureInfo& culture)
{
    const NumberFormatInfo& info = culture.NumberFormat();
    int precision;
    char fmt = ParseStandard(format, precision);
    std::string out;
    if (fmt == '\0')
    {
        AppendCustom(out, Detail::DecimalDigits(value), format, info);
        return out;
    }
    if ((fmt == 'G' || fmt == 'g') && precision <= 0)
    {
        // All the digits of the scale, trailing zeros included ("12.50", "0.00").
        std::string text = value.ToString();
        // Only the sign and the point are swapped for the culture's; no group separators are
        // added.
        for (char c : text)
        {
            if (c == '-')
                out += info.NegativeSign;
            else if (c == '.')
                out += info.DecimalSeparator;
            else
                out += c;
        }
        return out;
    }
    // Rejects the letters that decimals do not support, such as D, X and R, before digits are
    // extracted.
    switch (fmt)
    {
    case 'F':
    case 'f':
    case 'N':
    case 'n':
    case 'E':
    case 'e':
    case 'G':
    case 'g': break;
    default: BadFormat();
    }
    NumberBuffer number = Detail::DecimalDigits(value);
    AppendStandard(out, number, fmt, precision, info);
    return out;
}

} // namespace Platform::Text
