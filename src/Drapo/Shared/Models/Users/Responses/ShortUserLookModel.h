/*
 * Describes one look in short form for the list in ShortUserLooksResponse, tying the look's Uid to
 * its challenge, with an item count and stars.
 */
#pragma once

#include <optional>
#include <string>

#include "Platform/Core/Guid.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// One look of a player's list.
struct ShortUserLookModel final
{
    int ChallengeId = 0;
    Platform::Guid Uid;
    Platform::Nullable<std::string> ChallengeName;
    int ItemsNumber = 0;
    // No value is different from 0.0: the first says that the data holds no star figure, the
    // second is a real figure of zero.
    std::optional<double> Stars;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ChallengeId", &ShortUserLookModel::ChallengeId),
            Field("Uid", &ShortUserLookModel::Uid),
            Field("ChallengeName", &ShortUserLookModel::ChallengeName),
            Field("ItemsNumber", &ShortUserLookModel::ItemsNumber),
            Field("Stars", &ShortUserLookModel::Stars),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
