// The voting screen's logic against a recording view, the real voting batch over a fake server and
// a server clock the test sets: the start order, the one countdown to the challenge's end or the
// next period, refused verdicts once the voting is over, the limit panel, the pairs shown one at a
// time with the next one prepared, the reward flow after the last verdict and the next batch it
// installs, and the screen's end in the middle of an animation.

#include "API/RecordingLog.h"
#include "Analytics/GameEventsStub.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/WithCancellation.h"
#include "Presenters/Voting/VotingPresenter.h"
#include "Services/Voting/VotingService.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/Localization/FakeLocalization.h"
#include "Support/Fakes/Popups/FakePopupService.h"
#include "Support/Fakes/Rewards/FakeExtraRewardsFlowService.h"
#include "Support/Fakes/Sync/FakeSyncService.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/Fakes/Voting/FakeServerVoting.h"
#include "Support/Fakes/Voting/VotingBatches.h"
#include "Support/Tasks/ScopedUnobservedFailureHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Drapo::PresentationLayer::Presenters::Voting;
using Drapo::ApplicationLayer::Voting::VotingService;
using Drapo::Shared::Models::Rewards::Requests::VotingWinner;
using Drapo::Shared::Models::Rewards::Responses::GetVotingResponse;
using Support::Fakes::VotingBatch;
using testing::ElementsAre;
using testing::IsEmpty;

// 2027-01-01 00:00 UTC: the batches' period start (the next period at 12:00, their voting's end a
// day later).
const Platform::DateTime Origin(2027, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc);

// Writes a time as whole minutes after Origin, so expected calls stay short: 01:00 reads "+60" and
// noon reads "+720".
std::string Minutes(Platform::DateTime time)
{
    return "+" + std::to_string(static_cast<long long>((time - Origin).TotalMinutes()));
}

// Every call as a line; the awaited steps finish at once unless `hold` names them, then they wait
// for the test (or the cancellation they were given).
class RecordingVotingView final : public IVotingView
{
public:
    // Returns a reference, so the placement has to be a member that lives as long as the view.
    const Drapo::PresentationLayer::Presenters::Advertising::AdsPlacementInfo& AdsPlacementInfo() const override
    {
        return placement;
    }
    // Each requirement is added with a space before it, after the quoted texts, as in `'Be bold'
    // Hat`. The last flag is not recorded.
    void ShowChallengeCard(int resultChallengeId, const std::string& resultChallengeName,
                           const std::vector<std::string>& requirements, const std::string& challengeDescription,
                           bool) override
    {
        std::string texts;
        for (const auto& requirement : requirements)
            texts += " " + requirement;
        calls.push_back("ShowChallengeCard(" + std::to_string(resultChallengeId) + " '" + resultChallengeName +
                        "' '" + challengeDescription + "'" + texts + ")");
    }
    // The text given to Step is both the recorded line and the key for `hold` and Finish, so the
    // three must match to the letter.
    Platform::Task<> HideChallengeCard(Platform::CancellationToken cancellation) override
    {
        return Step("HideChallengeCard()", cancellation);
    }
    Platform::Task<> ShowPair(int index, Platform::CancellationToken cancellation) override
    {
        return Step("ShowPair(" + std::to_string(index) + ")", cancellation);
    }
    Platform::Task<> RunRewardFlow(Platform::CancellationToken cancellation) override
    {
        return Step("RunRewardFlow()", cancellation);
    }
    // Skips and verdicts get different texts, so a test can hold the verdict animation while a
    // skip still runs straight through.
    Platform::Task<> AnimateWinner(bool skip, Platform::CancellationToken cancellation) override
    {
        return Step(std::string("AnimateWinner(") + (skip ? "skip" : "verdict") + ")", cancellation);
    }
    // The pair's id is recorded beside its index, which shows which batch the pair came from: ids
    // from 100 in the default batch, from 200 in the one a test installs later.
    void PreparePair(int index, const VotingPairResponse& pair) override
    {
        calls.push_back("PreparePair(" + std::to_string(index) + ", " + std::to_string(pair.Id()) + ")");
    }
    void HidePreviousGirls() override { calls.push_back("HidePreviousGirls()"); }
    void SetStoryItems(int pairsCount) override { calls.push_back("SetStoryItems(" + std::to_string(pairsCount) + ")"); }
    void ShowStory(int currentIndex) override { calls.push_back("ShowStory(" + std::to_string(currentIndex) + ")"); }
    // A reward without an amount would read -1, which keeps it apart from "none", no reward at
    // all.
    void SetUpReward(const std::optional<RewardModel>& reward, bool boosted) override
    {
        calls.push_back("SetUpReward(" + (reward ? std::to_string(reward->CurrencyAmount.value_or(-1)) : "none") +
                        (boosted ? " boosted" : "") + ")");
    }
    // The callback is stored, not run. A test ends the countdown by calling `timerEnd`, and a
    // later SetUpTimer replaces it.
    void SetUpTimer(Platform::DateTime startTime, Platform::DateTime endTime, std::function<void()> onCompletion) override
    {
        calls.push_back("SetUpTimer(" + Minutes(startTime) + ", " + Minutes(endTime) + ")");
        timerEnd = std::move(onCompletion);
    }
    // Its callback is kept apart from the countdown's, so a test can end the panel and the
    // countdown separately.
    void ShowLimitReached(Platform::DateTime startTime, Platform::DateTime endTime,
                          std::function<void()> onCompletion) override
    {
        calls.push_back("ShowLimitReached(" + Minutes(startTime) + ", " + Minutes(endTime) + ")");
        limitEnd = std::move(onCompletion);
    }
    void ShowError() override { calls.push_back("ShowError()"); }
    void HideLimitReached() override { calls.push_back("HideLimitReached()"); }
    void ShowLoader() override { calls.push_back("ShowLoader()"); }
    void HideLoader() override { calls.push_back("HideLoader()"); }

