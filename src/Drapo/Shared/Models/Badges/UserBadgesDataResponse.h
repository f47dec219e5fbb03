#pragma once

#include <vector>

#include "Drapo/Shared/Models/Badges/UserBadgesResponse.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Badges
{

struct UserBadgesDataResponse final
{
    std::vector<UserBadgesResponse> UserBadgesModel;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("UserBadgesModel", &UserBadgesDataResponse::UserBadgesModel),
        };
    }
};

} // namespace Drapo::Shared::Models::Badges
