/*
 * Holds one level of a season as a plain record: the claimed stars it takes to reach it and the
 * rewards it gives. `JsonMembers` ties each member to its JSON name.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Rewards/Responses/StarPassSeasonLevelRewardModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// One level of a season.
struct StarPassSeasonLevelModel final
{
    int Id = 0;
    int Level = 0;
    // Claimed stars needed to reach the level.
    int StarsNeeded = 0;
    // Each reward has its own `IsFree` and `Claimed` flags, so one level can be partly claimed.
    Platform::Nullable<std::vector<StarPassSeasonLevelRewardModel>> LevelRewards;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &StarPassSeasonLevelModel::Id),
            Field("Level", &StarPassSeasonLevelModel::Level),
            Field("StarsNeeded", &StarPassSeasonLevelModel::StarsNeeded),
            Field("LevelRewards", &StarPassSeasonLevelModel::LevelRewards),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
