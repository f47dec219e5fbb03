#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/Core/Nullable.h"

#include <vector>

namespace Drapo::ApplicationLayer::Levels
{

// The level table the server sends with the catalogue: the closet value at which each level is
// reached and that level's rewards. Read from the cached level set at every call. Main thread
// only.
class ILevelProgressionConfig
{
public:
    virtual ~ILevelProgressionConfig() = default;

    // The number of levels in the table minus 1.
    virtual int TotalLevels() const = 0;
    // The threshold of the level; 2147483647 for a level the table lacks, so that a progress
    // range ending there never completes.
    virtual int GetNeededValuePerLevel(int level) const = 0;
    // The level's rewards in table order; null for a level the table lacks.
    virtual Platform::Nullable<std::vector<Shared::Models::Rewards::Responses::RewardModel>>
    GetRewards(int level) const = 0;
    // The level a closet value gives: one below the first level (by id) whose threshold is above
    // it, or `TotalLevels` when none is.
    virtual int FindLevel(int closetValue) const = 0;
};

} // namespace Drapo::ApplicationLayer::Levels
