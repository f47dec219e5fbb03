#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::ApplicationLayer::Authorization
{

// The social sign-in providers as the client numbers them (from 0): the sign-in buttons and their
// styles are keyed by it. The server's enumeration of the same name numbers them from 1; the two
// meet only by value name ("Apple", "Google", "Facebook"), never by number.
enum class SignInProvider : int32_t
{
    Apple = 0,
    Google = 1,
    Facebook = 2,
};

constexpr auto EnumMembers(SignInProvider)
{
    using enum SignInProvider;
    return Platform::Text::Enumeration<SignInProvider>({
        {Apple, "Apple"},
        {Google, "Google"},
        {Facebook, "Facebook"},
    });
}

} // namespace Drapo::ApplicationLayer::Authorization
