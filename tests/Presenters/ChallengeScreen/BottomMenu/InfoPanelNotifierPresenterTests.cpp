// The info panel's three notifier presenters over recording views: the results count and the
// tutorial's result, the season pass's rewards, and the streak warning's schedule on the virtual
// frame clock (the wait before the break, the countdown, the warning at zero, cancellation, the
// long pause).

#include "Presenters/ChallengeScreen/BottomMenu/InfoPanel/ChallengeNotifierPresenter.h"
#include "Presenters/ChallengeScreen/BottomMenu/InfoPanel/StarPassRewardsNotifierPresenter.h"
#include "Presenters/ChallengeScreen/BottomMenu/InfoPanel/StreaksNotifierPresenter.h"
#include "Services/ChallengeScreen/BottomMenu/BottomMenuService.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/ChallengeScreen/FakeChallengeCardsService.h"
#include "Support/Fakes/Localization/FakeLocalization.h"
#include "Support/Fakes/Navigation/FakeNavigationService.h"
#include "Support/Fakes/Rewards/FakeChallengeResultsService.h"
#include "Support/Fakes/Rewards/FakeStreaksService.h"
#include "Support/Fakes/StarPass/FakeStarPassService.h"
#include "Support/Fakes/StarPass/FakeStarPassViewService.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Platform/Tasks/Waits.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel;
using Drapo::Api::Navigation::NavigationState;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel;
using Drapo::Shared::Models::Rewards::Responses::UserRewardModel;
using Platform::TimeSpan;
using ResponsePtr = std::shared_ptr<UserChallengeResponse>;

// ---- results ----

class ResultsView final : public IChallengeNotifierView
{
public:
    void DeactivateNotification() override { log.push_back("off"); }
    // Keeps the latest value, null included, so a test can tell that an earlier result was taken
    // back.
    void SetTutorialResults(ResponsePtr response) override { tutorial = std::move(response); }
    // Each call is kept, so a repeated count shows as a further entry.
    void UpdateNotifierCount(int count) override { counts.push_back(count); }

    std::vector<std::string> log;
    std::vector<int> counts;
    ResponsePtr tutorial;
};

// Builds a look with one reward for each flag. With no flags the reward list is present but empty,
// so whether such a look waits depends on its being viewed.
ResponsePtr Look(int id, bool calculated, bool viewed, std::vector<bool> claimed)
{
    ChallengeModel challenge;
    challenge.Id = id;
    UserChallengeResultModel result;
    result.ResultsCalculated = calculated;
    result.IsViewed = viewed;
    std::vector<UserRewardModel> rewards;
    for (bool isClaimed : claimed)
    {
        UserRewardModel reward;
        reward.Claimed = isClaimed;
        rewards.push_back(reward);
    }
    result.UserRewardModels = rewards;
    return std::make_shared<UserChallengeResponse>(challenge, result, std::nullopt);
}

// Begins past the tutorial; the tutorial's test makes it available again before the start.
struct ResultsFixture
{
    ResultsFixture()
    {
        tutorial->Finish();
    }
    void Start() { presenter.OnStart(); }
    void Show(std::vector<ResponsePtr> looks)
    {
        // Publishes the looks as a new list of the same shared objects, so a later change to one
        // of them is visible to the presenter without another list.
        cards->completed.OnNext(std::make_shared<const Support::Fakes::FakeChallengeCardsService::CompletedList>(std::move(looks)));
    }

    ResultsView view;
    std::shared_ptr<Support::Fakes::FakeChallengeCardsService> cards = std::make_shared<Support::Fakes::FakeChallengeCardsService>();
    std::shared_ptr<Support::Fakes::FakeChallengeResultsService> results =
        std::make_shared<Support::Fakes::FakeChallengeResultsService>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    // Last, because its initialiser takes the members above, and it is destroyed before them.
    ChallengeNotifierPresenter presenter{&view, cards, results, tutorial};
};

