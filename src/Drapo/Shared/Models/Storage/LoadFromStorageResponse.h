#pragma once

#include <optional>
#include <string>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Storage
{

// The stored text; null when nothing is stored under the key.
struct LoadFromStorageResponse final
{
    std::optional<std::string> Value;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Value", &LoadFromStorageResponse::Value),
        };
    }
};

} // namespace Drapo::Shared::Models::Storage
