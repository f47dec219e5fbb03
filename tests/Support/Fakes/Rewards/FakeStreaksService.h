#pragma once

#include "Api/Rewards/IRepairStreakService.h"
#include "Api/Rewards/IStreaksService.h"
#include "Platform/Rx/Subject.h"

#include <map>
#include <vector>

namespace Support::Fakes
{

// A streak as the test sets it: `streak`, the time-out and time left as set, the rewards of
// `rewards` by level and the coming groups of `futureRewards`; updates raise `OnStreaksUpdated`
// and are counted, each level asked for the coming rewards is kept.
class FakeStreaksService : public Drapo::Api::Rewards::IStreaksService, public Drapo::Api::Rewards::IRepairStreakService
{
public:
    using UserStreak = Drapo::Shared::Models::Rewards::Responses::UserStreakModel;
    using Reward = Drapo::Shared::Models::Rewards::Responses::RewardModel;

    std::shared_ptr<const UserStreak> LocalUserStreak() const override { return streak; }
    bool CachedBrokenStatus() const override { return cachedBroken; }
    bool CurrentStreakTimedOut() const override { return timedOut; }
    std::optional<Platform::TimeSpan> CurrentStreakTimeLeft() const override { return timeLeft; }
    Platform::Rx::Observable<Platform::Unit> OnStreaksUpdated() const override { return updated.AsObservable(); }
    void CacheBrokenStatus() override
    {
        cachedBroken = timedOut;
        ++cacheCalls;
    }
    void UpdateLocalStreak(std::shared_ptr<const UserStreak> value) override
    {
        ++updates;
        if (value)
            streak = std::move(value);
        updated.OnNext(Platform::Unit{});
    }
    std::shared_ptr<const Reward> GetRewardForLevel(int level) const override
    {
        auto found = rewards.find(level);
        return found == rewards.end() ? nullptr : std::make_shared<const Reward>(found->second);
    }
    std::vector<Drapo::Api::Rewards::StreakFutureRewardModel> GetFutureRewards(int level) const override
    {
        futureLevels.push_back(level);
        return futureRewards;
    }

    // A current streak of `level`, breaking at `breaksAt` (none: no break moment).
    void SetCurrent(int level, std::optional<Platform::DateTimeOffset> breaksAt)
    {
        UserStreak value;
        value.CurrentStreak = Drapo::Shared::Models::Rewards::Responses::StreakModel{level, breaksAt};
        streak = std::make_shared<const UserStreak>(value);
    }

    std::shared_ptr<const UserStreak> streak;
    bool cachedBroken = true;
    bool timedOut = false;
    std::optional<Platform::TimeSpan> timeLeft;
    std::map<int, Reward> rewards;
    std::vector<Drapo::Api::Rewards::StreakFutureRewardModel> futureRewards;
    mutable std::vector<int> futureLevels;
    int updates = 0;
    int cacheCalls = 0;
    Platform::Rx::Subject<Platform::Unit> updated;
};

} // namespace Support::Fakes