TEST(ChallengeNotifierPresenterTest, CountsTheResultsThatWaitAndCountsAgainWhenViewed)
{
    ResultsFixture f;
    f.Start();
    EXPECT_TRUE(f.view.counts.empty()) << "a missing list is ignored";

    const auto seen = Look(1, true, true, {true, true});
    const auto newOne = Look(2, true, false, {true});
    const auto unclaimed = Look(3, true, true, {true, false});
    f.Show({seen, newOne, unclaimed, Look(4, false, false, {}),
            std::make_shared<UserChallengeResponse>(ChallengeModel{}, std::nullopt, std::nullopt)});
    // Two wait: look 2 because it is not viewed, look 3 because one of its two rewards is
    // unclaimed. Look 1 is finished with, look 4 has no calculated result, and the fifth has no
    // result at all.
    EXPECT_EQ(f.view.counts, std::vector<int>{2}) << "not calculated, without a result, or done: not counted";
    EXPECT_EQ(f.view.tutorial, nullptr) << "no tutorial response past the tutorial";

    // The results flow marks the new one viewed and claimed in place.
    newOne->Result()->IsViewed = true;
    // The list itself has not changed; this signal makes the presenter count it again. Look 2 is
    // now viewed and its one reward was claimed from the start, so look 3 alone remains.
    f.results->UpdateViewed();
    EXPECT_EQ(f.view.counts, (std::vector<int>{2, 1}));
    f.results->UpdateViewed();
    // The presenter reports the count even when it is the same as before.
    EXPECT_EQ(f.view.counts, (std::vector<int>{2, 1, 1}));

    f.presenter.End();
    // After the end a new list must not reach the view, so the three counts from before remain.
    f.Show({newOne});
    EXPECT_EQ(f.view.counts.size(), 3u) << "nothing after the end";
}

TEST(ChallengeNotifierPresenterTest, DuringTheTutorialTheFirstWaitingResultIsTheOneATapOpens)
{
    ResultsFixture f;
    f.tutorial->available = true;
    f.Start();
    const auto first = Look(7, true, false, {});
    f.Show({Look(6, true, true, {}), first, Look(8, true, false, {})});
    // Looks 7 and 8 both wait, since neither is viewed, and the first in list order is taken. The
    // comparison is by pointer: the view gets the very object from the list.
    EXPECT_EQ(f.view.tutorial, first);
    f.Show({});
    // An empty list clears the tutorial's result, so that a tap cannot open one that is no longer
    // offered.
    EXPECT_EQ(f.view.tutorial, nullptr);
    EXPECT_EQ(f.view.counts.back(), 0);
}

// ---- season pass ----

class SeasonView final : public IStarPassRewardsNotifierView
{
public:
    void ActivateNotification() override { log.push_back("on"); }
    void DeactivateNotification() override { log.push_back("off"); }
    std::vector<std::string> log;
};

// Outlives the first presenter in the test. What is remembered between two home screens therefore
// sits in these services and not in a presenter.
struct SeasonFixture
{
    SeasonView view;
    std::shared_ptr<Support::Fakes::FakeStarPassService> starPass = std::make_shared<Support::Fakes::FakeStarPassService>();
    std::shared_ptr<Support::Fakes::FakeStarPassViewService> starPassView =
        std::make_shared<Support::Fakes::FakeStarPassViewService>();
    std::shared_ptr<Support::Fakes::FakeNavigationService> navigation = std::make_shared<Support::Fakes::FakeNavigationService>();
};

TEST(StarPassRewardsNotifierPresenterTest, ShowsUnclaimedRewardsOncePerRunThenOnUpdatesWhileClosed)
{
    SeasonFixture f;
    f.starPass->hasUnclaimedRewards = true;
    {
        StarPassRewardsNotifierPresenter presenter(&f.view, f.starPass, f.starPassView, f.navigation);
        presenter.OnStart();
        // The "off" comes from the closed state delivered on subscribing, and the "on" from the
        // check that follows; in the reverse order the notice would be hidden at once.
        EXPECT_EQ(f.view.log, (std::vector<std::string>{"off", "on"})) << "the open flag's current value, then the check";
        // This mark on the shared service is what holds back the start check of the next
        // presenter.
        EXPECT_TRUE(f.starPassView->notified);

        f.starPassView->isOpen.OnNext(true);
        f.starPass->rewardsUpdated.OnNext(Platform::Unit{});
        // Opening hides the notice, and the update that follows must not bring it back.
        EXPECT_EQ(f.view.log.back(), "off") << "no activation while the season pass is open";
        f.starPassView->isOpen.OnNext(false);
        // Cleared after closing, so the single "on" below can come from the update alone.
        f.view.log.clear();
        f.starPass->rewardsUpdated.OnNext(Platform::Unit{});
        EXPECT_EQ(f.view.log, std::vector<std::string>{"on"});

        presenter.OnClick();
        // A tap asks the navigation for the season pass and hides the notice without waiting for
        // the change to be confirmed.
        EXPECT_EQ(f.navigation->requested, std::vector<NavigationState>{NavigationState::StarPass});
        EXPECT_EQ(f.view.log.back(), "off");
        presenter.End();
    }
    // A new home screen in the same run: no start check any more.
    f.view.log.clear();
    StarPassRewardsNotifierPresenter again(&f.view, f.starPass, f.starPassView, f.navigation);
    again.OnStart();
    // There are still unclaimed rewards, but the start check has been used up, so what remains is
    // the "off" for the closed state.
    EXPECT_EQ(f.view.log, std::vector<std::string>{"off"});
    again.End();
}

