/*
 * Names the profile whose badges are wanted, as a JSON record; ProfileId is 0 until it is set.
 */
#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Badges
{

struct UserBadgesDataRequest final
{
    int ProfileId = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ProfileId", &UserBadgesDataRequest::ProfileId),
        };
    }
};

} // namespace Drapo::Shared::Models::Badges
