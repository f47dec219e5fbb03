#pragma once

#include <optional>

namespace Drapo::Shared::Models::Rewards::Responses
{

// What the streak rule needs of a streak reward (see StreakRewardModel::GetStreakReward). The
// accessors carry a "Get" because the records hold these values as members of the same name.
class IStreakReward
{
public:
    virtual ~IStreakReward() = default;

    virtual int GetId() const = 0;
    virtual int GetStreakLevel() const = 0;
    virtual std::optional<int> GetRepeatLevelsInterval() const = 0;
    virtual std::optional<int> GetSkipRepeatLevelsInterval() const = 0;

protected:
    IStreakReward() = default;
    IStreakReward(const IStreakReward&) = default;
    IStreakReward& operator=(const IStreakReward&) = default;
};

} // namespace Drapo::Shared::Models::Rewards::Responses
