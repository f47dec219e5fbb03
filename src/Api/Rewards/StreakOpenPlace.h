#pragma once

#include "Platform/Text/EnumTraits.h"

#include <cstdint>

namespace Drapo::Api::Rewards
{

// Where the streak dialog opens (the name is sent with its analytics event).
enum class StreakOpenPlace : std::int32_t
{
    Submit = 0,
    MainScreen = 1,
};

constexpr auto EnumMembers(StreakOpenPlace)
{
    using enum StreakOpenPlace;
    return Platform::Text::Enumeration<StreakOpenPlace>({
        {Submit, "Submit"},
        {MainScreen, "MainScreen"},
    });
}

} // namespace Drapo::Api::Rewards
