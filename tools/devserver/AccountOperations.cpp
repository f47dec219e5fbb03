#include "AccountOperations.h"

#include "AccountStore.h"
#include "IdentityTokens.h"
#include "OperationRequests.h"
#include "OperationTable.h"
#include "Operations.h"
#include "ServerClock.h"

namespace DevServer
{

namespace
{

using namespace Drapo::Shared::Models;
using Account::Responses::SaveProgressToFirebaseResult;
using Transaction = AccountStore::Transaction;

constexpr size_t MaxReportText = 256;

// The sign-in user of a Firebase token of the stand-in's exchange; anything else is refused.
IdentityTokens::FirebaseUser RequireFirebaseUser(const OperationCall& call, IdentityTokens& identities,
                                                 const Platform::Nullable<std::string>& token)
{
    auto user = token.IsNull() ? std::nullopt : identities.FirebaseUserOf(token.Get());
    if (!user)
        throw UnauthorizedError("The Firebase token of " + std::string(call.Operation().Name) +
                                " is not one of this server's sign-in, or it has expired.");
    return *user;
}

Account::Responses::AccountAccessTokenResponse TokenOf(Transaction& transaction, int account,
                                                       const ServerClock& clock)
{
    Account::Responses::AccountAccessTokenResponse response;
    response.AccessToken = transaction.IssueAccessToken(account, clock.UtcNow());
    return response;
}

} // namespace

void ServeAccountOperations(OperationTable& operations, AccountStore& accounts, IdentityTokens& identities,
                            const ServerClock& clock)
{
    namespace Ops = Operations::IServerAccount;
    // NOTE: every reference captured here lives in the server's context, as the table does.

    operations.Serve(Ops::VerifyAccess,
                     [](OperationCall& call, const std::optional<NoRecord>&)
                     {
                         call.RequirePlayer();
                         return NoRecord{};
                     });

    // True only for a token issued here whose account was deleted: a forged token, which may
    // name a live account, reads as not deleted.
    operations.Serve(Ops::IsAccountDeleted,
                     [&accounts](OperationCall& call, const auto& request)
                     {
                         const std::string& token =
                             RequireText(call, "AccessToken", RequireRequest(call, request).AccessToken, 1, SIZE_MAX);
                         Account::Responses::AccountDeletedResponse response;
                         response.AccountDeleted =
                             accounts.Run([&](Transaction& t) { return t.StatusOf(token); }) ==
                             AccountStore::TokenStatus::OfDeletedAccount;
                         return response;
                     });

    operations.Serve(Ops::CreateNewAccount,
                     [&accounts, &clock](OperationCall& call, const auto& request)
                     {
                         const auto& create = RequireRequest(call, request);
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 int account = t.CreateAccount(create.DeviceType, create.DeviceTypes, clock.UtcNow());
                                 return TokenOf(t, account, clock);
                             });
                     });

    operations.Serve(Ops::LoadExistingAccountOrCreateNew,
                     [&accounts, &identities, &clock](OperationCall& call, const auto& request)
                     {
                         const auto& load = RequireRequest(call, request);
                         auto user = RequireFirebaseUser(call, identities, load.FirebaseToken);
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 if (auto tied = t.IdentityOfUser(user.Id))
                                     return TokenOf(t, tied->Account, clock);
                                 int account = t.CreateAccount(load.DeviceType, load.DeviceTypes, clock.UtcNow());
                                 t.Link({user.Id, user.Provider, account});
                                 return TokenOf(t, account, clock);
                             });
                     });

    operations.Serve(Ops::IsProgressConnectedToFirebase,
                     [&accounts](OperationCall& call, const std::optional<NoRecord>&)
                     {
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 Account::Responses::ProgressConnectedToFirebaseResponse response;
                                 response.Connected = t.IdentityOfAccount(player).has_value();
                                 return response;
                             });
                     });

    // Ties this account to the user, or answers the token of the account the user is tied to.
    operations.Serve(Ops::LoadProgressFromOrSaveToFirebaseAfterTutorial,
                     [&accounts, &identities, &clock](OperationCall& call, const auto& request)
                     {
                         const auto& load = RequireRequest(call, request);
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 auto user = RequireFirebaseUser(call, identities, load.FirebaseToken);
                                 if (auto tied = t.IdentityOfUser(user.Id))
                                     return TokenOf(t, tied->Account, clock);
                                 if (t.IdentityOfAccount(player))
                                     throw BadRequestError("The account of " + std::string(call.Operation().Name) +
                                                           " is already tied to another sign-in.");
                                 t.Link({user.Id, user.Provider, player});
                                 return TokenOf(t, player, clock);
                             });
                     });

    operations.Serve(Ops::SaveProgressToFirebase,
                     [&accounts, &identities](OperationCall& call, const auto& request)
                     {
                         const auto& save = RequireRequest(call, request);
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 Account::Responses::SaveProgressToFirebaseResponse response;
                                 auto user = save.FirebaseToken.IsNull()
                                                 ? std::nullopt
                                                 : identities.FirebaseUserOf(save.FirebaseToken.Get());
                                 if (!user)
                                     response.Result = SaveProgressToFirebaseResult::FirebaseTokenRejected;
                                 else if (t.IdentityOfAccount(player))
                                     response.Result = SaveProgressToFirebaseResult::ProgressAlreadySavedToFirebase;
                                 else if (t.IdentityOfUser(user->Id))
                                     response.Result = SaveProgressToFirebaseResult::FirebaseAccountHasProgress;
                                 else
                                 {
                                     t.Link({user->Id, user->Provider, player});
                                     response.Result = SaveProgressToFirebaseResult::Success;
                                 }
                                 return response;
                             });
                     });

    // Both contracts' deletions arrive here over the hub (one method); REST has a route for each.
    auto deleteAccount = [&accounts](OperationCall& call, const std::optional<NoRecord>&)
    {
        accounts.Run(
            [&](Transaction& t)
            {
                int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                t.DeleteAccount(player);
            });
        return NoRecord{};
    };
    operations.Serve(Ops::DeleteAccount, deleteAccount);
    operations.Serve(Operations::IServerUsers::DeleteAccount, deleteAccount);

    operations.Serve(Ops::LoadProgressFromFirebase,
                     [&accounts, &identities, &clock](OperationCall& call, const auto& request)
                     {
                         const auto& load = RequireRequest(call, request);
                         auto user = RequireFirebaseUser(call, identities, load.FirebaseToken);
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 Account::Responses::NullableAccessTokenResponse response;
                                 if (auto tied = t.IdentityOfUser(user.Id))
                                     response.AccessToken = t.IssueAccessToken(tied->Account, clock.UtcNow());
                                 return response;
                             });
                     });

    operations.Serve(Ops::GetConnectedSignInProviders,
                     [&accounts](OperationCall& call, const std::optional<NoRecord>&)
                     {
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 Account::Responses::ConnectedSignInProvidersResponse response;
                                 response.ConnectedSignInProviders = Platform::EmptyValue;
                                 if (auto own = t.IdentityOfAccount(player))
                                     response.ConnectedSignInProviders.Edit().push_back(own->Provider);
                                 return response;
                             });
                     });

    operations.Serve(Operations::IServerUsers::LinkFirebaseCredentials,
                     [&accounts, &identities](OperationCall& call, const auto& request)
                     {
                         const auto& link = RequireRequest(call, request);
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 Users::Responses::FirebaseLinkResponse response;
                                 auto user =
                                     link.Token.IsNull() ? std::nullopt : identities.FirebaseUserOf(link.Token.Get());
                                 if (!user)
                                 {
                                     response.BadFirebaseToken = true;
                                     return response;
                                 }
                                 auto tied = t.IdentityOfUser(user->Id);
                                 if (tied && tied->Account == player)
                                     response.CurrentUserAlreadyLinkedToThisFirebaseId = true;
                                 else if (tied)
                                 {
                                     response.AnotherUserWithThisFirebaseIdAlreadyExists = true;
                                     response.ExistingFirebaseUserProfileId = tied->Account;
                                 }
                                 else if (t.IdentityOfAccount(player))
                                     response.CurrentUserAlreadyLinkedToAnotherFirebaseId = true;
                                 else
                                 {
                                     t.Link({user->Id, user->Provider, player});
                                     response.LinkSucceeded = true;
                                 }
                                 return response;
                             });
                     });

    operations.Serve(Operations::IServerUsers::VerifyFirebaseProvider,
                     [](OperationCall& call, const std::optional<NoRecord>&)
                     {
                         call.RequirePlayer();
                         return NoRecord{};
                     });

    // Kept for whoever looks into refused tokens; the token itself only as its digest.
    operations.Serve(Operations::IServerDoomsday::RegisterAccessTokenValidationFailure,
                     [&accounts, &clock](OperationCall& call, const auto& request)
                     {
                         const auto& failure = RequireRequest(call, request);
                         TokenFailureReport report;
                         report.Received = clock.UtcNow();
                         if (!failure.AccessToken.IsNull())
                             report.TokenDigest = AccountStore::Digest(failure.AccessToken.Get());
                         report.DeviceId = OptionalText(call, "DeviceId", failure.DeviceId, MaxReportText);
                         report.ApplicationVersion =
                             OptionalText(call, "ApplicationVersion", failure.ApplicationVersion, MaxReportText);
                         if (failure.DeviceType)
                             report.DeviceType = static_cast<int64_t>(*failure.DeviceType);
                         if (failure.DeviceTypes)
                             report.DeviceTypes = static_cast<int64_t>(*failure.DeviceTypes);
                         if (failure.ProfileId)
                             report.ProfileId = *failure.ProfileId;
                         accounts.Run([&](Transaction& t) { t.AddTokenFailureReport(report); });
                         return NoRecord{};
                     });

    // The old authentication contract has no caller, and its anonymous login would take a device
    // id for a password: refused.
    namespace Auth = Operations::IServerAuthentication;
    for (const OperationInfo* refused :
         {&Auth::RegisterUserAnonymously.Info, &Auth::RegisterUserViaFirebase.Info, &Auth::IsUserRegistered.Info,
          &Auth::LoginAnonymously.Info, &Auth::LoginViaFirebase.Info, &Auth::LoginViaRecoverableFacebook.Info})
        operations.ServeJson(*refused,
                             [](OperationCall& call, const std::optional<std::string>&,
                                Platform::Text::JsonOptions) -> std::optional<std::string>
                             {
                                 throw ForbiddenError(std::string(call.Operation().Name) +
                                                      " is refused by the local server: accounts start with "
                                                      "CreateNewAccount or a Firebase sign-in.");
                             });
}

} // namespace DevServer
