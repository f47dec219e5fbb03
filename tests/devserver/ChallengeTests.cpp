// The challenges of the local server over the hub: the generated table with every kind of
// challenge the home screen orders, kept across a restart and made anew once nothing is open or
// upcoming; each player's lists of entered challenges; the pages of viewed looks with their
// bounds; the tutorial's challenge; the start-up reply's lists from the same state; and the voting
// batches of the challenge in voting, whose submission is refused unless it judges the batch
// handed out.

#include "AccountStore.h"
#include "ChallengeStore.h"
#include "Drapo/Shared/Models/Events/PostVotingEvents.h"
#include "Drapo/Shared/Models/Rewards/Requests/VotingRequest.h"
#include "Drapo/Shared/Models/Rewards/Responses/GetVotingResponse.h"
#include "PlayerLedger.h"
#include "Drapo/Shared/Models/Account/Responses/AccountAccessTokenResponse.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "Drapo/Shared/Models/Rewards/Responses/AllChallengesResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/ViewedChallengesResponse.h"
#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Net/HubException.h"
#include "Platform/Text/Json.h"
#include "ServerClock.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/RealTimeServerHub.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace
{

namespace Json = Platform::Text::Json;
using namespace Drapo::Shared::Models;
using Rewards::Responses::AllChallengesResponse;
using Rewards::Responses::ChallengeModel;
using Rewards::Responses::ChallengeStatus;
using Rewards::Responses::UserChallengeResponse;

std::vector<int> Ids(const std::vector<UserChallengeResponse>& entries)
{
    std::vector<int> ids;
    for (const auto& entry : entries)
        ids.push_back(entry.Id());
    return ids;
}

class ChallengeTest : public testing::Test
{
protected:
    ChallengeTest()
    {
        DevServer::ServerOptions options;
        options.DataDir = folder.Path();
        server.emplace(options);
        token = SignIn();
    }

    void Connect(std::optional<std::string> accessToken)
    {
        auto options = Support::RealTimeServerHubOptions(server->HubUrl(), [accessToken] { return accessToken; });
        hub = std::make_unique<Platform::Net::HubConnection>(std::move(options));
        Support::Await(loop, hub->StartAsync());
    }
    // A new guest, signed in on the hub; its token.
    std::string SignIn()
    {
        Connect(std::nullopt);
        const std::string reply =
            Support::Await(
                loop, hub->InvokeAsync("CreateNewAccount",
                                       std::optional<std::string>(R"({"DeviceType":3,"DeviceTypes":2})")))
                .value();
        const std::string issued =
            Json::Deserialize<Account::Responses::AccountAccessTokenResponse>(reply).AccessToken;
        Connect(issued);
        return issued;
    }
    int Player() { return StartUp().FullUserDetails->ProfileId(); }

    std::string Invoke(const std::string& method, const std::string& request)
    {
        return Support::Await(loop, hub->InvokeAsync(method, std::optional<std::string>(request))).value();
    }
    AllChallengesResponse All(bool loadTutorial = false)
    {
        return Json::Deserialize<AllChallengesResponse>(
            Invoke("GetAllChallenges",
                   std::string(R"({"LoadTutorial":)") + (loadTutorial ? "true" : "false") + "}"));
    }
    std::vector<UserChallengeResponse> Viewed(const std::string& request)
    {
        return Json::Deserialize<Rewards::Responses::ViewedChallengesResponse>(
                   Invoke("GetViewedChallenges", request))
            .Viewed.Get();
    }
    std::string Refusal(const std::string& method, const std::string& request)
    {
        try
        {
            Invoke(method, request);
        }
        catch (const Platform::Net::HubException& e)
        {
            return std::string(e.Message());
        }
        ADD_FAILURE() << method << " was accepted";
        return {};
    }
    Users::Responses::InitializationResponse StartUp()
    {
        return *Json::Deserialize<Compressed<Users::Responses::InitializationResponse>>(
                    Invoke("InitializeClient", "{}"))
                    .Value();
    }
    Platform::DateTimeOffset Now() { return server->Server().Clock().UtcNow(); }

    Support::TempFolder folder;
    Support::FrameLoop loop;
    std::optional<Support::InProcessDevServer> server;
    std::unique_ptr<Platform::Net::HubConnection> hub;
    std::string token;
};

TEST_F(ChallengeTest, TheTableHoldsEveryKindOfChallengeAndIsKeptAcrossARestart)
{
    const AllChallengesResponse all = All();
    const Platform::DateTimeOffset now = Now();
    std::map<ChallengeStatus, int> statuses;
    std::set<std::optional<std::string>> tags;
    std::set<std::optional<int>> levels;
    std::set<int64_t> completions;
    int free = 0, eastern = 0, withDressCode = 0, withStarRewards = 0, withEnteringReward = 0,
        withGlamour = 0;
    bool startsSoon = false;
    for (const auto& entry : all.Actual.Get())
    {
        const ChallengeModel& challenge = entry.Challenge().Get();
        const ChallengeStatus status = challenge.GetStatus(now);
        ++statuses[status];
        EXPECT_FALSE(entry.Result());
        if (status != ChallengeStatus::Open)
        {
            startsSoon |= status == ChallengeStatus::Upcoming &&
                          challenge.StartDate - now <= Platform::TimeSpan::FromMinutes(2);
            continue;
        }
        tags.insert(challenge.Tag);
        levels.insert(challenge.UnlocksAtLevel);
        completions.insert(challenge.CompletionDate.UtcTicks());
        free += challenge.IsFree;
        eastern += challenge.CompletionDate.Offset() == Platform::TimeSpan::FromHours(3);
        withDressCode += !challenge.Requirements->empty();
        withStarRewards +=
            std::ranges::any_of(*challenge.Rewards, [](const auto& r) { return r.StarsThreshold > 0; });
        withEnteringReward += challenge.EnteringRewardAmount > 0;
        withGlamour += challenge.GlamourPoints > 0;
    }
    EXPECT_EQ(statuses, (std::map<ChallengeStatus, int>{{ChallengeStatus::Upcoming, 3},
                                                        {ChallengeStatus::Open, 5},
                                                        {ChallengeStatus::Voting, 1},
                                                        {ChallengeStatus::Finished, 1}}));
    EXPECT_TRUE(startsSoon);
    EXPECT_TRUE(tags.contains("Daily") && tags.contains("daily") && tags.contains(std::nullopt));
    EXPECT_EQ(levels, (std::set<std::optional<int>>{std::nullopt, 2, 5}));
    EXPECT_EQ(completions.size(), 5u);
    EXPECT_EQ(free, 1);
    EXPECT_EQ(eastern, 1);
    EXPECT_GE(withDressCode, 2);
    EXPECT_EQ(withStarRewards, 5);
    EXPECT_GE(withEnteringReward, 1);
    EXPECT_GE(withGlamour, 1);
    EXPECT_TRUE(all.WaitingForResults->empty() && all.Unclaimed->empty() && all.Viewed->empty());
    EXPECT_FALSE(all.TutorialChallenge);

    server->Restart();
    Connect(token);
    EXPECT_EQ(Json::Serialize(All()), Json::Serialize(all));
    EXPECT_EQ(server->Server().Challenges().Count(), 10);
}

TEST_F(ChallengeTest, ANewTableComesOnlyOnceNothingIsOpenOrUpcoming)
{
    const std::vector<int> first = Ids(All().Actual.Get());
    server->Server().Clock().FastForward(Platform::TimeSpan::FromDays(2));
    EXPECT_EQ(Ids(All().Actual.Get()), first) << "some are still open or upcoming";
    server->Server().Clock().FastForward(Platform::TimeSpan::FromDays(3));
    const std::vector<int> second = Ids(All().Actual.Get());
    ASSERT_EQ(second.size(), 20u);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), second.begin())) << "the older ones stay";
    EXPECT_EQ(Ids(All().Actual.Get()), second);
}

