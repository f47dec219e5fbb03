// The gift dialog's claim: Collect before the reply waits for it behind the loader and applies it
// once; a later showing never applies an earlier claim; a failed claim applies, marks and plays
// nothing but still closes; the tutorial's last step follows the claim and its collection waits
// for the background loading; no collection event at level 2.

#include "API/RecordingLog.h"
#include "ChallengeResult/ClaimServices.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Presenters/ChallengeResult/ChallengeGiftDialogPresenter.h"
#include "Services/Rewards/ChallengeResultsService.h"
#include "Support/Fakes/Advertising/FakeAdvertisingProvider.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/ChallengeScreen/FakeServerChallenges.h"
#include "Support/Fakes/Initialization/FakeInitializationApi.h"
#include "Support/Fakes/Rewards/FakeServerRewards.h"
#include "Support/Fakes/StarPass/FakeStarPassService.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/Tasks/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Drapo::PresentationLayer::ChallengeResult::ChallengeGiftDialogPresenter;
using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Events::DrapoEvents;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using Drapo::Shared::Models::Rewards::Responses::RewardModel;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel;
using Drapo::Shared::Models::Rewards::Responses::UserRewardModel;
namespace App = Drapo::ApplicationLayer;

// A look in challenge 31 with one reward already claimed (entry 7) and one still open (entry 8).
// The entry ids differ from the ids of the rewards they grant (1 and 2), so a claim sent with the
// wrong kind of id would not match the expected 8.
std::shared_ptr<UserChallengeResponse> Result()
{
    ChallengeModel challenge;
    challenge.Id = 31;
    UserChallengeResultModel result;
    result.Stars = 4.2;
    const auto reward = [](int id, int rewardId, bool claimed)
    {
        UserRewardModel model;
        model.Id = id;
        model.Claimed = claimed;
        RewardModel granted;
        granted.Id = rewardId;
        model.Reward = granted;
        return model;
    };
    result.UserRewardModels = std::vector<UserRewardModel>{reward(7, 1, true), reward(8, 2, false)};
    return std::make_shared<UserChallengeResponse>(challenge, result, std::nullopt);
}

// A claim's reply with a single coin balance update. The tests see the argument arrive as the
// wallet's new amount, not as a sum added to it: Coins(150) is journalled as "wallet 150".
DrapoEvents Coins(int to)
{
    DrapoEvents events;
    events.BalanceUpdates = std::vector<Drapo::Shared::Models::Events::BalanceUpdateEvent>{{0, to, Currency::Coin}};
    return events;
}

// The wallet's changes and the dialog's calls go into one journal, so a test can check their order
// across both. The claim goes to one fake server and the viewed mark to another, which lets each
// be counted on its own.
class ChallengeGiftDialogPresenterTest : public Support::FrameLoopTest
{
protected:
    ChallengeGiftDialogPresenterTest()
    {
        // Subscribed before a presenter exists, so the first change a claim brings is in the
        // journal too.
        changes = wallet->CurrenciesChange().Subscribe(
            [this](const Framework::Wallet::CurrencyChange& change)
            { journal.push_back("wallet " + std::to_string(change.New)); });
        userData->profile = std::make_shared<Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse>(5, false);
        // The presenter is not given the result directly; it reaches it through the results
        // service it shares with the test.
        results->SetSelectedResults(response);
    }
    // The handler writes to this fixture's journal, so it is detached while the journal still
    // exists.
    ~ChallengeGiftDialogPresenterTest() override { changes.Dispose(); }

    // A showing: a presenter for the dialog, started.
    std::unique_ptr<ChallengeGiftDialogPresenter> Show()
    {
        auto presenter = std::make_unique<ChallengeGiftDialogPresenter>(
            &dialog, executor, server, events, results, log.second, userData, tutorial, ads, initialization, loader);
        // Set before the start, so that a hide ends this showing. The dialog's pointer does not
        // own the presenter: the caller must keep the returned one alive until the hide, and a
        // later Show redirects the pointer to the newer presenter.
        dialog.presenter = presenter.get();
        presenter->OnStart();
        return presenter;
    }
    std::vector<std::string> Loader() const { return loader->calls.All(); }

