#pragma once

#include "Drapo/Shared/Models/Events/SubmitChallengeLookEvents.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Platform/Tasks/Task.h"

#include <string>

namespace Network::Data
{
class Look; // Services/DressUp/Look.h
}

namespace Drapo::ApplicationLayer::ChallengeScreen
{

// Sends the look being edited for the selected challenge. Main thread only.
class ISubmitLookService
{
public:
    virtual ~ISubmitLookService() = default;

    // The server's reply; fails with the server's failure. Reads the challenge, the look and the
    // model picture from their services.
    virtual Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents> SubmitLook() = 0;

    // Sends `look` for `challenge` with the model picture (`base64Image`, the Base64 text of a
    // PNG) and yields the server's reply. A failed call fails the task after the failure has
    // been logged; a failed picture upload after the server took the look is logged and the
    // reply is still yielded.
    virtual Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents>
    SaveAsync(Shared::Models::Rewards::Responses::ChallengeModel challenge, const ::Network::Data::Look& look,
              std::string base64Image) = 0;
};

} // namespace Drapo::ApplicationLayer::ChallengeScreen
