/*
 * Keeps a list of background periods built from focus changes and tells whether an operation
 * touched one of them. Losing focus opens a period and gaining it closes the last one. Either side
 * of a period may be absent, and the query then treats that side as unbounded.
 */
#include "Framework/Core/BackgroundTimeTracker.h"

#include "Platform/Engine/WallClock.h"
#include "Platform/Text/Formatter.h"

namespace Framework::Core
{

BackgroundTimeTracker::BackgroundTimeTracker(std::shared_ptr<Platform::ILogger> logger)
    : _logger(std::move(logger))
{
}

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
        // With no start known, the period covers every moment up to now.
        _backgroundPeriods.emplace_back(std::nullopt, now);
        _logger->LogWarning(LogTag, "Application started already being in background");
        return;
    }
    auto& last = _backgroundPeriods.back();
    // A second focus gain in a row lands here, and the end already recorded is left as it was.
    if (!last.first || last.second)
    {
        _logger->LogWarning(LogTag,
                            "Failed to register background period because start time wasn't registered");
        return;
    }
    last.second = now;
    const double minutes = (now - *last.first).TotalMinutes();
    _logger->Log(LogTag,
                 Platform::Text::Format("Application was in background for {0:N1} minute(s)", minutes));
}

bool BackgroundTimeTracker::HappenedDuringBackgroundPeriod(const Platform::DateTimeOffset& operationStart,
                                                           const Platform::DateTimeOffset& operationFinish)
{
    for (const auto& [periodStart, periodEnd] : _backgroundPeriods)
    {
        const Platform::DateTimeOffset start = periodStart.value_or(Platform::DateTimeOffset::MinValue());
        const Platform::DateTimeOffset end = periodEnd.value_or(Platform::DateTimeOffset::MaxValue());
        const auto within = [&](const Platform::DateTimeOffset& moment)
        { return start <= moment && moment <= end; };
        // Both bounds count as inside. For a period from 10 to 20, an operation from 5 to 12
        // matches by its finish, 5 to 30 by enclosing the period, and 21 to 30 not at all.
        if (within(operationStart) || within(operationFinish) ||
            (operationStart <= start && end <= operationFinish))
            return true;
    }
    return false;
}

} // namespace Framework::Core
