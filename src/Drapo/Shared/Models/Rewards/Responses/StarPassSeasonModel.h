/*
 * Describes one season together with the player's progress in it: its time span and name, the
 * stars gathered, and the levels those stars lead to. Progress is read by setting
 * `ClaimedUserStars` against the `StarsNeeded` of each entry in `SeasonLevels`.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Drapo/Shared/Models/Rewards/Responses/StarPassSeasonLevelModel.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// One season of the season pass.
struct StarPassSeasonModel final
{
    int Id = 0;
    Platform::DateTimeOffset From;
    Platform::DateTimeOffset To;
    Platform::Nullable<std::string> Name;
    // Used instead of `Name` when present.
    std::optional<std::string> TranslatableName;
    // Only these stars count towards a level. With 30 claimed and 15 unclaimed, a level whose
    // `StarsNeeded` is 40 is not reached yet, though the sum is 45.
    double ClaimedUserStars = 0;
    double UnclaimedUserStars = 0;
    bool IsPremiumUser = false;
    Platform::Nullable<std::vector<StarPassSeasonLevelModel>> SeasonLevels;
    // When the player accepted the season.
    std::optional<Platform::DateTimeOffset> AcceptedDate;
    // Absent is kept apart from 0 here and in `AverageStars`, so a missing figure does not read as
    // a count or an average of zero.
    std::optional<int> SubmittedLooks;
    std::optional<double> AverageStars;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &StarPassSeasonModel::Id),
            Field("From", &StarPassSeasonModel::From),
            Field("To", &StarPassSeasonModel::To),
            Field("Name", &StarPassSeasonModel::Name),
            Field("TranslatableName", &StarPassSeasonModel::TranslatableName),
            Field("ClaimedUserStars", &StarPassSeasonModel::ClaimedUserStars),
            Field("UnclaimedUserStars", &StarPassSeasonModel::UnclaimedUserStars),
            Field("IsPremiumUser", &StarPassSeasonModel::IsPremiumUser),
            Field("SeasonLevels", &StarPassSeasonModel::SeasonLevels),
            Field("AcceptedDate", &StarPassSeasonModel::AcceptedDate),
            Field("SubmittedLooks", &StarPassSeasonModel::SubmittedLooks),
            Field("AverageStars", &StarPassSeasonModel::AverageStars),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
