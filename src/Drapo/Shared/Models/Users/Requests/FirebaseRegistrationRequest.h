#pragma once

#include <string>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Users::Requests
{

// A request of the authentication contract, which no part of the client calls.
struct FirebaseRegistrationRequest final : Users::Requests::RequestBase
{
    Platform::Nullable<std::string> Token;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Token", &FirebaseRegistrationRequest::Token),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
