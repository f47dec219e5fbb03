#pragma once

#include <string>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Account::Requests
{

// `FirebaseToken` is the identity token of the player's Firebase sign-in.
struct FirebaseTokenRequest final : Users::Requests::RequestBase
{
    Platform::Nullable<std::string> FirebaseToken;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("FirebaseToken", &FirebaseTokenRequest::FirebaseToken),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Account::Requests