    // The calls since the last look.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    // Completes a held step. `at` throws if the step is not waiting, so a wrong name fails the
    // test instead of passing silently.
    void Finish(const std::string& step)
    {
        auto source = pending.at(step);
        // Removed before completing, because SetResult can run the presenter on at once into the
        // same step. That call would store a new source under this key, and erasing afterwards
        // would drop it.
        pending.erase(step);
        source.SetResult();
    }

    Drapo::PresentationLayer::Presenters::Advertising::AdsPlacementInfo placement{"partner", "voting", "VotingReward"};
    // Compared with the whole recorded text, arguments included: "ShowPair(1)" would hold that
    // pair alone.
    std::vector<std::string> hold;
    // Holds one source for each text, so a second held call with the same text replaces the first.
    std::map<std::string, Platform::TaskCompletionSource<>> pending;
    std::vector<std::string> calls;
    std::function<void()> timerEnd;
    std::function<void()> limitEnd;

private:
    // The call is recorded before the hold is looked up, so a held step shows in `calls` while it
    // is still waiting.
    Platform::Task<> Step(std::string call, Platform::CancellationToken cancellation)
    {
        calls.push_back(call);
        if (std::find(hold.begin(), hold.end(), call) == hold.end())
            return Platform::Task<>::CompletedTask();
        pending[call] = Platform::TaskCompletionSource<>();
        // Ties the wait to the presenter's token, so ending the screen ends the wait even though
        // the source itself is never completed.
        return Platform::WithCancellation(pending[call].Task(), cancellation);
    }
};

class VotingEvents final : public Drapo::Tests::GameEventsStub
{
public:
    void TrackVotingStartClick(int challengeId) override { tracked.push_back("start " + std::to_string(challengeId)); }
    std::vector<std::string> tracked;
};

