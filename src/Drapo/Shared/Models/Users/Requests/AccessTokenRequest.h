#pragma once

#include <optional>
#include <string>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Requests
{

// Kept in the shared set; no operation of the client sends it.
struct AccessTokenRequest final
{
    std::optional<std::string> Username;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Username", &AccessTokenRequest::Username),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
