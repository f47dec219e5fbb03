// The streak flow presenter on a view that records what it is asked and plays each flow until the
// test answers it, over the shared fakes of the streaks, the server's claims and the menu.

#include "API/RecordingLog.h"
#include "Analytics/GameEventsStub.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Presenters/Streaks/StreaksFlowDialogPresenter.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/FeatureFlag/FakeFeatureFlagService.h"
#include "Support/Fakes/Localization/FakeLocalization.h"
#include "Support/Fakes/Navigation/FakeNavigationService.h"
#include "Support/Fakes/Rewards/FakeServerRewards.h"
#include "Support/Fakes/Rewards/FakeStreaksService.h"
#include "Support/Fakes/Sync/FakeSyncService.h"

#include <gtest/gtest.h>

namespace
{

using namespace Drapo::PresentationLayer::Presenters::Streaks;
using Drapo::Api::Navigation::NavigationState;
using Drapo::Api::Rewards::StreakOpenPlace;
using Drapo::Api::Rewards::StreaksDialogModel;
using Drapo::Shared::Models::Rewards::Responses::RewardModel;
using Platform::TimeSpan;

// Only the latest RunPart and RunTimer sources are kept in `part` and `timer`, so a test that
// wants to answer an earlier run must copy its source before the next call replaces it.
class FakeFlowView final : public IStreaksFlowDialogView
{
public:
    // Tests push models through this subject to stand for the view's own updates, which is another
    // way into a run besides calling RunDialog directly.
    Platform::Rx::Observable<StreaksDialogModel> ModelUpdated() const override { return modelUpdated.AsObservable(); }
    // The cancellation token is ignored, so the returned task stays pending when a run is
    // cancelled. The presenter has to give the run up by itself, and a late answer can still
    // arrive.
    Platform::Task<StreakDialogInput> RunPart(std::vector<StreakFlowSteps> steps, Platform::CancellationToken) override
    {
        parts.push_back(std::move(steps));
        part = Platform::TaskCompletionSource<StreakDialogInput>();
        return part.Task();
    }
    void UpdateStreakLevel(int level) override { levels.push_back(level); }
    // Only the number of groups is kept. The tests check whether the call was made, not what the
    // groups hold.
    void SetFutureRewards(const std::vector<Drapo::Api::Rewards::StreakFutureRewardModel>& groups) override
    {
        futureGroups.push_back(groups.size());
    }
    void UpdateChallengesLabel(const std::string& text) override { labels.push_back(text); }
    // As with RunPart, the token is ignored and each call installs a fresh source, so `timer`
    // belongs to the countdown started last.
    Platform::Task<> RunTimer(TimeSpan time, Platform::CancellationToken) override
    {
        timers.push_back(time);
        timer = Platform::TaskCompletionSource<>();
        return timer.Task();
    }
    void Hide() override { ++hides; }
    // The reward is reduced to whether it is present, which lets a whole call be compared by
    // value.
    void UpdateStreakReward(std::shared_ptr<const RewardModel> reward, bool isReward, bool claim) override
    {
        rewards.push_back({reward != nullptr, isReward, claim});
    }

    // Resets the records but leaves `part`, `timer` and `modelUpdated` alone: the next run
    // replaces the two sources, and subscriptions to the subject must survive.
    void Clear()
    {
        parts.clear();
        levels.clear();
        futureGroups.clear();
        labels.clear();
        timers.clear();
        hides = 0;
        rewards.clear();
    }

    struct RewardCall
    {
        bool hasReward;
        bool isReward;
        bool claim;
        // Lets EXPECT_EQ compare whole vectors of calls.
        bool operator==(const RewardCall&) const = default;
    };

