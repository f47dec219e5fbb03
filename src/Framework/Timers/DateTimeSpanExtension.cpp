#include "Framework/Timers/DateTimeSpanExtension.h"

#include "Platform/Engine/PlayerPrefs.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace Framework::Timers
{

namespace
{

// The stored text as a 64-bit decimal number (blanks around it and a leading sign allowed), else 0.
int64_t StoredTicks(std::string_view key)
{
    const std::string text = Platform::Engine::PlayerPrefs::GetString(key);
    std::string_view digits(text);
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!digits.empty() && blank(digits.front()))
        digits.remove_prefix(1);
    while (!digits.empty() && blank(digits.back()))
        digits.remove_suffix(1);
    if (digits.starts_with('+'))
    {
        digits.remove_prefix(1);
        if (digits.starts_with('-'))
            return 0;
    }
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), ticks);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        return 0;
    return ticks;
}

} // namespace

Platform::DateTime DateTimeSpanExtension::GetDateTimeFromPlayerPrefs(std::string_view key)
{
    const int64_t ticks = StoredTicks(key);
    // A count outside the date-time's range reads as no date, as an unreadable text does.
    if (ticks < 0 || ticks > Platform::DateTime::MaxTicks)
        return Platform::DateTime(0);
    return Platform::DateTime(ticks);
}

Platform::TimeSpan DateTimeSpanExtension::GetTimeSpanFromPlayerPrefs(std::string_view key)
{
    return Platform::TimeSpan(StoredTicks(key));
}

} // namespace Framework::Timers
