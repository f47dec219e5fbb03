#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Account::Responses
{

// The sign-in providers as the server numbers them (from 1); the client's own provider
// enumeration, numbered from 0, is another type.
enum class SignInProvider : int32_t
{
    Apple = 1,
    Google = 2,
    Facebook = 3,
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

} // namespace Drapo::Shared::Models::Account::Responses
