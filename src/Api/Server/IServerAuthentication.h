#pragma once

#include "Drapo/Shared/Models/Users/Requests/AnonymousLoginRequest.h"
#include "Drapo/Shared/Models/Users/Requests/FirebaseLoginRequest.h"
#include "Drapo/Shared/Models/Users/Requests/FirebaseRegistrationRequest.h"
#include "Drapo/Shared/Models/Users/Requests/RecoverableFacebookLoginRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UserRegisteredRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UserRegistrationRequest.h"
#include "Drapo/Shared/Models/Users/Responses/AccessTokenResponse.h"
#include "Drapo/Shared/Models/Users/Responses/UserRegisteredResponse.h"
#include "Drapo/Shared/Models/Users/Responses/UserRegistrationResult.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Shared
{

// The older sign-in operations. No component of the client calls them; the transports implement
// them, so every result may be absent.
class IServerAuthentication
{
public:
    virtual ~IServerAuthentication() = default;

    // POST "/api/users/register"
    virtual Platform::Task<std::optional<Models::Users::Responses::UserRegistrationResult>>
    RegisterUserAnonymously(std::optional<Models::Users::Requests::UserRegistrationRequest> request) = 0;
    // POST "/api/users/firebaseRegister"
    virtual Platform::Task<std::optional<Models::Users::Responses::UserRegistrationResult>>
    RegisterUserViaFirebase(std::optional<Models::Users::Requests::FirebaseRegistrationRequest> request) = 0;
    // GET "/api/users/registered" + "?deviceId={0}"
    virtual Platform::Task<std::optional<Models::Users::Responses::UserRegisteredResponse>>
    IsUserRegistered(std::optional<Models::Users::Requests::UserRegisteredRequest> request) = 0;
    // POST "/connect/token"; REST sends a token-endpoint form built from DeviceId
    virtual Platform::Task<std::optional<Models::Users::Responses::AccessTokenResponse>>
    LoginAnonymously(std::optional<Models::Users::Requests::AnonymousLoginRequest> request) = 0;
    // POST "/api/users/firebaseLogin"
    virtual Platform::Task<std::optional<Models::Users::Responses::AccessTokenResponse>>
    LoginViaFirebase(std::optional<Models::Users::Requests::FirebaseLoginRequest> request) = 0;
    // not offered over REST; REST sends nothing and completes with no result
    virtual Platform::Task<std::optional<Models::Users::Responses::AccessTokenResponse>>
    LoginViaRecoverableFacebook(
        std::optional<Models::Users::Requests::RecoverableFacebookLoginRequest> request) = 0;
};

} // namespace Drapo::Shared