class VotingPresenterTest : public testing::Test
{
protected:
    VotingPresenterTest()
    {
        auto [log, logger] = ServiceTests::RecordingLog::Make();
        // The service is the real one, so the index, the recorded verdicts and the submission are
        // its own behaviour. The sync fake is made in place because no test looks at it.
        voting = std::make_shared<VotingService>(server, std::make_shared<Support::Fakes::FakeSyncService>(),
                                                 events, logger);
        // The texts expected in the challenge-over popup, in the order title, message, button.
        localization->sheet["En"] = {{"DialogPopups/ChallengeOver_ChallengeIsOver", "Over"},
                                     {"DialogPopups/ChallengeOver_ChallengeWasNotSubmitted", "Not sent"},
                                     {"Common/Ok", "Ok"}};
        // The clock stands at 01:00, which is why the expected countdowns start at +60.
        time->now = Origin + Platform::TimeSpan::FromHours(1);
    }
    // The presenter is null when a test has already reset it after ending it, and then End must
    // not be called here.
    ~VotingPresenterTest() override
    {
        if (presenter)
            presenter->End();
    }

    // Replaces the server's answers with this single batch, so a test that leads to another fetch
    // sets `batches` again first. The voting service is kept from one presenter to the next.
    void Start(GetVotingResponse first)
    {
        server->batches = {std::move(first)};
        presenter = std::make_unique<VotingPresenter>(&view, voting, events, vibration, time, extraRewards,
                                                      localization, popups);
        presenter->OnStart();
    }
    // Loads a batch of three pairs, closes its card and takes the calls so far.
    void Judging()
    {
        // With nothing held, GoToVoting runs to the first pair before it returns.
        Start(VotingBatch(7, 3));
        presenter->GoToVoting();
        view.Take();
    }

    std::shared_ptr<Support::Fakes::FakeServerVoting> server = std::make_shared<Support::Fakes::FakeServerVoting>();
    std::shared_ptr<VotingEvents> events = std::make_shared<VotingEvents>();
    // Has no initializer because it needs the logger, which the constructor body creates.
    std::shared_ptr<VotingService> voting;
    std::shared_ptr<Support::Fakes::FakeVibrationService> vibration = std::make_shared<Support::Fakes::FakeVibrationService>();
    std::shared_ptr<Support::Fakes::FakeTimeSync> time = std::make_shared<Support::Fakes::FakeTimeSync>();
    std::shared_ptr<Support::Fakes::FakeExtraRewardsFlowService> extraRewards =
        std::make_shared<Support::Fakes::FakeExtraRewardsFlowService>();
    std::shared_ptr<Support::Fakes::FakeLocalization> localization = std::make_shared<Support::Fakes::FakeLocalization>();
    std::shared_ptr<Support::Fakes::FakePopupService> popups = std::make_shared<Support::Fakes::FakePopupService>();
    RecordingVotingView view;
    // Declared last, so it is destroyed first, while the view it points to still exists.
    std::unique_ptr<VotingPresenter> presenter;
};

// The order matters to the player: the loader goes up before the fetch, and the first pair is
// prepared before the card covers it.
TEST_F(VotingPresenterTest, StartShowsTheLoaderFetchesAndSetsUpTheCardBarRewardAndCountdown)
{
    Start(VotingBatch(7, 3));
    EXPECT_THAT(view.Take(), ElementsAre("ShowLoader()", "HideLoader()", "PreparePair(0, 100)",
                                         "ShowChallengeCard(7 'Challenge 7' 'Be bold' Hat)", "SetStoryItems(3)",
                                         "SetUpReward(30 boosted)",
                                         // The next period (12:00) comes before the voting's end.
                                         "SetUpTimer(+60, +720)"));
    EXPECT_EQ(server->calls.Count("GetVotingData"), 1);
    EXPECT_FALSE(presenter->CanShowAds());
    // The question goes to the extra rewards service with the last value of the view's placement.
    EXPECT_THAT(extraRewards->calls.All(), ElementsAre("CanShowAds(VotingReward)"));
}

