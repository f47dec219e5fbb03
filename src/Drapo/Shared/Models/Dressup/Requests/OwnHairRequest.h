/*
 * Describes the purchase of a single hair item, optionally tied to a challenge.
 */
#pragma once

#include <optional>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Dressup::Requests
{

struct OwnHairRequest final : Users::Requests::RequestBase
{
    // Unlike the optional hair of an outfit purchase, this is a plain number, so an unset one
    // reads as 0.
    int HairId = 0;
    std::optional<int> ChallengeId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("HairId", &OwnHairRequest::HairId),
            Field("ChallengeId", &OwnHairRequest::ChallengeId),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Requests
