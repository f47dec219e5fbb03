/*
 * Gathers the parts of an outfit into one purchase: lists for clothes, stickers and tattoos, and
 * at most one makeup and one hair.
 */
#pragma once

#include <optional>
#include <vector>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Dressup::Requests
{

// Buys a whole outfit.
struct OwnDressupRequest final : Users::Requests::RequestBase
{
    // The three lists start out empty, so a request can leave out a whole kind of item.
    Platform::Nullable<std::vector<int>> ClothesIds = Platform::EmptyValue;
    Platform::Nullable<std::vector<int>> StickerIds = Platform::EmptyValue;
    // Optional, so that no makeup stays distinct from an identifier of 0; the same goes for hair.
    std::optional<int> MakeupId;
    std::optional<int> HairId;
    std::optional<int> ChallengeId;
    Platform::Nullable<std::vector<int>> TattooIds = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // The last entry adds the members of the request base to those listed here.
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
