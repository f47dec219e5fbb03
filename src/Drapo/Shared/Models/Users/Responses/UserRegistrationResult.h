/*
 * Carries one flag from the constructor to a getter, and lists that getter under its JSON name so
 * generic record code can read it without touching the private field.
 */
#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// The reply of a registration. Immutable once built.
class UserRegistrationResult final
{
public:
    // Explicit, so a bare bool never turns into a reply by implicit conversion.
    explicit UserRegistrationResult(bool userWasAlreadyRegistered)
        : _userWasAlreadyRegistered(userWasAlreadyRegistered)
    {
    }

    bool UserWasAlreadyRegistered() const { return _userWasAlreadyRegistered; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("UserWasAlreadyRegistered", &UserRegistrationResult::UserWasAlreadyRegistered),
        };
    }

private:
    bool _userWasAlreadyRegistered;
};

} // namespace Drapo::Shared::Models::Users::Responses
