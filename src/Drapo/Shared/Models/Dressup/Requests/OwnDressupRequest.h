#pragma once

#include <optional>
#include <vector>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Dressup::Requests
{

// Buys a whole outfit.
struct OwnDressupRequest final : Users::Requests::RequestBase
{
    std::vector<int> ClothesIds;
    std::vector<int> StickerIds;
    std::optional<int> MakeupId;
    std::optional<int> HairId;
    std::optional<int> ChallengeId;
    std::vector<int> TattooIds;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ClothesIds", &OwnDressupRequest::ClothesIds),
            Field("StickerIds", &OwnDressupRequest::StickerIds),
            Field("MakeupId", &OwnDressupRequest::MakeupId),
            Field("HairId", &OwnDressupRequest::HairId),
            Field("ChallengeId", &OwnDressupRequest::ChallengeId),
            Field("TattooIds", &OwnDressupRequest::TattooIds),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Requests
