#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// What a reward was granted for. The value 0 has no name.
enum class UserRewardType : int32_t
{
    Challenge = 1,
    Level = 2,
    StarPass = 3,
};

constexpr auto EnumMembers(UserRewardType)
{
    using enum UserRewardType;
    return Platform::Text::Enumeration<UserRewardType>({
        {Challenge, "Challenge"},
        {Level, "Level"},
        {StarPass, "StarPass"},
    });
}

} // namespace Drapo::Shared::Models::Rewards::Responses
