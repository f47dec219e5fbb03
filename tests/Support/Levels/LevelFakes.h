/*
 * Stands in for three contracts the level views rely on, with data the test puts into public
 * fields. The table answers thresholds, rewards and the level for a closet value from one ordered
 * map; the profile holds two plain numbers and never raises a change; the converter folds hair
 * rewards by a fixed rule and keeps each list it was given.
 */
#pragma once

// Fakes of the level table, the player's progress and the reward conversion for the level views
// and their presenters.

#include "Api/Cache/IRewardConverterService.h"
#include "Api/Levels/ILevelProgressionConfig.h"
#include "Api/User/IUserProfile.h"
#include "Platform/Core/Exceptions.h"

#include <algorithm>
#include <climits>
#include <map>
#include <utility>
#include <vector>

namespace Support::Levels
{

using Drapo::Shared::Models::Rewards::Responses::RewardModel;

// A level table: each level's threshold and rewards.
class FakeLevelTable final : public Drapo::ApplicationLayer::Levels::ILevelProgressionConfig
{
public:
    struct Level
    {
        int Threshold = 0;
        std::vector<RewardModel> Rewards;
    };

    // One less than the number of entries, so the table is expected to hold a level 0 as well:
    // levels 0 to 3 give 3.
    int TotalLevels() const override { return static_cast<int>(levels.size()) - 1; }
    int GetNeededValuePerLevel(int level) const override
    {
        auto at = levels.find(level);
        // An unknown level gets the largest int, a threshold no closet value can exceed.
        return at == levels.end() ? INT_MAX : at->second.Threshold;
    }
    Platform::Nullable<std::vector<RewardModel>> GetRewards(int level) const override
    {
        auto at = levels.find(level);
        // An unknown level answers an empty `Nullable`, a known one without rewards an empty list.
        if (at == levels.end())
            return {};
        return at->second.Rewards;
    }
    // One below the first level (by id) whose threshold is above the value; `TotalLevels` when none is.
    int FindLevel(int closetValue) const override
    {
        // The map goes through levels in ascending order, so thresholds should rise with them.
        // With 0, 0, 100 and 250 for levels 0 to 3, a value of 120 stops at level 3 and gives 2;
        // exactly 100 also gives 2, and 300 gives `TotalLevels`, 3.
        for (const auto& [level, entry] : levels)
            if (entry.Threshold > closetValue)
                return level - 1;
        return TotalLevels();
    }

    std::map<int, Level> levels;
};

class FakeProfile final : public Drapo::ApplicationLayer::UserServices::IUserProfile
{
public:
    Platform::Rx::Observable<Drapo::ApplicationLayer::UserServices::ClosetValueChange>
    CurrentClosetValueChanged() const override
    {
        // Subscribers get no value, so a presenter under test sees only what it reads from the
        // getters.
        return Platform::Rx::Observable<Drapo::ApplicationLayer::UserServices::ClosetValueChange>::Never();
    }
    Platform::Rx::Observable<Drapo::ApplicationLayer::UserServices::LevelChange> LevelChanged() const override
    {
        return Platform::Rx::Observable<Drapo::ApplicationLayer::UserServices::LevelChange>::Never();
    }
    int ClosetValue() const override { return closetValue; }
    int Level() const override { return level; }
    void AddClosetValue(int value) override { closetValue += value; }
    void SetClosetValue(int, int value, bool) override { closetValue = value; }
    // Leaves `level` as it is; a test moves the level by setting the field.
    void IncreaseLevel(const Drapo::Shared::Models::Rewards::Responses::LevelUpdateEvent&) override {}

    int level = 1;
    int closetValue = 0;
};

// Folds hair as the catalogue would with every hair in group 100 + id / 10; records its inputs.
class FakeRewardConverter final : public Drapo::ApplicationLayer::Cache::IRewardConverterService
{
public:
    std::vector<RewardModel> PrepareRewards(const std::vector<RewardModel>& rewards, const std::vector<double>*,
                                            std::vector<double>*) override
    {
        // Recorded before folding, so a test sees the rewards exactly as the caller passed them.
        calls.push_back(rewards);
        std::vector<RewardModel> result;
        std::vector<int> groups;
        for (const auto& reward : rewards)
        {
            if (!reward.HairId)
            {
                // A reward without hair passes through whole and keeps its place in the order.
                result.push_back(reward);
                continue;
            }
            // Integer division puts ten ids in a group: hairs 12 and 17 both fall in 101, hair 25
            // in 102.
            const int group = 100 + *reward.HairId / 10;
            // Only the first hair of a group leaves a reward, so coins, hair 12 and hair 17 become
            // coins and one reward for 101.
            if (std::find(groups.begin(), groups.end(), group) != groups.end())
                continue;
            groups.push_back(group);
            // Starts from an empty reward: only the group's id is set, and nothing else of the
            // original is carried over.
            RewardModel folded;
            folded.HairId = group;
            result.push_back(folded);
        }
        return result;
    }

    std::vector<std::vector<RewardModel>> calls;
};

} // namespace Support::Levels
