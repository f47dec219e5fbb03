#pragma once

#include "Drapo/Shared/Models/Account/Requests/AccountDeletedRequest.h"
#include "Drapo/Shared/Models/Account/Requests/CreateNewAccountRequest.h"
#include "Drapo/Shared/Models/Account/Requests/FirebaseTokenRequest.h"
#include "Drapo/Shared/Models/Account/Requests/FirebaseTokenWithDeviceTypeRequest.h"
#include "Drapo/Shared/Models/Account/Responses/AccountAccessTokenResponse.h"
#include "Drapo/Shared/Models/Account/Responses/AccountDeletedResponse.h"
#include "Drapo/Shared/Models/Account/Responses/ConnectedSignInProvidersResponse.h"
#include "Drapo/Shared/Models/Account/Responses/NullableAccessTokenResponse.h"
#include "Drapo/Shared/Models/Account/Responses/ProgressConnectedToFirebaseResponse.h"
#include "Drapo/Shared/Models/Account/Responses/SaveProgressToFirebaseResponse.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Shared
{

// The player's account: access checks, new accounts, progress saved to and loaded from a social
// sign-in, deletion.
class IServerAccount
{
public:
    virtual ~IServerAccount() = default;

    // GET "/api/account/verifyAccess"; the server accepts the current access token or fails
    virtual Platform::Task<> VerifyAccess() = 0;
    // GET "/api/account/deleted" + "?accessToken={0}"; the token travels in the query
    virtual Platform::Task<Models::Account::Responses::AccountDeletedResponse>
    IsAccountDeleted(std::optional<Models::Account::Requests::AccountDeletedRequest> request) = 0;
    // POST "/api/account/new"
    virtual Platform::Task<Models::Account::Responses::AccountAccessTokenResponse>
    CreateNewAccount(std::optional<Models::Account::Requests::CreateNewAccountRequest> request) = 0;
    // POST "/api/account/firebase/loadorcreate"
    virtual Platform::Task<Models::Account::Responses::AccountAccessTokenResponse>
    LoadExistingAccountOrCreateNew(
        std::optional<Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest> request) = 0;
    // GET "/api/account/firebase/connected"
    virtual Platform::Task<Models::Account::Responses::ProgressConnectedToFirebaseResponse>
    IsProgressConnectedToFirebase() = 0;
    // POST "/api/account/firebase/loadorsaveaftertutorial"
    virtual Platform::Task<Models::Account::Responses::AccountAccessTokenResponse>
    LoadProgressFromOrSaveToFirebaseAfterTutorial(
        std::optional<Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest> request) = 0;
    // POST "/api/account/firebase/save"
    virtual Platform::Task<Models::Account::Responses::SaveProgressToFirebaseResponse>
    SaveProgressToFirebase(std::optional<Models::Account::Requests::FirebaseTokenRequest> request) = 0;
    // POST "/api/account/delete"; no body; the hub method is "DeleteAccount" for both contracts
    virtual Platform::Task<> DeleteAccount() = 0;
    // POST "/api/account/firebase/load"
    virtual Platform::Task<Models::Account::Responses::NullableAccessTokenResponse> LoadProgressFromFirebase(
        std::optional<Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest> request) = 0;
    // GET "/api/account/connectedSignInProviders"
    virtual Platform::Task<Models::Account::Responses::ConnectedSignInProvidersResponse>
    GetConnectedSignInProviders() = 0;
};

} // namespace Drapo::Shared
