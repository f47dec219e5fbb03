#pragma once

#include <optional>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Requests
{

// Kept in the shared set; no operation of the client sends it.
struct UserDetailsRequest final
{
    std::optional<int> Id;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &UserDetailsRequest::Id),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
