/*
 * Extends the short badge record with viewed and achieved flags and optional progress.
 */
#pragma once

#include <optional>

#include "Drapo/Shared/Models/Badges/UserBadgesBaseResponse.h"

namespace Drapo::Shared::Models::Badges
{

struct UserBadgesResponse final : UserBadgesBaseResponse
{
    bool Viewed = false;
    bool Achieved = false;
    // The two numbers are optional independently, so check both before combining them; absent is
    // not the same as 0.
    std::optional<int> CurrentProgress;
    std::optional<int> FullProgress;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // This JsonMembers hides the base's, so without Inherit the Id and Pinned members would
        // drop out of the JSON.
        return Members{
            Field("Viewed", &UserBadgesResponse::Viewed),
            Field("Achieved", &UserBadgesResponse::Achieved),
            Field("CurrentProgress", &UserBadgesResponse::CurrentProgress),
            Field("FullProgress", &UserBadgesResponse::FullProgress),
            Inherit<UserBadgesBaseResponse>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Badges
