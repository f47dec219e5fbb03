// The start-up data service against fakes: what each request carries, the tutorial reply's
// conversion, the order of the fan-out, and the background reply's wait.

#include "API/InitializationFakes.h"
#include "API/RecordingLog.h"
#include "Platform/Text/CultureInfo.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/Text/CultureScope.h"

#include <gtest/gtest.h>

namespace
{

using namespace InitializationTests;

// The coins tell one reply from another, while the other balances are fixed at 2 to 7. All differ,
// so a mix-up of two currencies shows in the wallet's journal entries. The cost of 40 and the
// language Fr return there as "closet 0 to 40" and "account language 3".
InitializationResponse FullReply(int coins)
{
    InitializationResponse reply;
    Users::Responses::FullUserDetailsResponse details(1, false);
    details.WardrobeCost = 40;
    details.Language = Common::Bidirectional::Language::Fr;
    reply.FullUserDetails = details;
    Balance::BalanceModel balance;
    balance.Coins = coins;
    balance.Keys = 2;
    balance.Diamonds = 3;
    balance.IronSource = 4;
    balance.Tapjoy = 5;
    balance.Zuda = 6;
    balance.TapResearch = 7;
    reply.Balance = balance;
    return reply;
}

// Without a category the filter as a whole stays unset, which gives a third case beside a matching
// and a different category.
Rewards::Responses::ChallengeRequirementModel Requirement(int id, std::optional<int> category)
{
    Rewards::Responses::ChallengeRequirementModel requirement;
    requirement.RequirementId = id;
    if (category)
    {
        Dressup::Bidirectional::ClothesFilterModel filter;
        filter.CategoryId = category;
        requirement.Filter = filter;
    }
    return requirement;
}

// Builds the service over fakes that the fixture keeps, so every service a test makes shares one
// journal, one server and one event list. What an earlier service left there stays until the test
// clears it.
class InitializationApiServiceTest : public testing::Test
{
protected:
    InitializationApiServiceTest()
    {
        // The defaults are a returning player outside the tutorial: session 5 is no first launch.
        // Tests that need something else change the fakes before they call Make().
        tutorial->available = false;
        session->sessionNumber = 5;
    }

    // Pins the culture for the whole test, so the result does not depend on the machine's own; the
    // requests are expected to carry Fr.
    Support::ScopedCulture culture{"fr-FR"};

    // Makes a service with two listeners of each kind, which are expected to run in the order of
    // the vectors. With throwingListener set, the first response listener throws, so the second
    // one shows whether the fan-out went on.
    std::shared_ptr<InitializationApiService> Make(bool throwingListener = false)
    {
        return std::make_shared<InitializationApiService>(
            logger, std::make_shared<Connection>(journal), std::make_shared<Offers>(), cache, session,
            std::make_shared<Launches>(), device, server, environments, tutorial, std::make_shared<Profile>(journal),
            userData, std::make_shared<Wallet>(journal), std::make_shared<Languages>(journal),
            std::make_shared<DressCode>(journal), events,
            std::vector<std::shared_ptr<Drapo::ApplicationLayer::API::IInitServicesCommandListener>>{
                std::make_shared<CommandListener>(journal, "marketplace"),
                std::make_shared<CommandListener>(journal, "profiles")},
            std::vector<std::shared_ptr<Drapo::ApplicationLayer::API::IInitializeResponseListener>>{
                std::make_shared<ResponseListener>(journal, "challenges", throwingListener),
                std::make_shared<ResponseListener>(journal, "exchange")},
            deviceFacts, std::make_shared<Sales>(journal));
    }

