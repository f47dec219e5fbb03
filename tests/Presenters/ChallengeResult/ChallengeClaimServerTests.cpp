// A finished look's rewards end to end against the local server over the hub: the gift dialog's
// claim pays the reached rewards, Collect puts them in the wallet as on the server and marks the
// result viewed there; the result then lists as viewed with its rewards claimed, and a second
// claim of the same rewards pays nothing.

#include "API/RecordingLog.h"
#include "API/RestTestSupport.h"
#include "AccountStore.h"
#include "ChallengeResult/ClaimServices.h"
#include "ChallengeStore.h"
#include "PlayerLedger.h"
#include "ServerClock.h"
#include "Services/Rewards/ChallengeResultsService.h"
#include "Support/Fakes/Advertising/FakeAdvertisingProvider.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/Initialization/FakeInitializationApi.h"
#include "Support/Fakes/StarPass/FakeStarPassService.h"
#include "Support/Fakes/User/FakeUserData.h"

#include <gtest/gtest.h>

namespace ServiceTests
{
namespace
{

namespace Models = Drapo::Shared::Models;
using Drapo::PresentationLayer::ChallengeResult::ChallengeGiftDialogPresenter;
using Models::Balance::Currency;

// Puts the server's own state and the player's side in one fixture. The presenter and the results
// service share one real proxy, while wallet, user data, events and dialog are local, so the
// balances of the two sides can be compared after a claim.
class ChallengeClaimServerTest : public RestTest
{
protected:
    ChallengeClaimServerTest()
    {
        // Two connections in turn: the first has no account and is used to create one, the second
        // carries that account's token, so what it asks for is answered for the new player.
        proxy = MakeClientProxy(Origin(), "Hubrix", errorHandle, reachability, logger);
        Await(proxy->Connect(server.BaseUrl()));
        Models::Account::Requests::CreateNewAccountRequest account;
        account.DeviceType = Models::Users::Bidirectional::DeviceType::Android;
        const std::string token = Await(proxy->CreateNewAccount(account)).AccessToken;
        // The first proxy goes before its successor is made, and the two frames let the loop run
        // what its teardown queued.
        proxy.reset();
        Support::PumpFrames(loop, 2);
        proxy = MakeClientProxy(Origin(), "Hubrix", errorHandle, reachability, logger);
        // Set before Connect, so that the connection is opened with the token in place.
        Await(proxy->SetAccessToken(token));
        Await(proxy->Connect(server.BaseUrl()));
        player = Await(proxy->InitializeClient(Models::Users::Requests::InitializationRequest()))
                     .Value()
                     ->FullUserDetails->ProfileId();
        // The presenter is handed this fake as its user data, so it has to hold the id the server
        // gave.
        userData->profile = std::make_shared<Models::Users::Responses::FullUserDetailsResponse>(player, false);
    }
    ~ChallengeClaimServerTest() override
    {
        // Done in the destructor's body, which runs before the members and the base are destroyed:
        // the loop is still there for what closing the proxy leaves behind.
        proxy.reset();
        Support::PumpFrames(loop, 2);
    }

    // Reads the ledger inside the server at the server's own time, not through the proxy, so the
    // amount does not depend on anything applied on the player's side.
    int ServerCoins()
    {
        return server.Server()
            .Ledger()
            .Read(player, *server.Server().Catalogue(), server.Server().Clock().UtcNow())
            .Balance(Currency::Coin);
    }
    Models::Rewards::Responses::AllChallengesResponse All()
    {
        return Await(proxy->GetAllChallenges(Models::Rewards::Requests::AllChallengesRequest()));
    }

