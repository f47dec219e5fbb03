/*
 * Carries the player's entry in one challenge: the look submitted, the figures of its result, the
 * rewards granted for it and the related results of other players. It is a plain record with no
 * checks of its own, so keeping the members consistent is left to whoever fills it.
 */
#pragma once

#include <optional>
#include <vector>

#include "Drapo/Shared/Models/Rewards/Responses/RelatedUserChallengeResult.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserRewardModel.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// The player's entry and result in a challenge.
struct UserChallengeResultModel final
{
    int ProfileId = 0;
    int ChallengeId = 0;
    // False in a new record, where `Place` is 0 as well; since 0 is also the first place, the
    // place alone does not show that there is a result.
    bool ResultsCalculated = false;
    int LookId = 0;
    // A second identifier of the look beside `LookId`. VotingPairResponse also names its looks by
    // Guid.
    Platform::Guid LookUid;
    int ClothesCount = 0;
    double BaseBonus = 0;
    // The place in the results, counted from 0 (the first place is 0).
    int Place = 0;
    // The rating of the look.
    double Stars = 0;
    int Price = 0;
    // Absent when no date is given, which differs from a default date.
    std::optional<Platform::DateTimeOffset> SubmissionDate;
    int GlamourPoints = 0;
    // The player has seen the result.
    bool IsViewed = false;
    // Each grant has its own `Id` and `Claimed` flag, so some can be claimed while others are
    // still open.
    Platform::Nullable<std::vector<UserRewardModel>> UserRewardModels;
    // Other players' results shown beside it.
    Platform::Nullable<std::vector<RelatedUserChallengeResult>> RelatedUserChallengeResults;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // The quoted names make up the JSON form; renaming a C++ member does not change them.
        return Members{
            Field("ProfileId", &UserChallengeResultModel::ProfileId),
            Field("ChallengeId", &UserChallengeResultModel::ChallengeId),
            Field("ResultsCalculated", &UserChallengeResultModel::ResultsCalculated),
            Field("LookId", &UserChallengeResultModel::LookId),
            Field("LookUid", &UserChallengeResultModel::LookUid),
            Field("ClothesCount", &UserChallengeResultModel::ClothesCount),
            Field("BaseBonus", &UserChallengeResultModel::BaseBonus),
            Field("Place", &UserChallengeResultModel::Place),
            Field("Stars", &UserChallengeResultModel::Stars),
            Field("Price", &UserChallengeResultModel::Price),
            Field("SubmissionDate", &UserChallengeResultModel::SubmissionDate),
            Field("GlamourPoints", &UserChallengeResultModel::GlamourPoints),
            Field("IsViewed", &UserChallengeResultModel::IsViewed),
            Field("UserRewardModels", &UserChallengeResultModel::UserRewardModels),
            Field("RelatedUserChallengeResults", &UserChallengeResultModel::RelatedUserChallengeResults),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
