#pragma once

// Dates, instants and durations to text as the runtime formats them.
//
// Date formats: the standard letters (d D f F g G M m o O r R s t T u U Y y) expand to the
// culture's patterns, or to the fixed invariant ones (o, r, s, u); anything longer is a custom
// pattern: yyyy yy y, MM M MMM MMMM, dd d ddd dddd, HH H, hh h (12-hour), mm m, ss s, f to fffffff
// and F to FFFFFFF (fraction digits; F drops trailing zeros), tt t (AM/PM), z zz zzz (offset from
// UTC), K (the kind: "Z", "+hh:mm" or nothing), ':' and '/' (the culture's separators), quoted or
// backslash-escaped literals, "%x" for a single specifier. An empty format is G (and "G zzz" for
// an instant with offset). "yyyy-MM-dd HH:mm:ss.fff zzz" gives "2024-03-05 14:07:09.123 +01:00".
//
// Duration formats: c (also t, T, and empty) "[-][d.]hh:mm:ss[.fffffff]"; g "[-][d:]h:mm:ss[.FFFFFFF]";
// G "[-]d:hh:mm:ss.fffffff"; custom patterns of d to dddddddd, hh h, mm m, ss s, f and F with
// quoted or escaped literals (any other character is an error, as in the runtime).
//
// A malformed format throws FormatException.

#include <string>
#include <string_view>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/TimeSpan.h"

namespace Platform::Text
{

class CultureInfo;

std::string FormatDateTime(const DateTime& value, std::string_view format, const CultureInfo& culture);
std::string FormatDateTimeOffset(const DateTimeOffset& value, std::string_view format, const CultureInfo& culture);
std::string FormatTimeSpan(TimeSpan value, std::string_view format, const CultureInfo& culture);

} // namespace Platform::Text
