#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/Ref.h"
#include "Views/Bank/SmallCurrencyItemView.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// A daily bonus stage's currency reward.
class DailyBonusSmallCurrencyItemView final : public Bank::SmallCurrencyItemView
{
};

// Shows the rewards in order on the item views: the n-th shown reward on the n-th view, as long
// as views are left; views beyond the last reward keep what they showed. A reward without its
// currency or its amount cannot show as a currency: it is left out (the next reward takes its
// view) and one warning names how many were left out. Unset views are skipped over.
template <typename TItem>
void FillDailyBonusRewards(const std::vector<Shared::Models::Rewards::Responses::RewardModel>& rewards,
                           const std::vector<Platform::Engine::Ref<TItem>>& items, Platform::ILogger& logger);

void ShowDailyBonusReward(const Shared::Models::Rewards::Responses::RewardModel& reward, Bank::SmallCurrencyItemView& item);
void WarnLeftOutDailyBonusRewards(int count, Platform::ILogger& logger);

template <typename TItem>
void FillDailyBonusRewards(const std::vector<Shared::Models::Rewards::Responses::RewardModel>& rewards,
                           const std::vector<Platform::Engine::Ref<TItem>>& items, Platform::ILogger& logger)
{
    std::size_t index = 0;
    int leftOut = 0;
    for (const auto& reward : rewards)
    {
        if (!reward.Currency.has_value() || !reward.CurrencyAmount.has_value())
        {
            ++leftOut;
            continue;
        }
        if (index >= items.size())
            break;
        if (auto* item = items[index].Get())
            ShowDailyBonusReward(reward, *item);
        ++index;
    }
    if (leftOut > 0)
        WarnLeftOutDailyBonusRewards(leftOut, logger);
}

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
