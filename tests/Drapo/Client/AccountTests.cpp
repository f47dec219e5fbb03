// The local server's accounts as the client meets them: the start-up reply's dated sets, the
// sign-in stand-ins and the ties they make, two players at once, and what survives a restart.
// (The scripted start on both transports is in the local server's tests.)

#include <sys/stat.h>

#include "AccountStore.h"
#include "CatalogueFixtures.h"
#include "CatalogueState.h"
#include "ClientTestSupport.h"
#include "Platform/Crypto/Jwt.h"
#include "Platform/Crypto/RsaPrivateKey.h"
#include "Platform/Net/HubException.h"
#include "Platform/Text/Json.h"
#include "ServerClock.h"
#include "ServerKey.h"
#include "Support/Crypto/TestKeys.h"
#include "Support/MarkerTokens.h"
#include "Support/Net/LogCapture.h"
#include "Support/Net/SignInStandIns.h"
#include "Support/TempFolder.h"

namespace ClientTests
{
namespace
{

using namespace Drapo::Shared::Models;
using Drapo::Client::HubrixClient;
using Account::Responses::SaveProgressToFirebaseResult;
using Account::Responses::SignInProvider;

struct IdClaim
{
    int Id = 0;
    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("Id", &IdClaim::Id)};
    }
};

// The profile id in an access token, read as the client reads it.
int ProfileIdOf(const std::string& token)
{
    return Platform::Text::Json::Deserialize<IdClaim>(Platform::Crypto::DecodeJwtPayloadUnverified(token)).Id;
}

Account::Requests::FirebaseTokenRequest SaveWith(const std::string& firebaseToken)
{
    Account::Requests::FirebaseTokenRequest request;
    request.FirebaseToken = firebaseToken;
    return request;
}

Account::Requests::FirebaseTokenWithDeviceTypeRequest LoadWith(const std::string& firebaseToken)
{
    Account::Requests::FirebaseTokenWithDeviceTypeRequest request;
    request.FirebaseToken = firebaseToken;
    request.DeviceTypes = Common::Bidirectional::DeviceTypes::Android;
    return request;
}

class AccountTest : public HubrixTest
{
protected:
    explicit AccountTest(DevServer::ServerOptions options = {}) : HubrixTest(std::move(options)) {}

    // Another client of the same server, connected with `token`.
    std::unique_ptr<HubrixClient> NewClient(std::optional<std::string> token)
    {
        auto other = std::make_unique<HubrixClient>(locator);
        Await(other->SetAccessToken(std::move(token)));
        Await(other->Connect(server.BaseUrl()));
        return other;
    }
    // A connected client of a new guest account.
    std::unique_ptr<HubrixClient> NewPlayer()
    {
        auto other = NewClient(std::nullopt);
        Await(other->SetAccessToken(Await(other->CreateNewAccount(Account::Requests::CreateNewAccountRequest{})).AccessToken.Get()));
        return other;
    }
    Support::SignInStandIns StandIns() { return Support::SignInStandIns(loop, server.BaseUrl()); }
    std::string FirebaseToken(const std::string& providerId, const std::string& identity)
    {
        return StandIns().FirebaseToken(providerId, identity);
    }
    template <typename T> std::string ServerError(const Platform::Task<T>& task)
    {
        auto failure = FailureOf(task);
        if (!Platform::TryGetException<Platform::Net::HubException>(failure))
            return "(no server error: " + MessageOf(failure) + ")";
        return MessageOf(failure);
    }
};

