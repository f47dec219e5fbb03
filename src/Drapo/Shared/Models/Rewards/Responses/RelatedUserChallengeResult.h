/*
 * Holds one row of another player's standing in a challenge: the profile, the look, its place and
 * its stars. It stores values only and does not derive the place from the stars.
 */
#pragma once

#include <optional>
#include <string>

#include "Platform/Core/Guid.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// Another player's result in a challenge.
struct RelatedUserChallengeResult final
{
    // The only optional number here, so a result can exist without a profile id, whereas an unset
    // place or look id reads as 0.
    std::optional<int> ProfileId;
    int LookId = 0;
    int Place = 0;
    // A double, so fractional ratings such as 4.5 are kept.
    double Stars = 0;
    Platform::Guid LookUid;
    Platform::Nullable<std::string> ProfileName;
    // That player's profile look (its icon).
    Platform::Guid ProfileLook;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ProfileId", &RelatedUserChallengeResult::ProfileId),
            Field("LookId", &RelatedUserChallengeResult::LookId),
            Field("Place", &RelatedUserChallengeResult::Place),
            Field("Stars", &RelatedUserChallengeResult::Stars),
            Field("LookUid", &RelatedUserChallengeResult::LookUid),
            Field("ProfileName", &RelatedUserChallengeResult::ProfileName),
            Field("ProfileLook", &RelatedUserChallengeResult::ProfileLook),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
