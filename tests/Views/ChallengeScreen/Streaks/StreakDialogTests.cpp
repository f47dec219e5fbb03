// The streak dialog as its template builds it, over the streak fakes: the row of levels, the
// countdown's text, the flow steps and waits, and the player's view of the reward and broken
// flows.

#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Framework/Timers/TimeConvertorService.h"
#include "Services/Analytics/GameEventsStub.h"
#include "Support/Fakes/FeatureFlag/FakeFeatureFlagService.h"
#include "Support/Fakes/Navigation/FakeNavigationService.h"
#include "Support/Fakes/Rewards/FakeServerRewards.h"
#include "Support/Fakes/Rewards/FakeStreaksService.h"
#include "Support/Fakes/Sync/FakeSyncService.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/RewardViewTestSupport.h"
#include "Views/ChallengeScreen/Streaks/StreakTemplates.h"
#include "Views/Routing/RewardDialogs.h"

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks;
using Drapo::Api::Rewards::StreakOpenPlace;
using Drapo::Api::Rewards::StreaksDialogModel;
using Drapo::PresentationLayer::Presenters::Streaks::StreakDialogInput;
using Drapo::PresentationLayer::Presenters::Streaks::StreakFlowSteps;
using Dialogs::StreaksFlowDialog;

// Fixture for the streak flow dialog: the dialog, its panel and its timer are built from the real
// templates, while the services behind them are fakes that a test sets up before showing the
// dialog.
class StreakDialogTest : public RewardViewTest
{
protected:
    StreakDialogTest()
    {
        rewards.localization->sheet["En"] = {{"DialogPopups/Streaks_Challenges", "{0} challenges in a row"},
                                             {"DialogPopups/Streak_MilestoneFormat", "In {0} levels"}};
        rewards.pools->Bind(StreakTemplates::Point());
        rewards.pools->Bind(StreakTemplates::RewardPoint());
        // The synchronised time starts at a fixed moment and then moves with the loop's clock, so
        // stepping frames is what makes it pass.
        timeSync->FollowClock(Platform::DateTime(2026, 12, 29, 10, 0, 0, Platform::DateTimeKind::Utc), loop.Clock());
        container.Bind<Framework::Core::TimeSynchronizer::ITimeSync>().FromInstance(timeSync);
        container.Bind<Framework::Timers::ITimeConvertorService>().To<Framework::Timers::TimeConvertorService>().AsSingle();
        // One fake serves both the streak and the repair interface, so what a test sets on it is
        // seen through either.
        container.Bind<Drapo::Api::Rewards::IStreaksService>().FromInstance(streaks);
        container.Bind<Drapo::Api::Rewards::IRepairStreakService>().FromInstance(streaks);
        container.Bind<Drapo::Api::Navigation::INavigationService>().FromInstance(navigation);
        container.Bind<Drapo::ApplicationLayer::Sync::ISyncService>().FromInstance(sync);
        container.Bind<Drapo::Shared::IServerRewards>().FromInstance(server);
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(events);
        container.Bind<Drapo::Api::FeatureFlag::IFeatureFlagService>().FromInstance(flags);
        auto prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
        prefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(StreakTemplates::FlowDialog())};
        Framework::Dialogs::SettingsDialogSystemInstaller installer;
        installer.settings = prefabs;
        installer.canvasPrefab = Framework::Dialogs::DialogCanvasTemplate::Create();
        container.Install(installer);
        container.Start();
        // Resolved after Install and Start, since it is the installer that brings the dialog
        // system into the container.
        dialogs = container.Resolve<Framework::Dialogs::DialoguesSystem>();
        // Levels 4, 5 and 9 give 40, 50 and 90 coins and level 10 gives five diamonds. The row's
        // tests rely on exactly these levels having reward points.
        for (int level : {4, 5, 9, 10})
            streaks->rewards[level] = level == 10 ? Diamonds(5) : Coins(level * 10);
    }

    // Gives the dialog whether or not it is showing. The check is an EXPECT because a gtest ASSERT
    // needs a function that returns void.
    StreaksFlowDialog& Dialog()
    {
        auto got = dialogs->Get<StreaksFlowDialog>();
        EXPECT_TRUE(got.IsCompletedSuccessfully());
        return *got.Result();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            loop.Step();
    }

    // The levels shown and those claimed, in row order.
    static std::pair<std::vector<int>, std::vector<int>> Row(const StreakPanel& panel)
    {
        // Walks from the lower limit up to but not including the upper one and skips levels
        // without a point. The shown list takes the level the point itself reports, the claimed
        // list the level it was looked up by, so a point filled with the wrong level shows up in
        // the first.
        std::vector<int> shown;
        std::vector<int> claimed;
        for (int level = panel.MinLevelLimit(); level < panel.MaxLevelLimit(); ++level)
            if (const StreakPoint* point = panel.PointAt(level))
            {
                shown.push_back(point->Level());
                if (point->Claimed())
                    claimed.push_back(level);
            }
        return {shown, claimed};
    }

    // Both ends are included: Levels(1, 7) gives seven numbers. A start above the end gives an
    // empty list.
    static std::vector<int> Levels(int from, int to)
    {
        std::vector<int> levels;
        for (int level = from; level <= to; ++level)
            levels.push_back(level);
        return levels;
    }

    // The fakes are created before the constructor's body runs, which binds these same objects, so
    // a test can change them later and the dialog's side sees the change.
    std::shared_ptr<Support::Fakes::FakeTimeSync> timeSync = std::make_shared<Support::Fakes::FakeTimeSync>();
    std::shared_ptr<Support::Fakes::FakeStreaksService> streaks = std::make_shared<Support::Fakes::FakeStreaksService>();
    std::shared_ptr<Support::Fakes::FakeNavigationService> navigation =
        std::make_shared<Support::Fakes::FakeNavigationService>();
    std::shared_ptr<Support::Fakes::FakeSyncService> sync = std::make_shared<Support::Fakes::FakeSyncService>();
    std::shared_ptr<Support::Fakes::FakeServerRewards> server = std::make_shared<Support::Fakes::FakeServerRewards>();
    std::shared_ptr<Drapo::Tests::GameEventsStub> events = std::make_shared<Drapo::Tests::GameEventsStub>();
    std::shared_ptr<Support::Fakes::FakeFeatureFlagService> flags =
        std::make_shared<Support::Fakes::FakeFeatureFlagService>();
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs;
};

