#pragma once

#include "Drapo/Shared/Models/Events/SubmitChallengeLookEvents.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::ApplicationLayer::ChallengeScreen
{

// Sends the look being edited for the selected challenge. Main thread only.
class ISubmitLookService
{
public:
    virtual ~ISubmitLookService() = default;

    // The server's reply; fails with the server's failure.
    virtual Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents> SubmitLook() = 0;
};

} // namespace Drapo::ApplicationLayer::ChallengeScreen
