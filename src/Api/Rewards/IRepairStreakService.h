#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace Drapo::Api::Rewards
{

// One group of the coming streak rewards: coins summed into one reward, then diamonds summed,
// then the item rewards in their order; `AvailableIn` counts the levels up to the group's last
// reward, the starting level counting as 1 (none while the group is empty).
struct StreakFutureRewardModel
{
    std::vector<Shared::Models::Rewards::Responses::RewardModel> Rewards;
    std::optional<int> AvailableIn;

    // Folds the rewards as above; rewards of any other currency are dropped, a reward without an
    // amount counts 0. Returns this group.
    StreakFutureRewardModel& CollapseRewards()
    {
        using Shared::Models::Balance::Currency;
        using Shared::Models::Rewards::Responses::RewardModel;
        long long coins = 0;
        long long diamonds = 0;
        std::vector<RewardModel> items;
        for (auto& reward : Rewards)
        {
            if (!reward.Currency)
                items.push_back(std::move(reward));
            else if (*reward.Currency == Currency::Coin)
                coins += reward.CurrencyAmount.value_or(0);
            else if (*reward.Currency == Currency::Diamond)
                diamonds += reward.CurrencyAmount.value_or(0);
        }
        std::vector<RewardModel> collapsed;
        collapsed.reserve(items.size() + 2);
        const auto sum = [&collapsed](Currency currency, long long amount)
        {
            if (amount <= 0)
                return;
            RewardModel reward;
            reward.Currency = currency;
            reward.CurrencyAmount = static_cast<int>(std::min<long long>(amount, std::numeric_limits<int>::max()));
            collapsed.push_back(reward);
        };
        sum(Currency::Coin, coins);
        sum(Currency::Diamond, diamonds);
        for (auto& item : items)
            collapsed.push_back(std::move(item));
        Rewards = std::move(collapsed);
        return *this;
    }
};

// The rewards coming after a streak level, in groups sized by the remote configuration. Main
// thread only.
class IRepairStreakService
{
public:
    virtual ~IRepairStreakService() = default;

    // One group per configured interval (none configured: an empty list).
    virtual std::vector<StreakFutureRewardModel> GetFutureRewards(int level) const = 0;
};

} // namespace Drapo::Api::Rewards