TEST_F(StreakDialogTest, TheRowShowsItsWindowAroundTheLevelAndTiltsTheRewardsInTurn)
{
    // The panel is reached through the dialog without showing it, so the row is checked apart from
    // any flow.
    StreakPanel& panel = *Dialog().panel;
    struct Case
    {
        int level;
        int current;
        std::vector<int> shown;
        std::vector<int> claimed;
    };
    // The window reaches seven levels down and six up and is cut at level 1. For 10 that is 3 to
    // 16; for 3 it is 1 to 9. Level 0 is treated as level 1, hence 1 to 7. The claimed levels are
    // those shown below the current one.
    const Case cases[] = {
        {10, 10, Levels(3, 16), Levels(3, 9)},
        {0, 1, Levels(1, 7), {}},
        {1, 1, Levels(1, 7), {}},
        {3, 3, Levels(1, 9), {1, 2}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.level);
        // The same panel is updated for each row, from fourteen points down to seven and up to
        // nine, so points left over from the row before would be noticed.
        panel.UpdateLevel(c.level);
        EXPECT_EQ(panel.CurrentLevel(), c.current);
        const auto [shown, claimed] = Row(panel);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(claimed, c.claimed);
    }
    // Levels 4, 5 and 9 carry rewards; the plain points between them do not count.
    panel.UpdateLevel(6);
    // The tilt alternates over the reward points in row order: 15, then -15, then 15 again. A
    // plain point and a level outside the window, such as 40, both give 0.
    EXPECT_EQ(panel.GetRewardRotation(4), 15.0f);
    EXPECT_EQ(panel.GetRewardRotation(5), -15.0f);
    EXPECT_EQ(panel.GetRewardRotation(9), 15.0f);
    EXPECT_EQ(panel.GetRewardRotation(6), 0.0f);
    EXPECT_EQ(panel.GetRewardRotation(40), 0.0f);
    // The reward points are a type of their own; a level without a reward must not get one.
    EXPECT_NE(dynamic_cast<StreakRewardPoint*>(panel.PointAt(4)), nullptr);
    EXPECT_EQ(dynamic_cast<StreakRewardPoint*>(panel.PointAt(6)), nullptr);

    // Level 0's place, where the transition to level 1 starts, is level 1's shifted by 200.
    panel.UpdateLevel(1);
    // With a duration of zero the scroll is done within the call, so the position can be read
    // without running a frame.
    panel.ScrollToLevel(1, 0.0f);
    // A copy of the position, so the scroll that follows does not change it.
    const Vector2 first = panel.content->AnchoredPosition();
    panel.ScrollToLevel(0, 0.0f);
    const Vector2 before = panel.content->AnchoredPosition();
    EXPECT_NEAR(before.x, first.x - StreakPanel::DefaultAnimationOffset, 0.01f);
    EXPECT_NEAR(before.y, first.y, 0.01f);
    Dialog().GetGameObject().SetActive(true);
    panel.UpdateLevel(6);
    panel.ScrollToLevel(6, 0.0f);
    const Vector2 six = panel.content->AnchoredPosition();
    panel.ScrollToLevel(5, 0.0f);
    // Going from level 5 to level 6 moves the content to the left, so the difference is negative:
    // one point's width plus 16 of spacing. Half a unit of tolerance is allowed.
    EXPECT_NEAR(six.x - panel.content->AnchoredPosition().x, -(StreakTemplates::PointWidth + 16.0f), 0.5f)
        << "one level to the left is one point and its spacing";
}