    std::shared_ptr<Drapo::ApplicationLayer::API::ClientProxy> proxy;
    int player = 0;
    ChallengeResultTests::ClaimServices services;
    std::shared_ptr<Support::Fakes::FakeUserData> userData = std::make_shared<Support::Fakes::FakeUserData>();
    std::shared_ptr<Support::Fakes::FakeGameEvents> events = std::make_shared<Support::Fakes::FakeGameEvents>();
    // Declared before the dialog, which keeps a reference to it, and so destroyed after it.
    std::vector<std::string> journal;
    ChallengeResultTests::FakeGiftDialog dialog{journal};
};

TEST_F(ChallengeClaimServerTest, CollectPaysTheReachedRewardsOnBothSidesOnceAndTheResultIsViewed)
{
    // The player's look in the brunch challenge, judged 4.2 stars: both its rewards (50 coins at
    // 2.5 stars, 5 diamonds at 4) are reached once the challenge has completed.
    Models::Rewards::Responses::ChallengeModel brunch;
    const auto open = All();
    // The match is copied out, so it stays usable after the loop. Without a challenge of that name
    // the id is still 0 and the assertion below stops the test.
    for (const auto& entry : open.Actual.Get())
        if (entry.Challenge()->Name == "Sunday Brunch")
            brunch = entry.Challenge().Get();
    ASSERT_NE(brunch.Id, 0);
    server.Server().Accounts().Run([&](DevServer::AccountStore::Transaction& t)
                                   { server.Server().Challenges().EnterWithoutResult(t, player, brunch.Id); });
    server.Server().Challenges().SetStars(player, brunch.Id, 4.2);
    // The jump is the time left plus a minute: with two hours to go the clock moves 121 minutes
    // and lands past the completion, not exactly on it.
    server.Server().Clock().FastForward((brunch.CompletionDate - server.Server().Clock().UtcNow()) +
                                        Platform::TimeSpan::FromMinutes(1));
    const auto finished = All();
    const auto& unclaimed = finished.Unclaimed.Get();
    ASSERT_EQ(unclaimed.size(), 1u);
    auto response = std::make_shared<Models::Rewards::Responses::UserChallengeResponse>(unclaimed.front());
    // The wallet starts from the server's amount, so both sides must end on the same figure
    // whatever a new account begins with.
    const int before = ServerCoins();
    services.wallet->Set(Currency::Coin, before);

    auto results = std::make_shared<Drapo::ApplicationLayer::Reward::ChallengeResultsService>(
        proxy, std::make_shared<Support::Fakes::FakeStarPassService>());
    results->SetSelectedResults(response);
    auto presenter = std::make_unique<ChallengeGiftDialogPresenter>(
        &dialog, services.executor, proxy, events, results, logger, userData, services.tutorial,
        std::make_shared<Support::Fakes::FakeAdvertisingProvider>(),
        std::make_shared<Support::Fakes::FakeInitializationApi>(),
        std::make_shared<Support::Fakes::FakeDialogServiceProvider>());
    // The dialog's hide ends the presenter through this pointer, so it is set before the start.
    dialog.presenter = presenter.get();
    presenter->OnStart();
    dialog.claimClick.OnNext({});
    // The hide and the claimed mark are awaited one after the other, because the checks below need
    // both.
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return !journal.empty() && journal.back() == "hide"; }));
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return response->Result()->UserRewardModels->back().Claimed; }));

    EXPECT_EQ(ServerCoins(), before + 50);
    EXPECT_EQ(services.wallet->GetAmountOf(Currency::Coin), before + 50);
    EXPECT_EQ(server.Server().Challenges().ClaimCount(player), 2);
    EXPECT_TRUE(log->Of("Error").empty()) << log->Text();

    // The server knows it viewed and claimed; the same claim again pays nothing.
    const auto later = All();
    EXPECT_TRUE(later.Unclaimed->empty());
    ASSERT_FALSE(later.Viewed->empty());
    EXPECT_TRUE(later.Viewed->front().Result()->IsViewed);
    Models::Rewards::Requests::ClaimChallengeRewardsRequest again;
    std::vector<int> ids;
    for (const auto& reward : *response->Result()->UserRewardModels)
        ids.push_back(reward.Id);
    // Both ids go in again. From 100 coins the first claim leads to 150; a second payment would
    // show as 200.
    again.ChallengeRewardIds = ids;
    Await(proxy->ClaimChallengeRewards(again));
    EXPECT_EQ(ServerCoins(), before + 50);
}

} // namespace
} // namespace ServiceTests
