// The account boot and the social progress flows against the local server over the hub: the
// boot's outcomes, the flows after the tutorial and after an achievement, saving, loading and
// deleting, with fakes for the dialogs, pop-ups, storage and reboot; and the token's profile id.

#include "AccountProgressFakes.h"
#include "ClientTestSupport.h"
#include "FaultSwitches.h"
#include "Drapo/Client/AccessTokenParser.h"
#include "Drapo/Client/AccountProgress.h"
#include "Drapo/Client/DIExtensions.h"
#include "Drapo/Client/DoomsdayException.h"
#include "Framework/Logger/ILoggerProvider.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Net/NetworkException.h"
#include "Support/MarkerTokens.h"
#include "Support/Net/SignInStandIns.h"

#include <deque>
#include <map>

namespace ClientTests
{
namespace
{

using namespace Drapo::Client;
using Drapo::Client::Dependencies::NewGameSocialProgressConnectionOpportunity;
using Drapo::Shared::Models::Common::Bidirectional::DeviceTypes;
using Drapo::Shared::Models::Users::Bidirectional::DeviceType;
namespace Requests = Drapo::Shared::Models::Account::Requests;

int ProfileIdOf(const std::string& token)
{
    return AccessTokenParser().GetProfileId(token);
}

class AccountProgressTest : public HubrixTest
{
protected:
    AccountProgressTest() { Connect(); }
    ~AccountProgressTest() override
    {
        // No secret the flows handled reaches a line.
        for (const auto& line : accounts->log->lines)
            for (const auto& secret : secrets)
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }

    // The flows over the test's connected client.
    std::shared_ptr<AccountProgress> Flows()
    {
        std::shared_ptr<HubrixClient> shared(client.get(), [](HubrixClient*) {});
        return std::make_shared<AccountProgress>(accounts, shared, shared, std::make_shared<AccessTokenParser>());
    }
    std::string Stored() { return accounts->storage->tokens.at(client->BaseUrl()); }
    void Store(const std::string& token)
    {
        secrets.push_back(token);
        accounts->storage->tokens[client->BaseUrl()] = token;
    }
    std::string FirebaseToken(const std::string& identity)
    {
        auto token = Support::SignInStandIns(loop, server.BaseUrl()).FirebaseToken("google.com", identity);
        secrets.push_back(token);
        return token;
    }
    // A guest account of the server, made by another client.
    std::string OtherPlayer()
    {
        HubrixClient other(locator);
        Await(other.Connect(server.BaseUrl()));
        std::string token = Await(other.CreateNewAccount(Requests::CreateNewAccountRequest{})).AccessToken;
        secrets.push_back(token);
        return token;
    }
    void Boot(AccountProgress& flows) { Await(flows.Boot(DeviceType::Android, DeviceTypes::Android)); }
    std::vector<std::string>& Seen() { return accounts->player->seen; }