// Needs no scene or container: the timer's formats are plain fields, and Text works on them
// directly.
TEST(StreakTimerTest, TheHoursMinutesAndSecondsTakeTheirOwnFormats)
{
    StreakTimer timer;
    timer.timerFormat = "{0}:{1}:{2}";
    timer.hoursFormat = timer.minutesFormat = timer.secondsFormat = "00";
    // One day, two hours, three minutes and four seconds is 26 hours in total, but the hours field
    // shows the 2 that remain beyond the whole day.
    const Platform::TimeSpan left = Platform::TimeSpan::FromDays(1) + Platform::TimeSpan::FromHours(2) +
                                    Platform::TimeSpan::FromMinutes(3) + Platform::TimeSpan::FromSeconds(4);
    EXPECT_EQ(timer.Text(left), "02:03:04") << "the whole day is not shown";
    // The zeros in a format set the least width and never cut: 123 with 00 stays 123. Braces
    // around the zeros are dropped, and a letter is kept as text in front, so 42 with h becomes
    // h42.
    const std::tuple<int, const char*, const char*> numbers[] = {
        {7, "00", "07"}, {7, "{00}", "{07}"}, {123, "00", "123"}, {5, "0", "5"}, {42, "h", "h42"}, {0, "00", "00"}};
    for (const auto& [value, format, text] : numbers)
        EXPECT_EQ(StreakTimer::FormatNumber(value, format), text) << value << " with " << format;
}

