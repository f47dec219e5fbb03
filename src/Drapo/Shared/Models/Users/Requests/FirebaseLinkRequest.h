#pragma once

#include <string>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Users::Requests
{

struct FirebaseLinkRequest final : Users::Requests::RequestBase
{
    // The Firebase token of the account to link.
    Platform::Nullable<std::string> Token;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Token", &FirebaseLinkRequest::Token),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
