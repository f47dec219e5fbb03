#pragma once

#include "Drapo/Shared/Models/Users/Responses/FullUserDetailsResponse.h"

#include <memory>

namespace Drapo::ApplicationLayer::Profile
{

// The stack of profiles opened one over the other; the one on top is the profile on screen.
// Main thread only.
class IProfileService
{
public:
    virtual ~IProfileService() = default;

    // The profile on top; none when no profile is open.
    virtual std::shared_ptr<const Shared::Models::Users::Responses::FullUserDetailsResponse> Current() const = 0;
    // A profile is open and it is the player's own.
    virtual bool IsCurrentPlayer() const = 0;
};

} // namespace Drapo::ApplicationLayer::Profile
