#pragma once

#include "Drapo/Shared/Models/Common/Bidirectional/DeviceTypes.h"
#include "Drapo/Shared/Models/Users/Bidirectional/DeviceType.h"
#include "Platform/Tasks/Task.h"

#include <string>

namespace Drapo::Client
{

// The player's account on the client: which server access token the connection uses, where it
// comes from, and the flows that save, load, connect or delete progress through a social account
// (each given the Firebase ID token of the provider the player chose). Nothing is caught inside
// the flows: a failed call, store or dialog fails the task at that step. Main thread only.
class IAccountProgress
{
public:
    virtual ~IAccountProgress() = default;

    // Signs the player in at boot: the stored token when the server accepts it, else a new game.
    virtual Platform::Task<> Boot(Shared::Models::Users::Bidirectional::DeviceType deviceType,
                                  Shared::Models::Common::Bidirectional::DeviceTypes deviceTypes) = 0;
    virtual Platform::Task<> ConnectProgressAfterTutorial(Shared::Models::Common::Bidirectional::DeviceTypes deviceTypes) = 0;
    virtual Platform::Task<> SaveProgressAfterAchievement() = 0;
    // Deletes the server account, the stored token and the social sign-ins; does not reboot.
    virtual Platform::Task<> DeleteAccount() = 0;
    virtual Platform::Task<bool> LoadProgress(std::string firebaseToken,
                                              Shared::Models::Common::Bidirectional::DeviceTypes deviceTypes) = 0;
    virtual Platform::Task<bool> SaveProgress(std::string firebaseToken) = 0;
};

} // namespace Drapo::Client
