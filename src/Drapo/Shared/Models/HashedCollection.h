#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models
{

// A catalogue set as the catalogue getters return it: every item, with the server's checksum of
// the whole set (64 lower-case hexadecimal digits, see IHashValidator).
template <typename T>
struct HashedCollection
{
    Platform::Nullable<std::string> Hash;
    Platform::Nullable<std::vector<T>> Items = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Hash", &HashedCollection::Hash),
            Field("Items", &HashedCollection::Items),
        };
    }
};

} // namespace Drapo::Shared::Models
