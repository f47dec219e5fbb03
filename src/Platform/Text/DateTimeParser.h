#pragma once

// Texts to dates as the runtime reads them with the invariant culture.

#include "Platform/Core/DateTime.h"

#include <string_view>

namespace Platform::Text
{

// The invariant culture's general form, month/day/year then hours:minutes:seconds
// ("03/05/2030 18:30:00", FormatDateTime's "G" of the invariant culture). Month, day and the
// time's parts take one or two digits, the year four, the seconds may be left out; blanks around
// the text are ignored. The result's kind is Unspecified. Anything else, or a date or time that
// does not exist, throws FormatException.
DateTime ParseInvariantGeneralDateTime(std::string_view text);

} // namespace Platform::Text
