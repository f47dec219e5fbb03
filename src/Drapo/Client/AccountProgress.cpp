/*
 * Runs the account flows: choosing or creating an account at boot, connecting a social account
 * later, saving, loading and deleting progress. The flows share the token storage, keyed by the
 * server's base address, and the connection, which holds the token in use. Boot stores a new token
 * and applies it at once; flows that switch accounts later only store it and reboot, so the next
 * boot picks it up. No method here catches exceptions, so a failing call ends its flow at that
 * step and reaches whoever awaits it.
 */
#include "Drapo/Client/AccountProgress.h"

#include "Drapo/Client/DoomsdayException.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Text/EnumTraits.h"

namespace Drapo::Client
{
namespace
{

using Framework::Logger::LogLevel;
using Shared::Models::Account::Responses::SaveProgressToFirebaseResult;
using Shared::Models::Common::Bidirectional::DeviceTypes;
using Shared::Models::Users::Bidirectional::DeviceType;
namespace Requests = Shared::Models::Account::Requests;

// Used for log text only; a value outside the two listed gives "Unknown" and does not throw.
const char* NameOf(Dependencies::NewGameSocialProgressConnectionOpportunity value)
{
    switch (value)
    {
    case Dependencies::NewGameSocialProgressConnectionOpportunity::DuringBoot:
        return "DuringBoot";
    case Dependencies::NewGameSocialProgressConnectionOpportunity::AfterTutorial:
        return "AfterTutorial";
    }
    return "Unknown";
}

// Falls back to the number, so an answer this client has no name for can still be told apart in
// the log: an unnamed 42 is logged as "42".
std::string NameOf(SaveProgressToFirebaseResult value)
{
    if (auto name = Platform::Text::EnumName(value))
        return std::string(*name);
    return std::to_string(static_cast<int>(value));
}

// A token the server answered where one is required.
std::string RequiredToken(const Platform::Nullable<std::string>& token, const char* operation)
{
    // For calls where a missing token breaks the flow. `LoadProgress` does not use this, because
    // there a missing token is an ordinary answer. The message names the operation and holds no
    // token text.
    if (token.IsNull())
        throw Platform::InvalidOperationException(std::string("The server answered no access token to ") + operation);
    return token.Get();
}

} // namespace

// Reads each service from the locator once and keeps it; the locator itself is not stored. The
// locator must not be null, while a null logger provider is accepted and leaves the service
// without logging.
AccountProgress::AccountProgress(std::shared_ptr<Dependencies::ISharedServiceLocator> locator,
                                 std::shared_ptr<IServerConnection> connection,
                                 std::shared_ptr<Shared::IServerAccount> server,
                                 std::shared_ptr<IAccessTokenParser> tokenParser)
    : _connection(std::move(connection)), _server(std::move(server)), _tokenParser(std::move(tokenParser)),
      _tokens(locator->TokenStorage()), _doomsdayScreens(locator->DoomsdayScreens()),
      _featureFlags(locator->FeatureFlags()), _dialogs(locator->ConnectSocialAccountProgressDialogs()),
      _application(locator->ApplicationReboot()), _socialAccounts(locator->SocialAccounts()),
      _saveErrorPopups(locator->SaveProgressErrorPopups()), _loadErrorPopups(locator->LoadProgressErrorPopups()),
      _infoPopups(locator->AccountProgressInformationalPopups())
{
    if (auto provider = locator->LoggerProvider())
        _logger = provider->CreateLogger(LogCategory);
}

void AccountProgress::Log(LogLevel level, std::string text)
{
    // The formatter borrows `text` by reference, so it is valid only while this call runs; a
    // logger that formatted later would need its own copy.
    if (_logger)
        _logger->Log(level, {}, [&text](const std::exception_ptr&) { return text; }, nullptr);
}

// Ends with an accepted token or a freshly made account, or throws: `NetworkException` when the
// connection is gone, `DoomsdayException` when a live account's token is refused. The two device
// arguments matter only when the flow goes on to `BootNewGame`.
Platform::Task<> AccountProgress::Boot(DeviceType deviceType, DeviceTypes deviceTypes)
{
    Info("Boot started");
    Info("Checking connection to server");
    // Comes before the stored token is read below, and before the connection test, so that the
    // test sees the state after this wait and catches a connection dropped meanwhile.
    co_await _tokens->CopyLegacyServerAccessTokenToReinstallProofStorage(_connection->BaseUrl());
    Info("Checking connection to server");
    // The connection was opened (its base address is known): one that is gone now is a lost
    // server, which the boot's offline path handles.
    if (!_connection->Connected())
        throw Platform::Net::NetworkException(Platform::Net::NetworkError::ConnectionLost,
                                              "Server connection should already be opened in order to proceed with "
                                              "login boot");

    const std::string baseUrl = _connection->BaseUrl();
    Info("Loading stored access token for server " + baseUrl);
    // An empty result means no token is stored for this server address, which is treated as a
    // first start and not as an error.
    std::optional<std::string> token = co_await _tokens->LoadServerAccessToken(baseUrl);
    if (!token)
    {
        Info("No access token stored, booting new game");
        co_await BootNewGame(deviceType, deviceTypes);
    }
    else
    {
        Info("Applying access token to server connection");
        // Must come before the verification, which takes no token and so checks the one the
        // connection holds. `*token` is passed without a move because the deleted-account check
        // below still needs it.
        co_await _connection->SetAccessToken(*token);
        Info("Verifying access token is accepted by server");
        const bool accepted = co_await _connection->VerifyAccessToken();
        if (accepted)
        {
            Info("Access token accepted by server");
        }
        else
        {
            Log(LogLevel::Warning, "Access token rejected by server, checking whether it corresponds to deleted account");
            // A refused token has two meanings: the account was deleted, and a new game may start,
            // or the token is bad while the account still exists. Starting a new game in the
            // second case would overwrite the stored token of a live account, so that case stops
            // the boot.
            const bool deleted = co_await IsAccountDeleted(*token);
            if (!deleted)
            {
                const char* message = "Account is not deleted, but access token was rejected by server";
                Log(LogLevel::Critical, message);
                // Awaited before the throw, so the caller gets the exception only once the
                // screen's task has completed.
                co_await _doomsdayScreens->ShowAccessTokenIsInvalid();
                throw DoomsdayException(message);
            }
            Info("Account was deleted, booting new game");
            // The deleted account's token is still stored and applied at this point;
            // `StoreAndApplyServerAccessTokenAsync` replaces both at the end of either branch of
            // the new game.
            co_await BootNewGame(deviceType, deviceTypes);
        }
    }
    Info("Boot successfully finished");
}

// Chooses between a social account and a plain new one. The user is asked only when the flag says
// `DuringBoot`; any other value, even an unknown one, creates a plain account without a dialog.
Platform::Task<> AccountProgress::BootNewGame(DeviceType deviceType, DeviceTypes deviceTypes)
{
    Info("New game boot started");
    Info("Checking feature flag for new game social progress connection");
    const auto when = _featureFlags->WhenConnectSocialProgressForNewGame();
    if (when == Dependencies::NewGameSocialProgressConnectionOpportunity::DuringBoot)
    {
        Info(std::string("Social progress should be connected during boot: ") + NameOf(when));
        Info("Asking user to connect social account");
        // An empty result is the user's refusal and leads to a new account, so declining never
        // blocks the boot.
        std::optional<std::string> firebaseToken = co_await _dialogs->ShowDuringBoot();
        if (firebaseToken)
        {
            Info("User connected social account");
            co_await BootSocialAccount(std::move(*firebaseToken), deviceTypes);
        }
        else
        {
            Info("User decided not to connect social account");
            co_await BootNewAccount(deviceType, deviceTypes);
        }
    }
    else
    {
        Info(std::string("Social progress should be connected elsewhere, but not during boot: ") + NameOf(when));
        co_await BootNewAccount(deviceType, deviceTypes);
    }
}

// The server decides whether the social account already has a game account or gets a new one; both
// answers are handled alike, as a token to store and apply. `deviceType` is not needed here
// because this request carries only `deviceTypes`.
Platform::Task<> AccountProgress::BootSocialAccount(std::string firebaseToken, DeviceTypes deviceTypes)
{
    Info("Loading existing social account or attaching it to newly created on server");
    Requests::FirebaseTokenWithDeviceTypeRequest request;
    request.FirebaseToken = std::move(firebaseToken);
    request.DeviceTypes = deviceTypes;
    auto reply = co_await _server->LoadExistingAccountOrCreateNew(std::move(request));
    co_await StoreAndApplyServerAccessTokenAsync(RequiredToken(reply.AccessToken, "LoadExistingAccountOrCreateNew"));
    Info("Showing account connected pop-up");
    // Shown last, so the user is told of success only after the token has been stored and applied.
    co_await _infoPopups->AccountConnected();
}

Platform::Task<> AccountProgress::BootNewAccount(DeviceType deviceType, DeviceTypes deviceTypes)
{
    Info("Creating new user account on server");
    Requests::CreateNewAccountRequest request;
    request.DeviceType = deviceType;
    request.DeviceTypes = deviceTypes;
    auto reply = co_await _server->CreateNewAccount(std::move(request));
    co_await StoreAndApplyServerAccessTokenAsync(RequiredToken(reply.AccessToken, "CreateNewAccount"));
}

// Stores first and applies second: if saving throws, the connection keeps its earlier token and
// does not run on one that the next start could not find. The token is moved only at its last use.
Platform::Task<> AccountProgress::StoreAndApplyServerAccessTokenAsync(std::string token)
{
    Info("Storing access token");
    co_await _tokens->SaveServerAccessToken(_connection->BaseUrl(), token);
    Info("Applying access token to server connection");
    co_await _connection->SetAccessToken(std::move(token));
}

// Sends the token in the request itself, so the question is about that token's account whatever
// the connection holds.
Platform::Task<bool> AccountProgress::IsAccountDeleted(std::string token)
{
    Requests::AccountDeletedRequest request;
    request.AccessToken = std::move(token);
    auto reply = co_await _server->IsAccountDeleted(std::move(request));
    co_return reply.AccountDeleted;
}

Platform::Task<bool> AccountProgress::IsProgressConnectedToFirebase()
{
    auto reply = co_await _server->IsProgressConnectedToFirebase();
    co_return reply.Connected;
}

// Hands back the server's verdict unjudged; pop-ups, sign-out and retries are left to
// `SaveProgress` and `SaveProgressAfterAchievementAsync`, which treat the same verdicts
// differently.
Platform::Task<SaveProgressToFirebaseResult> AccountProgress::SaveProgressToFirebaseAsync(std::string firebaseToken)
{
    Requests::FirebaseTokenRequest request;
    request.FirebaseToken = std::move(firebaseToken);
    auto reply = co_await _server->SaveProgressToFirebase(std::move(request));
    co_return reply.Result;
}

Platform::Task<> AccountProgress::SignOutFromAllSocialAccounts()
{
    Info("Signing out from all social accounts");
    co_await _socialAccounts->SignOutFromAll();
}

// Compares the profile ids inside the tokens and not the token texts, since two tokens issued for
// one profile can differ. Ids 17 and 17 give true, 17 and 23 false. A token that cannot be parsed
// throws out of the calling flow.
bool AccountProgress::IsSocialAccountProfileIdSameAsCurrent(const std::optional<std::string>& currentAccessToken,
                                                            const std::string& socialAccountAccessToken)
{
    if (!currentAccessToken)
    {
        Log(LogLevel::Warning,
            "Current access token is null, treating this as a situation when social account profile ID differs from current");
        // Answering false sends `ConnectProgressAfterTutorial` down its replacing path, which
        // stores the social token and reboots.
        return false;
    }
    Info("Parsing current profile ID...");
    const auto current = _tokenParser->GetProfileId(*currentAccessToken);
    Info("Parsing social account profile ID...");
    const auto social = _tokenParser->GetProfileId(socialAccountAccessToken);
    Info("Current profile ID: " + std::to_string(current) + ", social account profile ID: " + std::to_string(social));
    return current == social;
}

// Passes three gates before it calls the server to connect: progress not yet connected, the flag
// set to `AfterTutorial`, and the user's consent. Leaving at any gate changes neither the stored
// token nor the connection.
Platform::Task<> AccountProgress::ConnectProgressAfterTutorial(DeviceTypes deviceTypes)
{
    Info("Post-tutorial social progress connection started");
    Info("Checking is social progress already connected");
    const bool connected = co_await IsProgressConnectedToFirebase();
    if (connected)
    {
        Info("Progress is already connected to Firebase account, exiting");
        co_return;
    }
    Info("Progress is not yet connected to Firebase account, proceeding");
    Info("Checking feature flag for post-tutorial social progress connection");
    const auto when = _featureFlags->WhenConnectSocialProgressForNewGame();
    // The counterpart of the test in `BootNewGame`: one flag value enables each place, so a new
    // game is offered the connection in one of them at most, and an unknown value in neither.
    if (when != Dependencies::NewGameSocialProgressConnectionOpportunity::AfterTutorial)
    {
        Info(std::string("Social progress should be connected elsewhere, but not after tutorial, exiting: ") + NameOf(when));
        co_return;
    }
    Info(std::string("Social progress should be connected after tutorial, proceeding: ") + NameOf(when));
    Info("Asking user to connect social account");
    std::optional<std::string> firebaseToken = co_await _dialogs->ShowAfterTutorial();
    if (!firebaseToken)
    {
        Info("User decided not to connect social account, exiting");
        co_return;
    }
    Info("User connected social account, proceeding");
    Info("Calling server to connect social progress to this account or to load existing social account");
    Requests::FirebaseTokenWithDeviceTypeRequest request;
    request.FirebaseToken = std::move(*firebaseToken);
    request.DeviceTypes = deviceTypes;
    // One call covers both outcomes, and the only part of the reply read here is the token.
    // Whether progress was saved to the social account or another account was loaded is worked out
    // below from the profile id.
    auto reply = co_await _server->LoadProgressFromOrSaveToFirebaseAfterTutorial(std::move(request));
    const std::string socialToken = RequiredToken(reply.AccessToken, "LoadProgressFromOrSaveToFirebaseAfterTutorial");

    Info("Comparing existing profile ID to profile ID in access token for social account");
    // With the same profile the received token is dropped: the connection and the storage keep the
    // current one, and no reboot is needed.
    if (IsSocialAccountProfileIdSameAsCurrent(_connection->AccessToken(), socialToken))
    {
        Info("Social account profile ID is the same as current one, social account successfully connected, showing "
             "save succeeded pop-up & exiting");
        co_await _infoPopups->ProgressSaved();
        co_return;
    }
    Info("Social account profile ID differs from current one, need to replace current with a new one");
    Info("Storing social account access token");
    // Must finish before the reboot, because `Boot` finds the account by loading the token for
    // this base address. The running connection is not switched over; it keeps the old profile's
    // token until the restart.
    co_await _tokens->SaveServerAccessToken(_connection->BaseUrl(), socialToken);
    Info("Showing load succeeded & reboot pop-up");
    // Awaited before the reboot, so the notice is not cut off by the restart.
    co_await _infoPopups->ProgressLoadedAppWillReboot();
    Info("Rebooting application in order to restart with a social account");
    co_await _application->RebootAsync();
}

// Checks for an existing connection, then hands over to the asking loop. The object must be owned
// by a `shared_ptr`, or `shared_from_this` throws `std::bad_weak_ptr`. The reference sits in this
// coroutine's frame and so also covers the nested loop, which takes none of its own.
Platform::Task<> AccountProgress::SaveProgressAfterAchievement()
{
    // Started without waiting (by the level-ups): the service lives while the flow asks and waits.
    auto self = shared_from_this();
    Info("Post-level-up progress saving started");
    Info("Checking is progress already saved to social account");
    const bool connected = co_await IsProgressConnectedToFirebase();
    if (connected)
    {
        Info("Progress is already connected to Firebase account, exiting");
        co_return;
    }
    co_await SaveProgressAfterAchievementAsync();
}

// Repeats the question until the user declines or the server gives a final answer. Only the two
// verdicts that another social account could change, a rejected token and an account with
// progress, go round again.
Platform::Task<> AccountProgress::SaveProgressAfterAchievementAsync()
{
    for (;;)
    {
        Info("Asking user to save progress to social account");
        std::optional<std::string> firebaseToken = co_await _dialogs->ShowAfterAchievement();
        if (!firebaseToken)
        {
            Info("User decided not to save progress to social account, exiting");
            co_return;
        }
        Info("User connected social account, proceeding");
        Info("Calling server to save progress to this account");
        // The token is moved out here; each round gets a fresh one from the dialog, so a refused
        // token is not sent twice.
        const auto result = co_await SaveProgressToFirebaseAsync(std::move(*firebaseToken));
        Info("Analysing server response: " + NameOf(result));
        switch (result)
        {
        case SaveProgressToFirebaseResult::Success:
            Info("Server successfully connected account progress to Firebase, showing save succeeded pop-up & exiting");
            co_await _infoPopups->ProgressSaved();
            co_return;
        case SaveProgressToFirebaseResult::FirebaseTokenRejected:
            Log(LogLevel::Error, "Firebase token was rejected by server, will retry");
            co_await _saveErrorPopups->FailedToVerifyAccount();
            // Signing out before the next round lets the user pick another account, instead of
            // meeting the same refusal again with the one still signed in.
            co_await SignOutFromAllSocialAccounts();
            // Leaves the switch only; the surrounding loop then shows the dialog again.
            break;
        case SaveProgressToFirebaseResult::FirebaseAccountHasProgress:
            Log(LogLevel::Warning, "Firebase account already has progress associated, will retry");
            co_await _saveErrorPopups->SpecifiedAccountAlreadyHasProgress();
            co_await SignOutFromAllSocialAccounts();
            break;
        case SaveProgressToFirebaseResult::ProgressAlreadySavedToFirebase:
            Log(LogLevel::Error,
                "Server says that account progress is already saved to Firebase, new credentials ignored, exiting");
            co_return;
        // Gives up on an unknown verdict, because retrying an answer the client cannot read could
        // keep asking the user without end.
        default:
            Log(LogLevel::Critical, "Unexpected server response, exiting: " + NameOf(result));
            co_return;
        }
    }
}

// A single attempt with a token the caller already has, without the retry loop. Refusals show
// their pop-up and sign out here, while success shows nothing and is reported through the result
// alone.
Platform::Task<bool> AccountProgress::SaveProgress(std::string firebaseToken)
{
    Info("Save progress started");
    Info("Calling server to save progress");
    const auto result = co_await SaveProgressToFirebaseAsync(std::move(firebaseToken));
    Info("Analysing server response: " + NameOf(result));
    switch (result)
    {
    case SaveProgressToFirebaseResult::Success:
        Info("Server successfully connected account progress to Firebase, exiting with positive outcome");
        co_return true;
    case SaveProgressToFirebaseResult::FirebaseTokenRejected:
        Log(LogLevel::Error, "Firebase token was rejected by server, exiting with negative outcome");
        co_await _saveErrorPopups->FailedToVerifyAccount();
        co_await SignOutFromAllSocialAccounts();
        co_return false;
    case SaveProgressToFirebaseResult::FirebaseAccountHasProgress:
        Log(LogLevel::Warning, "Firebase account already has progress associated, exiting with negative outcome");
        co_await _saveErrorPopups->SpecifiedAccountAlreadyHasProgress();
        co_await SignOutFromAllSocialAccounts();
        co_return false;
    case SaveProgressToFirebaseResult::ProgressAlreadySavedToFirebase:
        Log(LogLevel::Error, "Server says that account progress is already saved to Firebase, new social account "
                             "ignored, exiting with positive outcome");
        // True means that the progress is saved to a social account, not that it was saved to the
        // one just given: the new credentials are ignored.
        co_return true;
    }
    // Reached only by a verdict outside the four cases above, for example one added on the server
    // later.
    Log(LogLevel::Critical, "Unexpected server response, exiting with negative outcome: " + NameOf(result));
    co_return false;
}

// Swaps the current account for the one behind the social login. As after the tutorial, the new
// token is stored and left to the next boot, not applied to the running connection.
Platform::Task<bool> AccountProgress::LoadProgress(std::string firebaseToken, DeviceTypes deviceTypes)
{
    Info("Load progress started");
    Info("Loading existing progress on server");
    Requests::FirebaseTokenWithDeviceTypeRequest request;
    request.FirebaseToken = std::move(firebaseToken);
    request.DeviceTypes = deviceTypes;
    auto reply = co_await _server->LoadProgressFromFirebase(std::move(request));
    // A missing token means here that the social account has no progress. The stored token is then
    // left alone, so the player stays on the current account.
    if (reply.AccessToken)
    {
        Info("Storing new access token received from server");
        co_await _tokens->SaveServerAccessToken(_connection->BaseUrl(), *reply.AccessToken);
        Info("Showing load succeeded & reboot pop-up");
        co_await _infoPopups->ProgressLoadedAppWillReboot();
        Info("Rebooting application in order to restart with new access token");
        co_await _application->RebootAsync();
        Info("Load progress successfully finished");
        // Tells the caller that a reboot was requested, not that the new account is already in
        // use.
        co_return true;
    }
    Log(LogLevel::Warning, "No access token returned from server, no progress can be loaded, therefore showing error & "
                           "finishing ungracefully");
    co_await _loadErrorPopups->SpecifiedAccountDoesNotHaveProgress();
    co_await SignOutFromAllSocialAccounts();
    co_return false;
}

// The order matters. The server goes first, so a failed call leaves the stored token and the
// account usable. If the flow stops after that, the next `Boot` finds a token the server should
// refuse, learns that the account was deleted and starts a new game.
Platform::Task<> AccountProgress::DeleteAccount()
{
    Info("Account deletion started");
    Info("Deleting account from server");
    co_await _server->DeleteAccount();
    Info("Deleting server access token");
    // With no token stored for this address, the next `Boot` goes straight to a new game. The
    // token held by the running connection is not cleared here, and restarting is left to the
    // caller.
    co_await _tokens->DeleteServerAccessToken(_connection->BaseUrl());
    Info("Signing out from social accounts");
    co_await _socialAccounts->SignOutFromAll();
    Info("Rebooting application skipped due its logic implemented on client side");
    Info("Account deletion successfully finished");
}

} // namespace Drapo::Client
