/*
 * Registers a culture reset as a side effect of constructing a static object.
 */
#include "Support/Text/CultureScope.h"

#include "Support/GlobalResets.h"

namespace Support
{

namespace
{
const GlobalReset cultureReset{[] { Platform::Text::CultureInfo::ResetCurrentCulture(); }};
} // namespace

} // namespace Support
