#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// The kind of a gift. The value 0 has no name.
enum class GiftType : int32_t
{
    Daily = 1,
    DailyWithSubscription = 2,
};

constexpr auto EnumMembers(GiftType)
{
    using enum GiftType;
    return Platform::Text::Enumeration<GiftType>({
        {Daily, "Daily"},
        {DailyWithSubscription, "DailyWithSubscription"},
    });
}

// The description declared for a member; none for a number without a member.
constexpr std::optional<std::string_view> GetDescription(GiftType type)
{
    switch (type)
    {
    case GiftType::Daily:
        return "Daily";
    case GiftType::DailyWithSubscription:
        return "Daily with subscription";
    }
    return std::nullopt;
}

} // namespace Drapo::Shared::Models::Rewards::Responses