    // Declared before the fakes that refer to it: members are built in this order and destroyed in
    // reverse, so the journal outlives them.
    Journal journal;
    // Kept beside the logger built on it, so that tests can read the logged text.
    std::shared_ptr<ServiceTests::RecordingLog> log = std::make_shared<ServiceTests::RecordingLog>();
    std::shared_ptr<Platform::ILogger> logger = std::make_shared<Platform::Logger>(log);
    std::shared_ptr<Cache> cache = std::make_shared<Cache>(journal);
    std::shared_ptr<AnalyticsTests::FakeSession> session = std::make_shared<AnalyticsTests::FakeSession>();
    std::shared_ptr<AnalyticsTests::FakeDevice> device = std::make_shared<AnalyticsTests::FakeDevice>();
    std::shared_ptr<Server> server = std::make_shared<Server>();
    std::shared_ptr<Environments> environments = std::make_shared<Environments>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    std::shared_ptr<AnalyticsTests::FakeUserData> userData = std::make_shared<AnalyticsTests::FakeUserData>();
    std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>();
    std::shared_ptr<DeviceFacts> deviceFacts = std::make_shared<DeviceFacts>();
};

TEST_F(InitializationApiServiceTest, TheRequestCarriesTheDeviceTheSavedDatesAndTheFirstSessionParts)
{
    const Platform::DateTimeOffset saved(2026, 3, 1, 10, 0, 0, Platform::TimeSpan::Zero());
    // The cache fake hands this out from PreInitializeCache, and that is how the saved dates get
    // into the request. No hash is set, only the date.
    cache->sync.ClothesSyncModel = Users::Bidirectional::HashDateModel(saved, std::nullopt);
    cache->sync.SynchronizationDataModel.Colors = Users::Bidirectional::HashDateModel(saved, std::nullopt);
    struct Row
    {
        // The first two fields are input: the session number and the fake's answer on collecting.
        // The last two say which optional parts the request must then carry.
        int sessionNumber;
        bool collect;
        bool deviceFacts;
        bool firstLaunchEvent;
    };
    // The device facts need both a first session and a positive answer: session 1 with yes has
    // them, session 1 with no lacks them, and so does session 5 with yes. The first launch event
    // depends on the session alone.
    for (const Row row : {Row{1, true, true, true}, Row{1, false, false, true}, Row{5, true, false, false}})
    {
        session->sessionNumber = row.sessionNumber;
        deviceFacts->answer = row.collect;
        auto service = Make();
        // The fake server leaves the reply open, so the request can be examined while the service
        // is still waiting.
        auto request = service->RequestInitializationAsync();
        // Exactly one, because the list is emptied at the end of each row.
        ASSERT_EQ(server->requests.size(), 1u);
        const auto& sent = server->requests.back();
        EXPECT_EQ(sent.LudorAnalyticsCollectRequest.has_value(), row.deviceFacts) << row.sessionNumber << row.collect;
        EXPECT_EQ(sent.CollectEventsRequest.has_value(), row.firstLaunchEvent);
        if (sent.CollectEventsRequest)
        {
            ASSERT_EQ(sent.CollectEventsRequest->Events->size(), 1u);
            const auto& event = sent.CollectEventsRequest->Events->front();
            EXPECT_EQ(event.Name.Get(), "launch_first_time");
            // The event names the player by the device's id, the same "device-7" that the request
            // carries as DeviceId.
            EXPECT_TRUE(event.Data->At("player_id") == Platform::Text::JsonValue("device-7"));
            EXPECT_TRUE(event.Data->At("session_number") == Platform::Text::JsonValue(1));
        }
        // Session 1 gives true and session 5 false: the limit lies below 2.
        EXPECT_EQ(sent.IsFirstLaunch, row.sessionNumber < 2);
        EXPECT_EQ(sent.Language, Common::Bidirectional::Language::Fr);
        EXPECT_TRUE(sent.ActualClothesDate == saved);
        EXPECT_TRUE(sent.SynchronizationData->Colors->RefreshDate() == saved);
        EXPECT_EQ(sent.DeviceId, "device-7");
        // The 7 comes from the Offers fake, so it shows that the offer request was taken from that
        // service.
        EXPECT_EQ(sent.GetSpecialOfferRequest->GroupId, 7);
        EXPECT_FALSE(sent.InstallationData.has_value());

        server->Answer(FullReply(1));
        // No loop is pumped: the reply completes the request inside Answer.
        ASSERT_TRUE(request.IsCompletedSuccessfully());
        EXPECT_EQ(service->Data()->Balance->Coins, 1);
        server->requests.clear();
    }
    // The base info runs first: the connection's language, then the device's saved sets.
    EXPECT_EQ(journal.front(), "language 3");
    EXPECT_EQ(journal.at(1), "pre-initialize cache");
}

TEST_F(InitializationApiServiceTest, ASystemLanguageOfTheGameIsKeptAndAnyOtherIsTheDefault)
{
    // The function takes a two-letter language code and needs no service. "uk" and "pt" have a
    // language in the game, "ja" has none and falls back to Default.
    EXPECT_EQ(InitializationApiService::GetMutableLanguage("uk"), Common::Bidirectional::Language::Uk);
    EXPECT_EQ(InitializationApiService::GetMutableLanguage("pt"), Common::Bidirectional::Language::Pt);
    EXPECT_EQ(InitializationApiService::GetMutableLanguage("ja"), Common::Bidirectional::Language::Default);
    EXPECT_EQ(static_cast<int>(InitializationApiService::GetMutableLanguage("")), 1);
}

TEST_F(InitializationApiServiceTest, TheTutorialReplyKeepsCategoryOneRequirementsAndBecomesAFullReply)
{
    Rewards::Responses::ChallengeModel challenge;
    challenge.Id = 11;
    challenge.Tag = "tutorial";
    // Categories 1, 2, 1 and none: only requirements 1 and 3 pass, in their old order. One without
    // a filter counts as not matching.
    challenge.Requirements = std::vector{Requirement(1, 1), Requirement(2, 2), Requirement(3, 1), Requirement(4, std::nullopt)};
    Users::Responses::TutorialData data;
    data.TutorialChallenge = challenge;
    // An empty result is enough; its presence is what puts the challenge into the unclaimed list
    // as well.
    data.Result = Rewards::Responses::UserChallengeResultModel();
    Users::Responses::ContentItemsData content;
    // Two clothes here and three categories below: different counts, so the two sets cannot be
    // swapped unnoticed.
    content.Clothes = std::vector<Dressup::Bidirectional::ShortClothesModel>(2);
    data.TutorialContent = content;
    Users::Responses::ClientServicesDataModel services;
    services.Balance = FullReply(9).Balance;
    services.EnvironmentModel = Dressup::Bidirectional::EnvironmentContentModel();
    services.EnvironmentModel->Id = 11;
    services.Categories = std::vector<Dressup::Bidirectional::CategoryModel>(3);
    // The tutorial reply has two halves, the client services and the tutorial data, and the
    // service joins both into one full reply.
    server->tutorialReply.ClientServicesInit = services;
    server->tutorialReply.TutorialData = data;

    auto service = Make();
    auto request = service->RequestTutorialInitializationAsync();
    // The fake answers tutorial requests at once, so the reply had to be filled in before the
    // call.
    ASSERT_TRUE(request.IsCompletedSuccessfully());
    ASSERT_EQ(server->tutorialRequests.size(), 1u);
    EXPECT_FALSE(server->tutorialRequests[0].LudorAnalyticsCollectRequest.has_value());
    EXPECT_FALSE(server->tutorialRequests[0].SaveSpecialOffersRequest.has_value());
    EXPECT_EQ(server->tutorialRequests[0].GetSpecialOfferRequest->GroupId, 7);
    // The environments are passed on during the request itself; InitializeServices is not called
    // in this test. The single model arrives as a list of one.
    ASSERT_EQ(environments->initialized.size(), 1u);
    EXPECT_EQ(environments->initialized[0].Id, 11);

    const auto& reply = *service->Data();
    const auto& tutorialChallenge = reply.Challenges->TutorialChallenge->Challenge();
    EXPECT_EQ(tutorialChallenge->Tag, "");
    // Of the four requirements the two with category 1 are left, in the order 1, 3.
    ASSERT_EQ(tutorialChallenge->Requirements->size(), 2u);
    EXPECT_EQ(tutorialChallenge->Requirements->at(0).RequirementId, 1);
    EXPECT_EQ(tutorialChallenge->Requirements->at(1).RequirementId, 3);
    // The same challenge appears twice in the full reply, as the tutorial challenge and as an
    // unclaimed one.
    ASSERT_EQ(reply.Challenges->Unclaimed->size(), 1u);
    EXPECT_EQ(reply.Challenges->Unclaimed->at(0).Id(), 11);
    // Parts the tutorial reply cannot supply stay unset, so a reader of the data has to expect
    // null here and for the synchronization data.
    EXPECT_TRUE(reply.Challenges->Actual.IsNull());
    EXPECT_EQ(reply.Clothes->size(), 2u);
    EXPECT_EQ(reply.Categories->size(), 3u);
    EXPECT_EQ(reply.Balance->Coins, 9);
    EXPECT_TRUE(reply.SynchronizationData.IsNull());
    EXPECT_FALSE(reply.AllClothesHash.has_value());
}

TEST_F(InitializationApiServiceTest, ATutorialWithoutAResultHasNoUnclaimedEntryButKeepsItsChallenge)
{
    Users::Responses::TutorialData data;
    data.TutorialChallenge = Rewards::Responses::ChallengeModel();
    // Edit() gives write access to the challenge just stored in the data. No result is set, which
    // is the difference from the test before.
    data.TutorialChallenge.Edit().Id = 4;
    server->tutorialReply.ClientServicesInit = Users::Responses::ClientServicesDataModel();
    server->tutorialReply.TutorialData = data;

    auto service = Make();
    ASSERT_TRUE(service->RequestTutorialInitializationAsync().IsCompletedSuccessfully());
    const auto& challenges = *service->Data()->Challenges;
    // The list is there but empty, so code that walks through the unclaimed challenges needs no
    // null check for this case.
    EXPECT_FALSE(challenges.Unclaimed.IsNull());
    EXPECT_TRUE(challenges.Unclaimed->empty());
    ASSERT_TRUE(challenges.TutorialChallenge.has_value());
    EXPECT_EQ(challenges.TutorialChallenge->Id(), 4);
}

TEST_F(InitializationApiServiceTest, TheUserPartAndTheFanOutRunInTheirFixedOrder)
{
    auto service = Make();
    auto request = service->RequestInitializationAsync();
    server->Answer(FullReply(1));
    // Drops the entries that the request itself wrote, so the comparison starts with the user
    // part.
    journal.clear();

    ASSERT_TRUE(service->InitializeUserAsync().IsCompletedSuccessfully());
    service->InitializeServices();
    // The first four entries come from InitializeUserAsync, the rest from InitializeServices. The
    // wallet entries read as currency number and amount: "wallet 0=3" is the three diamonds and
    // "wallet 4=4" the four of IronSource. The closet entry lacks " notified", so the value is set
    // without telling observers.
    EXPECT_EQ(journal, (Journal{"closet 0 to 40", "account language 3", "cache validated", "dress code", "marketplace",
                                "profiles", "challenges 1", "exchange 1", "flash sales", "wallet 1=1", "wallet 2=2",
                                "wallet 0=3", "wallet 4=4", "wallet 3=5", "wallet 5=6", "wallet 6=7"}));
    EXPECT_EQ(userData->profile->WardrobeCost, 40);
}

TEST_F(InitializationApiServiceTest, AFailingListenerEndsTheFanOutBeforeTheSalesAndTheWallet)
{
    auto service = Make(true);
    auto request = service->RequestInitializationAsync();
    server->Answer(FullReply(1));
    journal.clear();
    // The listener's exception passes through InitializeServices to its caller and is not
    // swallowed there.
    EXPECT_THROW(service->InitializeServices(), Platform::InvalidOperationException);
    // "challenges 1" is written before the listener throws. "exchange", the sales and all wallet
    // entries are absent, so after such a failure the amounts of the reply have not been applied.
    EXPECT_EQ(journal, (Journal{"marketplace", "profiles", "challenges 1"}));
}

TEST_F(InitializationApiServiceTest, AWaiterBeforeTheBackgroundReplyWaitsAndOneAfterItDoesNot)
{
    // Only affects what the tracked events report: they are expected to say that the tutorial is
    // active.
    tutorial->available = true;
    server->tutorialReply.ClientServicesInit = Users::Responses::ClientServicesDataModel();
    {
        auto service = Make();
        ASSERT_TRUE(service->RequestTutorialInitializationAsync().IsCompletedSuccessfully());
        // The background request follows a tutorial start, whose data the service uses until the
        // full reply arrives.
        auto background = service->RequestInitializationOnBackAsync();
        EXPECT_FALSE(service->IsBackgroundLoadingCompleted());
        auto wait = service->WaitBackgroundLoadingAsync();
        EXPECT_FALSE(wait.IsCompleted());
        // A single reply completes both tasks, so the waiter did not send a request of its own.
        server->Answer(FullReply(21));
        ASSERT_TRUE(wait.IsCompletedSuccessfully());
        EXPECT_TRUE(background.IsCompletedSuccessfully());
        EXPECT_EQ(service->Data()->Balance->Coins, 21);
        // The last wallet entry shows that the whole fan-out ran as part of the reply; the test
        // never calls InitializeServices.
        EXPECT_EQ(journal.back(), "wallet 6=7");
        ASSERT_EQ(events->tracked.size(), 2u);
        // The waiter resumes inside the reply's completion, before the request's own event.
        EXPECT_EQ(events->tracked[0].name, "debug_background_init_data_wait_completed");
        EXPECT_EQ(events->tracked[1].name, "debug_background_init_data_loading_completed");
        // The level comes from the Profile fake, which reports 3.
        EXPECT_EQ(events->tracked[0].level, 3);
        EXPECT_TRUE(events->tracked[0].tutorial);
        EXPECT_NE(log->Text().find("User start waiting for init data"), std::string::npos) << log->Text();
    }
    // Events and log are shared by both halves of the test, so they are emptied before the second.
    events->tracked.clear();
    log->Clear();
    {
        auto service = Make();
        ASSERT_TRUE(service->RequestTutorialInitializationAsync().IsCompletedSuccessfully());
        auto background = service->RequestInitializationOnBackAsync();
        server->Answer(FullReply(22));
        EXPECT_TRUE(service->IsBackgroundLoadingCompleted());
        // With the reply already in, the waiter is done at once: it tracks no event and logs no
        // waiting, which leaves one event instead of two.
        ASSERT_TRUE(service->WaitBackgroundLoadingAsync().IsCompletedSuccessfully());
        EXPECT_EQ(service->Data()->Balance->Coins, 22);
        ASSERT_EQ(events->tracked.size(), 1u);
        EXPECT_EQ(events->tracked[0].name, "debug_background_init_data_loading_completed");
        EXPECT_EQ(log->Text().find("waiting"), std::string::npos) << log->Text();
        EXPECT_NE(log->Text().find("All services updated by init data on the background"), std::string::npos);
    }
}

TEST_F(InitializationApiServiceTest, AFailedBackgroundRequestIsSentOnceMoreByTheWaiter)
{
    tutorial->available = true;
    server->tutorialReply.ClientServicesInit = Users::Responses::ClientServicesDataModel();
    // The failure comes while a waiter waits, then after it came: both send once more.
    for (bool waiterFirst : {true, false})
    {
        auto service = Make();
        ASSERT_TRUE(service->RequestTutorialInitializationAsync().IsCompletedSuccessfully());
        auto background = service->RequestInitializationOnBackAsync();
        // Optional, because the wait starts at one of two places, before or after the failure.
        std::optional<Platform::Task<>> wait;
        if (waiterFirst)
            wait = service->WaitBackgroundLoadingAsync();
        server->Fail("offline");
        // A failed background request does not fail its own task. The failure shows only in
        // IsBackgroundLoadingCompleted, which stays false and makes a waiter send again.
        EXPECT_TRUE(background.IsCompletedSuccessfully());
        EXPECT_FALSE(service->IsBackgroundLoadingCompleted());
        if (!waiterFirst)
            wait = service->WaitBackgroundLoadingAsync();
        // With a waiter already there, the second request goes out inside Fail; otherwise it goes
        // out when the waiter comes. Both ways end at two.
        ASSERT_EQ(server->requests.size(), 2u) << waiterFirst;
        EXPECT_EQ(server->requests[1].Language, server->requests[0].Language);
        server->Answer(FullReply(30));
        ASSERT_TRUE(wait->IsCompletedSuccessfully());
        EXPECT_EQ(service->Data()->Balance->Coins, 30);
        // The server is shared by both rounds, so the next one has to start counting from zero.
        server->requests.clear();
    }

    // A second failure fails the waiter with its error; the next waiter tries again.
    auto service = Make();
    ASSERT_TRUE(service->RequestTutorialInitializationAsync().IsCompletedSuccessfully());
    auto background = service->RequestInitializationOnBackAsync();
    server->Fail("offline");
    // Sends the second request, which the next line fails as well.
    auto wait = service->WaitBackgroundLoadingAsync();
    server->Fail("still offline");
    ASSERT_TRUE(wait.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(wait.Exception()), Platform::InvalidOperationException);
    // The data is still that of the tutorial start, whose balance was never set and reads as 0
    // coins. A failed reply does not replace it.
    EXPECT_EQ(service->Data()->Balance->Coins, 0);
    // The failure is not remembered: this waiter sends a third request, and its answer is taken
    // over as usual.
    auto again = service->WaitBackgroundLoadingAsync();
    server->Answer(FullReply(31));
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(service->Data()->Balance->Coins, 31);
}

} // namespace
