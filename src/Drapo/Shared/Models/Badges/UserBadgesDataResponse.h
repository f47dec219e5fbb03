/*
 * Carries the full form of a user's badges, with the viewed, achieved and progress members.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Badges/UserBadgesResponse.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Badges
{

struct UserBadgesDataResponse final
{
    // The JSON name is UserBadgesModel, not Badges as in UserBadgesDataBaseResponse.
    Platform::Nullable<std::vector<UserBadgesResponse>> UserBadgesModel = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("UserBadgesModel", &UserBadgesDataResponse::UserBadgesModel),
        };
    }
};

} // namespace Drapo::Shared::Models::Badges
