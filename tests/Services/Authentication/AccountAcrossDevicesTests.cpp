// One player on two phones, end to end against one local server that keeps its players in a data
// folder and is restarted between the steps. Each phone has its own data folder (stored settings,
// the sign-in identities) and device id; every step is a fresh launch of the client on the hub
// transport, with the real token store over the phone's settings and the server's per-device
// store. The boot dialog's Firebase token comes from the Google adapter over the SDK stand-in and
// the server's exchange. No token reaches a log line.

#include "API/RestTestSupport.h"
#include "Drapo/Client/AccessTokenParser.h"
#include "Drapo/Client/AccountProgress.h"
#include "Drapo/Client/AccountProgressFakes.h"
#include "Drapo/Client/HubrixClient.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Framework/Storage/ServerStorage.h"
#include "Framework/Storage/TokenStorage.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Sdk/Google/GoogleSignIn.h"
#include "Platform/Sdk/SignIn/IdentityStandIn.h"
#include "Services/API/ApiSettings.h"
#include "Services/API/ClientProxy.h"
#include "Services/Authentication/AuthenticationInstallers.h"
#include "Services/Authentication/GoogleAuthentication.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/MarkerTokens.h"
#include "Support/Net/SignInStandIns.h"
#include "Support/TempFolder.h"

#include <filesystem>
#include <optional>

namespace ServiceTests
{
namespace
{

using ClientTests::AccountLocator;
using Drapo::Client::AccountProgress;
using Drapo::Client::Dependencies::NewGameSocialProgressConnectionOpportunity;
using Drapo::Shared::Models::Common::Bidirectional::DeviceTypes;
using Drapo::Shared::Models::Users::Bidirectional::DeviceType;
using Framework::Logger::LogLevel;
using Platform::Engine::PlayerPrefs;

int ProfileIdOf(const std::string& token)
{
    return Drapo::Client::AccessTokenParser().GetProfileId(token);
}

class FixedDevice final : public Framework::Device::IDeviceInformationProvider
{
public:
    explicit FixedDevice(std::string id) : _id(std::move(id)) {}
    Framework::Device::DeviceInformation DeviceInformation() override
    {
        return {_id, DeviceType::Android, DeviceTypes::Android};
    }

private:
    std::string _id;
};

struct Phone
{
    std::string deviceId;
    Support::TempFolder folder;
};

DevServer::ServerOptions KeptIn(const std::filesystem::path& folder)
{
    DevServer::ServerOptions options;
    options.DataDir = folder;
    return options;
}

// The server's data folder, made before the server that keeps its players there.
struct ServerFolder
{
    Support::TempFolder serverFolder;
};

class AccountAcrossDevicesTest : protected ServerFolder, public RestTest
{
protected:
    AccountAcrossDevicesTest() : RestTest(std::nullopt, KeptIn(serverFolder.Path()))
    {
        static_cast<Drapo::ApplicationLayer::API::ApiProvider::ApiSettings&>(provider->GetSettings())
            .SetConnection(Drapo::ApplicationLayer::API::ClientProxy::HubConnection);
    }
    ~AccountAcrossDevicesTest() override
    {
        Quit();
        for (const auto& line : capture.Lines())
            lines.push_back(line.text);
        for (const auto& line : log->Lines())
            lines.push_back(line);
        for (const auto& secret : secrets)
            for (const auto& line : lines)
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }

    // The client launched on `phone`, connected and signed in by the boot; the flows' fakes
    // with `when` as the social-progress switch.
    AccountProgress& Launch(Phone& phone, NewGameSocialProgressConnectionOpportunity when,
                            std::optional<std::string> bootDialogToken = std::nullopt)
    {
        Quit();
        dataDir.emplace("DRAPO_DATA_DIR", phone.folder.Path().string());
        Platform::Engine::Application::Reset();
        PlayerPrefs::Open(phone.folder.Path());
        auto settings = std::make_shared<Framework::Storage::PlayerPrefsStorage>(logger);
        hub = std::make_shared<Drapo::Client::HubrixClient>(
            Support::Fakes::FakeSharedServiceLocator::ForHubClients(reachability));
        proxy = std::make_shared<Drapo::ApplicationLayer::API::ClientProxy>(rest, hub, provider);
        tokens = std::make_shared<Framework::Storage::TokenStorage>(
            std::make_shared<Framework::Storage::ServerStorage>(proxy, std::make_shared<FixedDevice>(phone.deviceId)),
            settings, logger);
        accounts = std::make_shared<AccountLocator>();
        accounts->tokenStorage = tokens; // the device's own stored settings
        accounts->player->when = when;
        if (bootDialogToken)
            accounts->player->answers.push_back(std::move(bootDialogToken));
        flows = std::make_unique<AccountProgress>(accounts, proxy, proxy,
                                                  std::make_shared<Drapo::Client::AccessTokenParser>());
        Await(proxy->Connect(server.BaseUrl()));
        Await(flows->Boot(DeviceType::Android, DeviceTypes::Android));
        secrets.push_back(proxy->AccessToken().value());
        return *flows;
    }