    Platform::Rx::Subject<StreaksDialogModel> modelUpdated;
    std::vector<std::vector<StreakFlowSteps>> parts;
    Platform::TaskCompletionSource<StreakDialogInput> part;
    std::vector<int> levels;
    std::vector<size_t> futureGroups;
    std::vector<std::string> labels;
    std::vector<TimeSpan> timers;
    Platform::TaskCompletionSource<> timer;
    int hides = 0;
    std::vector<RewardCall> rewards;
};

// Keeps the two events these tests check; the other events fall through to the stub.
class BrokenOpens final : public Drapo::Tests::GameEventsStub
{
public:
    void TrackBrokenStreakOpen(int streakNumber, StreakOpenPlace place) override { opens.push_back({streakNumber, place}); }
    // The event payload is dropped and the challenge id kept, to be compared with the 77 that
    // Model puts in each model.
    void TrackGetStreakReward(const Drapo::Shared::Models::Events::DrapoEvents&, int challengeId) override
    {
        rewardChallenges.push_back(challengeId);
    }
    std::vector<std::pair<int, StreakOpenPlace>> opens;
    std::vector<int> rewardChallenges;
};

// The reward id is the offer to collect, and nullopt means that none is offered. The challenge id
// is fixed at 77 so that it cannot be mistaken for the reward ids 9 and 10.
StreaksDialogModel Model(StreakOpenPlace place, bool updated, std::optional<int> rewardId = std::nullopt)
{
    StreaksDialogModel model;
    model.StreakOpenPlace = place;
    model.StreakUpdated = updated;
    model.RewardId = rewardId;
    model.ChallengeId = 77;
    return model;
}

class StreaksFlowDialogPresenterTest : public testing::Test
{
protected:
    // Level 4 is the one level given a reward, so tests choose between a level with a reward (4)
    // and one without (1, 3, 5) by number alone. The `{0}` in the label is replaced by the level.
    StreaksFlowDialogPresenterTest()
    {
        localization->sheet["En"]["DialogPopups/Streaks_Challenges"] = "{0} challenges in a row";
        RewardModel coins;
        coins.Currency = Drapo::Shared::Models::Balance::Currency::Coin;
        coins.CurrencyAmount = 30;
        streaks->rewards[4] = coins;
    }
    // Runs before the members are destroyed, while the view the presenter points to still exists.
    // It also runs after tests that have already called OnDestroy.
    ~StreaksFlowDialogPresenterTest() override { presenter->End(); }

    // Sets a running streak with five hours left. The break moment is the epoch here and in the
    // timed-out rows alike, so it is the `timedOut` flag that tells the two apart.
    void Alive(int level)
    {
        streaks->SetCurrent(level, Platform::DateTimeOffset::UnixEpoch());
        streaks->timedOut = false;
        streaks->timeLeft = TimeSpan::FromHours(5);
    }

