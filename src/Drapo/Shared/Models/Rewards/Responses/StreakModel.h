#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// One challenge streak: its level and when it breaks unless continued (absent: no deadline). A
// value: equal when the levels are equal and the deadlines name the same moment (or are both
// absent), whatever their offsets.
struct StreakModel final
{
    int StreakLevel = 0;
    std::optional<Platform::DateTimeOffset> WillBeBrokenAt;

    bool operator==(const StreakModel& other) const = default;

    size_t GetHashCode() const;
    // "StreakModel { StreakLevel = 4, WillBeBrokenAt = <date> }", the date in the current
    // culture's general form, nothing when absent.
    std::string ToString() const;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("StreakLevel", &StreakModel::StreakLevel),
            Field("WillBeBrokenAt", &StreakModel::WillBeBrokenAt),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses

template <>
struct std::hash<Drapo::Shared::Models::Rewards::Responses::StreakModel>
{
    size_t operator()(const Drapo::Shared::Models::Rewards::Responses::StreakModel& value) const noexcept
    {
        return value.GetHashCode();
    }
};