TEST_F(ChallengeTest, EachPlayerListsItsOwnLooksAndPagesItsViewedOnes)
{
    const int player = Player();
    server->Server().Challenges().GiveLooks(player, 55, Now());
    const AllChallengesResponse mine = All();
    EXPECT_EQ(mine.WaitingForResults->size(), 55u);
    EXPECT_EQ(mine.Unclaimed->size(), 55u);
    ASSERT_EQ(mine.Viewed->size(), 10u);
    for (const auto& entry : mine.WaitingForResults.Get())
        EXPECT_FALSE(entry.Result());
    for (const auto& entry : mine.Unclaimed.Get())
        EXPECT_FALSE(entry.Result()->IsViewed);
    const std::vector<UserChallengeResponse> page = Viewed(R"({"Skip":0,"Take":50})");
    const std::vector<int> all = Ids(page);
    ASSERT_EQ(all.size(), 50u) << "at most 50";
    EXPECT_EQ(Ids(mine.Viewed.Get()), std::vector<int>(all.begin(), all.begin() + 10)) << "the newest first";
    for (size_t i = 1; i < page.size(); ++i)
        EXPECT_GT(page[i - 1].Challenge()->CompletionDate, page[i].Challenge()->CompletionDate);
    EXPECT_TRUE(std::ranges::all_of(page, [](const auto& entry) { return entry.Result()->IsViewed; }));
    EXPECT_EQ(Ids(Viewed(R"({"Skip":10,"Take":60})")).size(), 45u);
    EXPECT_EQ(Ids(Viewed(R"({"Skip":10})")), std::vector<int>(all.begin() + 10, all.begin() + 20));
    EXPECT_TRUE(Viewed(R"({"Skip":55,"Take":10})").empty());
    EXPECT_TRUE(Viewed(R"({"Skip":0,"Take":0})").empty());
    EXPECT_NE(Refusal("GetViewedChallenges", R"({"Skip":-1,"Take":10})").find("negative Skip"),
              std::string::npos);
    EXPECT_NE(Refusal("GetViewedChallenges", R"({"Skip":0,"Take":-1})").find("negative Take"),
              std::string::npos);

    // Another player entered none of them: they are all in its actual list.
    const std::vector<int> mineActual = Ids(mine.Actual.Get());
    SignIn();
    const AllChallengesResponse theirs = All();
    EXPECT_TRUE(theirs.WaitingForResults->empty() && theirs.Unclaimed->empty() && theirs.Viewed->empty());
    EXPECT_EQ(theirs.Actual->size(), mineActual.size() + 3 * 55);
}