// Each row: the voting's end, the countdown it sets and whether its end is the challenge's.
TEST_F(VotingPresenterTest, TheCountdownEndsAtTheFirstOfTheVotingsEndAndTheNextPeriod)
{
    struct Case
    {
        const char* name;
        // Carries an offset, while the countdown is written in UTC minutes after Origin.
        Platform::DateTimeOffset completion;
        const char* countdown;
        // Its end raises the challenge-over popup (else the loader and a new period).
        bool popup;
    };
    using Platform::DateTimeOffset;
    using Platform::TimeSpan;
    // 06:00 UTC gives +360, but 06:00 at +03:00 is 03:00 UTC and gives +180; using the local hour
    // would wrongly give +360. When the end falls exactly on the next period, at +720, the period
    // wins and no popup is raised.
    const std::vector<Case> cases{
        {"before the next period", DateTimeOffset(2027, 1, 1, 6, 0, 0, TimeSpan::Zero()),
         "SetUpTimer(+60, +360)", true},
        {"at +03:00, ending at its instant (03:00 UTC)", DateTimeOffset(2027, 1, 1, 6, 0, 0, TimeSpan(3, 0, 0)),
         "SetUpTimer(+60, +180)", true},
        {"with the next period", DateTimeOffset(2027, 1, 1, 12, 0, 0, TimeSpan::Zero()),
         "SetUpTimer(+60, +720)", false},
        {"after the next period", DateTimeOffset(2027, 1, 3, 0, 0, 0, TimeSpan::Zero()),
         "SetUpTimer(+60, +720)", false},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        auto batch = VotingBatch(7, 3);
        batch.CompletionDate = row.completion;
        // The popup fake is shared by the rows, so the count has to start at zero for each one.
        popups->challengeOver.clear();
        Start(batch);
        // With a reward in the batch no limit panel follows, so the countdown is the last call.
        EXPECT_EQ(view.Take().back(), row.countdown);

        // The next fetch brings an empty answer: the loader is hidden, "Have no challenges".
        server->batches = {VotingBatch(7, 0)};
        // Stands for the countdown reaching its end. Both kinds of end fetch again, which is the
        // second GetVotingData.
        view.timerEnd();
        auto after = view.Take();
        EXPECT_EQ(server->calls.Count("GetVotingData"), 2);
        // At the challenge's end the popup takes the loader's place and the shown pair is hidden.
        // At the period's end the loader is shown and any limit panel is taken down.
        if (row.popup)
        {
            ASSERT_EQ(popups->challengeOver.size(), 1u);
            EXPECT_EQ(popups->calls.All().back(), "ShowChallengeOver('Over' 'Not sent' 'Ok' yellow)");
            EXPECT_THAT(after, ElementsAre("HidePreviousGirls()", "HideLoader()", "ShowError()"));
        }
        else
        {
            EXPECT_THAT(popups->challengeOver, IsEmpty());
            EXPECT_THAT(after, ElementsAre("ShowLoader()", "HideLimitReached()", "HideLoader()", "ShowError()"));
        }
        // End comes before the reset, as in the fixture's destructor, and clearing the server's
        // calls lets the next row count to 2 again.
        presenter->End();
        presenter.reset();
        server->calls.Clear();
    }
}

TEST_F(VotingPresenterTest, ABatchWhoseVotingIsOverShowsTheErrorPanelAndRefusesEveryVerdict)
{
    auto batch = VotingBatch(7, 3);
    // At +03:00: 00:30 UTC, before the clock's 01:00.
    batch.CompletionDate = Platform::DateTimeOffset(2027, 1, 1, 3, 30, 0, Platform::TimeSpan(3, 0, 0));
    Start(batch);
    auto calls = view.Take();
    // The start still does its other calls, so only the last two are compared. The check after it
    // makes sure that no countdown was set for a voting already over.
    EXPECT_THAT(std::vector<std::string>(calls.end() - 2, calls.end()), ElementsAre("ShowError()", "HidePreviousGirls()"));
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("SetUpTimer"); }), 0);

    // The first batch of the screen left the voting's end at the minimum: any verdict is refused.
    server->batches = {VotingBatch(7, 0)};
    presenter->Vote(VotingWinner::First, false);
    // The first three calls are those of a countdown that reaches the challenge's end; the refused
    // verdict adds one more HidePreviousGirls after them.
    EXPECT_THAT(view.Take(), ElementsAre("HidePreviousGirls()", "HideLoader()", "ShowError()", "HidePreviousGirls()"));
    EXPECT_EQ(popups->challengeOver.size(), 1u);
    EXPECT_EQ(voting->CurrentIndex(), 0) << "the verdict is not recorded";
    EXPECT_EQ(server->calls.Count("GetVotingData"), 2) << "a new batch is fetched";
    // A refused verdict still vibrates.
    EXPECT_EQ(vibration->touches, 1);
}

