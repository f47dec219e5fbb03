#pragma once

#include "Api/Rewards/IRewardDialogs.h"
#include "Api/Rewards/IStreaksService.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Logger/ILeveledLogger.h"
#include "Framework/Logger/ILoggerProvider.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <string_view>

namespace Drapo::PresentationLayer::Views::Routing
{

// The transitions' gift dialog, over the dialog system's `GiftDialog`. A failing show is logged
// as "Failed to show GiftDialog dialog" and completes; the close wait ends when the dialog has
// faded out, at once when it is not showing; the collect wait ends when the player starts
// collecting, at once when no show is pending. The streak dialog's show and close wait are the
// same over `StreaksFlowDialog` ("Failed to show StreaksFlowDialog dialog"); the submission's
// streak goes to the streaks, its broken state stored.
// Main thread only.
class RewardDialogs final : public Api::Rewards::IRewardDialogs
{
public:
    static constexpr const char* LogCategory = "RewardDialogs";

    using Interfaces = Platform::DI::Interfaces<Api::Rewards::IRewardDialogs>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Dialogs::DialoguesSystem>,
                                             std::shared_ptr<Platform::ILogger>,
                                             std::shared_ptr<Api::Rewards::IStreaksService>>;

    RewardDialogs(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                  std::shared_ptr<Platform::ILogger> logger,
                  std::shared_ptr<Api::Rewards::IStreaksService> streaks = nullptr);

    Platform::Task<> ShowGiftDialog(Api::Rewards::GiftDialogModel model) override;
    Platform::Task<> WaitGiftDialogClose() override;
    Platform::Task<> WaitForCollect() override;
    Platform::Task<> ShowStreaksDialog(Api::Rewards::StreaksDialogModel model) override;
    Platform::Task<> WaitStreaksDialogClose() override;
    void UpdateLocalUserStreak(std::optional<Shared::Models::Rewards::Responses::UserStreakModel> streak) override;

private:
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Api::Rewards::IStreaksService> _streaks;
};

} // namespace Drapo::PresentationLayer::Views::Routing
