#pragma once

#include "Drapo/Shared/Models/Events/UserNameUpdateEvent.h"
#include "Drapo/Shared/Models/Looks/UserLookResponse.h"
#include "Drapo/Shared/Models/Users/Requests/FirebaseLinkRequest.h"
#include "Drapo/Shared/Models/Users/Requests/FullUserDetailsRequest.h"
#include "Drapo/Shared/Models/Users/Requests/SaveOnboardingRequest.h"
#include "Drapo/Shared/Models/Users/Requests/ShortUserLooksRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UpdatePushTokenRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UpdateUserLookRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UpdateUserNameRequest.h"
#include "Drapo/Shared/Models/Users/Responses/FirebaseLinkResponse.h"
#include "Drapo/Shared/Models/Users/Responses/FullUserDetailsResponse.h"
#include "Drapo/Shared/Models/Users/Responses/OnboardingStatusResponse.h"
#include "Drapo/Shared/Models/Users/Responses/ShortUserLooksResponse.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Shared
{

// The player's profile: name, look, push token, onboarding, details and looks of any player, the
// social link and the deletion of the account.
class IServerUsers
{
public:
    virtual ~IServerUsers() = default;

    // PATCH "/api/users/linkFirebase"
    virtual Platform::Task<Models::Users::Responses::FirebaseLinkResponse>
    LinkFirebaseCredentials(std::optional<Models::Users::Requests::FirebaseLinkRequest> request) = 0;
    // PATCH "/api/users/verifyFirebaseProvider"
    virtual Platform::Task<> VerifyFirebaseProvider() = 0;
    // PUT "/api/users/updatePushToken"
    virtual Platform::Task<>
    UpdatePushToken(std::optional<Models::Users::Requests::UpdatePushTokenRequest> request) = 0;
    // PUT "/api/users/userName"
    virtual Platform::Task<Models::Events::UserNameUpdateEvent>
    UpdateUserName(std::optional<Models::Users::Requests::UpdateUserNameRequest> request) = 0;
    // PUT "/api/users/look"
    virtual Platform::Task<Models::Looks::UserLookResponse>
    UpdateUserLook(std::optional<Models::Users::Requests::UpdateUserLookRequest> request) = 0;
    // GET "/api/users/details" + "?id={0}"; the query only when ProfileId is set
    virtual Platform::Task<Models::Users::Responses::FullUserDetailsResponse>
    GetFullUserDetails(std::optional<Models::Users::Requests::FullUserDetailsRequest> request) = 0;
    // PUT "/api/users/updateOnboardingProgress"
    virtual Platform::Task<>
    SaveOnboardingSteps(std::optional<Models::Users::Requests::SaveOnboardingRequest> request) = 0;
    // GET "/api/users/getOnboardingProgress"
    virtual Platform::Task<Models::Users::Responses::OnboardingStatusResponse> GetOnboardingStatus() = 0;
    // GET "/api/users/looks" + "?id={0}&take={1}&skip={2}"
    virtual Platform::Task<Models::Users::Responses::ShortUserLooksResponse>
    GetUserLooks(std::optional<Models::Users::Requests::ShortUserLooksRequest> request) = 0;
    // DELETE "/api/users/account"; no body; the hub method is "DeleteAccount" for both contracts
    virtual Platform::Task<> DeleteAccount() = 0;
};

} // namespace Drapo::Shared
