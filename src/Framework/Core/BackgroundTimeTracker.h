#pragma once

#include "Framework/Core/IBackgroundTimeTracker.h"
#include "Platform/Core/Logger.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Framework::Core
{

// The periods live in memory for the whole run and are never pruned (an application reboot does
// not reset them). A period without a start stands for an application that was already in the
// background when it started; one without an end is still running. Main thread only.
class BackgroundTimeTracker : public IBackgroundTimeTracker
{
public:
    static constexpr const char* LogTag = "BackgroundTimeTracker";

    explicit BackgroundTimeTracker(std::shared_ptr<Platform::ILogger> logger);

    void RegisterFocusChange(bool hasFocus) override;
    bool HappenedDuringBackgroundPeriod(const Platform::DateTimeOffset& operationStart,
                                        const Platform::DateTimeOffset& operationFinish) override;

private:
    using Period =
        std::pair<std::optional<Platform::DateTimeOffset>, std::optional<Platform::DateTimeOffset>>;

    std::shared_ptr<Platform::ILogger> _logger;
    std::vector<Period> _backgroundPeriods;
};

} // namespace Framework::Core
