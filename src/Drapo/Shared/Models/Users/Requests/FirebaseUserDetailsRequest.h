#pragma once

#include <string>

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Requests
{

// Kept in the shared set; no operation of the client sends it.
struct FirebaseUserDetailsRequest final
{
    Platform::Nullable<std::string> Token;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Token", &FirebaseUserDetailsRequest::Token),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
