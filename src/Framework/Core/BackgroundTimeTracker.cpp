#include "Framework/Core/BackgroundTimeTracker.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "Platform/Engine/WallClock.h"

namespace Framework::Core
{

namespace
{

// A number as the "N1" format writes it in the default culture (en-US): one decimal, rounded
// half away from zero, thousands grouped by commas.
std::string FormatN1(double value)
{
    const double rounded = std::round(std::abs(value) * 10.0) / 10.0;
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.1f", rounded);
    std::string text(digits);
    const std::size_t point = text.find('.');
    for (std::size_t at = point; at > 3; at -= 3)
        text.insert(at - 3, ",");
    return (value < 0.0 && rounded != 0.0 ? "-" : "") + text;
}

} // namespace

BackgroundTimeTracker::BackgroundTimeTracker(std::shared_ptr<Platform::ILogger> logger) : _logger(std::move(logger)) {}

void BackgroundTimeTracker::RegisterFocusChange(bool hasFocus)
{
    const Platform::DateTimeOffset now(Platform::Engine::WallClock::UtcNow());
    if (!hasFocus)
    {
        _backgroundPeriods.emplace_back(now, std::nullopt);
        return;
    }
    if (_backgroundPeriods.empty())
    {
        _backgroundPeriods.emplace_back(std::nullopt, now);
        _logger->LogWarning(LogTag, "Application started already being in background");
        return;
    }
    auto& last = _backgroundPeriods.back();
    if (!last.first || last.second)
    {
        _logger->LogWarning(LogTag, "Failed to register background period because start time wasn't registered");
        return;
    }
    last.second = now;
    const double minutes = (now - *last.first).TotalMinutes();
    _logger->Log(LogTag, "Application was in background for " + FormatN1(minutes) + " minute(s)");
}

bool BackgroundTimeTracker::HappenedDuringBackgroundPeriod(const Platform::DateTimeOffset& operationStart,
                                                           const Platform::DateTimeOffset& operationFinish)
{
    for (const auto& [periodStart, periodEnd] : _backgroundPeriods)
    {
        const Platform::DateTimeOffset start = periodStart.value_or(Platform::DateTimeOffset::MinValue());
        const Platform::DateTimeOffset end = periodEnd.value_or(Platform::DateTimeOffset::MaxValue());
        const auto within = [&](const Platform::DateTimeOffset& moment) { return start <= moment && moment <= end; };
        if (within(operationStart) || within(operationFinish) || (operationStart <= start && end <= operationFinish))
            return true;
    }
    return false;
}

} // namespace Framework::Core
