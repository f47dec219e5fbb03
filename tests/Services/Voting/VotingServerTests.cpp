// Voting end to end against the local server, the same script over the hub and over REST: a
// fresh server hands out five pairs of seeded looks; a submitted batch pays its coins once, on the
// server and in the events the client syncs, and brings the next batch with fresh pairs; the
// fourth batch of a period earns nothing ("Limit reached"); a refused submission keeps the
// verdicts and the next one is accepted; a reply lost after the server applied the vote leaves
// the kept verdicts refused and unpaid, and the next fetch brings the next batch; the period's
// turn resets the count.

#include "API/RecordingLog.h"
#include "API/RestTestSupport.h"
#include "Analytics/GameEventsStub.h"
#include "Drapo/Client/HubrixClient.h"
#include "PlayerLedger.h"
#include "ServerClock.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Services/API/ClientProxy.h"
#include "Services/Voting/VotingService.h"
#include "Support/Fakes/Sync/FakeSyncService.h"
#include "VotingStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace ServiceTests
{
namespace
{

namespace Models = Drapo::Shared::Models;
using Drapo::ApplicationLayer::Voting::VotingService;
using Models::Balance::Currency;
using Models::Rewards::Requests::VotingWinner;
using Models::Rewards::Responses::GetVotingResponse;

// The server's contract, whose next vote, when `loseNextReply` is set, reaches the server and is
// applied there while its reply never reaches the client.
class LosingReplies final : public Drapo::Shared::IServerVoting
{
public:
    explicit LosingReplies(std::shared_ptr<Drapo::Shared::IServerVoting> inner) : _inner(std::move(inner)) {}

    Platform::Task<GetVotingResponse> GetVotingData() override { return _inner->GetVotingData(); }
    Platform::Task<Models::Events::PostVotingEvents>
    Vote(std::optional<Models::Rewards::Requests::VotingRequest> request) override
    {
        if (!std::exchange(loseNextReply, false))
            return _inner->Vote(std::move(request));
        return Lose(_inner, std::move(request));
    }

    bool loseNextReply = false;

private:
    static Platform::Task<Models::Events::PostVotingEvents>
    Lose(std::shared_ptr<Drapo::Shared::IServerVoting> inner, std::optional<Models::Rewards::Requests::VotingRequest> request)
    {
        co_await inner->Vote(std::move(request));
        throw Platform::TimeoutException("The vote's reply was lost.");
    }

    std::shared_ptr<Drapo::Shared::IServerVoting> _inner;
};

class VotingServerTest : public RestTest
{
protected:
    ~VotingServerTest() override
    {
        subscriptions.Dispose();
        voting.reset();
        proxy.reset();
        Support::PumpFrames(loop, 2);
    }

    void Open(const std::string& connection, const std::optional<std::string>& token)
    {
        voting.reset();
        if (proxy)
            Support::PumpFrames(loop, 2);
        proxy = MakeClientProxy(Origin(), connection, errorHandle, reachability, logger);
        Await(proxy->SetAccessToken(token));
        Await(proxy->Connect(server.BaseUrl()));
        contract = std::make_shared<LosingReplies>(proxy);
        voting = std::make_shared<VotingService>(contract, sync, std::make_shared<Drapo::Tests::GameEventsStub>(), logger);
        subscriptions.Add(voting->VotingResponse().Subscribe([this](const std::shared_ptr<const GetVotingResponse>& r)
                                                             { latest = r; }));
        subscriptions.Add(voting->Warning().Subscribe([this](const std::optional<std::string>& text)
                                                      { warning = text; }));
    }

    // The batch a fetch brings.
    std::shared_ptr<const GetVotingResponse> Fetched()
    {
        voting->Fetch();
        EXPECT_TRUE(Support::PumpUntil(loop, [&] { return latest != nullptr; }));
        return latest;
    }
    // Judges every pair and submits: the next batch (installed), or the failure.
    std::shared_ptr<const GetVotingResponse> JudgeAndSubmit()
    {
        while (!voting->VotingFinished())
            voting->SavePair(voting->CurrentIndex() % 2 == 0 ? VotingWinner::First : VotingWinner::Second);
        auto next = Await(voting->SubmitVoting());
        voting->ApplyNewPairs(next);
        return next;
    }
    std::exception_ptr SubmitFailure() { return FailureOf(voting->SubmitVoting()); }
    int ServerCoins() { return server.Server().Ledger().Read(player, *server.Server().Catalogue(), Now()).Balance(Currency::Coin); }
    Platform::DateTimeOffset Now() { return server.Server().Clock().UtcNow(); }
    // The coins of the last events the client synced: from and to, or none.
    std::optional<std::pair<int, int>> SyncedCoins() const
    {
        if (sync->synced.empty() || !sync->synced.back())
            return std::nullopt;
        for (const auto& update : sync->synced.back()->BalanceUpdates.Get().value_or(std::vector<Models::Events::BalanceUpdateEvent>()))
            if (update.Currency == Currency::Coin)
                return std::pair{update.From, update.To};
        return std::nullopt;
    }
    static std::set<int> PairIds(const GetVotingResponse& batch)
    {
        std::set<int> ids;
        for (const auto& pair : batch.VotingPairs.Get())
            ids.insert(pair.Id());
        return ids;
    }

    void Script(const std::string& connection);

    std::shared_ptr<Drapo::ApplicationLayer::API::ClientProxy> proxy;
    std::shared_ptr<LosingReplies> contract;
    std::shared_ptr<Support::Fakes::FakeSyncService> sync = std::make_shared<Support::Fakes::FakeSyncService>();
    std::shared_ptr<VotingService> voting;
    Platform::Rx::CompositeDisposable subscriptions;
    std::shared_ptr<const GetVotingResponse> latest;
    std::optional<std::string> warning;
    int player = 0;
};

void VotingServerTest::Script(const std::string& connection)
{
    Open(connection, std::nullopt);
    Models::Account::Requests::CreateNewAccountRequest account;
    account.DeviceType = Models::Users::Bidirectional::DeviceType::Android;
    const std::string token = Await(proxy->CreateNewAccount(account)).AccessToken;
    Open(connection, token);
    player = Await(proxy->InitializeClient(Models::Users::Requests::InitializationRequest())).Value()->FullUserDetails->ProfileId();

    // A fresh server: five pairs of ten distinct seeded looks, for the challenge in voting.
    const auto first = Fetched();
    ASSERT_EQ(voting->PairsCount(), DevServer::VotingStore::PairsPerBatch);
    std::set<std::string> looks;
    for (const auto& pair : first->VotingPairs.Get())
    {
        looks.insert(pair.FirstLookUid().ToString());
        looks.insert(pair.SecondLookUid().ToString());
    }
    EXPECT_EQ(looks.size(), 10u);
    EXPECT_EQ(first->ChallengeName.Get(), "Office Chic");
    EXPECT_GT(first->CompletionDate, Now());
    EXPECT_THAT(first->Requirements.Get(), testing::Contains("Gloves <b>or</b> a hat"));
    ASSERT_TRUE(first->Reward);
    EXPECT_EQ(first->Reward->CurrencyAmount, 30);
    EXPECT_EQ(first->VotingTimes, 0);
    EXPECT_EQ(first->MaxVotingTimes, 3);
    EXPECT_EQ(first->VotingPeriodStartDate, DevServer::VotingStore::PeriodStart(Now()));
    EXPECT_EQ(PairIds(*Fetched()), PairIds(*first)) << "the batch handed out stays until it is submitted";

    // Submitted: paid on both sides, the next batch with fresh pairs.
    const int coins = ServerCoins();
    const auto second = JudgeAndSubmit();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ServerCoins(), coins + 30);
    EXPECT_EQ(SyncedCoins(), (std::pair{coins, coins + 30}));
    EXPECT_EQ(second->VotingTimes, 1);
    EXPECT_EQ(second->ChallengeId, first->ChallengeId);
    EXPECT_EQ(PairIds(*second).size(), 5u);
    EXPECT_LT(*PairIds(*first).rbegin(), *PairIds(*second).begin());

    // Refused by the server: nothing applied, the verdicts kept, the next submission accepted.
    if (connection == "Rest")
        Route(DevServer::Operations::IServerVoting::Vote.Info).AnswerNext(500);
    else
        Table().Switches("Vote").FailNext("the vote is not taken now");
    while (!voting->VotingFinished())
        voting->SavePair(VotingWinner::Draw);
    EXPECT_NE(SubmitFailure(), nullptr);
    EXPECT_EQ(ServerCoins(), coins + 30);
    const auto third = JudgeAndSubmit();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(ServerCoins(), coins + 60);
    EXPECT_EQ(third->VotingTimes, 2);

    // The reply lost after the server applied the vote: paid once; the kept verdicts are refused
    // and change nothing; the next fetch brings the batch the server handed out with the vote.
    contract->loseNextReply = true;
    while (!voting->VotingFinished())
        voting->SavePair(VotingWinner::First);
    EXPECT_NE(SubmitFailure(), nullptr);
    EXPECT_EQ(ServerCoins(), coins + 90);
    EXPECT_NE(SubmitFailure(), nullptr) << "the pairs are no longer handed out";
    EXPECT_EQ(ServerCoins(), coins + 90);
    const auto fourth = Fetched();
    EXPECT_EQ(fourth->VotingTimes, 3);
    EXPECT_TRUE(PairIds(*fourth) != PairIds(*third));

    // The fourth batch of the period earns nothing.
    EXPECT_FALSE(fourth->Reward);
    EXPECT_EQ(warning, "Limit reached");
    const auto fifth = JudgeAndSubmit();
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(ServerCoins(), coins + 90);
    EXPECT_EQ(SyncedCoins(), std::nullopt);
    EXPECT_EQ(fifth->VotingTimes, 4);

    // The next period starts the count again.
    server.Server().Clock().FastForward(Platform::TimeSpan::FromHours(12));
    const auto turned = Fetched();
    EXPECT_EQ(turned->VotingTimes, 0);
    ASSERT_TRUE(turned->Reward);
    EXPECT_EQ(turned->VotingPeriodStartDate, DevServer::VotingStore::PeriodStart(Now()));
    ASSERT_NE(JudgeAndSubmit(), nullptr);
    EXPECT_EQ(ServerCoins(), coins + 120);
}

TEST_F(VotingServerTest, OnTheHub)
{
    Script("Hubrix");
}

TEST_F(VotingServerTest, OnRest)
{
    Script("Rest");
}

} // namespace
} // namespace ServiceTests