TEST_F(StreakDialogTest, AFlowPlaysItsStepsAndWaitsForTheOkOrTheCancel)
{
    // The expiry and the time left are separate values on the fake, so both are set to the same
    // five hours to keep the streak and the countdown in agreement.
    streaks->SetCurrent(4, Platform::DateTimeOffset(Platform::Engine::WallClock::UtcNow()) + Platform::TimeSpan::FromHours(5));
    streaks->timeLeft = Platform::TimeSpan::FromHours(5);
    Drapo::PresentationLayer::Views::Routing::RewardDialogs adapter(dialogs, Platform::DefaultLoggerShared(), streaks);
    // Opened from the main screen with no reward level and nothing submitted, which is the short
    // flow that stops once for an answer.
    const StreaksDialogModel fromButton{StreakOpenPlace::MainScreen, std::nullopt, 0, false};
    // The second pass opens the same dialog again, so it also checks that the first flow left
    // nothing behind that would keep a new one from running.
    for (bool ok : {true, false})
    {
        SCOPED_TRACE(ok ? "ok" : "cancel");
        // The returned task is not awaited, because the flow advances only while this test steps
        // the loop. The wait for the close is taken straight after, before any frame has run.
        adapter.ShowStreaksDialog(fromButton).Forget();
        auto closed = adapter.WaitStreaksDialogClose();
        Frames(20);
        StreaksFlowDialog& dialog = Dialog();
        ASSERT_TRUE(dialog.IsShowing());
        EXPECT_EQ(navigation->confirmed.back(), Drapo::Api::Navigation::NavigationState::Streak);
        ASSERT_TRUE(dialog.InputPending()) << "the simple show waits after its first steps";
        // The counter shows the step from the previous level to the current one: with a streak of
        // 4, the texts are 3 and 4.
        EXPECT_EQ(dialog.currentNum[0]->Text(), "4");
        EXPECT_EQ(dialog.previousNum[0]->Text(), "3");
        EXPECT_EQ(dialog.panel->CurrentLevel(), 4);
        EXPECT_FALSE(closed.IsCompleted());
        // Either answer ends this flow in the same way, with the dialog closed, the wait completed
        // and the navigation back at Home.
        ok ? dialog.SetOkInput() : dialog.SetNoInput();
        Frames(30);
        EXPECT_FALSE(dialog.IsShowing()) << "the flow's end closes the dialog";
        EXPECT_TRUE(closed.IsCompletedSuccessfully());
        EXPECT_EQ(navigation->confirmed.back(), Drapo::Api::Navigation::NavigationState::Home);
        // If this late answer were kept, it would end the first wait of the next show before the
        // player had a say.
        dialog.SetOkInput();
        EXPECT_FALSE(dialog.InputPending()) << "an answer with no wait is dropped";
    }

    // Closed from outside while it waits: the wait ends and the flow with it.
    adapter.ShowStreaksDialog(fromButton).Forget();
    Frames(20);
    ASSERT_TRUE(Dialog().InputPending());
    // Hide comes here without an answer. The pending wait must not outlive the dialog, and the
    // forced end leaves a line in the log.
    Dialog().Hide();
    Frames(30);
    EXPECT_FALSE(Dialog().IsShowing());
    EXPECT_FALSE(Dialog().InputPending());
    EXPECT_GE(CountLogged("streak dialog force canceled"), 1);

    // A flow step without an animation fails the run before its first step; the dialog stays.
    expectedErrors = {"error on running streak flow", "no animation for the step FirstShow"};
    // This changes the living dialog and is not undone, so the part without the animation comes
    // after the flows that need the step.
    Dialog().streakFlowDictionary.Remove(StreakFlowSteps::FirstShow);
    streaks->SetCurrent(1, Platform::DateTimeOffset(Platform::Engine::WallClock::UtcNow()) + Platform::TimeSpan::FromHours(5));
    adapter.ShowStreaksDialog({StreakOpenPlace::Submit, std::nullopt, 5, true}).Forget();
    Frames(20);
    // The failed run neither closes the dialog nor leaves a wait open, so the test has to hide it
    // itself below.
    EXPECT_TRUE(Dialog().IsShowing());
    EXPECT_FALSE(Dialog().InputPending());
    EXPECT_GE(CountLogged("error on running streak flow"), 1);
    Dialog().Hide();
    Frames(30);

    // The submission's streak reaches the streaks.
    Drapo::Shared::Models::Rewards::Responses::UserStreakModel submitted;
    // A level of 2 without an expiry, which differs from the level 1 set above, so the check on
    // the level proves that the new streak has replaced the old one.
    submitted.CurrentStreak = Drapo::Shared::Models::Rewards::Responses::StreakModel{2, std::nullopt};
    adapter.UpdateLocalUserStreak(submitted);
    EXPECT_EQ(streaks->streak->CurrentStreak->StreakLevel, 2);
    // Handing over the submitted streak leads to one cache call. Nothing in the test resets this
    // count, so a call from the earlier shows would raise it.
    EXPECT_EQ(streaks->cacheCalls, 1);
}

