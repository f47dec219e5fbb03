/*
 * Holds a profile id and a subscription flag that are given to the constructor and read through
 * getters, which also feed the JSON list.
 */
#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// A player's short details, carried in the server event deltas. Immutable once built.
class UserDetailsResponse final
{
public:
    // Both values must be given, since there is no default constructor; the fields have no
    // initializers of their own and rely on this one to set them.
    UserDetailsResponse(int profileId, bool hasSubscription)
        : _profileId(profileId), _hasSubscription(hasSubscription)
    {
    }

    int ProfileId() const { return _profileId; }
    bool HasSubscription() const { return _hasSubscription; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("ProfileId", &UserDetailsResponse::ProfileId),
            ReadOnly("HasSubscription", &UserDetailsResponse::HasSubscription),
        };
    }

private:
    int _profileId;
    bool _hasSubscription;
};

} // namespace Drapo::Shared::Models::Users::Responses
