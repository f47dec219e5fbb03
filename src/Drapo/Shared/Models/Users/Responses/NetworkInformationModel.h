#pragma once

#include <optional>
#include <string>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

struct NetworkInformationModel final
{
    // The client's address as the server sees it.
    std::optional<std::string> IpAddress;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("IpAddress", &NetworkInformationModel::IpAddress),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
