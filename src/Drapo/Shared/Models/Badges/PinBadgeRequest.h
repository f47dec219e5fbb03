/*
 * Names one badge by its number in a JSON record; BadgeId is 0 until it is set.
 */
#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Badges
{

struct PinBadgeRequest
{
    int BadgeId = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("BadgeId", &PinBadgeRequest::BadgeId),
        };
    }
};

} // namespace Drapo::Shared::Models::Badges
