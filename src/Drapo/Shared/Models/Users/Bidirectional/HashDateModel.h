#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Bidirectional
{

// The state of one catalogue set: sent by the client to say what it holds (with a null hash),
// returned by the server to say what is current. An immutable value: equal when both dates name
// the same moment (or are both absent) and the hashes are the same text, letter case included.
class HashDateModel final
{
public:
    HashDateModel(std::optional<Platform::DateTimeOffset> refreshDate, std::optional<std::string> hash);

    const std::optional<Platform::DateTimeOffset>& RefreshDate() const { return _refreshDate; }
    const std::optional<std::string>& Hash() const { return _hash; }

    bool operator==(const HashDateModel& other) const = default;

    size_t GetHashCode() const;
    // "HashDateModel { RefreshDate = <date>, Hash = <hash> }", the date in the current culture's
    // general form; an absent value leaves its place empty.
    std::string ToString() const;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("RefreshDate", &HashDateModel::RefreshDate),
            ReadOnly("Hash", &HashDateModel::Hash),
        };
    }

private:
    std::optional<Platform::DateTimeOffset> _refreshDate;
    std::optional<std::string> _hash;
};

} // namespace Drapo::Shared::Models::Users::Bidirectional

template <>
struct std::hash<Drapo::Shared::Models::Users::Bidirectional::HashDateModel>
{
    size_t operator()(const Drapo::Shared::Models::Users::Bidirectional::HashDateModel& value) const noexcept
    {
        return value.GetHashCode();
    }
};
