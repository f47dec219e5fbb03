#pragma once

#include "Platform/Core/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Text
{

// The stored form of an instant in the device's settings: "dd/MM/yyyy HH:mm:ss" in the invariant
// culture (UTC, whole seconds).
inline constexpr std::string_view SavedTimeFormat = "dd/MM/yyyy HH:mm:ss";

// The instant written exactly in the stored form (two-digit day, month, hours, minutes and
// seconds, four-digit year); none for any other text or for a date that does not exist.
std::optional<DateTime> ParseSavedTime(std::string_view text);
// `value` in the stored form (its fraction of a second dropped).
std::string FormatSavedTime(const DateTime& value);

} // namespace Platform::Text
