/*
 * Reports two registrations of a user as separate flags, with their JSON names.
 */
#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

struct UserRegisteredResponse final
{
    // Both flags start false and neither is derived from the other, so the struct allows both to
    // be true at once.
    bool AnonymousUserRegistered = false;
    bool FirebaseUserRegistered = false;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("AnonymousUserRegistered", &UserRegisteredResponse::AnonymousUserRegistered),
            Field("FirebaseUserRegistered", &UserRegisteredResponse::FirebaseUserRegistered),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