    std::shared_ptr<AccountLocator> accounts = std::make_shared<AccountLocator>();
    std::vector<std::string> secrets;
};

TEST_F(AccountProgressTest, AFreshInstallStartsANewGameAsGuestOrWithTheChosenSocialAccount)
{
    const std::string identity = "g-" + Support::MarkerToken("identity");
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
        accounts = std::make_shared<AccountLocator>();
        accounts->player->when = c.when;
        if (c.withProvider)
            accounts->player->answers.push_back(FirebaseToken(identity));
        Await(client->SetAccessToken(std::nullopt));
        auto flows = Flows();
        Boot(*flows);

        EXPECT_EQ(Seen(), c.seen);
        const std::string token = Stored();
        secrets.push_back(token);
        EXPECT_EQ(client->AccessToken(), token) << "stored, then applied";
        EXPECT_EQ(accounts->storage->calls, (std::vector<std::string>{"copy", "load", "save"}));
        EXPECT_TRUE(Await(client->VerifyAccessToken()));
        if (c.withProvider)
        {
            if (socialProfile)
            {
                EXPECT_EQ(ProfileIdOf(token), *socialProfile) << "the account tied to the social account";
            }
            socialProfile = ProfileIdOf(token);
        }
        EXPECT_TRUE(accounts->log->Has(Framework::Logger::LogLevel::Information, "Boot successfully finished"));
    }
    EXPECT_EQ(accounts->log->categories, (std::vector<std::string>{AccountProgress::LogCategory}));
}

TEST_F(AccountProgressTest, AStoredTokenIsKeptWhenAcceptedAndReplacedWhenItsAccountWasDeleted)
{
    const std::string live = OtherPlayer();
    Store(live);
    auto flows = Flows();
    Boot(*flows);
    EXPECT_EQ(Stored(), live);
    EXPECT_EQ(client->AccessToken(), live);
    EXPECT_TRUE(Seen().empty());
    EXPECT_EQ(Operations().Switches("CreateNewAccount").Calls(), 1) << "only the other player's";

    // That account is deleted: the next boot starts a new game and its token replaces the old one.
    Await(flows->DeleteAccount());
    Store(live);
    accounts->storage->calls.clear();
    Boot(*flows);
    const std::string fresh = Stored();
    secrets.push_back(fresh);
    EXPECT_NE(fresh, live);
    EXPECT_NE(ProfileIdOf(fresh), ProfileIdOf(live));
    EXPECT_EQ(client->AccessToken(), fresh);
    EXPECT_TRUE(Await(client->VerifyAccessToken()));
    EXPECT_TRUE(accounts->log->Has(Framework::Logger::LogLevel::Information, "Account was deleted, booting new game"));
}

TEST_F(AccountProgressTest, ARejectedTokenOfALiveAccountShowsTheInvalidTokenScreenAndTouchesNothing)
{
    const std::string forged = Support::MarkerToken("access");
    Store(forged);
    auto flows = Flows();
    auto failure = FailureOf(flows->Boot(DeviceType::Android, DeviceTypes::Android));
    ASSERT_NE(Platform::TryGetException<DoomsdayException>(failure), nullptr) << MessageOf(failure);
    EXPECT_EQ(MessageOf(failure), "Account is not deleted, but access token was rejected by server");
    EXPECT_EQ(Seen(), (std::vector<std::string>{"invalid token screen"}));
    EXPECT_EQ(Stored(), forged);
    EXPECT_EQ(accounts->storage->calls, (std::vector<std::string>{"copy", "load"}));
    EXPECT_TRUE(accounts->log->Has(Framework::Logger::LogLevel::Critical,
                                   "Account is not deleted, but access token was rejected by server"));
    EXPECT_EQ(Operations().Switches("CreateNewAccount").Calls(), 0);
}

// A connection that is not open (here: refused) is the network failure it is, for the boot's
// offline path.
TEST_F(AccountProgressTest, ABootWithoutAnOpenConnectionFailsAfterTheLegacyCopy)
{
    Server().Faults().RefuseNextHandshakes(1);
    (void)FailureOf(client->Connect(server.BaseUrl()));
    ASSERT_FALSE(client->Connected());
    auto flows = Flows();
    auto failure = FailureOf(flows->Boot(DeviceType::Android, DeviceTypes::Android));
    ASSERT_NE(Platform::TryGetException<Platform::Net::NetworkException>(failure), nullptr);
    EXPECT_EQ(MessageOf(failure), "Server connection should already be opened in order to proceed with login boot");
    EXPECT_EQ(accounts->storage->calls, (std::vector<std::string>{"copy"}));
}

TEST_F(AccountProgressTest, AfterTheTutorialTheSocialAccountIsTiedOrItsOtherAccountLoadedAfterAReboot)
{
    auto flows = Flows();
    const auto afterTutorial = [&] { Await(flows->ConnectProgressAfterTutorial(DeviceTypes::Android)); };

    // Asked at boot instead: nothing here.
    const std::string own = SignInAsNewPlayer();
    secrets.push_back(own);
    accounts->player->when = NewGameSocialProgressConnectionOpportunity::DuringBoot;
    afterTutorial();
    EXPECT_TRUE(Seen().empty());

    // A social account new to the server: tied to this account, nothing stored.
    accounts->player->when = NewGameSocialProgressConnectionOpportunity::AfterTutorial;
    accounts->player->answers.push_back(FirebaseToken("tutorial-" + Support::MarkerToken("identity")));
    afterTutorial();
    EXPECT_EQ(Seen(), (std::vector<std::string>{"tutorial dialog", "saved popup"}));
    EXPECT_TRUE(accounts->storage->tokens.empty());

    // Already tied: nothing shown.
    Seen().clear();
    afterTutorial();
    EXPECT_TRUE(Seen().empty());

    // A social account of another account: its token stored (not applied) and a reboot.
    const std::string otherIdentity = "other-" + Support::MarkerToken("identity");
    {
        HubrixClient other(locator);
        Await(other.SetAccessToken(OtherPlayer()));
        Await(other.Connect(server.BaseUrl()));
        Requests::FirebaseTokenRequest save;
        save.FirebaseToken = FirebaseToken(otherIdentity);
        (void)Await(other.SaveProgressToFirebase(save));
    }
    const std::string fresh = SignInAsNewPlayer();
    secrets.push_back(fresh);
    accounts->player->answers.push_back(FirebaseToken(otherIdentity));
    afterTutorial();
    EXPECT_EQ(Seen(), (std::vector<std::string>{"tutorial dialog", "loaded popup", "reboot"}));
    ASSERT_EQ(accounts->storage->tokens.size(), 1u);
    secrets.push_back(Stored());
    EXPECT_NE(ProfileIdOf(Stored()), ProfileIdOf(fresh));
    EXPECT_EQ(client->AccessToken(), fresh);
}

TEST_F(AccountProgressTest, AfterAnAchievementARejectedTokenAsksAgainUntilTheGuestGivesUp)
{
    secrets.push_back(SignInAsNewPlayer());
    auto flows = Flows();
    accounts->player->answers = {std::string("garbled"), std::string(), std::nullopt};
    Await(flows->SaveProgressAfterAchievement());
    EXPECT_EQ(Seen(), (std::vector<std::string>{"achievement dialog", "verify failed popup", "sign-out",
                                                "achievement dialog", "verify failed popup", "sign-out",
                                                "achievement dialog"}));
    EXPECT_EQ(std::count(accounts->log->lines.begin(), accounts->log->lines.end(),
                         "4: Firebase token was rejected by server, will retry"),
              2);

    // Saved at last, then never asked again.
    Seen().clear();
    accounts->player->answers = {FirebaseToken("achiever-" + Support::MarkerToken("identity"))};
    Await(flows->SaveProgressAfterAchievement());
    EXPECT_EQ(Seen(), (std::vector<std::string>{"achievement dialog", "saved popup"}));
    Seen().clear();
    Await(flows->SaveProgressAfterAchievement());
    EXPECT_TRUE(Seen().empty());
}

TEST_F(AccountProgressTest, SavingAnswersEachServerResultWithItsPopupAndSignOut)
{
    const std::string taken = "taken-" + Support::MarkerToken("identity");
    {
        HubrixClient other(locator);
        Await(other.SetAccessToken(OtherPlayer()));
        Await(other.Connect(server.BaseUrl()));
        Requests::FirebaseTokenRequest save;
        save.FirebaseToken = FirebaseToken(taken);
        (void)Await(other.SaveProgressToFirebase(save));
    }
    secrets.push_back(SignInAsNewPlayer());
    auto flows = Flows();
    struct Case
    {
        const char* name;
        std::string firebaseToken;
        bool answer;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"a garbled token", "not.a.token", false, {"verify failed popup", "sign-out"}},
        {"an account with other progress", FirebaseToken(taken), false, {"has progress popup", "sign-out"}},
        {"a new social account", FirebaseToken("saver-" + Support::MarkerToken("identity")), true, {}},
        {"already saved", FirebaseToken("late-" + Support::MarkerToken("identity")), true, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Seen().clear();
        EXPECT_EQ(Await(flows->SaveProgress(c.firebaseToken)), c.answer);
        EXPECT_EQ(Seen(), c.seen);
    }
    EXPECT_TRUE(accounts->storage->tokens.empty());
}

TEST_F(AccountProgressTest, LoadingStoresTheSocialAccountsTokenAndRebootsOrShowsThatThereIsNoProgress)
{
    const std::string own = SignInAsNewPlayer();
    secrets.push_back(own);
    Store(own);
    auto flows = Flows();
    EXPECT_FALSE(Await(flows->LoadProgress(FirebaseToken("empty-" + Support::MarkerToken("identity")), DeviceTypes::Android)));
    EXPECT_EQ(Seen(), (std::vector<std::string>{"no progress popup", "sign-out"}));
    EXPECT_EQ(Stored(), own);

    const std::string saved = "saved-" + Support::MarkerToken("identity");
    EXPECT_TRUE(Await(flows->SaveProgress(FirebaseToken(saved))));
    Seen().clear();
    accounts->storage->tokens.clear();
    EXPECT_TRUE(Await(flows->LoadProgress(FirebaseToken(saved), DeviceTypes::Android)));
    EXPECT_EQ(Seen(), (std::vector<std::string>{"loaded popup", "reboot"}));
    secrets.push_back(Stored());
    EXPECT_EQ(ProfileIdOf(Stored()), ProfileIdOf(own));
}

TEST_F(AccountProgressTest, DeletionSignsOutAndDropsTheTokenWithoutARebootAndTheOldTokenIsRefused)
{
    const std::string own = SignInAsNewPlayer();
    Store(own);
    auto flows = Flows();
    Await(flows->DeleteAccount());
    EXPECT_EQ(Seen(), (std::vector<std::string>{"sign-out"}));
    EXPECT_TRUE(accounts->storage->tokens.empty());
    EXPECT_EQ(client->AccessToken(), own) << "kept until the game reloads";
    EXPECT_FALSE(Await(client->VerifyAccessToken()));
}

TEST(AccessTokenParser, ReadsTheProfileIdInAnyLetterCaseAndFailsWithoutQuotingThePayload)
{
    const auto token = [](const std::string& payload)
    { return "e30." + Platform::Crypto::Base64UrlEncode(payload) + ".c2ln"; };
    EXPECT_EQ(AccessTokenParser().GetProfileId(token(R"({"Id":42})")), 42);
    EXPECT_EQ(AccessTokenParser().GetProfileId(token(R"({"id":42,"jti":"x"})")), 42);
    const std::string secret = Support::MarkerToken("claim");
    try
    {
        (void)AccessTokenParser().GetProfileId(token(R"({"sub":")" + secret + R"("})"));
        ADD_FAILURE() << "no error";
    }
    catch (const Platform::ArgumentException& e)
    {
        EXPECT_NE(std::string(e.what()).find("\"Id\""), std::string::npos);
        EXPECT_FALSE(Support::ContainsMarker(e.what(), secret));
    }
    EXPECT_THROW((void)AccessTokenParser().GetProfileId("two.parts"), Platform::FormatException);
    EXPECT_ANY_THROW((void)AccessTokenParser().GetProfileId(token("not json")));
}

TEST(ClientDIExtensions, ThePublisherThenTheTransientServicesAfterTheSharedOnesInOrderAndTheCallsChain)
{
    struct Container
    {
        std::vector<std::string> bound;
    } container;
    const auto bind = [](Container& c, auto interface, auto implementation)
    {
        using I = typename decltype(interface)::type;
        using T = typename decltype(implementation)::type;
        static_assert(std::is_base_of_v<I, T>);
        c.bound.push_back(typeid(T).name());
    };
    Container& chained = DIExtensions::RegisterTransientClientServices(
        DIExtensions::RegisterSingletonClientServices(container, bind), bind);
    EXPECT_EQ(&chained, &container);
    EXPECT_EQ(container.bound,
              (std::vector<std::string>{typeid(Implementations::GoogleEventPublisher).name(),
                                        typeid(Drapo::Shared::Services::Implementations::HashValidator).name(),
                                        typeid(Drapo::Shared::Services::Implementations::LooksValidatorFactory).name(),
                                        typeid(AccountProgress).name(), typeid(AccessTokenParser).name(),
                                        typeid(Implementations::GoogleTokenFactory).name()}));
}

} // namespace
} // namespace ClientTests
