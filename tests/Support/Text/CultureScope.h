#pragma once

// Culture switching for tests. Linking this file also registers the reset that puts the current
// culture back to the environment's after every test, as a safety net.

#include "Platform/Text/CultureInfo.h"

#include <string_view>

namespace Support
{

// Makes a culture of the table current for the scope ("de-DE", "" for the invariant one) and
// puts the previous one back at its end.
class ScopedCulture
{
public:
    explicit ScopedCulture(std::string_view name)
        : ScopedCulture(Platform::Text::CultureInfo::GetCulture(name))
    {
    }
    explicit ScopedCulture(const Platform::Text::CultureInfo& culture)
        : _previous(&Platform::Text::CultureInfo::CurrentCulture())
    {
        Platform::Text::CultureInfo::SetCurrentCulture(culture);
    }
    ~ScopedCulture() { Platform::Text::CultureInfo::SetCurrentCulture(*_previous); }
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    const Platform::Text::CultureInfo* _previous;
};

} // namespace Support