    // Declared before the presenter, which receives its address. Members are destroyed in reverse
    // order, so the view outlives the fixture's hold on the presenter.
    FakeFlowView view;
    std::shared_ptr<Support::Fakes::FakeStreaksService> streaks = std::make_shared<Support::Fakes::FakeStreaksService>();
    std::shared_ptr<Support::Fakes::FakeLocalization> localization = std::make_shared<Support::Fakes::FakeLocalization>();
    std::shared_ptr<Support::Fakes::FakeNavigationService> navigation =
        std::make_shared<Support::Fakes::FakeNavigationService>();
    std::shared_ptr<Support::Fakes::FakeSyncService> sync = std::make_shared<Support::Fakes::FakeSyncService>();
    std::shared_ptr<Support::Fakes::FakeServerRewards> server = std::make_shared<Support::Fakes::FakeServerRewards>();
    std::shared_ptr<BrokenOpens> events = std::make_shared<BrokenOpens>();
    std::shared_ptr<Support::Fakes::FakeFeatureFlagService> flags =
        std::make_shared<Support::Fakes::FakeFeatureFlagService>();
    // The first half is the recorder the tests read, the second the logger handed to the
    // presenter. It must be declared before the presenter, whose initializer uses it.
    std::pair<std::shared_ptr<ServiceTests::RecordingLog>, std::shared_ptr<Platform::ILogger>> log =
        ServiceTests::RecordingLog::Make();
    // The streaks fake fills two constructor parameters. This initializer runs before the
    // fixture's constructor body, so the label text and the level 4 reward are added to the shared
    // fakes after the presenter exists.
    std::shared_ptr<StreaksFlowDialogPresenter> presenter = std::make_shared<StreaksFlowDialogPresenter>(
        &view, streaks, localization, navigation, sync, server, events, streaks, flags, log.second);
};

// Eight rows run under both values of `streakRepair`, sixteen passes on one presenter. The rules
// differ in one row: a submission on a timed-out streak is BrokenShow under the older rule, but
// RewardTransition under the newer one.
TEST_F(StreaksFlowDialogPresenterTest, EachRulePicksTheFlowThatFitsTheStreak)
{
    enum class Streak
    {
        Alive,
        TimedOut,
        NoBreakMoment,
        None,
    };
    struct Case
    {
        const char* name;
        StreakOpenPlace place;
        bool updated;
        int level;
        std::optional<int> rewardId;
        Streak streak;
        // The flow expected with `streakRepair` off; `newer` is the one with it on.
        Flow older;
        Flow newer;
    };
    using enum StreakOpenPlace;
    // Level 1 goes to FirstTransition even though reward 9 is offered, so the first level is
    // chosen ahead of the reward. At level 4 the reward id alone separates RewardTransition from
    // SimpleTransition.
    const Case cases[] = {
        {"from the button", MainScreen, false, 4, std::nullopt, Streak::Alive, Flow::SimpleShow, Flow::SimpleShow},
        {"submitted, level 1", Submit, true, 1, 9, Streak::Alive, Flow::FirstTransition, Flow::FirstTransition},
        {"submitted with a reward", Submit, true, 4, 9, Streak::Alive, Flow::RewardTransition, Flow::RewardTransition},
        {"submitted without", Submit, true, 4, std::nullopt, Streak::Alive, Flow::SimpleTransition,
         Flow::SimpleTransition},
        {"the button after the break", MainScreen, false, 4, std::nullopt, Streak::TimedOut, Flow::BrokenShow,
         Flow::BrokenShow},
        {"submitted, already timed out", Submit, true, 4, 9, Streak::TimedOut, Flow::BrokenShow,
         Flow::RewardTransition},
        {"no break moment", Submit, true, 3, std::nullopt, Streak::NoBreakMoment, Flow::BrokenShow, Flow::BrokenShow},
        {"no current streak", MainScreen, false, 0, std::nullopt, Streak::None, Flow::BrokenShow, Flow::BrokenShow},
    };
    for (const auto& c : cases)
    {
        for (bool repair : {false, true})
        {
            SCOPED_TRACE(std::string(c.name) + (repair ? ", newer rule" : ", older rule"));
            // The view and the events are shared by all passes, and the size checks below count
            // one pass.
            view.Clear();
            events->opens.clear();
            flags->streakRepair = repair;
            // A complete streak is set first and the row then takes away the break moment or the
            // whole streak, so nothing is left over from the previous pass.
            streaks->SetCurrent(c.level, Platform::DateTimeOffset::UnixEpoch());
            if (c.streak == Streak::NoBreakMoment)
                streaks->SetCurrent(c.level, std::nullopt);
            if (c.streak == Streak::None)
                streaks->streak.reset();
            // Written in each pass. It is false for NoBreakMoment and None, so their BrokenShow
            // comes from the missing value and not from a timeout.
            streaks->timedOut = c.streak == Streak::TimedOut;
            presenter->OnStart();
            presenter->RunDialog(Model(c.place, c.updated, c.rewardId));
            const Flow expected = repair ? c.newer : c.older;
            ASSERT_EQ(view.parts.size(), 1u);
            EXPECT_EQ(view.parts[0], StreakFlowConstants::FlowParts().at(expected))
                << Platform::Text::EnumToString(expected);
            // The row without a streak still sends a level, 0.
            EXPECT_EQ(view.levels, std::vector<int>{c.level});
            const bool hasReward = c.level == 4;
            // The three values are a reward stored for the level, a reward id in the model, and a
            // model that is not an update. The button at level 4 gives {true, false, true}; the
            // level 1 submission gives {false, true, false}.
            EXPECT_EQ(view.rewards, (std::vector<FakeFlowView::RewardCall>{{hasReward, c.rewardId.has_value(), !c.updated}}));
            EXPECT_EQ(view.futureGroups.size(), repair ? 1u : 0u);
            // The timed-out submission is not reported under the newer rule, because the flow it
            // plays there is not BrokenShow.
            const bool reported = repair && expected == Flow::BrokenShow;
            EXPECT_EQ(events->opens.size(), reported ? 1u : 0u);
            if (reported)
            {
                EXPECT_EQ(events->opens[0], std::pair(c.level, c.place));
            }
            EXPECT_EQ(view.hides, 0) << "still playing";
            // The count is read on the next line, so the rest of the run has to finish inside
            // SetResult.
            view.part.SetResult(StreakDialogInput::Ok);
            EXPECT_EQ(view.hides, 1) << "the flow's end closes the dialog";
            // Pairs with the OnStart of this pass, so that the next pass starts from a stopped
            // presenter.
            presenter->OnDestroy();
        }
    }
}

TEST_F(StreaksFlowDialogPresenterTest, StartingAndStoppingMoveTheMenuAndTheNewerRuleWritesTheLabel)
{
    Alive(6);
    flags->streakRepair = true;
    presenter->OnStart();
    EXPECT_EQ(navigation->confirmed, std::vector<NavigationState>{NavigationState::Streak});
    // The model goes through the subject, which shows that OnStart subscribed to it.
    view.modelUpdated.OnNext(Model(StreakOpenPlace::MainScreen, false));
    EXPECT_EQ(view.labels, std::vector<std::string>{"6 challenges in a row"});
    // The future rewards are asked for once, with the current level.
    ASSERT_EQ(streaks->futureLevels, std::vector<int>{6});
    // The new text is stored before the language changes, since the label is rewritten during the
    // change. Level 6 is filled in again without a new model.
    localization->sheet["Fr"]["DialogPopups/Streaks_Challenges"] = "{0} défis";
    localization->Change("Fr").Forget();
    EXPECT_EQ(view.labels.back(), "6 défis");
    presenter->OnDestroy();
    EXPECT_EQ(navigation->confirmed, (std::vector<NavigationState>{NavigationState::Streak, NavigationState::Home}));
    EXPECT_EQ(log.first->Of("Info"), std::vector<std::string>{"StreaksFlowDialogPresenter: streak dialog force canceled"}) << "the stop";
    view.modelUpdated.OnNext(Model(StreakOpenPlace::MainScreen, false));
    // The one part is from the run before the stop.
    EXPECT_EQ(view.parts.size(), 1u) << "stopped: no run";
}

TEST_F(StreaksFlowDialogPresenterTest, AStreakChangeReplaysTheFlowFromItsFirstStep)
{
    Alive(4);
    presenter->OnStart();
    presenter->RunDialog(Model(StreakOpenPlace::Submit, true, 9));
    ASSERT_EQ(view.parts.size(), 1u);
    // Keeps hold of the first run's source, because the replay overwrites `view.part`.
    auto first = view.part;
    Alive(5);
    streaks->UpdateLocalStreak(nullptr);
    ASSERT_EQ(view.parts.size(), 2u);
    // No reward is stored for level 5, yet the flow is still RewardTransition: the replay uses the
    // same model, with its reward id 9.
    EXPECT_EQ(view.parts[1], StreakFlowConstants::FlowParts().at(Flow::RewardTransition));
    EXPECT_EQ(view.levels, (std::vector<int>{4, 5}));
    EXPECT_EQ(view.timers.size(), 2u) << "the countdown restarted";
    EXPECT_EQ(log.first->Of("Info"), std::vector<std::string>{"StreaksFlowDialogPresenter: streak dialog force canceled"});
    // Answers the abandoned run late. The replay is still unanswered, so any Hide here could only
    // come from the old run.
    first.TrySetResult(StreakDialogInput::Ok);
    EXPECT_EQ(view.hides, 0) << "the cancelled run closes nothing";
    EXPECT_TRUE(log.first->Of("Error").empty()) << log.first->Text();
}

TEST_F(StreaksFlowDialogPresenterTest, TheCountdownsEndClosesTheDialogEvenWhileItWaits)
{
    Alive(4);
    // Must follow Alive, which sets five hours.
    streaks->timeLeft = TimeSpan::FromSeconds(90);
    presenter->OnStart();
    presenter->RunDialog(Model(StreakOpenPlace::MainScreen, false));
    ASSERT_EQ(view.timers, std::vector<TimeSpan>{TimeSpan::FromSeconds(90)});
    EXPECT_EQ(view.hides, 0);
    // The part is never answered, so this Hide comes from the countdown alone.
    view.timer.SetResult();
    EXPECT_EQ(view.hides, 1);

    // Without time left no countdown runs.
    presenter->OnDestroy();
    // Removes the 90 second entry, which would otherwise make the check for no timers fail.
    view.Clear();
    streaks->timeLeft.reset();
    presenter->OnStart();
    presenter->RunDialog(Model(StreakOpenPlace::MainScreen, false));
    EXPECT_TRUE(view.timers.empty());
}

TEST_F(StreaksFlowDialogPresenterTest, TheCollectClaimsTheOfferedRewardOnceAndAppliesIt)
{
    Alive(4);
    // The fake's answer to a claim. It moves the balance from 100 to 130, and the 130 is looked
    // for again in what reaches the sync service.
    server->events.BalanceUpdates = std::vector<Drapo::Shared::Models::Events::BalanceUpdateEvent>{
        {100, 130, Drapo::Shared::Models::Balance::Currency::Coin}};
    presenter->OnStart();
    presenter->RunDialog(Model(StreakOpenPlace::Submit, true, 9));
    auto collected = presenter->CollectReward();
    ASSERT_TRUE(collected.IsCompletedSuccessfully());
    EXPECT_EQ(server->streakClaims, std::vector<int>{9});
    ASSERT_EQ(sync->synced.size(), 1u);
    EXPECT_EQ((*sync->synced[0]->BalanceUpdates)[0].To, 130);
    // The event carries the model's challenge id, not the claimed reward id 9.
    EXPECT_EQ(events->rewardChallenges, std::vector<int>{77});

    // No reward offered: nothing is claimed; a failed claim applies and reports nothing.
    presenter->RunDialog(Model(StreakOpenPlace::MainScreen, false));
    // Completes successfully without a request; the claims checked at the end, 9 and 10, leave no
    // room for one in between.
    EXPECT_TRUE(presenter->CollectReward().IsCompletedSuccessfully());
    presenter->RunDialog(Model(StreakOpenPlace::Submit, true, 10));
    server->failure = std::make_exception_ptr(std::runtime_error("the claim failed"));
    auto failed = presenter->CollectReward();
    EXPECT_TRUE(failed.IsFaulted());
    // Claim 10 is recorded although it fails, so the request was made. The sync and event counts
    // stay at the one entry of claim 9.
    EXPECT_EQ(server->streakClaims, (std::vector<int>{9, 10}));
    EXPECT_EQ(sync->synced.size(), 1u);
    EXPECT_EQ(events->rewardChallenges.size(), 1u);
}

} // namespace