TEST_F(VotingPresenterTest, ABatchWithoutRewardShowsTheLimitPanelWhoseEndOnlyHidesIt)
{
    // The third argument is the batch's reward, and without one the limit panel is shown.
    Start(VotingBatch(7, 3, std::nullopt));
    auto calls = view.Take();
    // The countdown is set before the panel, and both run over the same span, from +60 to +720.
    EXPECT_THAT(std::vector<std::string>(calls.end() - 4, calls.end()),
                ElementsAre("SetUpReward(none boosted)", "SetUpTimer(+60, +720)", "HideLoader()",
                            "ShowLimitReached(+60, +720)"));
    view.limitEnd();
    EXPECT_THAT(view.Take(), ElementsAre("HideLimitReached()"));
    // The end of the panel fetches nothing; the one request is that of the start.
    EXPECT_EQ(server->calls.Count("GetVotingData"), 1);
}

TEST_F(VotingPresenterTest, ThePairsComeOneAtATimeWithTheNextPreparedAndTheLastStartsTheRewardFlowOnce)
{
    Start(VotingBatch(7, 3));
    view.Take();
    // Set after Start and before GoToVoting, so that the card's closing is held as well. Skip
    // animations are not named here and run through.
    view.hold = {"HideChallengeCard()", "AnimateWinner(verdict)"};
    presenter->GoToVoting();
    // The start is tracked while the card is still closing.
    EXPECT_THAT(events->tracked, ElementsAre("start 7"));
    EXPECT_THAT(view.Take(), ElementsAre("HideChallengeCard()"));
    view.Finish("HideChallengeCard()");
    // Pair 0 is not prepared again, as the start did that. Pair 1, with id 101, is prepared once
    // pair 0 is on screen.
    EXPECT_THAT(view.Take(), ElementsAre("ShowStory(0)", "ShowPair(0)", "PreparePair(1, 101)"));

    presenter->Vote(VotingWinner::Second, false);
    EXPECT_THAT(view.Take(), ElementsAre("AnimateWinner(verdict)"));
    EXPECT_EQ(voting->CurrentIndex(), 1) << "recorded before the animation";
    view.Finish("AnimateWinner(verdict)");
    EXPECT_THAT(view.Take(), ElementsAre("HidePreviousGirls()", "ShowStory(1)", "ShowPair(1)", "PreparePair(2, 102)"));

    // A skip is a Draw with the flag set. Its animation is not held, so the whole step to the last
    // pair happens inside this call.
    presenter->Vote(VotingWinner::Draw, true);
    EXPECT_THAT(view.Take(), ElementsAre("AnimateWinner(skip)", "HidePreviousGirls()", "ShowStory(2)", "ShowPair(2)"))
        << "no pair after the last to prepare";
    presenter->Vote(VotingWinner::First, false);
    view.Finish("AnimateWinner(verdict)");
    // The index moves to 3, one past the last pair (2), so the story bar is told 3 and the reward
    // flow runs in place of another ShowPair.
    EXPECT_THAT(view.Take(), ElementsAre("AnimateWinner(verdict)", "HidePreviousGirls()", "ShowStory(3)", "RunRewardFlow()"));
    // The skip vibrates as the two verdicts do.
    EXPECT_EQ(vibration->touches, 3);

    // The recorded verdicts, skip as a draw, reach the server with the submission.
    auto submission = presenter->SubmitAndCollectRewards();
    // All three verdicts go out in one request; voting alone sends nothing.
    ASSERT_EQ(server->votes.size(), 1u);
    const auto& pairs = *server->votes[0].VotingPairs;
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].VotingWinner, VotingWinner::Second);
    EXPECT_EQ(pairs[1].VotingWinner, VotingWinner::Draw);
    EXPECT_EQ(pairs[2].VotingWinner, VotingWinner::First);
}

