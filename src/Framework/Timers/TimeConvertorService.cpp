/*
 * Turns a number of seconds into countdown texts, either worded unit by unit or as two-digit
 * fields between colons. The worded texts take their unit patterns from a map that Initialize
 * fills and a language change replaces, so Initialize has to run before them; the digit fields
 * need no map. Card, inactive-card and voting times are clamped to a limited span first, while
 * bank, daily and streak times are split as given. The texts share a few helpers, so a change in
 * one of these reaches several callers.
 */
#include "Framework/Timers/TimeConvertorService.h"

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Timers/TimeLocalizationConstants.h"
#include "Platform/Core/Exceptions.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Framework::Timers
{

namespace
{

using Keys = TimeLocalizationConstants;

// The only keys the lookup can find: a key left out here, such as DayHourTimer, makes PluralTime
// throw although its constant exists.
constexpr std::array<const char*, 8> CachedKeys{Keys::DayLeft,   Keys::HourLeft,   Keys::MinuteLeft,
                                                Keys::SecondLeft, Keys::DayPlural,  Keys::HourPlural,
                                                Keys::MinutePlural, Keys::SecondPlural};

// The span of the clamped texts: the seconds as a 32-bit float, 0 .. MaxSeconds.
Platform::TimeSpan ClampedSpan(double seconds)
{
    // A 32-bit float holds 24 significant bits, so near the upper bound it moves in steps of 1/16
    // s: 999999.99 becomes 1000000 here and reads as 11 days 13:46:40.
    float clamped = static_cast<float>(seconds);
    // A time already past reads as 0 rather than as negative units.
    if (clamped < 0.0f)
        clamped = 0.0f;
    if (clamped > static_cast<float>(TimeConvertorService::MaxSeconds))
        clamped = static_cast<float>(TimeConvertorService::MaxSeconds);
    return Platform::TimeSpan::FromSeconds(clamped);
}

// One field of a time pattern: the component as two digits (its magnitude: a negative span
// shows no sign, as the span's custom formats do).
void AppendField(std::string& text, int component)
{
    // Room for the ten digits of the largest int. Two is only the minimum width: 7 gives 07, and
    // 123 stays 123.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", std::abs(component));
    text += digits;
}

// The span in the pattern of the fields asked for, each after a colon, the leading colon removed.
std::string FormatFields(Platform::TimeSpan span, bool hours, bool minutes, bool seconds)
{
    std::string text;
    // The += returns text itself, so the colon and the field land in the same string. With only
    // minutes and seconds asked for, 125 s builds :02:05 and returns 02:05.
    if (hours)
        AppendField(text += ':', span.Hours());
    if (minutes)
        AppendField(text += ':', span.Minutes());
    if (seconds)
        AppendField(text += ':', span.Seconds());
    // With no field asked for, text is empty, and substr(1) would throw std::out_of_range on it.
    return text.empty() ? text : text.substr(1);
}

// The cached pattern of `key` in its plural form for `amount`. The countdowns call this every
// second: the key is looked up as it stands, with no string made of it.
std::string PluralTime(const std::map<std::string, std::string, std::less<>>& patterns,
                       Drapo::Api::Localization::ILocalization& localization, int amount, std::string_view key)
{
    // The map's transparent std::less<> is what lets find compare a string_view with the stored
    // strings.
    const auto found = patterns.find(key);
    // The map is empty until Initialize has run, so before that every key ends here.
    if (found == patterns.end())
        throw Platform::KeyNotFoundException("The given key '" + std::string(key) + "' was not present in the dictionary.");
    return localization.PassPluralParams(found->second, "value", amount);
}

} // namespace

TimeConvertorService::TimeConvertorService(std::shared_ptr<Drapo::Api::Localization::ILocalization> localizationService)
    : _localizationService(std::move(localizationService))
{
}

TimeConvertorService::~TimeConvertorService()
{
    _languageChanged.Dispose();
}

void TimeConvertorService::Initialize()
{
    // Filled before subscribing, so the patterns are there when Initialize returns, without
    // waiting for a language change.
    RebuildCache();
    // Disposed in Dispose (or the destructor): `this` is alive whenever the language changes.
    _languageChanged = _localizationService->LanguageHasChanged().Subscribe(
        [this]
        {
            RebuildCache();
            return Platform::Task<>::CompletedTask();
        });
}

void TimeConvertorService::Dispose()
{
    _languageChanged.Dispose();
}

void TimeConvertorService::RebuildCache()
{
    // Built aside and moved in whole: if a localization call throws, the member keeps the patterns
    // it had.
    std::map<std::string, std::string, std::less<>> cache;
    for (const char* key : CachedKeys)
        cache.emplace(key, _localizationService->GetLocalization(key));
    _timeFormatLocalization = std::move(cache);
}

std::string TimeConvertorService::GetPluralLocalizationTime(int amount, const std::string& key)
{
    return PluralTime(_timeFormatLocalization, *_localizationService, amount, key);
}

std::string TimeConvertorService::LargestUnit(double seconds, const char* dayKey, const char* hourKey,
                                              const char* minuteKey, const char* secondKey)
{
    // Units below the chosen one are dropped, not rounded: 7199 s is 1 h 59 min 59 s and gives the
    // hour pattern with 1. The clamp leaves no negative component, so non-zero means positive
    // here.
    const auto span = ClampedSpan(seconds);
    if (span.Days() != 0)
        return PluralTime(_timeFormatLocalization, *_localizationService, span.Days(), dayKey);
    if (span.Hours() != 0)
        return PluralTime(_timeFormatLocalization, *_localizationService, span.Hours(), hourKey);
    if (span.Minutes() != 0)
        return PluralTime(_timeFormatLocalization, *_localizationService, span.Minutes(), minuteKey);
    return PluralTime(_timeFormatLocalization, *_localizationService, span.Seconds(), secondKey);
}

std::string TimeConvertorService::ConvertTimeForCards(double seconds)
{
    return LargestUnit(seconds, Keys::DayLeft, Keys::HourLeft, Keys::MinuteLeft, Keys::SecondLeft);
}

std::string TimeConvertorService::ConvertTimeForInactiveCards(double seconds)
{
    return LargestUnit(seconds, Keys::DayPlural, Keys::HourPlural, Keys::MinutePlural, Keys::SecondPlural);
}

std::string TimeConvertorService::ConvertTimeForVoting(double seconds, bool includeSeconds, bool includeMinutes,
                                                       bool includeHours, bool includeDays)
{
    const auto span = ClampedSpan(seconds);
    std::string text;
    if (span.Days() != 0 && includeDays)
        text += PluralTime(_timeFormatLocalization, *_localizationService, span.Days(), Keys::DayPlural);
    // Each unit after the days brings its own leading blank, so none has to know whether another
    // came before it. With all flags set, 3605 s has no days and no minutes, and builds a blank,
    // the text for 1 h, a blank and the text for 5 s.
    if (span.Hours() != 0 && includeHours)
        text += " " + PluralTime(_timeFormatLocalization, *_localizationService, span.Hours(), Keys::HourPlural);
    if (span.Minutes() != 0 && includeMinutes)
        text += " " + PluralTime(_timeFormatLocalization, *_localizationService, span.Minutes(), Keys::MinutePlural);
    if (includeSeconds)
        text += " " + PluralTime(_timeFormatLocalization, *_localizationService, span.Seconds(), Keys::SecondPlural);
    // Without a day text, the first unit's blank leads the string.
    if (text.starts_with(' '))
        text.erase(0, 1);
    return text;
}

std::string TimeConvertorService::ConvertTimeForBank(double seconds, bool includeSeconds, bool includeMinutes,
                                                     bool includeHours, bool includeDays)
{
    // Not clamped: 2 000 000 s keeps its 23 days here, where the voting text stops at 11.
    const auto span = Platform::TimeSpan::FromSeconds(seconds);
    std::string text;
    const bool daysShown = span.Days() != 0 && includeDays;
    if (daysShown)
        text += PluralTime(_timeFormatLocalization, *_localizationService, span.Days(), Keys::DayLeft);
    const bool hoursShown = span.Hours() != 0 && includeHours;
    // The minutes field stays whenever hours are shown: "02:00:09", not "02:09" (which reads as
    // two minutes).
    const bool minutesShown = includeMinutes && (span.Minutes() != 0 || hoursShown);
    // With all flags set, 93609 s is 1 day 2 h 0 min 9 s, so the fields give 02:00:09 to follow
    // the day text; 45 s gives just 45.
    const std::string time = FormatFields(span, hoursShown, minutesShown, includeSeconds);
    // Empty when no field is shown, as for exactly one day without seconds; the day text then
    // stands without a trailing comma.
    if (!time.empty())
    {
        if (daysShown)
            text += ", ";
        text += time;
    }
    return text;
}

std::string TimeConvertorService::ConvertTimeForDailyReward(double seconds, bool includeSeconds, bool includeMinutes,
                                                            bool includeHours)
{
    // The flags pass straight through, so unlike in the bank text zero fields stay: 65 s with all
    // three gives 00:01:05.
    return FormatFields(Platform::TimeSpan::FromSeconds(seconds), includeHours, includeMinutes, includeSeconds);
}

Platform::TimeSpan TimeConvertorService::GetTimeForBank(double seconds)
{
    return Platform::TimeSpan::FromSeconds(seconds);
}

std::string TimeConvertorService::ConvertTimeForStreaks(double seconds)
{
    // Whole days vanish from the text: 90061 s is 1 day 1 h 1 min 1 s and gives 01:01:01.
    return FormatFields(Platform::TimeSpan::FromSeconds(seconds), true, true, true);
}

} // namespace Framework::Timers
