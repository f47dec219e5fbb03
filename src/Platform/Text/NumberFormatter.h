#pragma once

// Numbers to text as the runtime formats them, under a culture's conventions.
//
// Standard formats: a letter and an optional precision. D (integers: digits padded to the
// precision), X (integers: hexadecimal, a negative value in its type's two's complement),
// N (grouped, two decimals by default), F (fixed, two decimals by default), E (scientific, six
// decimals by default, "1.234560E+003"), G (general: the shortest round-trip text for
// floating-point values, the plain digits for integers, the decimal with its scale; with a
// precision, that many significant digits), R (round-trip, floating-point only). An empty format
// is G. Floating-point values round from their exact binary value, ties to even; integers and
// decimals round half away from zero.
//
// Custom formats: "0" and "#" digit placeholders, "." and "," (grouping, or scaling by a
// thousand when it stands just before the point), "%" and "‰", "E+0"-style exponents, ';'
// sections (positive;negative;zero), quoted and backslash-escaped literals, any other character
// as it is: "00" gives "05", " 0.00" gives " 4.99", "#,##0" gives "1,234". Floating-point values
// enter custom formats rounded to 15 significant digits (7 for float), then round half up.
//
// A malformed format, or one the type does not take (D or X of a floating-point value, R of an
// integer, a precision above 99), throws FormatException.

#include "Platform/Core/Forward.h"
#include "Platform/Text/Forward.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Text
{

// `byteWidth` is the size of the value's own type (1, 2, 4 or 8), for the two's complement of X.
std::string FormatInteger(int64_t value, int byteWidth, std::string_view format, const CultureInfo& culture);
std::string FormatUnsigned(uint64_t value, std::string_view format, const CultureInfo& culture);
std::string FormatDouble(double value, std::string_view format, const CultureInfo& culture);
std::string FormatFloat(float value, std::string_view format, const CultureInfo& culture);
std::string FormatDecimal(const Decimal& value, std::string_view format, const CultureInfo& culture);

} // namespace Platform::Text
