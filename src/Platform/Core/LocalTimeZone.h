#pragma once

// The local zone in force (DateTime.h sets it): what code that replaces it for a while, as the
// tests do, reads first so as to put it back.

#include "Platform/Core/DateTime.h"

namespace Platform
{

// The zone installed, or null for the machine's.
LocalTimeZone CurrentLocalTimeZone();

} // namespace Platform