TEST_F(AccountTest, TheStartUpReplyCarriesADatedSetOnlyToAClientWhoseCopyIsOlder)
{
    Connect();
    SignInAsNewPlayer();
    const auto catalogue = Server().Catalogue();
    const auto& dates = catalogue->Dates;
    struct Case
    {
        const char* name;
        std::optional<Platform::DateTimeOffset> saved;
        bool whole;
    };
    const Case cases[] = {
        {"no copy", std::nullopt, true},
        {"a copy older than the set", dates.Colors - Platform::TimeSpan::FromDays(1), true},
        {"a copy saved after the set changed", dates.Colors + Platform::TimeSpan::FromSeconds(1), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Users::Requests::InitializationRequest request;
        request.ActualClothesDate = c.saved;
        Users::Bidirectional::SynchronizationDataModel sync;
        sync.Colors = Users::Bidirectional::HashDateModel(c.saved, std::nullopt);
        sync.Stickers = Users::Bidirectional::HashDateModel(c.saved, std::nullopt);
        request.SynchronizationData = sync;
        auto reply = Await(client->InitializeClient(request)).Value();
        EXPECT_EQ(reply->Clothes.size(), c.whole ? Server().Catalogue()->Clothes.Clothes.size() : 0u);
        EXPECT_EQ(reply->Colors.size(), c.whole ? Server().Catalogue()->Colors.Items.size() : 0u);
        EXPECT_EQ(reply->Stickers.size(), c.whole ? Server().Catalogue()->Stickers.Items.size() : 0u);
        // A set the request has no date for comes whole; every checksum comes always.
        EXPECT_EQ(reply->Styles.size(), Server().Catalogue()->Styles.Items.size());
        EXPECT_EQ(reply->SynchronizationData.Get().Colors->Hash(), Server().Catalogue()->Colors.Hash.ToOptional());
    }
}

// A set changed while the server runs comes to a client whose copy was saved before the change,
// with its new checksum; the sets that did not change still come empty.
TEST_F(AccountTest, AChangedSetComesInTheStartUpReplyWithItsNewChecksum)
{
    Connect();
    SignInAsNewPlayer();
    const auto before = Server().Catalogue();
    Server().ChangeCatalogue({DevServer::CatalogueSet::Colors, 1, 1});
    const auto after = Server().Catalogue();

    const auto saved = before->Dates.Colors + Platform::TimeSpan::FromSeconds(1);
    Users::Requests::InitializationRequest request;
    request.ActualClothesDate = saved;
    Users::Bidirectional::SynchronizationDataModel sync;
    sync.Colors = Users::Bidirectional::HashDateModel(saved, std::nullopt);
    sync.Styles = Users::Bidirectional::HashDateModel(saved, std::nullopt);
    request.SynchronizationData = sync;
    auto reply = Await(client->InitializeClient(request)).Value();

    EXPECT_EQ(reply->Colors.size(), before->Colors.Items.size() - 1);
    EXPECT_EQ(reply->SynchronizationData.Get().Colors->Hash(), after->Colors.Hash.ToOptional());
    EXPECT_NE(after->Colors.Hash, before->Colors.Hash);
    EXPECT_EQ(reply->SynchronizationData.Get().Colors->RefreshDate(), after->Dates.Colors);
    EXPECT_EQ(reply->Styles.size(), 0u);
    EXPECT_EQ(reply->Clothes.size(), 0u);
    EXPECT_EQ(reply->AllClothesHash, before->Clothes.Hash.ToOptional());
}

TEST_F(AccountTest, TheExchangeTakesOnlyTheProvidersOwnUnexpiredCredentialsAndTheAccountsOnlyItsTokens)
{
    auto standIns = StandIns();
    const auto otherKey = Support::GenerateRsaTestKeyPair();
    const auto forgedGoogleToken = [&]
    {
        const std::string claims =
            R"({"iss":"https://accounts.google.com","aud":"local-google-client","sub":"mallory","exp":)" +
            std::to_string(Server().Clock().UtcNow().ToUnixTimeSeconds() + 3600) + "}";
        return Platform::Crypto::EncodeJwtRs256(claims, Platform::Crypto::RsaPrivateKey::FromPem(otherKey.PrivateKeyPem));
    };
    struct Case
    {
        const char* name;
        std::function<Platform::Net::HttpResponse()> exchange;
        std::string refusal; // empty: a Firebase token comes back
    };
    const Case cases[] = {
        {"a Google ID token", [&] { return standIns.Exchange("google.com", standIns.GoogleIdToken("anna")); }, ""},
        {"an Apple identity token with its nonce",
         [&] { return standIns.Exchange("apple.com", standIns.AppleIdentityToken("anna", "n-1"), "n-1"); }, ""},
        {"a Facebook access token",
         [&] { return standIns.Exchange("facebook.com", std::nullopt, std::nullopt, standIns.FacebookAccessToken("anna")); },
         ""},
        {"a Google ID token issued to another client",
         [&] { return standIns.Exchange("google.com", standIns.GoogleIdToken("anna", "someone-else")); },
         "issued for another client"},
        {"an expired Google ID token",
         [&]
         {
             auto token = standIns.GoogleIdToken("anna");
             Server().Clock().FastForward(Platform::TimeSpan::FromHours(2));
             auto answer = standIns.Exchange("google.com", token);
             Server().Clock().Reset();
             return answer;
         },
         "has expired"},
        {"a Google ID token signed by another key",
         [&] { return standIns.Exchange("google.com", forgedGoogleToken()); }, "not signed by its issuer"},
        {"an Apple identity token with another sign-in's nonce",
         [&] { return standIns.Exchange("apple.com", standIns.AppleIdentityToken("anna", "n-1"), "n-2"); },
         "nonce"},
        {"an Apple identity token handed over as Google's",
         [&] { return standIns.Exchange("google.com", standIns.AppleIdentityToken("anna", "n-1")); },
         "another issuer"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto answer = c.exchange();
        if (c.refusal.empty())
        {
            EXPECT_EQ(answer.StatusCode, 200) << answer.Body;
            EXPECT_NE(answer.Body.find("\"idToken\":\""), std::string::npos);
        }
        else
        {
            EXPECT_EQ(answer.StatusCode, 400);
            EXPECT_NE(answer.Body.find(c.refusal), std::string::npos) << answer.Body;
        }
    }

    // The account operations take a Firebase token of the exchange, and nothing else.
    Connect();
    const std::string firebase = FirebaseToken("google.com", "anna");
    auto created = Await(client->LoadExistingAccountOrCreateNew(LoadWith(firebase)));
    EXPECT_GT(ProfileIdOf(created.AccessToken), 0);
    const std::string expired = [&]
    {
        auto early = FirebaseToken("google.com", "anna");
        Server().Clock().FastForward(Platform::TimeSpan::FromHours(2));
        return early;
    }();
    const std::pair<const char*, std::string> refused[] = {
        {"a Google ID token", standIns.GoogleIdToken("anna")},
        {"a Firebase token signed by another key",
         Platform::Crypto::EncodeJwtRs256(Platform::Crypto::DecodeJwtPayloadUnverified(firebase),
                                          Platform::Crypto::RsaPrivateKey::FromPem(otherKey.PrivateKeyPem))},
        {"an expired Firebase token", expired},
    };
    for (const auto& [name, token] : refused)
    {
        SCOPED_TRACE(name);
        EXPECT_NE(ServerError(client->LoadExistingAccountOrCreateNew(LoadWith(token))).find("Firebase token"),
                  std::string::npos);
    }
}

TEST_F(AccountTest, SavesLoadsAndLinksTieOneAccountToOneSignInUser)
{
    auto anna = NewPlayer();
    auto ben = NewPlayer();
    const int annaId = ProfileIdOf(anna->AccessToken().value());
    const int benId = ProfileIdOf(ben->AccessToken().value());
    auto result = [&](HubrixClient& player, const std::string& firebaseToken)
    { return Await(player.SaveProgressToFirebase(SaveWith(firebaseToken))).Result; };

    // The four save results.
    const std::string annaGoogle = FirebaseToken("google.com", "anna");
    EXPECT_EQ(result(*anna, annaGoogle), SaveProgressToFirebaseResult::Success);
    EXPECT_EQ(result(*anna, FirebaseToken("google.com", "other")), SaveProgressToFirebaseResult::ProgressAlreadySavedToFirebase);
    EXPECT_EQ(result(*ben, annaGoogle), SaveProgressToFirebaseResult::FirebaseAccountHasProgress);
    EXPECT_EQ(result(*ben, StandIns().GoogleIdToken("ben")), SaveProgressToFirebaseResult::FirebaseTokenRejected);
    EXPECT_TRUE(Await(anna->IsProgressConnectedToFirebase()).Connected);
    EXPECT_FALSE(Await(ben->IsProgressConnectedToFirebase()).Connected);
    EXPECT_EQ(Await(anna->GetConnectedSignInProviders()).ConnectedSignInProviders.Get(),
              std::vector<SignInProvider>{SignInProvider::Google});
    EXPECT_TRUE(Await(ben->GetConnectedSignInProviders()).ConnectedSignInProviders.empty());

    // The nullable load: the tied account's token, or none.
    auto loaded = Await(ben->LoadProgressFromFirebase(LoadWith(FirebaseToken("google.com", "anna"))));
    ASSERT_TRUE(loaded.AccessToken);
    EXPECT_EQ(ProfileIdOf(*loaded.AccessToken), annaId);
    EXPECT_FALSE(Await(ben->LoadProgressFromFirebase(LoadWith(FirebaseToken("google.com", "carl")))).AccessToken);

    // Load-or-create makes one account per user; after the tutorial, a free user is tied to the
    // caller, a tied one answers its account.
    Connect();
    auto loadOrCreate = [&](const std::string& providerId, const std::string& identity)
    {
        return ProfileIdOf(
            Await(client->LoadExistingAccountOrCreateNew(LoadWith(FirebaseToken(providerId, identity)))).AccessToken);
    };
    const int carlId = loadOrCreate("facebook.com", "carl");
    EXPECT_EQ(loadOrCreate("facebook.com", "carl"), carlId);
    EXPECT_NE(carlId, annaId);
    EXPECT_NE(carlId, benId);
    EXPECT_EQ(ProfileIdOf(Await(ben->LoadProgressFromOrSaveToFirebaseAfterTutorial(LoadWith(FirebaseToken("apple.com", "ben"))))
                              .AccessToken),
              benId);
    EXPECT_EQ(Await(ben->GetConnectedSignInProviders()).ConnectedSignInProviders.Get(),
              std::vector<SignInProvider>{SignInProvider::Apple});
    auto dora = NewPlayer();
    EXPECT_EQ(ProfileIdOf(Await(dora->LoadProgressFromOrSaveToFirebaseAfterTutorial(LoadWith(annaGoogle))).AccessToken),
              annaId);

    // The link's flags.
    auto linked = [&](const std::string& firebaseToken)
    {
        Users::Requests::FirebaseLinkRequest link;
        link.Token = firebaseToken;
        return Await(dora->LinkFirebaseCredentials(link));
    };
    auto taken = linked(annaGoogle);
    EXPECT_TRUE(taken.AnotherUserWithThisFirebaseIdAlreadyExists);
    EXPECT_EQ(taken.ExistingFirebaseUserProfileId, annaId);
    EXPECT_TRUE(linked(FirebaseToken("google.com", "dora")).LinkSucceeded);
    EXPECT_TRUE(linked(FirebaseToken("google.com", "dora")).CurrentUserAlreadyLinkedToThisFirebaseId);
    EXPECT_TRUE(linked(FirebaseToken("google.com", "erin")).CurrentUserAlreadyLinkedToAnotherFirebaseId);
    EXPECT_TRUE(linked(StandIns().GoogleIdToken("erin")).BadFirebaseToken);

    // A deletion frees the user: the load finds nothing, and load-or-create makes a new account.
    Await(static_cast<Drapo::Shared::IServerAccount&>(*anna).DeleteAccount());
    EXPECT_FALSE(Await(ben->LoadProgressFromFirebase(LoadWith(FirebaseToken("google.com", "anna")))).AccessToken);
    EXPECT_NE(loadOrCreate("google.com", "anna"), annaId);
}

TEST_F(AccountTest, TwoPlayersAtOnceActEachForTheirOwnAccountAndNoTokenReachesTheLog)
{
    Support::LogCapture log;
    auto anna = NewPlayer();
    auto ben = NewPlayer();
    const std::string pushToken = Support::MarkerToken("push");
    const std::string firebase = FirebaseToken("google.com", "anna");

    Users::Requests::UpdateUserNameRequest rename;
    rename.UserName = "Anna";
    auto renamed = Await(anna->UpdateUserName(rename));
    EXPECT_TRUE(renamed.OldName().IsNull());
    EXPECT_EQ(renamed.NewName().Get(), "Anna");
    // The same request again, so with the same correlation identifier: from another player it is
    // no retry of the first, and gets an answer of its own.
    rename.UserName = "Bert";
    EXPECT_EQ(Await(ben->UpdateUserName(rename)).NewName().Get(), "Bert");
    Users::Requests::UpdatePushTokenRequest push;
    push.Token = pushToken;
    push.DeviceId = "device-of-anna";
    Await(anna->UpdatePushToken(push));
    Users::Requests::SaveOnboardingRequest steps;
    steps.OnboardingSteps = {Users::Bidirectional::OnboardingSteps::GameConceptShow,
                             Users::Bidirectional::OnboardingSteps::TutorialCardSelect};
    Await(anna->SaveOnboardingSteps(steps));
    EXPECT_EQ(Await(anna->SaveProgressToFirebase(SaveWith(firebase))).Result, SaveProgressToFirebaseResult::Success);

    EXPECT_EQ(Await(anna->GetFullUserDetails(Users::Requests::FullUserDetailsRequest{})).Name, "Anna");
    EXPECT_EQ(Await(ben->GetFullUserDetails(Users::Requests::FullUserDetailsRequest{})).Name, "Bert");
    EXPECT_EQ(Await(anna->GetOnboardingStatus()).CompletedOnboardingSteps.size(), 2u);
    EXPECT_TRUE(Await(ben->GetOnboardingStatus()).CompletedOnboardingSteps.empty());
    auto benStart = Await(ben->InitializeClient(Users::Requests::InitializationRequest{})).Value();
    EXPECT_EQ(benStart->FullUserDetails->ProfileId(), ProfileIdOf(ben->AccessToken().value()));
    EXPECT_EQ(benStart->FullUserDetails->Name, "Bert");
    // Another player's profile, by its id, with the look and language its player set.
    Users::Requests::UpdateUserLookRequest look;
    look.HairId = 21;
    look.Clothes = {Looks::LookClothes{7, true}};
    EXPECT_EQ(Await(anna->UpdateUserLook(look)).HairId, 21);
    Users::Requests::UpdateUserLanguageRequest language;
    language.Language = Common::Bidirectional::Language::Fr;
    EXPECT_FALSE(Await(anna->UpdateLanguage(language)).Categories.empty());
    Users::Requests::FullUserDetailsRequest annaProfile;
    annaProfile.ProfileId = ProfileIdOf(anna->AccessToken().value());
    auto seen = Await(ben->GetFullUserDetails(annaProfile));
    EXPECT_EQ(seen.Name, "Anna");
    EXPECT_EQ(seen.Language, Common::Bidirectional::Language::Fr);
    ASSERT_TRUE(seen.Look);
    ASSERT_EQ(seen.Look->Clothes.size(), 1u);
    EXPECT_EQ(seen.Look->Clothes[0].ToString(), "Id: 7, Tuck: True");
    // The tutorial's start carries the caller too.
    auto tutorial = Await(ben->InitializeTutorial(Users::Requests::TutorialInitializationRequest{})).Value();
    EXPECT_EQ(tutorial->ClientServicesInit.Get().FullUserDetails->ProfileId(), ProfileIdOf(ben->AccessToken().value()));
    EXPECT_FALSE(tutorial->TutorialData.Get().TutorialContent->Clothes.empty());
    // A report of a refused token keeps the token to itself as well.
    Doomsday::AccessTokenValidationFailure failure;
    failure.AccessToken = anna->AccessToken().value();
    failure.ProfileId = annaProfile.ProfileId;
    Await(ben->RegisterAccessTokenValidationFailure(failure));

    const std::string text = log.Text();
    EXPECT_GT(log.Lines().size(), 5u);
    for (const std::string& secret : {anna->AccessToken().value(), ben->AccessToken().value(), firebase, pushToken})
        EXPECT_EQ(text.find(secret), std::string::npos) << text;
}

// A fixture whose server keeps its players in a folder of its own.
struct WithDataFolder
{
    Support::TempFolder folder;
    DevServer::ServerOptions Options() const
    {
        DevServer::ServerOptions options;
        options.DataDir = folder.Path() / "server";
        return options;
    }
};

class PersistentAccountTest : public WithDataFolder, public AccountTest
{
protected:
    PersistentAccountTest() : AccountTest(Options()) {}
};

mode_t ModeOf(const std::filesystem::path& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

TEST_F(PersistentAccountTest, AccountTokenIdentityAndStoredTextsSurviveARestartOnTheSameFolder)
{
    Connect();
    const std::string token = SignInAsNewPlayer();
    const std::string firebase = FirebaseToken("google.com", "anna");
    EXPECT_EQ(Await(client->SaveProgressToFirebase(SaveWith(firebase))).Result, SaveProgressToFirebaseResult::Success);
    Storage::SaveToStorageRequest save;
    save.DeviceId = "device-1";
    save.Key = "AccessToken:copy";
    save.Value = "stored text";
    Await(client->Save(save));
    client.reset();

    server.Restart();
    auto next = NewClient(token);
    EXPECT_TRUE(Await(next->VerifyAccessToken()));
    EXPECT_TRUE(Await(next->IsProgressConnectedToFirebase()).Connected);
    // The key survived too: a Firebase token of before the restart still loads the account.
    auto loaded = Await(next->LoadProgressFromFirebase(LoadWith(firebase)));
    ASSERT_TRUE(loaded.AccessToken);
    EXPECT_EQ(ProfileIdOf(*loaded.AccessToken), ProfileIdOf(token));
    Storage::LoadFromStorageRequest load;
    load.DeviceId = "device-1";
    load.Key = "AccessToken:copy";
    EXPECT_EQ(Await(next->Load(load)).Value, "stored text");
    Storage::LoadFromStorageRequest otherDevice;
    otherDevice.DeviceId = "device-2";
    otherDevice.Key = "AccessToken:copy";
    EXPECT_EQ(Await(next->Load(otherDevice)).Value, std::nullopt);
    next.reset();

    // Made for its owner alone.
    EXPECT_EQ(ModeOf(folder.Path() / "server"), 0700u);
    EXPECT_EQ(ModeOf(folder.Path() / "server" / DevServer::AccountStore::FileName), 0600u);
    EXPECT_EQ(ModeOf(folder.Path() / "server" / DevServer::ServerKey::FileName), 0600u);
}

TEST_F(AccountTest, TheServerAsADeveloperRunsItKeepsItsPlayersInItsDataFolder)
{
    Support::TempFolder folder;
    Support::DevServerProcess process({"--data-dir", (folder.Path() / "players").string()});
    auto first = std::make_unique<HubrixClient>(locator);
    Await(first->Connect(process.BaseUrl()));
    const std::string token = Await(first->CreateNewAccount(Account::Requests::CreateNewAccountRequest{})).AccessToken;
    first.reset();
    Support::PumpFrames(loop, 2);

    process.Restart();
    auto next = std::make_unique<HubrixClient>(locator);
    Await(next->SetAccessToken(token));
    Await(next->Connect(process.BaseUrl()));
    EXPECT_TRUE(Await(next->VerifyAccessToken()));
    next.reset();
    Support::PumpFrames(loop, 2);
}

TEST(AccountMemoryTest, AServerWithoutADataFolderWritesNothing)
{
    Support::TempFolder folder;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    {
        Support::FrameLoop loop;
        Support::InProcessDevServer server;
        HubrixClient client(Support::Fakes::FakeSharedServiceLocator::ForHubClients());
        Support::Await(loop, client.Connect(server.BaseUrl()));
        auto created = Support::Await(loop, client.CreateNewAccount(Account::Requests::CreateNewAccountRequest{}));
        Support::Await(loop, client.SetAccessToken(created.AccessToken.Get()));
        Storage::SaveToStorageRequest save;
        save.DeviceId = "device-1";
        save.Key = "key";
        save.Value = "value";
        Support::Await(loop, client.Save(save));
        EXPECT_EQ(Support::SignInStandIns(loop, server.BaseUrl()).FirebaseToken("google.com", "anna").empty(), false);
        client.Dispose();
        Support::PumpFrames(loop, 2);
    }
    std::filesystem::current_path(previous);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

} // namespace
} // namespace ClientTests
