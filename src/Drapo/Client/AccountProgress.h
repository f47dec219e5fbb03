/*
 * Declares a service whose work is written as asynchronous tasks: booting the game on a new or a
 * social account, saving and loading progress, and deleting the account. The public tasks are the
 * interface's entry points, and the private ones are steps they can share. The collaborators are
 * kept as shared pointers for the object's whole life, so a task that holds the service also keeps
 * its connection, token storage and popups alive across suspensions.
 */
#pragma once

#include "Api/Client/IAccessTokenParser.h"
#include "Api/Client/IAccountProgress.h"
#include "Api/Client/IServerConnection.h"
#include "Api/Server/IServerAccount.h"
#include "Drapo/Client/Dependencies/ISharedServiceLocator.h"
#include "Framework/Logger/ILeveledLogger.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <optional>
#include <string>

namespace Drapo::Client
{

// The account boot and the social progress flows. Takes its services from the locator once, at
// construction; keeps no state of its own between calls. Its lines go to the logger of
// `LogCategory`; no line and no error text carries an access token or a Firebase token. Made by
// shared ownership: the flow that the level-ups start without waiting holds the service while it
// runs.
class AccountProgress final : public IAccountProgress, public std::enable_shared_from_this<AccountProgress>
{
public:
    static constexpr const char* LogCategory = "📦 Account Progress";

    using Inject = Platform::DI::Constructor<std::shared_ptr<Dependencies::ISharedServiceLocator>,
                                             std::shared_ptr<IServerConnection>, std::shared_ptr<Shared::IServerAccount>,
                                             std::shared_ptr<IAccessTokenParser>>;
    // Inject lists these four parameter types in the same order, so the two lists have to change
    // together. The locator has no field of its own: a service the host binds later is not seen by
    // an object already made.
    AccountProgress(std::shared_ptr<Dependencies::ISharedServiceLocator> locator,
                    std::shared_ptr<IServerConnection> connection, std::shared_ptr<Shared::IServerAccount> server,
                    std::shared_ptr<IAccessTokenParser> tokenParser);

    Platform::Task<> Boot(Shared::Models::Users::Bidirectional::DeviceType deviceType,
                          Shared::Models::Common::Bidirectional::DeviceTypes deviceTypes) override;
    Platform::Task<> ConnectProgressAfterTutorial(Shared::Models::Common::Bidirectional::DeviceTypes deviceTypes) override;
    Platform::Task<> SaveProgressAfterAchievement() override;
    Platform::Task<> DeleteAccount() override;
    // The token is taken by value because a coroutine keeps its parameters in its frame; a
    // reference could dangle once the caller's string is gone while the task is suspended.
    Platform::Task<bool> LoadProgress(std::string firebaseToken,
                                      Shared::Models::Common::Bidirectional::DeviceTypes deviceTypes) override;
    Platform::Task<bool> SaveProgress(std::string firebaseToken) override;

private:
    Platform::Task<> BootNewGame(Shared::Models::Users::Bidirectional::DeviceType deviceType,
                                 Shared::Models::Common::Bidirectional::DeviceTypes deviceTypes);
    // The only boot step that starts from a Firebase token, and the one that takes no device type.
    Platform::Task<> BootSocialAccount(std::string firebaseToken,
                                       Shared::Models::Common::Bidirectional::DeviceTypes deviceTypes);
    Platform::Task<> BootNewAccount(Shared::Models::Users::Bidirectional::DeviceType deviceType,
                                    Shared::Models::Common::Bidirectional::DeviceTypes deviceTypes);
    Platform::Task<> StoreAndApplyServerAccessTokenAsync(std::string token);
    Platform::Task<bool> IsAccountDeleted(std::string token);

    Platform::Task<> SaveProgressAfterAchievementAsync();
    Platform::Task<Shared::Models::Account::Responses::SaveProgressToFirebaseResult>
    SaveProgressToFirebaseAsync(std::string firebaseToken);
    Platform::Task<bool> IsProgressConnectedToFirebase();
    Platform::Task<> SignOutFromAllSocialAccounts();
    // A plain call, not a task, so borrowed references are enough: they need to last only until it
    // returns. The current token is optional, so a player without one is a case it has to answer.
    bool IsSocialAccountProfileIdSameAsCurrent(const std::optional<std::string>& currentAccessToken,
                                               const std::string& socialAccountAccessToken);

    void Log(Framework::Logger::LogLevel level, std::string text);
    void Info(std::string text) { Log(Framework::Logger::LogLevel::Information, std::move(text)); }

    // These three come straight from the constructor's arguments; the fields below them hold what
    // the locator supplies.
    std::shared_ptr<IServerConnection> _connection;
    std::shared_ptr<Shared::IServerAccount> _server;
    std::shared_ptr<IAccessTokenParser> _tokenParser;
    std::shared_ptr<Dependencies::ITokenStorage> _tokens;
    std::shared_ptr<Framework::Logger::ILeveledLogger> _logger;
    std::shared_ptr<Dependencies::IDoomsdayScreens> _doomsdayScreens;
    std::shared_ptr<Dependencies::IFeatureFlags> _featureFlags;
    std::shared_ptr<Dependencies::IConnectSocialAccountProgressDialogs> _dialogs;
    std::shared_ptr<Dependencies::IApplicationReboot> _application;
    std::shared_ptr<Dependencies::ISocialAccounts> _socialAccounts;
    std::shared_ptr<Dependencies::ISaveProgressErrorPopups> _saveErrorPopups;
    std::shared_ptr<Dependencies::ILoadProgressErrorPopups> _loadErrorPopups;
    std::shared_ptr<Dependencies::IAccountProgressInformationalPopups> _infoPopups;
};

} // namespace Drapo::Client
