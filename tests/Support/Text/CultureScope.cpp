#include "Support/Text/CultureScope.h"

#include "Platform/Text/CultureInfo.h"
#include "Support/GlobalResets.h"

namespace Support
{

namespace
{
const GlobalReset cultureReset{[] { Platform::Text::CultureInfo::ResetCurrentCulture(); }};
} // namespace

void UseCulture(std::string_view name)
{
    Platform::Text::CultureInfo::SetCurrentCulture(Platform::Text::CultureInfo::GetCulture(name));
}

} // namespace Support
