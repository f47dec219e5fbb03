/*
 * Carries a list of tattoo identifiers and an optional challenge as JSON, along with the members
 * of the shared request base. Code that needs the two own values can take them together through
 * `Deconstruct`.
 */
#pragma once

#include <optional>
#include <vector>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Dressup::Requests
{

struct OwnTattooRequest final : Users::Requests::RequestBase
{
    Platform::Nullable<std::vector<int>> TattooIds = Platform::EmptyValue;
    std::optional<int> ChallengeId;

    // Its two members, in order.
    void Deconstruct(std::vector<int>& tattooIds, std::optional<int>& challengeId) const
    {
        // Both of the caller's variables are overwritten; the inherited members are not handed
        // out.
        tattooIds = TattooIds;
        challengeId = ChallengeId;
    }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("TattooIds", &OwnTattooRequest::TattooIds),
            Field("ChallengeId", &OwnTattooRequest::ChallengeId),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Requests
