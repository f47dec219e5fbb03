#pragma once

#include <vector>

#include "Drapo/Shared/Detail/Lists.h"
#include "Drapo/Shared/Models/Rewards/Responses/LevelRewardModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// One player level, reached at `Threshold` progress, ordered by `Id`. The levels are a catalogue
// set with a checksum, so the member order here is part of it.
struct LevelModel final
{
    int Id = 0;
    int Threshold = 0;
    Platform::Nullable<std::vector<LevelRewardModel>> LevelRewards;

    int CompareTo(const LevelModel& other) const { return Shared::Detail::CompareNumbers(Id, other.Id); }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &LevelModel::Id),
            Field("Threshold", &LevelModel::Threshold),
            Field("LevelRewards", &LevelModel::LevelRewards),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
