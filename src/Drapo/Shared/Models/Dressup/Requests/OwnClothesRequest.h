#pragma once

#include <optional>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Dressup::Requests
{

// Buys one clothes item. `ChallengeId` names the challenge during which the player buys, or is empty
// outside one (as in every closet request).
struct OwnClothesRequest final : Users::Requests::RequestBase
{
    int ClothesId = 0;
    std::optional<int> ChallengeId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ClothesId", &OwnClothesRequest::ClothesId),
            Field("ChallengeId", &OwnClothesRequest::ChallengeId),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Requests
