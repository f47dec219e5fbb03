/*
 * Carries the identifiers of several clothes in one request, with an optional challenge, as JSON
 * that also holds the members of the shared request base.
 */
#pragma once

#include <optional>
#include <vector>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Dressup::Requests
{

// Makes worn clothes fresh again.
struct RenewClothesRequest final : Users::Requests::RequestBase
{
    // Starts from `EmptyValue`, unlike `ChallengeId`, which starts without a value.
    Platform::Nullable<std::vector<int>> ClothesIds = Platform::EmptyValue;
    std::optional<int> ChallengeId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // A new member reaches the JSON text only once it is listed here.
        return Members{
            Field("ClothesIds", &RenewClothesRequest::ClothesIds),
            Field("ChallengeId", &RenewClothesRequest::ChallengeId),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Requests