    // The phone's Google account signs in through the SDK stand-in; its credential exchanged for
    // a Firebase token, as the sign-in dialog does.
    std::string SignInWithGoogle(Phone& phone)
    {
        Support::ScopedEnvironment data("DRAPO_DATA_DIR", phone.folder.Path().string());
        Platform::Engine::Application::Reset();
        Drapo::ApplicationLayer::Authentication::GoogleInstaller::ConfigureGoogleSignIn(std::nullopt);
        Drapo::ApplicationLayer::Authentication::NativeGoogleAuthentication google(
            std::make_shared<Platform::Sdk::Google::GoogleSignIn>(
                std::make_shared<Platform::Sdk::SignIn::IdentityStandIn>(server.BaseUrl())),
            logger);
        EXPECT_TRUE(Await(google.SignIn()));
        const std::string idToken = google.IdToken();
        secrets.push_back(idToken);
        std::string firebaseToken = Support::SignInStandIns(loop, server.BaseUrl()).FirebaseTokenForGoogle(idToken);
        secrets.push_back(firebaseToken);
        Platform::Engine::Application::Reset();
        return firebaseToken;
    }

    // The client quits: what it logged is kept for the final check.
    void Quit()
    {
        if (accounts)
            lines.insert(lines.end(), accounts->log->lines.begin(), accounts->log->lines.end());
        flows.reset();
        accounts.reset();
        tokens.reset();
        proxy.reset();
        hub.reset();
        Support::PumpFrames(loop, 2);
        if (PlayerPrefs::IsOpen())
            PlayerPrefs::Close();
        dataDir.reset();
        Platform::Engine::Application::Reset();
        Platform::Sdk::Google::GoogleSignIn::ResetStandIn();
    }

    std::optional<std::string> StoredToken()
    {
        return Await(tokens->LoadServerAccessToken(proxy->BaseUrl()));
    }
    std::vector<std::string>& Seen() { return accounts->player->seen; }

    Phone first{"phone-a-" + Support::MarkerToken("device")};
    Phone second{"phone-b-" + Support::MarkerToken("device")};

    std::optional<Support::ScopedEnvironment> dataDir;
    Support::LogCapture capture;
    std::shared_ptr<Drapo::Client::HubrixClient> hub;
    std::shared_ptr<Drapo::ApplicationLayer::API::ClientProxy> proxy;
    std::shared_ptr<Framework::Storage::TokenStorage> tokens;
    std::shared_ptr<AccountLocator> accounts;
    std::unique_ptr<AccountProgress> flows;
    std::vector<std::string> lines;
    std::vector<std::string> secrets;
};

TEST_F(AccountAcrossDevicesTest, ProgressSavedOnOnePhoneIsLoadedOnAnotherUntilTheAccountIsDeleted)
{
    // The first phone: a guest, whose progress is then saved with the phone's Google account.
    auto& firstRun = Launch(first, NewGameSocialProgressConnectionOpportunity::AfterTutorial);
    const int profile = ProfileIdOf(*proxy->AccessToken());
    EXPECT_TRUE(Seen().empty());
    EXPECT_TRUE(Await(firstRun.SaveProgress(SignInWithGoogle(first))));
    server.RestartOnSamePort();

    // The second phone, with the same Google account, chooses it at its first boot.
    std::filesystem::copy_file(first.folder.Path() / "signin-google", second.folder.Path() / "signin-google");
    const std::string secondsGoogle = SignInWithGoogle(second);
    Launch(second, NewGameSocialProgressConnectionOpportunity::DuringBoot, secondsGoogle);
    EXPECT_EQ(Seen(), (std::vector<std::string>{"boot dialog", "connected popup"}));
    EXPECT_EQ(ProfileIdOf(*proxy->AccessToken()), profile);
    EXPECT_EQ(StoredToken(), proxy->AccessToken());
    server.RestartOnSamePort();

    // The first phone again: its stored token is accepted; then it deletes the account.
    auto& thirdRun = Launch(first, NewGameSocialProgressConnectionOpportunity::AfterTutorial);
    EXPECT_EQ(ProfileIdOf(*proxy->AccessToken()), profile);
    EXPECT_TRUE(Seen().empty());
    Await(thirdRun.DeleteAccount());
    EXPECT_EQ(Seen(), (std::vector<std::string>{"sign-out"}));
    EXPECT_EQ(StoredToken(), std::nullopt);
    server.RestartOnSamePort();

    // The second phone's next boot finds its token refused for a deleted account: a new game.
    Launch(second, NewGameSocialProgressConnectionOpportunity::AfterTutorial);
    EXPECT_TRUE(accounts->log->Has(LogLevel::Information, "Account was deleted, booting new game"));
    EXPECT_NE(ProfileIdOf(*proxy->AccessToken()), profile);
    EXPECT_EQ(StoredToken(), proxy->AccessToken());
    EXPECT_TRUE(Await(proxy->VerifyAccessToken()));
}

} // namespace
} // namespace ServiceTests
