#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// The season a challenge belongs to. A value: equal when the identifiers are equal and the names
// are the same text, letter case included.
struct SeasonNameModel
{
    int Id = 0;
    std::optional<std::string> Name;

    bool operator==(const SeasonNameModel& other) const = default;

    size_t GetHashCode() const;
    // "SeasonNameModel { Id = 3, Name = Spring }", nothing for a null name.
    std::string ToString() const;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &SeasonNameModel::Id),
            Field("Name", &SeasonNameModel::Name),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses

template <>
struct std::hash<Drapo::Shared::Models::Rewards::Responses::SeasonNameModel>
{
    size_t operator()(const Drapo::Shared::Models::Rewards::Responses::SeasonNameModel& value) const noexcept
    {
        return value.GetHashCode();
    }
};
