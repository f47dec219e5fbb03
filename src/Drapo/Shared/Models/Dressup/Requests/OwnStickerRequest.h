/*
 * Carries one sticker identifier and an optional challenge as JSON, in the same record as the
 * members inherited from the shared request base.
 */
#pragma once

#include <optional>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Dressup::Requests
{

struct OwnStickerRequest final : Users::Requests::RequestBase
{
    // A single identifier with no count beside it; it is 0 until the caller sets it.
    int StickerId = 0;
    std::optional<int> ChallengeId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("StickerId", &OwnStickerRequest::StickerId),
            Field("ChallengeId", &OwnStickerRequest::ChallengeId),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Requests
