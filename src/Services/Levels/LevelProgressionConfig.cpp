/*
 * Answers questions about the level table by scanning the cached set on each call, so it keeps no
 * copy that could go stale. Lookups go by the model's Id, not by the map key, and a missing set or
 * level yields a fallback value.
 */
#include "Services/Levels/LevelProgressionConfig.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace Drapo::ApplicationLayer::Levels
{

using Shared::Models::Rewards::Responses::LevelModel;
using Shared::Models::Rewards::Responses::RewardModel;

namespace
{

std::shared_ptr<const LevelModel> FindById(const Cache::ILevelsData& levels, int id)
{
    const auto& cache = levels.Cache();
    if (!cache)
        return nullptr;
    for (const auto& [key, model] : *cache)
        if (model && model->Id == id)
            return model;
    return nullptr;
}

} // namespace

LevelProgressionConfig::LevelProgressionConfig(std::shared_ptr<Cache::ILevelsData> levelsData)
    : _levelsData(std::move(levelsData))
{
}

int LevelProgressionConfig::TotalLevels() const
{
    const auto& cache = _levelsData->Cache();
    // 11 entries give 10; without a set the result is -1.
    return (cache ? static_cast<int>(cache->size()) : 0) - 1;
}

int LevelProgressionConfig::GetNeededValuePerLevel(int level) const
{
    auto model = FindById(*_levelsData, level);
    return model ? model->Threshold : INT_MAX;
}

Platform::Nullable<std::vector<RewardModel>> LevelProgressionConfig::GetRewards(int level) const
{
    auto model = FindById(*_levelsData, level);
    // No value means an unknown level; a known level without rewards gives an empty list.
    if (!model)
        return std::nullopt;
    std::vector<RewardModel> rewards;
    for (const auto& levelReward : model->LevelRewards.Get())
        rewards.push_back(levelReward.Reward.Get());
    return rewards;
}

int LevelProgressionConfig::FindLevel(int closetValue) const
{
    std::vector<std::shared_ptr<const LevelModel>> levels;
    if (const auto& cache = _levelsData->Cache())
        for (const auto& [key, model] : *cache)
            if (model)
                levels.push_back(model);
    std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
    // The first threshold above the value belongs to the level not yet reached, hence the
    // ascending sort. With thresholds 0, 100 and 250 for Ids 0, 1 and 2, a value of 100 stops at
    // 250 and gives 2 - 1 = 1.
    for (const auto& model : levels)
        if (model->Threshold > closetValue)
            return model->Id - 1;
    return TotalLevels();
}

} // namespace Drapo::ApplicationLayer::Levels