TEST_F(ChallengeTest, TheTutorialComesWhenAskedAndInTheStartUpReplyUntilTheTutorialIsComplete)
{
    EXPECT_FALSE(All(false).TutorialChallenge);
    const auto tutorial = All(true).TutorialChallenge;
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->Id(), DevServer::ChallengeStore::TutorialChallengeId);
    EXPECT_FALSE(tutorial->Result());
    // Open on the server clock, so that the device takes its look.
    const auto& model = tutorial->Challenge().Get();
    EXPECT_LE(model.StartDate, Now());
    EXPECT_GT(model.VotingDate, Now() + Platform::TimeSpan::FromDays(7));
    EXPECT_GT(model.CompletionDate, model.VotingDate);

    const auto start = StartUp();
    EXPECT_EQ(Json::Serialize(start.Challenges.Get()), Json::Serialize(All(true)));
    const int player = start.FullUserDetails->ProfileId();
    server->Server().Accounts().Run(
        [&](DevServer::AccountStore::Transaction& t) {
            t.SetOnboardingSteps(player, {9, 12});
        });
    EXPECT_FALSE(StartUp().Challenges->TutorialChallenge);
    EXPECT_EQ(Json::Serialize(StartUp().Challenges.Get()), Json::Serialize(All(false)));
}

