/*
 * Lets reward flows run through without a dialog: showing one and waiting for it to close or be
 * collected both finish at once. No state links the show calls to the wait calls, so they can come
 * in any order.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Rewards/IRewardDialogs.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the gift and streak dialogs until the rewards are built: nothing shows, so nothing is waited for.
class RewardDialogsPlaceholder final : public Placeholder,
                                   public Api::Rewards::IRewardDialogs
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Rewards::IRewardDialogs>;

    explicit RewardDialogsPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IRewardDialogs", std::move(loggerProvider))
    {
    }

    // The gift model is dropped, so WaitGiftDialogClose() has nothing to wait on afterwards.
    Platform::Task<> ShowGiftDialog(Api::Rewards::GiftDialogModel) override { return Done("ShowGiftDialog"); }
    Platform::Task<> WaitGiftDialogClose() override { return Done("WaitGiftDialogClose"); }
    // Completes without a collect action from the player, so completion here is no sign that a
    // reward was taken.
    Platform::Task<> WaitForCollect() override { return Done("WaitForCollect"); }
    Platform::Task<> ShowStreaksDialog(Api::Rewards::StreaksDialogModel) override { return Done("ShowStreaksDialog"); }
    Platform::Task<> WaitStreaksDialogClose() override { return Done("WaitStreaksDialogClose"); }
    // The streak is not kept, whether the optional holds one or is empty; a later
    // ShowStreaksDialog() call is unaffected.
    void UpdateLocalUserStreak(std::optional<Shared::Models::Rewards::Responses::UserStreakModel>) override
    {
        Called("UpdateLocalUserStreak");
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
