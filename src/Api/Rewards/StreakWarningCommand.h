#pragma once

#include <memory>

namespace Framework::Dialogs
{
// The dialog system (Framework/Dialogs/DialoguesSystem.h, which callers and implementations
// include). Named here only: the contract cannot include the room above it.
class DialoguesSystem;
} // namespace Framework::Dialogs

namespace Drapo::Api::FeatureFlag
{
class IFeatureFlagService;
}

namespace Drapo::Api::Rewards
{

class IStreaksService;

// The broken-streak warning of a start: when the stored broken-streak flag is clear, the current
// streak has timed out and streak repair is switched off, shows the broken-streak dialog; always
// stores the current broken state, so the dialog shows once per break. The streaks' own module
// provides the working command; until then the container holds one that shows nothing. Main
// thread only.
class StreakWarningCommand
{
public:
    virtual ~StreakWarningCommand() = default;

    virtual void Run(std::shared_ptr<IStreaksService> streaks, std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialogs,
                     std::shared_ptr<FeatureFlag::IFeatureFlagService> featureFlags) = 0;
};

} // namespace Drapo::Api::Rewards
