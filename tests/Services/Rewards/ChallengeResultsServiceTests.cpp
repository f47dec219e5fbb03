// The open challenge result's bookkeeping: the first viewing tells the server and gives the season
// its stars once, every viewing marks the rewards claimed, a refused mark claims nothing.

#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/Rewards/ChallengeResultsService.h"
#include "Support/Fakes/ChallengeScreen/FakeServerChallenges.h"
#include "Support/Fakes/StarPass/FakeStarPassService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Drapo::ApplicationLayer::Reward::ChallengeResultsListener;
using Drapo::ApplicationLayer::Reward::ChallengeResultsService;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel;
using Drapo::Shared::Models::Rewards::Responses::UserRewardModel;
using Platform::DateTimeOffset;
using Platform::TimeSpan;

// A season from 1 May to 1 June, written at +03:00.
std::shared_ptr<Support::Fakes::FakeStarPassService::SeasonModel> Season()
{
    auto season = std::make_shared<Support::Fakes::FakeStarPassService::SeasonModel>();
    season->From = DateTimeOffset(2026, 5, 1, 0, 0, 0, TimeSpan::FromHours(3));
    season->To = DateTimeOffset(2026, 6, 1, 0, 0, 0, TimeSpan::FromHours(3));
    return season;
}

// Holds challenge 31 with one reward already claimed and one still open, so AllClaimed is false
// for a new response and turns true once the service marks the second reward.
std::shared_ptr<UserChallengeResponse> Response(DateTimeOffset completion, bool viewed)
{
    ChallengeModel challenge;
    challenge.Id = 31;
    challenge.CompletionDate = completion;
    UserChallengeResultModel result;
    // A fractional amount shows whether the stars reach the season unrounded: the journal has to
    // read "AddStars(3.700000)", not 3 or 4.
    result.Stars = 3.7;
    result.IsViewed = viewed;
    UserRewardModel claimed;
    claimed.Id = 1;
    claimed.Claimed = true;
    UserRewardModel open;
    // Claimed is left at its default here; the tests that expect unclaimed rewards rest on that
    // default being false.
    open.Id = 2;
    result.UserRewardModels = std::vector<UserRewardModel>{claimed, open};
    return std::make_shared<UserChallengeResponse>(challenge, result, std::nullopt);
}

// Dereferences the result and its reward list without a check, so the response must carry both, as
// those from Response() do. An empty list would count as all claimed.
bool AllClaimed(const UserChallengeResponse& response)
{
    for (const auto& reward : *response.Result()->UserRewardModels)
        if (!reward.Claimed)
            return false;
    return true;
}

// Members are initialised in the order they are declared, so both fakes must stay above the
// service, which is built from them. The tests keep using the same fakes to set replies and to
// read the journals.
struct Fixture
{
    std::shared_ptr<Support::Fakes::FakeServerChallenges> server = std::make_shared<Support::Fakes::FakeServerChallenges>();
    std::shared_ptr<Support::Fakes::FakeStarPassService> starPass = std::make_shared<Support::Fakes::FakeStarPassService>();
    ChallengeResultsService service{server, starPass};
};