// Each refused vote changes nothing: the same batch is handed out, the count and the coins stay.
TEST_F(ChallengeTest, AVoteIsAcceptedOnlyForTheBatchHandedOutAndPaysOnce)
{
    using Rewards::Requests::VotingPairRequest;
    using Rewards::Requests::VotingRequest;
    using Rewards::Requests::VotingWinner;
    const int player = Player();
    const auto coins = [&]
    {
        return server->Server().Ledger().Read(player, *server->Server().Catalogue(), Now()).Balance(Balance::Currency::Coin);
    };
    const auto batch = Json::Deserialize<Rewards::Responses::GetVotingResponse>(Invoke("GetVotingData", "{}"));
    ASSERT_EQ(batch.VotingPairs->size(), 5u);
    const int before = coins();
    const auto valid = [&]
    {
        VotingRequest request;
        request.ChallengeId = batch.ChallengeId;
        request.VotingTimes = batch.VotingTimes;
        for (const auto& pair : batch.VotingPairs.Get())
            request.VotingPairs.Edit().push_back(VotingPairRequest{pair.Id(), VotingWinner::Second});
        return request;
    };
    struct Case
    {
        const char* name;
        std::function<void(VotingRequest&)> change;
        const char* refusal;
    };
    const std::vector<Case> cases{
        {"a pair not handed out", [](VotingRequest& r) { r.VotingPairs.Edit()[2].Id = 999999; }, "was not handed out"},
        {"a verdict missing", [](VotingRequest& r) { r.VotingPairs.Edit().pop_back(); }, "5 verdicts are needed, 4"},
        {"a verdict repeated", [](VotingRequest& r) { r.VotingPairs.Edit()[4] = r.VotingPairs.Get()[0]; }, "has two verdicts"},
        {"another period count", [](VotingRequest& r) { r.VotingTimes = 1; }, "the period's count is 0, not 1"},
        {"another challenge", [](VotingRequest& r) { r.ChallengeId += 1; }, "are of challenge"},
        {"no verdicts", [](VotingRequest& r) { r.VotingPairs = std::nullopt; }, "5 verdicts are needed, 0"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        VotingRequest request = valid();
        row.change(request);
        EXPECT_NE(Refusal("Vote", Json::Serialize(request)).find(row.refusal), std::string::npos);
        EXPECT_EQ(coins(), before);
    }
    const auto again = Json::Deserialize<Rewards::Responses::GetVotingResponse>(Invoke("GetVotingData", "{}"));
    EXPECT_EQ(again.VotingPairs->front().Id(), batch.VotingPairs->front().Id());
    EXPECT_EQ(again.VotingTimes, 0);

    const auto accepted = Json::Deserialize<Events::PostVotingEvents>(Invoke("Vote", Json::Serialize(valid())));
    EXPECT_EQ(coins(), before + 30);
    EXPECT_EQ(accepted.GetVotingResponse()->VotingTimes, 1);
    EXPECT_NE(Refusal("Vote", Json::Serialize(valid())).find("was not handed out"), std::string::npos)
        << "a batch is paid once";
    EXPECT_EQ(coins(), before + 30);

    // Its challenge's voting over, the batch handed out with the vote is refused.
    auto next = valid();
    next.VotingTimes = 1;
    next.VotingPairs.Edit().clear();
    for (const auto& pair : accepted.GetVotingResponse()->VotingPairs.Get())
        next.VotingPairs.Edit().push_back(VotingPairRequest{pair.Id(), VotingWinner::First});
    server->Server().Clock().FastForward(Platform::TimeSpan::FromDays(2));
    EXPECT_NE(Refusal("Vote", Json::Serialize(next)).find("is not in voting"), std::string::npos);
    EXPECT_EQ(coins(), before + 30);
}

} // namespace
