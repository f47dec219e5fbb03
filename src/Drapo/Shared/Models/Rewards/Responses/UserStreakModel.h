/*
 * Pairs the player's current streak with the one before it; either can be absent on its own, which
 * differs from a streak of level 0.
 */
#pragma once

#include <optional>

#include "Drapo/Shared/Models/Rewards/Responses/StreakModel.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// The player's challenge streaks.
struct UserStreakModel final
{
    // Reading the deadline takes two tests: the streak can be absent, and a present one can lack
    // `WillBeBrokenAt`.
    std::optional<StreakModel> CurrentStreak;
    // The streak before the current one.
    std::optional<StreakModel> PreviousStreak;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("CurrentStreak", &UserStreakModel::CurrentStreak),
            Field("PreviousStreak", &UserStreakModel::PreviousStreak),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