TEST_F(StreakDialogTest, TheRewardFlowAtItsFirstWait)
{
    // A little more than a day is left on purpose: 26 hours and 3 minutes must read 02:03:00
    // below, with the whole day dropped.
    streaks->SetCurrent(10, Platform::DateTimeOffset(Platform::Engine::WallClock::UtcNow()) + Platform::TimeSpan::FromHours(26));
    streaks->timeLeft = Platform::TimeSpan::FromHours(26) + Platform::TimeSpan::FromMinutes(3);
    flags->streakRepair = true;
    // Two groups of coming rewards, three and seven levels away, one for each of the view's two
    // milestones.
    Drapo::Api::Rewards::StreakFutureRewardModel soon{{Coins(30), Diamonds(5)}, 3};
    Drapo::Api::Rewards::StreakFutureRewardModel later{{Coins(60), Diamonds(5)}, 7};
    streaks->futureRewards = {soon, later};
    // Shown through the dialog system directly, without the adapter. The 12 in the model is the
    // level whose reward is claimed further down.
    dialogs->Show<StreaksFlowDialog>(StreaksDialogModel{StreakOpenPlace::Submit, 12, 77, true}).Forget();
    // The reward flow has more to play before its first wait than the simple one, so it is given
    // sixty frames.
    Frames(60);
    ASSERT_TRUE(Dialog().InputPending());
    EXPECT_EQ(Dialog().timer->timerText->Text(), "02:03:00");
    EXPECT_TRUE(LooksLike("RewardFlow"));

    // The collect claims the reward and the flow closes at its end.
    Dialog().SetOkInput();
    Frames(5);
    // The claim goes out after the first OK, for level 12 from the model and not for the streak's
    // current level 10. A second OK is then needed to end the flow.
    EXPECT_EQ(server->streakClaims, std::vector<int>{12});
    Dialog().SetOkInput();
    Frames(30);
    EXPECT_FALSE(Dialog().IsShowing());
}

TEST_F(StreakDialogTest, TheBrokenFlow)
{
    // The expiry lies an hour back and the fake's own flag says timed out as well, since the fake
    // does not have to work one out from the other.
    streaks->SetCurrent(6, Platform::DateTimeOffset(Platform::Engine::WallClock::UtcNow()) - Platform::TimeSpan::FromHours(1));
    streaks->timedOut = true;
    dialogs->Show<StreaksFlowDialog>(StreaksDialogModel{StreakOpenPlace::MainScreen, std::nullopt, 0, false}).Forget();
    Frames(60);
    // The flow has to be standing at its wait for the picture to be steady.
    ASSERT_TRUE(Dialog().InputPending());
    EXPECT_TRUE(LooksLike("BrokenFlow"));
}

} // namespace
} // namespace ViewTests

namespace ViewTests
{
namespace
{

TEST_F(StreakDialogTest, EachMilestoneShowsItsGroupAndOnlyAsManyCardsAsItHasRewards)
{
    FutureStreakView& future = *Dialog().futureStreakView;
    // Asserted, because the checks below index both milestones.
    ASSERT_EQ(future.milestones.size(), 2u);
    using Group = Drapo::Api::Rewards::StreakFutureRewardModel;
    // Three groups for two milestones: the first has three rewards, the second one reward and no
    // level count, and the third has no place to go and must be ignored.
    future.SetMilestones({Group{{Coins(30), Diamonds(5), Clothes(11)}, 4}, Group{{Coins(10)}, std::nullopt},
                          Group{{Diamonds(1)}, 9}});
    // Counts by the card's own active flag and not by its visibility in the scene, as the dialog
    // is not shown in this test.
    const auto activeCards = [](const MilestoneReward& milestone)
    {
        int active = 0;
        for (const auto& card : milestone.milestoneRewards)
            active += card->GetGameObject().ActiveSelf() ? 1 : 0;
        return active;
    };
    // The group's 4 goes into the format In {0} levels from the fixture's sheet.
    EXPECT_EQ(future.milestones[0].label->Text(), "In 4 levels");
    EXPECT_TRUE(future.milestones[0].localizer->GetGameObject().ActiveSelf());
    EXPECT_EQ(activeCards(future.milestones[0]), 3);
    EXPECT_FALSE(future.milestones[1].localizer->GetGameObject().ActiveSelf()) << "no AvailableIn: no label";
    EXPECT_EQ(activeCards(future.milestones[1]), 1);
    // Fewer groups than milestones: the others keep what they showed.
    future.SetMilestones({Group{{Coins(5)}, 2}});
    EXPECT_EQ(future.milestones[0].label->Text(), "In 2 levels");
    EXPECT_EQ(activeCards(future.milestones[0]), 1);
    EXPECT_EQ(activeCards(future.milestones[1]), 1);
}

} // namespace
} // namespace ViewTests
