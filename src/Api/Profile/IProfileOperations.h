#pragma once

#include "Api/DressUp/IDressUpService.h"
#include "Drapo/Shared/Models/Users/Responses/FullUserDetailsResponse.h"
#include "Platform/Tasks/Task.h"

#include <memory>
#include <string>

namespace Drapo::ApplicationLayer::Profile
{

// The profile screen's work with the server and the profile stack. The server calls fail with
// the server's failure. Main thread only.
class IProfileOperations
{
public:
    using ProfilePtr = std::shared_ptr<const Shared::Models::Users::Responses::FullUserDetailsResponse>;

    virtual ~IProfileOperations() = default;

    // Fetches the player's own profile again.
    virtual Platform::Task<> LoadUserProfile() = 0;
    virtual Platform::Task<ProfilePtr> LoadUserProfileById(int profileId) = 0;
    // Pushes the profile on the stack and shows the full look in the dress-up view.
    virtual void SetUserProfile(ProfilePtr profile) = 0;
    // The look the profile on top wears.
    virtual ::Drapo::DressUpServices::IDressUpService::LookPtr CreateProfileLook() = 0;
    virtual void PopProfile() = 0;
    virtual Platform::Task<> UpdateUserName(std::string name) = 0;
    // Sends the profile look and refreshes the cached profile picture.
    virtual Platform::Task<> SaveProfileLook() = 0;
};

// Whether the profile look on screen is the one saved.
class IProfileSavingService
{
public:
    virtual ~IProfileSavingService() = default;

    virtual void SetSaveState(bool saved) = 0;
};

} // namespace Drapo::ApplicationLayer::Profile
