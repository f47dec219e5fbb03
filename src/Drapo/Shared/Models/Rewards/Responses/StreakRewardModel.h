#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

#include "Drapo/Shared/Detail/Elements.h"
#include "Drapo/Shared/Models/Rewards/Responses/IStreakReward.h"
#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// The reward of a streak level: first given at `StreakLevel`, then again every
// `RepeatLevelsInterval` levels after it (when present), except the repeats that fall every
// `SkipRepeatLevelsInterval` levels after it (when present).
struct StreakRewardModel final : IStreakReward
{
    // The rule's identifier, which is also the order of the rules.
    int Id = 0;
    int StreakLevel = 0;
    std::optional<int> RepeatLevelsInterval;
    int RewardId = 0;
    Platform::Nullable<RewardModel> Reward;
    std::optional<int> SkipRepeatLevelsInterval;

    int GetId() const override { return Id; }
    int GetStreakLevel() const override { return StreakLevel; }
    std::optional<int> GetRepeatLevelsInterval() const override { return RepeatLevelsInterval; }
    std::optional<int> GetSkipRepeatLevelsInterval() const override { return SkipRepeatLevelsInterval; }

    // Whether this one rule gives its reward at the streak level. Remainders are those of
    // truncating division (a negative interval acts as its absolute value), and an interval of 0
    // leaves the whole difference: a repeat interval of 0 never repeats, a skip interval of 0
    // never skips.
    static bool RewardsLevel(const IStreakReward& reward, int currentStreak);

    // The reward of streak level `currentStreak`: the first that rewards it, going by `Id`
    // (a stable order: rewards of one `Id` keep their order in the sequence); null when none
    // does. The sequence holds records implementing IStreakReward, or pointers to them; a null
    // element throws ArgumentNullException.
    template <std::ranges::forward_range R>
    static auto GetStreakReward(int currentStreak, const R& streakRewards)
    {
        using T = Shared::Detail::RecordOf<R>;
        static_assert(std::is_base_of_v<IStreakReward, T>, "Streak rewards implement IStreakReward");
        std::vector<const T*> ordered;
        for (const auto& element : streakRewards)
        {
            const T* reward = Shared::Detail::AddressOf(element);
            if (reward == nullptr)
                throw Platform::ArgumentNullException("The streak rewards hold a null element.");
            ordered.push_back(reward);
        }
        std::stable_sort(ordered.begin(),
                         ordered.end(),
                         [](const T* a, const T* b) {
                             return static_cast<const IStreakReward*>(a)->GetId() <
                                    static_cast<const IStreakReward*>(b)->GetId();
                         });
        for (const T* reward : ordered)
            if (RewardsLevel(*reward, currentStreak))
                return reward;
        return static_cast<const T*>(nullptr);
    }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &StreakRewardModel::Id),
            Field("StreakLevel", &StreakRewardModel::StreakLevel),
            Field("RepeatLevelsInterval", &StreakRewardModel::RepeatLevelsInterval),
            Field("RewardId", &StreakRewardModel::RewardId),
            Field("Reward", &StreakRewardModel::Reward),
            Field("SkipRepeatLevelsInterval", &StreakRewardModel::SkipRepeatLevelsInterval),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
