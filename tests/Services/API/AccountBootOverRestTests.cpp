// The account boot over the REST transport, through the one proxy of the server contracts,
// against the local server: a fresh install as guest or with a social account, a stored token
// accepted, replaced after its account was deleted, or rejected for a live account, and a
// connection that was never opened. No token reaches a line of the flows or of the transport.

#include "API/RestTestSupport.h"
#include "Drapo/Client/AccessTokenParser.h"
#include "Drapo/Client/AccountProgress.h"
#include "Drapo/Client/AccountProgressFakes.h"
#include "Drapo/Client/DoomsdayException.h"
#include "Drapo/Client/HubrixClient.h"
#include "Platform/Core/Exceptions.h"
#include "Services/API/ApiSettings.h"
#include "Services/API/ClientProxy.h"
#include "Support/MarkerTokens.h"
#include "Support/Net/SignInStandIns.h"

namespace ServiceTests
{
namespace
{

using ClientTests::AccountLocator;
using Drapo::ApplicationLayer::API::ClientProxy;
using Drapo::Client::AccountProgress;
using Drapo::Client::Dependencies::NewGameSocialProgressConnectionOpportunity;
using Drapo::Shared::Models::Common::Bidirectional::DeviceTypes;
using Drapo::Shared::Models::Users::Bidirectional::DeviceType;
using Framework::Logger::LogLevel;

// Reads the profile id inside the token, so two tokens can be compared by the account they belong
// to and not by their text.
int ProfileIdOf(const std::string& token)
{
    return Drapo::Client::AccessTokenParser().GetProfileId(token);
}

// Joins the real proxy and REST transport to fakes for storage, player and log. The tests use
// `accounts` to set up and inspect the device side, while the proxy and the server live for the
// whole test. Each token a test handles belongs in `secrets`, because the destructor searches the
// logs only for what is listed there.
class AccountBootOverRestTest : public RestTest
{
protected:
    AccountBootOverRestTest()
    {
        hub = std::make_shared<Drapo::Client::HubrixClient>(
            Support::Fakes::FakeSharedServiceLocator::ForHubClients(reachability));
        proxy = std::make_shared<ClientProxy>(rest, hub, provider);
        // A new provider names "Hubrix" as its connection, so "Rest" is set here, before any test
        // calls `Connect`. The cast reaches the setter, which is called on the concrete settings
        // type.
        static_cast<Drapo::ApplicationLayer::API::ApiProvider::ApiSettings&>(provider->GetSettings())
            .SetConnection("Rest");
    }
    // Runs after the test body, so the search also covers lines written by the last steps of a
    // test, including a boot that failed.
    ~AccountBootOverRestTest() override
    {
        const auto transportLines = log->Lines();
        for (const auto& secret : secrets)
        {
            for (const auto& line : accounts->log->lines)
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
            for (const auto& line : transportLines)
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
        // The proxy was built with the hub, so it is released first. The two frames then let the
        // loop run whatever the release left queued, while the loop still exists.
        proxy.reset();
        hub.reset();
        Support::PumpFrames(loop, 2);
    }

    // Goes before `Store` and `Stored`, since both use the proxy's base URL as the storage key.
    void Connect() { Await(proxy->Connect(server.BaseUrl())); }
    // The flows take the locator held in `accounts` at this moment. A test that replaces
    // `accounts` has to build new flows, or they go on using the old device.
    std::unique_ptr<AccountProgress> Flows()
    {
        return std::make_unique<AccountProgress>(accounts, proxy, proxy,
                                                 std::make_shared<Drapo::Client::AccessTokenParser>());
    }
    void Boot(AccountProgress& flows) { Await(flows.Boot(DeviceType::Android, DeviceTypes::Android)); }
    // `at` throws when nothing is stored under the address, so a boot that saved no token fails
    // the test and does not read as an empty token.
    std::string Stored() { return accounts->storage->tokens.at(proxy->BaseUrl()); }
    // Writes into the fake's map directly, so preparing a token adds no entry to `storage->calls`.
    void Store(const std::string& token)
    {
        secrets.push_back(token);
        accounts->storage->tokens[proxy->BaseUrl()] = token;
    }
    std::string FirebaseToken(const std::string& identity)
    {
        auto token = Support::SignInStandIns(loop, server.BaseUrl()).FirebaseToken("google.com", identity);
        secrets.push_back(token);
        return token;
    }
    // Looks up `accounts` on each call, so it follows a replaced locator. The reference is mutable
    // so that a test can clear it between boots.
    std::vector<std::string>& Seen() { return accounts->player->seen; }

    std::shared_ptr<Drapo::Client::HubrixClient> hub;
    std::shared_ptr<ClientProxy> proxy;
    std::shared_ptr<AccountLocator> accounts = std::make_shared<AccountLocator>();
    // Entries must not be empty: an empty string is found in every line, and the destructor's
    // check would fail.
    std::vector<std::string> secrets;
};

TEST_F(AccountBootOverRestTest, AFreshInstallStartsANewGameAsGuestOrWithTheChosenSocialAccount)
{
    Connect();
    const std::string identity = "g-" + Support::MarkerToken("identity");
    // Empty until the first provider case fills it. The fourth case is compared with what the
    // third one left here, so the order of the cases matters.
    std::optional<int> socialProfile;
    struct Case
    {
        const char* name;
        NewGameSocialProgressConnectionOpportunity when;
        bool withProvider;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"asked after the tutorial: no dialog", NewGameSocialProgressConnectionOpportunity::AfterTutorial, false, {}},
        {"asked at boot, a guest", NewGameSocialProgressConnectionOpportunity::DuringBoot, false, {"boot dialog"}},
        {"asked at boot, a provider", NewGameSocialProgressConnectionOpportunity::DuringBoot, true,
         {"boot dialog", "connected popup"}},
        {"the same provider on a fresh device", NewGameSocialProgressConnectionOpportunity::DuringBoot, true,
         {"boot dialog", "connected popup"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new locator plays a fresh device with nothing stored or seen, while the server keeps
        // the accounts of the earlier cases.
        accounts = std::make_shared<AccountLocator>();
        accounts->player->when = c.when;
        if (c.withProvider)
            accounts->player->answers.push_back(FirebaseToken(identity));
        // The proxy is shared by the cases and still holds the previous token. Without this reset
        // the boot would not start from a client that has none.
        Await(proxy->SetAccessToken(std::nullopt));
        Boot(*Flows());

        EXPECT_EQ(Seen(), c.seen);
        const std::string token = Stored();
        secrets.push_back(token);
        EXPECT_EQ(proxy->AccessToken(), token) << "stored, then applied";
        EXPECT_EQ(accounts->storage->calls, (std::vector<std::string>{"copy", "load", "save"}));
        // Asks the server itself, so a token that was merely stored and applied is not enough.
        EXPECT_TRUE(Await(proxy->VerifyAccessToken()));
        if (c.withProvider)
        {
            if (socialProfile)
            {
                EXPECT_EQ(ProfileIdOf(token), *socialProfile) << "the account tied to the social account";
            }
            socialProfile = ProfileIdOf(token);
        }
        EXPECT_TRUE(accounts->log->Has(LogLevel::Information, "Boot successfully finished"));
    }
}

TEST_F(AccountBootOverRestTest, AStoredTokenIsKeptWhenAcceptedReplacedAfterDeletionAndRejectedForALiveAccount)
{
    Connect();
    const std::string live = Await(proxy->CreateNewAccount(Drapo::Shared::Models::Account::Requests::CreateNewAccountRequest{})).AccessToken;
    Store(live);
    auto flows = Flows();
    Boot(*flows);
    EXPECT_EQ(Stored(), live);
    EXPECT_EQ(proxy->AccessToken(), live);
    EXPECT_TRUE(Seen().empty());

    // Its account deleted: the next boot starts a new game whose token replaces the old one.
    Await(flows->DeleteAccount());
    // Puts the old token back, so the boot meets the token of a deleted account whatever
    // `DeleteAccount` did to the storage.
    Store(live);
    Boot(*flows);
    const std::string fresh = Stored();
    secrets.push_back(fresh);
    // Compares profiles, because a second token for the old account could also differ as text.
    EXPECT_NE(ProfileIdOf(fresh), ProfileIdOf(live));
    EXPECT_EQ(proxy->AccessToken(), fresh);
    EXPECT_TRUE(accounts->log->Has(LogLevel::Information, "Account was deleted, booting new game"));

    // A token the server never issued, of no deleted account: the screen, then the boot fails,
    // and the stored token stays.
    const std::string forged = Support::MarkerToken("access");
    Store(forged);
    // The same locator served the earlier boots, so their entries are dropped before the exact
    // comparisons below.
    Seen().clear();
    accounts->storage->calls.clear();
    auto failure = FailureOf(flows->Boot(DeviceType::Android, DeviceTypes::Android));
    ASSERT_NE(Platform::TryGetException<Drapo::Client::DoomsdayException>(failure), nullptr) << MessageOf(failure);
    EXPECT_EQ(MessageOf(failure), "Account is not deleted, but access token was rejected by server");
    EXPECT_EQ(Seen(), (std::vector<std::string>{"invalid token screen"}));
    EXPECT_EQ(Stored(), forged);
    // No "save" follows the load: the boot ended before it could overwrite the stored token.
    EXPECT_EQ(accounts->storage->calls, (std::vector<std::string>{"copy", "load"}));
    // The count was never cleared, so this covers all three boots: a refused token did not raise
    // the transport's reload popup.
    EXPECT_EQ(errorHandle->reloadPopups, 0);
}

// The REST connection has no address before `Connect`, so the boot fails at its first step.
TEST_F(AccountBootOverRestTest, ABootBeforeTheConnectionWasOpenedFailsAndTouchesNothing)
{
    auto failure = FailureOf(Flows()->Boot(DeviceType::Android, DeviceTypes::Android));
    ASSERT_NE(Platform::TryGetException<Platform::InvalidOperationException>(failure), nullptr) << MessageOf(failure);
    EXPECT_EQ(MessageOf(failure), "Base URL is not specified. Did you connect first?");
    // Not even the "copy" that opens the other boots was made, as stored tokens are keyed by the
    // missing address.
    EXPECT_TRUE(accounts->storage->calls.empty());
    EXPECT_TRUE(accounts->storage->tokens.empty());
    EXPECT_EQ(Route(DevServer::Operations::IServerAccount::CreateNewAccount.Info).Requests(), 0);
}

} // namespace
} // namespace ServiceTests