    // Has to come before the three members below, whose initialisers copy its pointers. Through
    // them the tests look at the very wallet and tutorial that the executor's container hands out.
    ChallengeResultTests::ClaimServices services;
    std::shared_ptr<Framework::Core::Commands::CommandExecutor> executor = services.executor;
    std::shared_ptr<Framework::Wallet::Wallet> wallet = services.wallet;
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = services.tutorial;
    std::shared_ptr<Support::Fakes::FakeServerRewards> server = std::make_shared<Support::Fakes::FakeServerRewards>();
    std::shared_ptr<Support::Fakes::FakeServerChallenges> challenges = std::make_shared<Support::Fakes::FakeServerChallenges>();
    std::shared_ptr<App::Reward::ChallengeResultsService> results = std::make_shared<App::Reward::ChallengeResultsService>(
        challenges, std::make_shared<Support::Fakes::FakeStarPassService>());
    std::shared_ptr<Support::Fakes::FakeGameEvents> events = std::make_shared<Support::Fakes::FakeGameEvents>();
    // The first half is the recording the tests read, the second the logger given to the
    // presenter.
    std::pair<std::shared_ptr<ServiceTests::RecordingLog>, std::shared_ptr<Platform::ILogger>> log =
        ServiceTests::RecordingLog::Make();
    std::shared_ptr<Support::Fakes::FakeUserData> userData = std::make_shared<Support::Fakes::FakeUserData>();
    std::shared_ptr<Support::Fakes::FakeAdvertisingProvider> ads = std::make_shared<Support::Fakes::FakeAdvertisingProvider>();
    std::shared_ptr<Support::Fakes::FakeInitializationApi> initialization =
        std::make_shared<Support::Fakes::FakeInitializationApi>();
    std::shared_ptr<Support::Fakes::FakeDialogServiceProvider> loader =
        std::make_shared<Support::Fakes::FakeDialogServiceProvider>();
    std::shared_ptr<UserChallengeResponse> response = Result();
    // Built before and destroyed after the dialog, which refers to it.
    std::vector<std::string> journal;
    ChallengeResultTests::FakeGiftDialog dialog{journal};
    Platform::Disposable changes;
};

TEST_F(ChallengeGiftDialogPresenterTest, CollectBeforeTheReplyWaitsBehindTheLoaderThenAppliesItOnce)
{
    // The reply is held open by hand, so the clicks are certain to come before it.
    Platform::TaskCompletionSource<DrapoEvents> reply;
    server->onChallengeClaim = [&] { return reply.Task(); };
    auto presenter = Show();
    // Checked before any frame has run: the start itself sends the claim, not the click. Entry 7
    // is left out because it is already claimed.
    EXPECT_EQ(server->challengeClaims, std::vector<std::vector<int>>{{8}}) << "only the unclaimed reward";

    dialog.claimClick.OnNext({});
    // The second click must leave no trace: one "interactive off" and one loader call are expected
    // for the two.
    dialog.claimClick.OnNext({});
    DrainPending();
    EXPECT_EQ(journal, std::vector<std::string>{"interactive off"});
    EXPECT_EQ(Loader(), std::vector<std::string>{"FullScreenLoader(true)"});

    reply.TrySetResult(Coins(150));
    // The four entries are awaited first; the three further frames then give a second application,
    // if there were one, time to show in the journal.
    ASSERT_TRUE(RunUntil([&] { return journal.size() >= 4; }));
    Frames(3);
    // The balance is applied before the collection plays, and the hide comes last.
    EXPECT_EQ(journal, (std::vector<std::string>{"interactive off", "wallet 150", "collection", "hide"}));
    EXPECT_EQ(Loader(), (std::vector<std::string>{"FullScreenLoader(true)", "FullScreenLoader(false)"}));
    EXPECT_EQ(challenges->calls.Of("MarkChallengeViewed"), std::vector<std::string>{"MarkChallengeViewed(31)"});
    // Entry 7 was claimed from the beginning; entry 8 is the one this claim has marked on the
    // shared response.
    for (const auto& reward : *response->Result()->UserRewardModels)
        EXPECT_TRUE(reward.Claimed);
    EXPECT_EQ(events->calls.Of("TrackVotingResultCollect"), std::vector<std::string>{"TrackVotingResultCollect(31, 2)"});
    EXPECT_TRUE(log.first->Of("Error").empty()) << log.first->Text();
}

