#pragma once

#include "Api/Analytics/AnalyticsValue.h"
#include "Platform/Text/OrderedMap.h"

#include <string>

namespace Drapo::Api::Analytics
{

// The parameters of one analytics event, the map every sink receives: keys in the order they were
// added (a sink sends them in that order). `Set` replaces a present key's value where it stands;
// `Add` fails with ArgumentException on a present key.
using AnalyticsParameters = Platform::Text::OrderedMap<std::string, AnalyticsValue>;

} // namespace Drapo::Api::Analytics