// ---- streak ----

// Counts its countdown down on the frame clock, as the label does.
class StreakView final : public IStreaksNotifierView
{
public:
    bool InputDetected() const override { return inputDetected; }
    // With five hours left, an active player therefore sees the warning after four.
    TimeSpan NotificationDelay() const override { return TimeSpan::FromMinutes(60); }
    void DetectInput() override
    {
        // The first input alone reschedules; later ones must not restart a running wait or
        // countdown.
        if (inputDetected)
            return;
        inputDetected = true;
        if (presenter)
            presenter->RescheduleNotifier();
    }
    Platform::Task<> RunTimer(TimeSpan timeLeft, Platform::CancellationToken cancellation) override
    {
        timers.push_back(timeLeft);
        // Completes when the given time has passed on the frame clock, or stops early through the
        // token. Each start is recorded above, so the tests can count countdowns and check their
        // lengths.
        return Platform::Delay(timeLeft, Platform::DelayType::Scaled, cancellation);
    }
    void UpdateTimerFormatLocalization(const std::string& format) override { formats.push_back(format); }
    void ActivateNotification() override { active = true; }
    void ShowBroken() override { ++broken; }
    void DeactivateNotification() override { active = false; }

    StreaksNotifierPresenter* presenter = nullptr;
    bool inputDetected = false;
    bool active = false;
    int broken = 0;
    std::vector<TimeSpan> timers;
    std::vector<std::string> formats;
};

// A streak whose break moment is read against the frame clock, as the device clock would be.
class ClockStreaks final : public Support::Fakes::FakeStreaksService
{
public:
    explicit ClockStreaks(const Platform::IClock& clock) : _clock(clock) {}
    // The break moment itself counts as timed out, which matches the time left below: there it
    // gives no value instead of zero.
    bool CurrentStreakTimedOut() const override { return breakAt && _clock.Now() >= *breakAt; }
    std::optional<TimeSpan> CurrentStreakTimeLeft() const override
    {
        if (!breakAt || _clock.Now() >= *breakAt)
            return std::nullopt;
        return *breakAt - _clock.Now();
    }
    // The span may be negative: minus one hour gives a streak that is already timed out.
    void BreakIn(TimeSpan span)
    {
        breakAt = _clock.Now() + span;
        SetCurrent(4, Platform::DateTimeOffset(Support::EngineLoop::StartUtc()) + span);
    }

    // Empty means that no break moment is known: the streak then has no time left and is not timed
    // out either. A test may also set it directly, to move the break without announcing an update.
    std::optional<TimeSpan> breakAt;

private:
    const Platform::IClock& _clock;
};

