/*
 * Answers which reward a streak level earns, which rewards lie ahead, and whether the held streak
 * has run out by the device clock. `Initialize` builds the reward lookups the other methods read;
 * before it runs, no level has a reward. Both level queries choose their rule through `Pick`, and
 * the start-up streak takes the same path as later updates, through `UpdateLocalStreak`. The
 * stored broken flag is a snapshot: it changes when `CacheBrokenStatus` is called, not when the
 * deadline passes.
 */
#include "Services/Streaks/StreaksService.h"

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/WallClock.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>

namespace Drapo::ApplicationLayer::Streaks
{

namespace
{

using Shared::Models::Balance::Currency;
using Shared::Models::Rewards::Responses::RewardModel;
using Shared::Models::Rewards::Responses::UserStreakModel;

// Past this many levels a repeating pattern is not followed further.
constexpr int64_t MaxPeriod = 1'000'000;

// Zero stands for "no period yet" and yields the other value, so a fold can start from 0. Dividing
// before multiplying keeps the product small: 4 and 6 give 4 / 2 * 6 = 12.
int64_t Lcm(int64_t a, int64_t b)
{
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    return std::min(MaxPeriod, a / std::gcd(a, b) * b);
}

Platform::DateTimeOffset DeviceNow()
{
    return Platform::DateTimeOffset(Platform::Engine::WallClock::UtcNow());
}

} // namespace

StreaksService::StreaksService(std::shared_ptr<IStreakRemotesService> remotes, std::shared_ptr<Platform::ILogger> logger)
    : _remotes(std::move(remotes)), _logger(std::move(logger))
{
}

bool StreaksService::CachedBrokenStatus() const
{
    return Platform::Engine::PlayerPrefs::GetInt(BrokenStatusKey, 1) != 0;
}

bool StreaksService::CurrentStreakTimedOut() const
{
    if (!_localUserStreak || !_localUserStreak->CurrentStreak || !_localUserStreak->CurrentStreak->WillBeBrokenAt)
        return false;
    // The exact moment of the deadline already counts as timed out, matching
    // `CurrentStreakTimeLeft`, which has no value from that same tick on.
    return (*_localUserStreak->CurrentStreak->WillBeBrokenAt - DeviceNow()).Ticks() <= 0;
}

std::optional<Platform::TimeSpan> StreaksService::CurrentStreakTimeLeft() const
{
    if (!_localUserStreak || !_localUserStreak->CurrentStreak || !_localUserStreak->CurrentStreak->WillBeBrokenAt)
        return std::nullopt;
    const Platform::TimeSpan left = *_localUserStreak->CurrentStreak->WillBeBrokenAt - DeviceNow();
    if (left.Ticks() <= 0)
        return std::nullopt;
    return left;
}

void StreaksService::CacheBrokenStatus()
{
    // With no streak or no deadline this stores 0, which differs from a flag never stored.
    Platform::Engine::PlayerPrefs::SetInt(BrokenStatusKey, CurrentStreakTimedOut() ? 1 : 0);
    Platform::Engine::PlayerPrefs::Save();
}

void StreaksService::UpdateLocalStreak(std::shared_ptr<const UserStreakModel> streak)
{
    // Compares pointers, not contents: the very object already held raises nothing, while an equal
    // record in a new object replaces it and notifies.
    if (streak && streak == _localUserStreak)
        return;
    if (streak)
        _localUserStreak = std::move(streak);
    _updated.OnNext(Platform::Unit{});
}

const StreaksService::StreakReward* StreaksService::Pick(int level) const
{
    // Where several rules match a level, the lowest id wins: if ids 3 and 7 both reward level 10,
    // id 3 is picked.
    for (const StreakReward* reward : _byId)
        if (StreakReward::RewardsLevel(*reward, level))
            return reward;
    return nullptr;
}

std::shared_ptr<const RewardModel> StreaksService::GetRewardForLevel(int level) const
{
    const StreakReward* picked = Pick(level);
    if (!picked)
        return nullptr;
    auto found = _rewardsById.find(picked->Id);
    return found == _rewardsById.end() ? nullptr : found->second;
}

// Walks upwards from `level`, filling one group per configured interval. The cursor carries over
// between groups, so no level is used twice, and a group that runs dry is still added to keep its
// index in step with the configuration.
std::vector<Api::Rewards::StreakFutureRewardModel> StreaksService::GetFutureRewards(int level) const
{
    std::vector<Api::Rewards::StreakFutureRewardModel> groups;
    const auto& config = _remotes ? _remotes->Config() : std::optional<StreakRewardConfig>{};
    if (!config || config->RewardIntervals.empty())
        return groups;
    const int64_t start = level;
    int64_t cursor = level;
    groups.reserve(config->RewardIntervals.size());
    for (size_t i = 0; i < config->RewardIntervals.size(); ++i)
    {
        const int wanted = std::max(0, config->RewardIntervals[i]);
        Api::Rewards::StreakFutureRewardModel group;
        int taken = 0;
        // The first group needs no diamond. Each later one goes on past its wanted count until a
        // diamond turns up, keeping what it meets: wanting 2 and meeting three other rewards
        // before a diamond, it takes all four.
        bool diamond = i == 0;
        // The last level that moved the group on; the search gives up one period above it (and
        // above the highest rewarded level), where nothing new can come.
        int64_t progress = cursor - 1;
        while (taken < wanted || !diamond)
        {
            // With a highest level of 10 and a period of 7, a group that finds nothing past level
            // 10 gives up after asking level 17. With period 0 it stops right after level 10.
            if (cursor > std::max<int64_t>(progress, _highestLevel) + _period)
                break;
            const int64_t asked = cursor++;
            const StreakReward* picked = asked > INT32_MAX ? nullptr : Pick(static_cast<int>(asked));
            if (!picked || picked->Reward.IsNull())
                continue;
            const RewardModel& reward = picked->Reward.Get();
            const bool isDiamond = reward.Currency == Currency::Diamond;
            // Once the count is met, only a diamond extends the search. Otherwise a repeating
            // reward of another currency would keep pushing the limit away.
            if (taken < wanted || isDiamond)
                progress = asked;
            group.Rewards.push_back(reward);
            // The cursor has already moved past the reward, so the starting level itself counts as
            // 1: from level 5, a reward at level 7 gives 8 - 5 = 3. The last reward taken sets the
            // group's value.
            group.AvailableIn = static_cast<int>(std::min<int64_t>(cursor - start, INT32_MAX));
            diamond = diamond || isDiamond;
            ++taken;
        }
        groups.push_back(std::move(group.CollapseRewards()));
    }
    return groups;
}

void StreaksService::Initialize(const Shared::Models::Users::Responses::InitializationResponse& response)
{
    std::vector<StreakReward> rewards;
    if (!response.StreaksRewards.IsNull())
        rewards = response.StreaksRewards.Get();
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const StreakReward& a, const StreakReward& b) { return a.StreakLevel < b.StreakLevel; });

    std::map<int, std::shared_ptr<const RewardModel>> byId;
    for (const StreakReward& reward : rewards)
    {
        // The rows are sorted by level by now, so the reward kept for a repeated id is the one
        // with the lowest level. An id whose first row has no reward keeps a null entry.
        auto [it, added] = byId.try_emplace(reward.Id, nullptr);
        if (!added)
        {
            if (_logger)
                _logger->LogWarning(LogTag, "Streak reward " + std::to_string(reward.Id) +
                                                " is repeated in the table: the first one is kept");
            continue;
        }
        if (!reward.Reward.IsNull())
            it->second = std::make_shared<const RewardModel>(reward.Reward.Get());
    }

    std::vector<const StreakReward*> ordered;
    int highest = 0;
    int64_t period = 0;
    for (const StreakReward& reward : rewards)
    {
        ordered.push_back(&reward);
        highest = std::max(highest, reward.StreakLevel);
        if (reward.RepeatLevelsInterval && *reward.RepeatLevelsInterval != 0)
        {
            // Widened before taking the absolute value, because the lowest int has no positive
            // counterpart in 32 bits. The skip interval counts only for a rule that repeats.
            period = Lcm(period, std::llabs(static_cast<int64_t>(*reward.RepeatLevelsInterval)));
            if (reward.SkipRepeatLevelsInterval && *reward.SkipRepeatLevelsInterval != 0)
                period = Lcm(period, std::llabs(static_cast<int64_t>(*reward.SkipRepeatLevelsInterval)));
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const StreakReward* a, const StreakReward* b) { return a->Id < b->Id; });

    // The pointers stay valid: moving a vector keeps its elements where they are.
    _rewards = std::move(rewards);
    _byId = std::move(ordered);
    _rewardsById = std::move(byId);
    _highestLevel = highest;
    _period = period;

    // Comes last because it raises the update, and an observer that asks for rewards must find the
    // new table in place.
    UpdateLocalStreak(response.UserStreak.IsNull()
                          ? nullptr
                          : std::make_shared<const UserStreakModel>(response.UserStreak.Get()));
}

} // namespace Drapo::ApplicationLayer::Streaks