TEST_F(ChallengeGiftDialogPresenterTest, ALaterShowingNeverAppliesAnEarlierClaim)
{
    Platform::TaskCompletionSource<DrapoEvents> first;
    server->onChallengeClaim = [&] { return first.Task(); };
    // Kept in a variable to the end of the test, so the ended presenter is still alive when its
    // late reply arrives. Silence then comes from its having ended, not from its being gone.
    auto earlier = Show();
    // The first showing closes without a collection (the back key), its claim still on its way.
    earlier->End();

    // With the hook cleared the fake answers from its events instead of the pending task, so the
    // second showing gets a reply of 200 while the first one is still open.
    server->onChallengeClaim = nullptr;
    server->events = Coins(200);
    auto later = Show();
    // The frames let the second claim finish before the click.
    Frames(2);
    dialog.claimClick.OnNext({});
    ASSERT_TRUE(RunUntil([&] { return !journal.empty() && journal.back() == "hide"; }));
    // The old reply comes after the second showing has closed. If it were applied, the wallet
    // would fall from 200 to 150 and a further journal entry would follow the hide.
    first.TrySetResult(Coins(150));
    Frames(3);

    EXPECT_EQ(journal, (std::vector<std::string>{"interactive off", "wallet 200", "collection", "hide"}));
    EXPECT_EQ(wallet->GetAmountOf(Currency::Coin), 200);
    // One mark for two showings: the first one ended before its claim was answered and must not
    // send any.
    EXPECT_EQ(challenges->calls.Count("MarkChallengeViewed"), 1);
}

TEST_F(ChallengeGiftDialogPresenterTest, AFailedClaimAppliesMarksAndPlaysNothingButCloses)
{
    // Set before Show, because the start already sends the claim.
    server->failure = std::make_exception_ptr(Platform::TimeoutException("no answer"));
    auto presenter = Show();
    Frames(2);
    dialog.claimClick.OnNext({});
    ASSERT_TRUE(RunUntil([&] { return !journal.empty() && journal.back() == "hide"; }));

    // Between the two entries a successful claim would have "wallet" and "collection"; the dialog
    // still closes, so the player is not held in it.
    EXPECT_EQ(journal, (std::vector<std::string>{"interactive off", "hide"}));
    EXPECT_EQ(challenges->calls.Count("MarkChallengeViewed"), 0);
    // The last entry is number 8, the one the failed claim asked for. Left unclaimed and unviewed,
    // it can be offered again.
    EXPECT_FALSE(response->Result()->UserRewardModels->back().Claimed) << "the result stays claimable";
    EXPECT_FALSE(response->Result()->IsViewed);
    EXPECT_EQ(events->calls.Count("TrackVotingResultCollect"), 0);
    EXPECT_EQ(log.first->Of("Error"), std::vector<std::string>{"Challenge gift claiming process start failed"});
}

TEST_F(ChallengeGiftDialogPresenterTest, TheTutorialSendsItsLastStepAfterTheClaimAndCollectsOnTheFullData)
{
    tutorial->available = true;
    // The background loading is reported as unfinished and its wait is tied to a task the test
    // completes, so the collection can be stopped at exactly this point.
    initialization->backgroundDone = false;
    Platform::TaskCompletionSource<> background;
    initialization->onWaitBackground = [&] { return background.Task(); };
    // Both hooks write here, which shows the order of two calls that go to different fakes.
    std::vector<std::string> order;
    server->onChallengeClaim = [&]
    {
        order.push_back("claim");
        return Platform::Task<DrapoEvents>::FromResult(Coins(120));
    };
    tutorial->onSendCompleteStepToServer = [&](auto)
    {
        order.push_back("step");
        return Platform::Task<>::CompletedTask();
    };
    // Level 2: no collection event.
    auto details = *userData->profile;
    details.Level = 2;
    // The changed copy replaces the profile before the showing starts, so the presenter meets
    // level 2 from the beginning.
    userData->profile = std::make_shared<decltype(details)>(details);

    auto presenter = Show();
    Frames(2);
    // Both calls are made before any click: the last step hangs on the claim's answer, not on
    // Collect.
    EXPECT_EQ(order, (std::vector<std::string>{"claim", "step"}));
    EXPECT_EQ(tutorial->calls.Of("SendCompleteStepToServer"),
              std::vector<std::string>{"SendCompleteStepToServer(TutorialComplete)"});

    // The claim has been answered by now, so the background task is the one thing still holding
    // the collection back.
    dialog.claimClick.OnNext({});
    Frames(2);
    EXPECT_EQ(journal, std::vector<std::string>{"interactive off"}) << "the collection waits for the full data";
    EXPECT_EQ(Loader(), std::vector<std::string>{"FullScreenLoader(true)"});
    background.TrySetResult();
    ASSERT_TRUE(RunUntil([&] { return !journal.empty() && journal.back() == "hide"; }));

    // Once released, the order is the same as without the tutorial, and the loader is taken down
    // again.
    EXPECT_EQ(journal, (std::vector<std::string>{"interactive off", "wallet 120", "collection", "hide"}));
    EXPECT_EQ(Loader(), (std::vector<std::string>{"FullScreenLoader(true)", "FullScreenLoader(false)"}));
    EXPECT_EQ(events->calls.Count("TrackVotingResultCollect"), 0);
}

} // namespace
