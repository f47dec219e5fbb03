/*
 * Takes the place of the command that warns about a streak, noting the call and doing nothing
 * else.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Rewards/StreakWarningCommand.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the streak warning until the streaks are built: no warning shows.
class StreakWarningCommandPlaceholder final : public Placeholder,
                                   public Api::Rewards::StreakWarningCommand
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Rewards::StreakWarningCommand>;

    explicit StreakWarningCommandPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("StreakWarningCommand", std::move(loggerProvider))
    {
    }

    // The arguments are unnamed and unused: the services are neither called nor kept, and the
    // shared pointers are released when the call ends. A caller gets no sign that nothing was
    // shown.
    void Run(std::shared_ptr<Api::Rewards::IStreaksService>, std::shared_ptr<::Framework::Dialogs::DialoguesSystem>,
             std::shared_ptr<Api::FeatureFlag::IFeatureFlagService>) override
    {
        Called("Run");
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
