#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Text/JsonRecord.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Framework::Core::ResourceCache
{

// What the resource cache keeps beside each stored resource: the resource's name (a picture's
// address), the content version stored, and when the entry was last written or read (UTC). Its
// JSON text, members in this order, is the cache's metadata file.
struct ResourceMeta
{
    std::optional<std::string> Name;
    int32_t Version = 0;
    Platform::DateTime LastUseDate;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Name", &ResourceMeta::Name),
            Field("Version", &ResourceMeta::Version),
            Field("LastUseDate", &ResourceMeta::LastUseDate),
        };
    }
};

} // namespace Framework::Core::ResourceCache