// Both ends of the season are exclusive and dates are compared as instants, not as clock readings.
// Missing the season costs the stars alone: the server is still told and the rewards are still
// claimed.
TEST(ChallengeResultsServiceTest, TheFirstViewingTellsTheServerAndAddsTheStarsInsideTheSeason)
{
    // The season runs from 30 April 21:00 to 31 May 21:00 UTC (midnights at +03:00).
    const TimeSpan plusThree = TimeSpan::FromHours(3);
    const struct
    {
        const char* name;
        DateTimeOffset completion;
        bool viewed;
        bool withSeason;
        // Expected number of MarkChallengeViewed calls; zero just for the row whose result was
        // viewed before.
        int marks;
        // Whether AddStars is expected, which takes a first viewing, a season and a completion
        // strictly between its two ends.
        bool stars;
    } cases[] = {
        {"inside the season", DateTimeOffset(2026, 5, 10, 12, 0, 0, TimeSpan::Zero()), false, true, 1, true},
        {"at the season's start", DateTimeOffset(2026, 4, 30, 21, 0, 0, TimeSpan::Zero()), false, true, 1, false},
        {"at the season's end", DateTimeOffset(2026, 6, 1, 0, 0, 0, plusThree), false, true, 1, false},
        // Its clock reading lies inside the season, its instant (20:30 UTC) an hour before it.
        {"an offset date before the season as an instant", DateTimeOffset(2026, 4, 30, 23, 30, 0, plusThree), false,
         true, 1, false},
        // 1 May 00:00 written at +00:00 is three hours after the start.
        {"just inside the start as an instant", DateTimeOffset(2026, 5, 1, 0, 0, 0, TimeSpan::Zero()), false, true, 1,
         true},
        {"after the season", DateTimeOffset(2026, 6, 2, 0, 0, 0, TimeSpan::Zero()), false, true, 1, false},
        {"without a season", DateTimeOffset(2026, 5, 10, 12, 0, 0, TimeSpan::Zero()), false, false, 1, false},
        {"viewed before", DateTimeOffset(2026, 5, 10, 12, 0, 0, TimeSpan::Zero()), true, true, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so the counts below cover one viewing and no journal carries
        // over.
        Fixture f;
        if (c.withSeason)
            f.starPass->season = Season();
        const auto response = Response(c.completion, c.viewed);
        // Has to come before InformAsViewed, which works on the selected response and does nothing
        // when none is set.
        f.service.SetSelectedResults(response);

        auto done = f.service.InformAsViewed();

        // The fakes answer at once here, so the task is finished on return and no loop has to be
        // run. The check is fatal because the expectations below read the finished state.
        ASSERT_TRUE(done.IsCompleted());
        EXPECT_FALSE(done.IsFaulted());
        EXPECT_EQ(f.server->calls.Count("MarkChallengeViewed"), c.marks);
        // Compares the challenge id where a call is due; for the "viewed before" row the zero
        // count above is the whole check.
        if (c.marks)
        {
            EXPECT_EQ(f.server->calls.Of("MarkChallengeViewed"), std::vector<std::string>{"MarkChallengeViewed(31)"});
        }
        // Comparing the whole list also fails on an AddStars call that a row does not expect, or
        // on a second one.
        EXPECT_EQ(f.starPass->calls.Of("AddStars"),
                  c.stars ? std::vector<std::string>{"AddStars(3.700000)"} : std::vector<std::string>{});
        // Holds for all rows: a result viewed before keeps its flag, and its open reward is still
        // claimed.
        EXPECT_TRUE(response->Result()->IsViewed);
        EXPECT_TRUE(AllClaimed(*response));
        EXPECT_EQ(f.service.SelectedResults(), response) << "the shared record itself, not a copy";
    }
}

// Keeps the server's answer pending to show the order inside InformAsViewed: the viewed flag is
// set first, then the server is asked, and the stars and claims follow its answer.
TEST(ChallengeResultsServiceTest, ASecondViewingWhileTheMarkWaitsOnlyClaims)
{
    Fixture f;
    f.starPass->season = Season();
    // With a completion source as the reply, the first call stays suspended until SetResult is
    // called below.
    f.server->viewedReply = std::make_shared<
        Platform::TaskCompletionSource<std::optional<Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel>>>();
    const auto response = Response(DateTimeOffset(2026, 5, 10, 12, 0, 0, TimeSpan::Zero()), false);
    f.service.SetSelectedResults(response);

    auto first = f.service.InformAsViewed();
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(response->Result()->IsViewed) << "set before the call";
    EXPECT_FALSE(AllClaimed(*response));

    // This call finds IsViewed already true, so it skips the server and the stars and claims at
    // once, although the first call is still waiting.
    auto second = f.service.InformAsViewed();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.IsFaulted());
    EXPECT_EQ(f.server->calls.Count("MarkChallengeViewed"), 1);
    EXPECT_EQ(f.starPass->calls.Count("AddStars"), 0);
    EXPECT_TRUE(AllClaimed(*response));

    // An empty answer is enough for the first call to go on. It resumes inside SetResult, which is
    // why completion can be checked on the next line.
    f.server->viewedReply->SetResult(std::nullopt);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.IsFaulted());
    EXPECT_EQ(f.starPass->calls.Count("AddStars"), 1) << "the first viewing's stars, once";
}

// Because the viewed flag is set before the server is asked, it stays set when the call fails, and
// that flag decides what the next viewing does.
TEST(ChallengeResultsServiceTest, ARefusedMarkClaimsNothingAndIsNotSentAgain)
{
    Fixture f;
    f.starPass->season = Season();
    f.server->viewedError = std::make_exception_ptr(Platform::TimeoutException("no answer"));
    const auto response = Response(DateTimeOffset(2026, 5, 10, 12, 0, 0, TimeSpan::Zero()), false);
    f.service.SetSelectedResults(response);

    auto refused = f.service.InformAsViewed();
    ASSERT_TRUE(refused.IsCompleted());
    // The server's error reaches the caller through the task instead of being swallowed.
    EXPECT_TRUE(refused.IsFaulted());
    EXPECT_TRUE(response->Result()->IsViewed);
    EXPECT_FALSE(AllClaimed(*response));
    EXPECT_EQ(f.starPass->calls.Count("AddStars"), 0);

    // Takes the path of a result viewed before: no second mark and no stars, but the rewards are
    // claimed locally and the task succeeds.
    auto again = f.service.InformAsViewed();
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.IsFaulted());
    EXPECT_EQ(f.server->calls.Count("MarkChallengeViewed"), 1);
    EXPECT_EQ(f.starPass->calls.Count("AddStars"), 0);
    EXPECT_TRUE(AllClaimed(*response));
}

TEST(ChallengeResultsServiceTest, NothingOpenDoesNothingAndTheEventsAlwaysRaise)
{
    Fixture f;
    auto none = f.service.InformAsViewed();
    EXPECT_TRUE(none.IsCompleted());
    // A response may be selected without a result; InformAsViewed then completes without asking
    // the server, just as with no selection.
    f.service.SetSelectedResults(std::make_shared<UserChallengeResponse>(ChallengeModel{}, std::nullopt, std::nullopt));
    auto withoutResult = f.service.InformAsViewed();
    EXPECT_TRUE(withoutResult.IsCompleted());
    EXPECT_EQ(f.server->calls.Count("MarkChallengeViewed"), 0);

    int viewed = 0;
    auto viewedSubscription = f.service.Viewed().Subscribe([&](const Platform::Unit&) { ++viewed; });
    // Raised twice on purpose: the event fires per call, with no check for a repeat or for a
    // viewing having taken place.
    f.service.UpdateViewed();
    f.service.UpdateViewed();
    EXPECT_EQ(viewed, 2);

    ChallengeResultsListener listener;
    int claimed = 0;
    auto claimedSubscription = listener.ChallengeResultsClaimed().Subscribe([&](const Platform::Unit&) { ++claimed; });
    listener.InvokeChallengeResultsClaimed();
    EXPECT_EQ(claimed, 1);
}

} // namespace