class StreaksNotifierPresenterTest : public Support::EngineLoopTest
{
protected:
    StreaksNotifierPresenterTest()
    {
        // The service keeps badges for listed buttons only, so without Streak in the model Badge()
        // could not turn true.
        menu->UpdateModel({{NavigationState::Home, NavigationState::Streak}});
        localization->sheet["En"]["UI/BottomMenu_StreakNotifierFormat"] = "Ends in {0}:{1}:{2}";
        localization->sheet["Fr"]["UI/BottomMenu_StreakNotifierFormat"] = "Fin dans {0}:{1}:{2}";
    }
    ~StreaksNotifierPresenterTest() override
    {
        // Stops a wait or countdown still running while view and services exist. Tests that have
        // reset the presenter themselves arrive here with null.
        if (presenter)
            presenter->End();
    }
    void Start()
    {
        presenter = std::make_unique<StreaksNotifierPresenter>(&view, streaks, menu, localization, navigation,
                                                               Platform::DefaultLoggerShared());
        // Set before the start, so that an input the view detects reaches this presenter.
        view.presenter = presenter.get();
        presenter->OnStart();
    }
    bool Badge() const
    {
        const auto& saved = menu->SavedNotifications();
        const auto found = saved.find(NavigationState::Streak);
        // A badge that was not saved counts as off.
        return found != saved.end() && found->second.Active;
    }
    int Logged(const std::string& text) const
    {
        int count = 0;
        // Counts the lines containing the text, so a message may have more around it.
        for (const auto& line : logs.Lines())
            count += line.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    // The step is given in whole milliseconds: 0.2 hours is 720000.
    void Hours(double hours) { Step(static_cast<int>(hours * 3600 * 1000)); }

    Support::LogCapture logs;
    StreakView view;
    // Takes the clock of the loop in the base class, which is constructed before this member and
    // destroyed after it.
    std::shared_ptr<ClockStreaks> streaks = std::make_shared<ClockStreaks>(loop.Clock());
    std::shared_ptr<Drapo::ApplicationLayer::ChallengeScreen::BottomMenu::BottomMenuService> menu =
        std::make_shared<Drapo::ApplicationLayer::ChallengeScreen::BottomMenu::BottomMenuService>();
    std::shared_ptr<Support::Fakes::FakeLocalization> localization = std::make_shared<Support::Fakes::FakeLocalization>();
    std::shared_ptr<Support::Fakes::FakeNavigationService> navigation = std::make_shared<Support::Fakes::FakeNavigationService>();
    std::unique_ptr<StreaksNotifierPresenter> presenter;
};

TEST_F(StreaksNotifierPresenterTest, ShowsAtOnceThenHidesUntilTheDelayBeforeTheBreakOnceThePlayerIsActive)
{
    streaks->BreakIn(TimeSpan::FromHours(5));
    Start();
    // Without any input so far the warning is shown although far more than an hour is left, and
    // its countdown runs over the full five hours.
    EXPECT_TRUE(view.active);
    EXPECT_TRUE(Badge());
    ASSERT_EQ(view.timers.size(), 1u);
    EXPECT_EQ(view.timers[0], TimeSpan::FromHours(5));
    EXPECT_EQ(view.formats, std::vector<std::string>{"Ends in {0}:{1}:{2}"});

    // A confirmed navigation change counts as the player's first input. It cancels the five-hour
    // countdown and starts a wait of four hours, five less the delay of one.
    navigation->ConfirmChange(NavigationState::Voting);
    EXPECT_FALSE(view.active) << "input: hidden until an hour before the break";
    EXPECT_FALSE(Badge());
    EXPECT_EQ(Logged("RescheduleNotifier timer successfully canceled"), 1);

    Hours(3.9);
    EXPECT_FALSE(view.active);
    // This step goes from 3.9 to 4.1 hours and so passes the end of the wait. The time left is
    // read only then: 5 less 4.1 hours is 54 minutes, not the full hour.
    Hours(0.2);
    EXPECT_TRUE(view.active) << "four hours of frame time later";
    ASSERT_EQ(view.timers.size(), 2u);
    EXPECT_EQ(view.timers[1], TimeSpan::FromMinutes(54)) << "the time then left";

    // 5.1 hours in total, past the break: the countdown ends, the notice and badge go, and the
    // broken streak is shown once.
    Hours(1.0);
    EXPECT_FALSE(view.active) << "at zero";
    EXPECT_FALSE(Badge());
    EXPECT_EQ(view.broken, 1);
}

TEST_F(StreaksNotifierPresenterTest, WithLessThanTheDelayLeftAtTheFirstInputTheWarningStays)
{
    streaks->BreakIn(TimeSpan::FromMinutes(30));
    Start();
    // Six of the thirty minutes pass, so 24 are left at the first input. That is under the hour's
    // delay, so there is nothing to wait for and the countdown starts again at once.
    Hours(0.1);
    view.DetectInput();
    EXPECT_TRUE(view.active);
    ASSERT_EQ(view.timers.size(), 2u);
    EXPECT_EQ(view.timers[1], TimeSpan::FromMinutes(24)) << "restarted from the time left";
}

TEST_F(StreaksNotifierPresenterTest, NoStreakNoBreakMomentOrATimedOutOneShowsNothing)
{
    const struct
    {
        const char* name;
        bool streak;
        bool breakMoment;
    } cases[] = {{"no streak", false, false}, {"no break moment", true, false}, {"timed out", true, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The fakes are shared by the cases, so both parts are cleared before each one.
        streaks->streak = nullptr;
        streaks->breakAt.reset();
        if (c.streak)
            streaks->SetCurrent(3, std::nullopt);
        if (c.breakMoment)
        {
            streaks->BreakIn(TimeSpan::FromHours(-1));
        }
        // The badge and the view are switched on beforehand, so the case passes only if the start
        // switches them off.
        menu->SetNotification({true, NavigationState::Streak});
        view.active = true;
        Start();
        EXPECT_FALSE(view.active);
        EXPECT_FALSE(Badge());
        EXPECT_TRUE(view.timers.empty());
        // A streak already timed out at the start is hidden quietly; the broken warning is not
        // shown for it.
        EXPECT_EQ(view.broken, 0);
        presenter->End();
        // The next case begins with a new presenter, and after the last one the fixture's
        // destructor finds nothing left to end.
        presenter.reset();
    }
}

TEST_F(StreaksNotifierPresenterTest, AStreakUpdateCancelsTheWaitAndSchedulesAnew)
{
    streaks->BreakIn(TimeSpan::FromHours(5));
    // Set before the start, so the presenter treats the player as active from the outset and goes
    // straight into the hidden wait of four hours.
    view.inputDetected = true;
    Start();
    EXPECT_FALSE(view.active);
    Hours(1.0);
    streaks->BreakIn(TimeSpan::FromMinutes(50));
    // Changing the streak is not enough: this signal makes the presenter drop the old wait and
    // read the time left again, now 50 minutes and so inside the delay.
    streaks->updated.OnNext(Platform::Unit{});
    EXPECT_EQ(Logged("RescheduleNotifier timer successfully canceled"), 1);
    EXPECT_TRUE(view.active) << "the new streak is inside the delay";
    // 4.5 hours after the start, which is past both the 50 minutes and the point where the first
    // wait would have ended. A wait not really cancelled would have added a second timer.
    Hours(3.5);
    EXPECT_EQ(view.timers.size(), 1u) << "the cancelled wait never shows";
    EXPECT_EQ(view.broken, 1) << "the new countdown ended";
}

TEST_F(StreaksNotifierPresenterTest, AStreakThatBrokeDuringAPausedWaitRunsTheWarningWithoutAnError)
{
    streaks->BreakIn(TimeSpan::FromHours(5));
    view.inputDetected = true;
    Start();
    // The game in the background for a day: the device clock runs on, the frame clock stands.
    streaks->breakAt = loop.Clock().Now() + TimeSpan::FromHours(3);
    // The wait was fixed at four hours on starting, but the break now comes after three. When the
    // wait ends there is no time left to count down, so the broken warning runs directly and no
    // timer is started.
    Hours(4.0);
    EXPECT_FALSE(view.active);
    EXPECT_FALSE(Badge());
    EXPECT_EQ(view.broken, 1);
    EXPECT_TRUE(view.timers.empty());
    // The missing time left is an expected outcome here and must not end up in the handler for
    // unexpected errors.
    EXPECT_EQ(Logged("Unexpected error occurred during notifier reschedule"), 0);
}

TEST_F(StreaksNotifierPresenterTest, TheFormatIsReadAgainOnALanguageChangeAndTheEndCancelsTheRun)
{
    streaks->BreakIn(TimeSpan::FromHours(5));
    Start();
    auto changed = localization->Change("Fr");
    // The change is complete on return, so the new format can be checked without running a frame.
    EXPECT_TRUE(changed.IsCompleted());
    EXPECT_EQ(view.formats.back(), "Fin dans {0}:{1}:{2}");

    presenter->End();
    // The countdown begun at the start was still running, and the end cancels it.
    EXPECT_EQ(Logged("RescheduleNotifier timer successfully canceled"), 1);
    // An hour past the break: a countdown still alive would have shown the broken streak by now.
    Hours(6.0);
    EXPECT_EQ(view.broken, 0);
    // The presenter has been ended above; with null here the fixture's destructor does not end it
    // again.
    presenter.reset();
}

} // namespace
