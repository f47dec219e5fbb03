#pragma once

#include "Api/Rewards/StreakWarningCommand.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

// The broken-streak warning: shows `BrokenStreakDialog` (not waited for) when the streak was
// alive at the last check, has timed out since and streak repair is off; then stores the
// current broken state, so the dialog shows once per break. Main thread only.
class StreakWarningCommand final : public Api::Rewards::StreakWarningCommand
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Rewards::StreakWarningCommand>;

    void Run(std::shared_ptr<Api::Rewards::IStreaksService> streaks,
             std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialogs,
             std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> featureFlags) override;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
