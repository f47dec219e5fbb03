#pragma once

#include <optional>

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// A restored challenge streak, which becomes the player's current streak.
struct RepairStreakModel
{
    int StreakId = 0;
    // The streak level after the repair.
    int Level = 0;
    Platform::DateTimeOffset WillBeBrokenAt;
    // The player's streak record on the server.
    std::optional<int> UserChallengeStreakId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("StreakId", &RepairStreakModel::StreakId),
            Field("Level", &RepairStreakModel::Level),
            Field("WillBeBrokenAt", &RepairStreakModel::WillBeBrokenAt),
            Field("UserChallengeStreakId", &RepairStreakModel::UserChallengeStreakId),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
