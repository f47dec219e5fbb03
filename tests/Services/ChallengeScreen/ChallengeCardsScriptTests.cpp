// The challenge lists end to end against the local server, the same script over the hub and over
// REST: the boot fills the three lists from the start-up reply; once the server's clock passes an
// upcoming challenge's start a fetch shows it open; of 25 viewed looks the reply brings 10 and two
// pages bring 10 and 5, after which paging asks nothing; a failed fetch and a reply that does not
// read keep the lists; and a server restarted on the same data folder answers the same entries.

#include "API/RecordingLog.h"
#include "API/RestTestSupport.h"
#include "ChallengeScreen/ChallengeCardsTestSupport.h"
#include "ChallengeStore.h"
#include "Drapo/Client/HubrixClient.h"
#include "ServerClock.h"
#include "Services/API/ClientProxy.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace ServiceTests
{
namespace
{

namespace Cards = Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService;
namespace Models = Drapo::Shared::Models;

class ChallengeCardsScriptTest : public RestTest
{
protected:
    ChallengeCardsScriptTest()
    {
        DevServer::ServerOptions options;
        options.DataDir = folder.Path();
        server.emplace(options);
        tutorial->Finish();
        timeSync->onTimeUtcNow = [this] { return server->Server().Clock().UtcNow().UtcDateTime(); };
    }
    ~ChallengeCardsScriptTest() override
    {
        cards.reset();
        proxy.reset();
        Support::PumpFrames(loop, 2);
    }

    // A client on the connection, with the cards service over it.
    void Open(const std::string& connection, const std::optional<std::string>& token)
    {
        cards.reset();
        if (proxy)
            Support::PumpFrames(loop, 2);
        std::string origin = server->BaseUrl();
        origin.pop_back();
        proxy = MakeClientProxy(origin, connection, errorHandle, reachability, logger);
        Await(proxy->SetAccessToken(token));
        Await(proxy->Connect(server->BaseUrl()));
        cards = std::make_unique<Cards::ChallengeCardsService>(std::make_shared<PhoneDevice>(), proxy,
                                                               tutorial, timeSync, logger);
    }
    Models::Users::Responses::InitializationResponse StartUp()
    {
        return *Await(proxy->InitializeClient(Models::Users::Requests::InitializationRequest())).Value();
    }
    template <typename TList>
    std::shared_ptr<const TList> Latest(const Platform::Rx::Observable<std::shared_ptr<const TList>>& lists)
    {
        std::shared_ptr<const TList> latest;
        lists.Subscribe([&](const auto& list) { latest = list; }).Dispose();
        return latest;
    }
    std::vector<std::string> OpenNames()
    {
        std::vector<std::string> names;
        for (const auto& challenge : *Latest(cards->OpenChallenges()))
            names.push_back(challenge->Name.Get());
        return names;
    }
    std::vector<int> CompletedIds()
    {
        std::vector<int> ids;
        for (const auto& entry : *Latest(cards->CompletedChallenges()))
            ids.push_back(entry->Id());
        return ids;
    }
    // Calls of the operation that reached the server on the transport.
    int Calls(const std::string& connection, const DevServer::OperationInfo& operation)
    {
        auto& table = server->Server().Operations();
        return connection == "Rest" ? table.RouteSwitches(operation).Requests()
                                    : table.Switches(operation.HubMethod).Calls();
    }

    void Script(const std::string& connection);

    Support::TempFolder folder;
    std::optional<Support::InProcessDevServer> server;
    std::shared_ptr<Drapo::ApplicationLayer::API::ClientProxy> proxy;
    std::unique_ptr<Cards::ChallengeCardsService> cards;
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial =
        std::make_shared<Support::Fakes::FakeTutorialService>();
    std::shared_ptr<Support::Fakes::FakeTimeSync> timeSync = std::make_shared<Support::Fakes::FakeTimeSync>();
};

void ChallengeCardsScriptTest::Script(const std::string& connection)
{
    namespace Ops = DevServer::Operations::IServerChallenges;
    Open(connection, std::nullopt);
    Models::Account::Requests::CreateNewAccountRequest account;
    account.DeviceType = Models::Users::Bidirectional::DeviceType::Android;
    const std::string token = Await(proxy->CreateNewAccount(account)).AccessToken;
    Open(connection, token);
    const int player = StartUp().FullUserDetails->ProfileId();
    server->Server().Challenges().GiveLooks(player, 25, server->Server().Clock().UtcNow());

    // The boot.
    cards->Initialize(StartUp());
    const std::vector<std::string> bootOpen{"Sunday Brunch", "Gallery Night", "City Walk", "Garden Party",
                                            "Gala Evening"};
    EXPECT_EQ(OpenNames(), bootOpen);
    EXPECT_EQ(Latest(cards->UpcomingChallenges())->size(), 3u);
    const std::vector<int> bootLooks = CompletedIds();
    EXPECT_EQ(bootLooks.size(), 25u + 25u + 10u);

    // The first upcoming challenge starts within two minutes.
    server->Server().Clock().FastForward(Platform::TimeSpan::FromMinutes(2));
    Await(cards->Fetch());
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Sunday Brunch", "Beach Day", "Gallery Night",
                                                     "City Walk", "Garden Party", "Gala Evening"}));
    EXPECT_EQ(Latest(cards->UpcomingChallenges())->size(), 2u);
    EXPECT_EQ(CompletedIds(), bootLooks);

    // Seen looks: 10 came, then pages of 10 and 5, then no call.
    const int pagesBefore = Calls(connection, Ops::GetViewedChallenges.Info);
    Await(cards->FetchMoreCompletedLooks());
    Await(cards->FetchMoreCompletedLooks());
    EXPECT_EQ(CompletedIds().size(), 75u);
    Await(cards->FetchMoreCompletedLooks());
    EXPECT_EQ(Calls(connection, Ops::GetViewedChallenges.Info), pagesBefore + 2);
    const std::vector<int> all = CompletedIds();
    std::vector<int> viewed(all.begin() + 50, all.end());
    std::sort(viewed.begin(), viewed.end());
    EXPECT_EQ(std::unique(viewed.begin(), viewed.end()), viewed.end()) << "no look twice";

    // A failed fetch keeps every list as it was.
    const auto open = Latest(cards->OpenChallenges());
    const auto looks = Latest(cards->CompletedChallenges());
    if (connection == "Rest")
        server->Server().Operations().RouteSwitches(Ops::GetAllChallenges.Info).AnswerNext(500);
    else
        server->Server()
            .Operations()
            .Switches(Ops::GetAllChallenges.Info.HubMethod)
            .FailNext("the lists are resting");
    EXPECT_NE(FailureOf(cards->Fetch()), nullptr);
    // So does a reply that does not read (until the restart, the server answers a number for a list).
    server->Server().Operations().ServeJson(
        Ops::GetAllChallenges.Info,
        [](DevServer::OperationCall&, const std::optional<std::string>&, Platform::Text::JsonOptions)
        { return std::string(R"({"Actual":5})"); });
    EXPECT_NE(FailureOf(cards->Fetch()), nullptr);
    EXPECT_EQ(Latest(cards->OpenChallenges()), open);
    EXPECT_EQ(Latest(cards->CompletedChallenges()), looks);
    EXPECT_EQ(looks->size(), 75u);

    // The same entries after a restart on the same folder (the server's clock back to now).
    server->Restart();
    Open(connection, token);
    Await(cards->Fetch());
    EXPECT_EQ(OpenNames(), bootOpen);
    EXPECT_EQ(CompletedIds(), bootLooks);
}

TEST_F(ChallengeCardsScriptTest, OnTheHub)
{
    Script("Hubrix");
}

TEST_F(ChallengeCardsScriptTest, OnRest)
{
    Script("Rest");
}

} // namespace
} // namespace ServiceTests
