#pragma once

// The wire texts of dates and durations, as the server's serializer writes and reads them.
//
// A date-time is "yyyy-MM-ddTHH:mm:ss", then a point and up to seven fraction digits with
// trailing zeros dropped (no point when the fraction is zero), then the kind: "Z" for UTC, the
// local zone's offset "+hh:mm" for local, nothing for unspecified. An instant with offset is the
// same wall-clock text followed by its offset, "+00:00" included. A duration is the constant form
// [-][d.]hh:mm:ss[.fffffff], with all seven fraction digits when the fraction is not zero.
//
// Reading accepts what the writer writes and the usual ISO 8601 variants: a blank for the "T",
// no seconds, a date alone, any number of fraction digits (cut at seven), offsets as "+hh:mm",
// "+hhmm" or "+hh". A date-time read with an offset becomes local time (the kind the server's
// serializer gives it); one read with "Z" is UTC; one without either is unspecified.

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/TimeSpan.h"

namespace Platform::Text
{

std::string ToIsoString(const DateTime& value);
std::string ToIsoString(const DateTimeOffset& value);
// The constant ("c") form of a duration.
std::string ToConstantString(TimeSpan value);

void AppendIso(std::string& out, const DateTime& value);
void AppendIso(std::string& out, const DateTimeOffset& value);
void AppendConstant(std::string& out, TimeSpan value);

std::optional<DateTime> TryParseIsoDateTime(std::string_view text);
std::optional<DateTimeOffset> TryParseIsoDateTimeOffset(std::string_view text);
// [ws][-]{ d | [d.]hh:mm[:ss[.fffffff]] }[ws], each field in its range.
std::optional<TimeSpan> TryParseTimeSpan(std::string_view text);

} // namespace Platform::Text
