/*
 * Carries the short form of a user's badges, number and pinned flag only, as one JSON list.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Badges/UserBadgesBaseResponse.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Badges
{

struct UserBadgesDataBaseResponse final
{
    // Starts from Platform::EmptyValue, though the type also allows null.
    Platform::Nullable<std::vector<UserBadgesBaseResponse>> Badges = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Badges", &UserBadgesDataBaseResponse::Badges),
        };
    }
};

} // namespace Drapo::Shared::Models::Badges