TEST_F(VotingPresenterTest, TheRewardFlowSubmitsThenInstallsTheNextBatch)
{
    Judging();
    // Nothing is held, so each verdict finishes its animation and moves on before the next one.
    for (int verdict = 0; verdict < 3; ++verdict)
        presenter->Vote(VotingWinner::First, false);
    view.Take();
    // An empty reply changes nothing.
    presenter->ApplyVotingPairs();
    EXPECT_THAT(view.Take(), IsEmpty());

    // The reply brings the next batch: challenge 8, five pairs, a reward of 30 and pair ids from
    // 200. It must be set before the submission, which takes it from the fake.
    server->voteReply = Drapo::Shared::Models::Events::PostVotingEvents(VotingBatch(8, 5, 30, 200), std::nullopt);
    auto submission = presenter->SubmitAndCollectRewards();
    ASSERT_TRUE(submission.IsCompletedSuccessfully());
    EXPECT_THAT(view.Take(), IsEmpty()) << "installed only when the flow asks";
    presenter->ApplyVotingPairs();
    // The same calls as at a start but without ShowLoader, since the batch came with the reply.
    EXPECT_THAT(view.Take(), ElementsAre("HideLoader()", "PreparePair(0, 200)",
                                         "ShowChallengeCard(8 'Challenge 8' 'Be bold' Hat)", "SetStoryItems(5)",
                                         "SetUpReward(30 boosted)", "SetUpTimer(+60, +720)"));
    EXPECT_EQ(voting->PairsCount(), 5);

    // A failed submission goes to the flow.
    for (int verdict = 0; verdict < 5; ++verdict)
        voting->SavePair(VotingWinner::First);
    server->voteFailure = std::make_exception_ptr(Platform::TimeoutException());
    auto failed = presenter->SubmitAndCollectRewards();
    ASSERT_TRUE(failed.IsFaulted());
    // Reading the result throws the stored failure, so the type shows that the server's own error
    // came through.
    EXPECT_THROW(failed.Result(), Platform::TimeoutException);
}

TEST_F(VotingPresenterTest, TheScreensEndDuringAnAnimationCancelsItQuietlyClearsTheBatchAndStoresTheCounters)
{
    std::vector<std::exception_ptr> unobserved;
    // Collects failures of tasks that nobody awaits, which is where a badly handled cancellation
    // of the animation would appear. Declared after the vector its lambda refers to, so it is gone
    // before the vector is.
    Support::ScopedUnobservedFailureHandler handler([&](const std::exception_ptr& failure)
                                                   { unobserved.push_back(failure); });
    Judging();
    view.hold = {"AnimateWinner(verdict)"};
    presenter->Vote(VotingWinner::First, false);
    // With the verdict just voted these make three, so the batch is complete while the animation
    // is still held.
    for (int verdict = 0; verdict < 2; ++verdict)
        voting->SavePair(VotingWinner::First);
    // Keeps the server's answer pending, so the screen ends with both an animation and a
    // submission under way.
    server->holdVotes = true;
    auto submission = voting->SubmitVoting();
    // Copied so that the countdown can still be ended after the presenter has stopped.
    auto timerEnd = view.timerEnd;

    presenter->End();
    EXPECT_THAT(view.Take(), ElementsAre("AnimateWinner(verdict)")) << "nothing after the cancelled animation";
    EXPECT_THAT(unobserved, IsEmpty());
    // The service outlives the screen, so the batch has to be cleared by End itself.
    EXPECT_EQ(voting->PairsCount(), 0);
    EXPECT_THAT(extraRewards->calls.All(), ElementsAre("SaveData()"));
    // The reply arrives after the batch was cleared. The submission completes, but with a null
    // result, so the batch of challenge 8 is not handed on.
    server->pendingVotes[0].SetResult(Drapo::Shared::Models::Events::PostVotingEvents(VotingBatch(8, 5), std::nullopt));
    ASSERT_TRUE(submission.IsCompleted());
    EXPECT_EQ(submission.Result(), nullptr);

    // A countdown that outlives the presenter ends into nothing.
    timerEnd();
    EXPECT_THAT(view.Take(), IsEmpty());
    EXPECT_EQ(server->calls.Count("GetVotingData"), 1);
    // The presenter has already ended; resetting it keeps the fixture's destructor from ending it
    // again.
    presenter.reset();
}

} // namespace
