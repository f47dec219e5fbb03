/*
 * Reports the outcome of linking a user to a Firebase identity, as one success flag, several
 * separate reason flags and an optional profile id.
 */
#pragma once

#include <optional>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

struct FirebaseLinkResponse final
{
    // All flags start false, so a default-built reply reports no success and also no reason; a
    // false value here does not by itself say what went wrong.
    bool LinkSucceeded = false;
    bool BadFirebaseToken = false;
    bool AnotherUserWithThisFirebaseIdAlreadyExists = false;
    // Differs from the next flag in which identity is linked: here another one, there the one in
    // question.
    bool CurrentUserAlreadyLinkedToAnotherFirebaseId = false;
    bool CurrentUserAlreadyLinkedToThisFirebaseId = false;
    // Optional, so that a missing profile is distinct from a profile whose id is 0.
    std::optional<int> ExistingFirebaseUserProfileId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("LinkSucceeded", &FirebaseLinkResponse::LinkSucceeded),
            Field("BadFirebaseToken", &FirebaseLinkResponse::BadFirebaseToken),
            Field("AnotherUserWithThisFirebaseIdAlreadyExists",
                  &FirebaseLinkResponse::AnotherUserWithThisFirebaseIdAlreadyExists),
            Field("CurrentUserAlreadyLinkedToAnotherFirebaseId",
                  &FirebaseLinkResponse::CurrentUserAlreadyLinkedToAnotherFirebaseId),
            Field("CurrentUserAlreadyLinkedToThisFirebaseId",
                  &FirebaseLinkResponse::CurrentUserAlreadyLinkedToThisFirebaseId),
            Field("ExistingFirebaseUserProfileId", &FirebaseLinkResponse::ExistingFirebaseUserProfileId),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
