/*
 * Holds the badge number and pinned flag that UserBadgesResponse extends;
 * UserBadgesDataBaseResponse also lists this record on its own.
 */
#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Badges
{

struct UserBadgesBaseResponse
{
    int Id = 0;
    bool Pinned = false;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &UserBadgesBaseResponse::Id),
            Field("Pinned", &UserBadgesBaseResponse::Pinned),
        };
    }
};

} // namespace Drapo::Shared::Models::Badges
