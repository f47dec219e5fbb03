// The rewarded-video presenters on the engine's virtual clock, over the shared fakes of the ad
// front and the advertising layer: the pacing button's states and countdown (its stored start
// across screens and restarts, pauses), the shared show and event handling, and the card's reward.

#include "Analytics/GameEventsStub.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Text/SavedTime.h"
#include "Presenters/Advertising/RewardedVideoWithCardPresenter.h"
#include "Presenters/Advertising/RewardedVideoWithDelayPresenter.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Fakes/Advertising/FakeAdvertisingProvider.h"
#include "Support/Fakes/Advertising/FakeAdvertisingService.h"
#include "Support/Fakes/Localization/FakeLocalization.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Drapo::PresentationLayer::Presenters::Advertising;
using EventType = Framework::Advertising::AdvertisingService::RewardedVideoEventType;
using Platform::Engine::PlayerPrefs;
using State = RewardedVideoStateType;

// Drives the delay and card presenters with raised ad events and virtual time, then checks what
// reaches the views, the call logs and the stored preferences. A test pushes an event or an
// availability change through the fake provider; the presenter answers by calling its view, and
// stepping the clock moves the countdown on. The start of the pacing is kept in the preferences,
// which is how a later presenter picks up a countdown begun by an earlier one. OnStart comes
// before the events under test, and End before the view goes out of scope.
constexpr const char* Placement = "BankFreeDiamonds";
// Has to equal the key the presenter writes, prefix plus placement, or Stored() would read an
// empty string.
const std::string TimerKey = std::string("RewardedVideoStartTime") + Placement;

// Logs the two video events with their arguments, so tests can count them or mirror them into a
// journal shared with another fake.
class RecordingGameEvents final : public Drapo::Tests::GameEventsStub
{
public:
    void TrackWatchVideo(const std::string& partner, const std::string& place) override
    {
        calls.Record("TrackWatchVideo", partner, place);
    }
    void TrackEndAdsVideo(const std::string& partner, const std::string& place) override
    {
        calls.Record("TrackEndAdsVideo", partner, place);
    }
    Support::Fakes::CallLog calls;
};

// The remaining seconds as the view gets them: the whole number, or "flags" when the bank's
// format was asked without every unit.
class SecondsConvertor final : public Framework::Timers::ITimeConvertorService
{
public:
    std::string ConvertTimeForCards(double) override { return {}; }
    std::string ConvertTimeForInactiveCards(double) override { return {}; }
    std::string ConvertTimeForVoting(double, bool, bool, bool, bool) override { return {}; }
    std::string ConvertTimeForBank(double seconds, bool s, bool m, bool h, bool d) override
    {
        // With any unit switched off the tick reads "flags", so the comparisons with numbers fail
        // and point at the wrong call.
        if (!(s && m && h && d))
            return "flags";
        // The cast cuts off the fraction, so a "+" gives it away: 40 reads "40" but 40.5 reads
        // "40+". The expected ticks therefore also prove that the presenter rounds before it
        // formats.
        return std::to_string(static_cast<long long>(seconds)) + (std::floor(seconds) == seconds ? "" : "+");
    }
    std::string ConvertTimeForDailyReward(double, bool, bool, bool) override { return {}; }
    Platform::TimeSpan GetTimeForBank(double) override { return {}; }
    std::string ConvertTimeForStreaks(double) override { return {}; }
    std::string GetPluralLocalizationTime(int, const std::string&) override { return {}; }
};

// Keeps the states and ticks in the order they arrive. The presenter gets a plain pointer to it,
// so the view must outlive the presenter; tests declare the view first.
class DelayView final : public IRewardedVideoWithDelayView
{
public:
    const AdsPlacementInfo& PlacementInfo() const override { return info; }
    void ChangeViewState(State state) override { states.push_back(state); }
    void Tick(const std::string& formattedTime) override { ticks.push_back(formattedTime); }

    // Calling back() on an empty vector is undefined, so a view that has heard nothing yields -1
    // cast to the state type.
    State Last() const { return states.empty() ? static_cast<State>(-1) : states.back(); }

    AdsPlacementInfo info{"Partner", "Bank", Placement};
    std::vector<State> states;
    std::vector<std::string> ticks;
};

// Keeps the forwarded events and ignores states. Its placement differs from the bank's, which lets
// a test send events meant for somebody else.
class CardView final : public IRewardedVideoWithCardView
{
public:
    const AdsPlacementInfo& PlacementInfo() const override { return info; }
    void ChangeViewState(State) override {}
    void AdsStateChanged(EventType type) override { events.push_back(type); }

    AdsPlacementInfo info{"Partner", "Voting", "VotingCard"};
    std::vector<EventType> events;
};

class RewardedVideoPresenterTest : public Support::EngineLoopTest
{
protected:
    // The default scene has a video ready and a pacing of 60 seconds, so with nothing stored a new
    // delay presenter starts out Active.
    RewardedVideoPresenterTest()
    {
        PlayerPrefs::Open(folder.Path());
        provider->canShow = true;
        provider->pacing[Placement] = 60.0f;
    }
    // The destructor body runs before the members are destroyed, so the preferences are closed
    // while their temporary folder still exists.
    ~RewardedVideoPresenterTest() override { PlayerPrefs::Close(); }

    // OnStart has already run when this returns, so the view holds the first state and, for a
    // resumed countdown, the first tick.
    std::unique_ptr<RewardedVideoWithDelayPresenter> StartDelay(DelayView& on)
    {
        auto presenter = std::make_unique<RewardedVideoWithDelayPresenter>(
            &on, provider, events, advertising, Platform::DefaultLoggerShared(), convertor, timeSync);
        presenter->OnStart();
        return presenter;
    }
    void Raise(EventType type, const std::string& placement = Placement) { provider->changes.OnNext({type, placement}); }
    // Whole seconds of frames, one a second.
    void Seconds(int count)
    {
        // One step a second instead of a single jump, because the tests count one tick for each
        // second.
        for (int i = 0; i < count; ++i)
            Step(1000);
    }
    std::string Stored() const { return PlayerPrefs::GetString(TimerKey); }
    // Counts from the start of the loop, not from now: once 100 seconds have passed, SavedAt(80)
    // is a moment 20 seconds ago.
    static std::string SavedAt(double secondsFromStart)
    {
        return Platform::Text::FormatSavedTime(Support::EngineLoop::StartUtc() +
                                               Platform::TimeSpan::FromSeconds(secondsFromStart));
    }

    Support::TempFolder folder;
    std::shared_ptr<Support::Fakes::FakeAdvertisingProvider> provider = std::make_shared<Support::Fakes::FakeAdvertisingProvider>();
    std::shared_ptr<Support::Fakes::FakeAdvertisingService> advertising = std::make_shared<Support::Fakes::FakeAdvertisingService>();
    std::shared_ptr<RecordingGameEvents> events = std::make_shared<RecordingGameEvents>();
    std::shared_ptr<SecondsConvertor> convertor = std::make_shared<SecondsConvertor>();
    // Follows the loop's own clock, so synchronized time advances with the frames and agrees with
    // the start times built by SavedAt.
    std::shared_ptr<Support::Fakes::FakeTimeSync> timeSync =
        Support::Fakes::FakeTimeSync::Following(Support::EngineLoop::StartUtc(), loop.Clock());
    DelayView view;
};

TEST_F(RewardedVideoPresenterTest, AClosedVideoStartsThePacingCountdownThatEndsActiveOnceHalfASecondOrLessRemains)
{
    struct Case
    {
        float pacing;
        std::string firstTick;
        int waits;              // seconds until Active
        std::string lastTick;
    };
    // Ticks are rounded to the nearest second, halves to the even one.
    const std::vector<Case> cases = {
        {60.0f, "60", 60, "0"}, {60.4f, "60", 60, "0"}, {2.5f, "2", 2, "0"}, {3.5f, "4", 3, "0"},
        {1.6f, "2", 2, "0"},    {0.4f, "0", 0, "0"},   {0.0f, "0", 0, "0"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.pacing);
        // Without this the start stored by the previous case would be resumed: after the 60 second
        // case it is 60 seconds old, which still lies within the 60.4 of the next.
        PlayerPrefs::DeleteAll();
        provider->pacing[Placement] = test.pacing;
        DelayView on;
        auto presenter = StartDelay(on);
        ASSERT_EQ(on.states, std::vector<State>{State::Active});

        Raise(EventType::Closed);
        EXPECT_EQ(on.ticks.front(), test.firstTick);
        // Checked before the clock moves, as the stored start must be the moment of the close.
        EXPECT_EQ(Stored(), Platform::Text::FormatSavedTime(Platform::Engine::WallClock::UtcNow()));
        if (test.waits > 0)
        {
            EXPECT_EQ(on.Last(), State::Inactive);
            // Stops one second short to show that the button does not wake early.
            Seconds(test.waits - 1);
            EXPECT_EQ(on.Last(), State::Inactive);
            Seconds(1);
        }
        // Even a pacing that is over at once passes through Inactive on its way back to Active.
        EXPECT_EQ(on.states, (std::vector<State>{State::Active, State::Inactive, State::Active}));
        // One tick comes with the close and one with each second after it, so 60 seconds give 61.
        EXPECT_EQ(on.ticks.size(), static_cast<size_t>(test.waits + 1));
        EXPECT_EQ(on.ticks.back(), test.lastTick);
        presenter->End();
    }
    // The log belongs to the fixture and adds up over the loop: one tracked finish for each case.
    EXPECT_EQ(events->calls.Count("TrackEndAdsVideo"), static_cast<int>(cases.size()));
}

TEST_F(RewardedVideoPresenterTest, TheStoredStartResumesTheCountdownOnTheNextScreenAndAfterARestart)
{
    auto first = StartDelay(view);
    Raise(EventType::Closed);
    Seconds(5);
    first->End();
    Seconds(15); // the screen left: 20 s since the close

    DelayView again;
    auto second = StartDelay(again);
    // A resumed countdown goes straight to Inactive, with no Active flashing up first; 60 less the
    // 20 seconds gone leaves 40.
    EXPECT_EQ(again.states, std::vector<State>{State::Inactive});
    EXPECT_EQ(again.ticks, std::vector<std::string>{"40"});
    second->End();

    // Closing and reopening from the same folder shows that the start survives outside the
    // presenter and the open preferences. The count goes on while they are closed: 20 and 10
    // seconds are gone, so 30 remain.
    PlayerPrefs::Close(); // the game restarted 30 s after the close
    Seconds(10);
    PlayerPrefs::Open(folder.Path());
    DelayView restarted;
    auto third = StartDelay(restarted);
    EXPECT_EQ(restarted.ticks, std::vector<std::string>{"30"});
    Seconds(30);
    EXPECT_EQ(restarted.states, (std::vector<State>{State::Inactive, State::Active}));
    third->End();
}

TEST_F(RewardedVideoPresenterTest, AStoredStartOnlyResumesWhenItParsesExactlyAndLiesWithinThePacingBeforeNow)
{
    struct Case
    {
        std::string stored;
        State state;
        std::vector<std::string> ticks;
    };
    // Moves now to second 100. With a pacing of 60, a stored start resumes only if it lies after
    // second 40 and before second 100, both ends excluded.
    Seconds(100);
    // The malformed rows each miss the saved form in one way: added milliseconds, year first, a
    // one-digit month, a day 32. They count as no start at all instead of raising an error.
    const std::vector<Case> cases = {
        {SavedAt(80), State::Inactive, {"40"}},
        {SavedAt(30), State::Active, {}},  // 70 s ago
        {SavedAt(40), State::Active, {}},  // the pacing ran out just now
        {SavedAt(100), State::Active, {}}, // at now
        {SavedAt(130), State::Active, {}}, // in the future
        {"", State::Active, {}},
        {"15/01/2024 10:01:20.000", State::Active, {}},
        {"2024-01-15 10:01:20", State::Active, {}},
        {"15/1/2024 10:01:20", State::Active, {}},
        {"32/01/2024 10:01:20", State::Active, {}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.stored);
        // Must be set before the presenter starts, since the check for a countdown to resume is
        // made at the start.
        PlayerPrefs::SetString(TimerKey, test.stored);
        DelayView on;
        auto presenter = StartDelay(on);
        EXPECT_EQ(on.states, std::vector<State>{test.state});
        EXPECT_EQ(on.ticks, test.ticks);
        presenter->End();
        // Never deleted, and left as it was when nothing resumed.
        if (test.state == State::Active)
        {
            EXPECT_EQ(Stored(), test.stored);
        }
    }
}

TEST_F(RewardedVideoPresenterTest, TheStatesFollowTheVideoAndTheAvailabilityOfItsOwnPlacement)
{
    auto presenter = StartDelay(view);
    // The button is blocked as soon as its video opens, before any pacing has begun.
    Raise(EventType::Opened);
    EXPECT_EQ(view.Last(), State::Inactive);
    Raise(EventType::ShowFailed); // no close follows: back as it was, nothing stored
    EXPECT_EQ(view.Last(), State::Active);
    EXPECT_EQ(Stored(), "");

    // Events of another placement leave state, ticks and tracking alone, and so do the button's
    // own Started and Ended.
    Raise(EventType::Closed, "OtherPlacement");
    Raise(EventType::Opened, "OtherPlacement");
    Raise(EventType::Started);
    Raise(EventType::Ended);
    EXPECT_EQ(view.states, (std::vector<State>{State::Active, State::Inactive, State::Active}));
    EXPECT_EQ(events->calls.Count("TrackEndAdsVideo"), 0);
    EXPECT_TRUE(view.ticks.empty());

    provider->availability.OnNext(false);
    EXPECT_EQ(view.Last(), State::Disable);
    provider->availability.OnNext(true);
    EXPECT_EQ(view.Last(), State::Active);
    // The cap belongs to one placement and wins over general availability. Changing the map
    // notifies nobody, so availability is sent again to make the presenter look.
    provider->capped[Placement] = true;
    provider->availability.OnNext(true);
    EXPECT_EQ(view.Last(), State::Disable);
    provider->capped.clear();

    presenter->End();
}

// Networks close a video before their next one has loaded: the pacing counts from the close
// all the same, and the countdown shows once a video is there again.
TEST_F(RewardedVideoPresenterTest, AClosePastTheLastLoadedVideoStartsThePacingThatShowsOnceAVideoLoads)
{
    auto presenter = StartDelay(view);
    // The flag and the notification are separate in the fake, so both are changed to say that no
    // video is left.
    provider->canShow = false;
    provider->availability.OnNext(false);
    Raise(EventType::Opened);
    Raise(EventType::Closed);
    // Disable outranks the pacing: the start is stored, but no tick reaches the view while there
    // is nothing to show.
    EXPECT_EQ(view.Last(), State::Disable);
    EXPECT_TRUE(view.ticks.empty());
    EXPECT_EQ(Stored(), Platform::Text::FormatSavedTime(Platform::Engine::WallClock::UtcNow()));

    Seconds(2);
    // Set before the notification, so that a presenter asking the provider while it handles the
    // event gets the new answer.
    provider->canShow = true;
    provider->availability.OnNext(true);
    // The video is back but the pacing still runs, so the state is Inactive and not Active; 2 of
    // the 60 seconds went by unseen, hence 58.
    EXPECT_EQ(view.Last(), State::Inactive);
    EXPECT_EQ(view.ticks, std::vector<std::string>{"58"});
    Seconds(58);
    EXPECT_EQ(view.Last(), State::Active);
    presenter->End();
}

TEST_F(RewardedVideoPresenterTest, APauseEndsTheCountdownAndTheReturnResumesItFromTheStoredStart)
{
    auto presenter = StartDelay(view);
    Raise(EventType::Closed);
    Seconds(10);
    ASSERT_EQ(view.ticks.back(), "50");

    presenter->OnPause(true);
    // Time passes during the pause, but no tick is sent and the state stays as it was.
    Seconds(5);
    EXPECT_EQ(view.ticks.back(), "50");
    EXPECT_EQ(view.Last(), State::Inactive);

    presenter->OnPause(false);
    EXPECT_EQ(advertising->calls.All(), (std::vector<std::string>{"Pause(true)", "Pause(false)"}));
    // The remainder is worked out anew from the stored start: 10 seconds before the pause and 5
    // during it leave 45. Going on from the last tick would have given 50.
    EXPECT_EQ(view.ticks.back(), "45");
    Seconds(45);
    // The second Inactive comes from the resumed countdown; the pause itself reports no state.
    EXPECT_EQ(view.states,
              (std::vector<State>{State::Active, State::Inactive, State::Inactive, State::Active}));
    presenter->End();
}

TEST_F(RewardedVideoPresenterTest, AnEndedPresenterStopsItsCountdownQuietly)
{
    auto presenter = StartDelay(view);
    Raise(EventType::Closed);
    Seconds(3);
    presenter->End();
    const auto ticks = view.ticks.size();
    // Longer than the 57 seconds that were left, so a countdown still running would have finished
    // and reported Active.
    Seconds(60);
    EXPECT_EQ(view.ticks.size(), ticks);
    EXPECT_EQ(view.Last(), State::Inactive);
    Raise(EventType::Closed); // unsubscribed
    EXPECT_EQ(view.ticks.size(), ticks);
}

TEST_F(RewardedVideoPresenterTest, AShowTracksTheWatchBeforeAskingForTheVideoAndOnlyTheOwnCloseTracksTheFinish)
{
    // Both logs write into this one list, which makes the order of calls across the two fakes
    // comparable.
    std::vector<std::string> journal;
    events->calls.Journal(&journal);
    provider->calls.Journal(&journal);
    CardView card;
    RewardedVideoWithCardPresenter presenter(&card, provider, events, advertising,
                                             std::make_shared<Support::Fakes::FakeLocalization>());
    presenter.OnStart();
    presenter.ShowRewardedVideo(card.info);
    EXPECT_EQ(journal, (std::vector<std::string>{"TrackWatchVideo(Partner, Voting)",
                                                 "ShowAd(VotingCard, Voting, Partner)"}));

    journal.clear();
    // All five events reach the card, but the close alone is tracked as a finish; a failed show is
    // not.
    for (EventType type : {EventType::Opened, EventType::Started, EventType::Ended, EventType::Closed,
                           EventType::ShowFailed})
        Raise(type, "VotingCard");
    // Placement names are compared with regard to case, so this close is as foreign as the next
    // one: neither is tracked or forwarded.
    Raise(EventType::Closed, "votingcard");
    Raise(EventType::Closed, Placement);
    EXPECT_EQ(journal, std::vector<std::string>{"TrackEndAdsVideo(Partner, Voting)"});
    EXPECT_EQ(card.events, (std::vector<EventType>{EventType::Opened, EventType::Started, EventType::Ended,
                                                   EventType::Closed, EventType::ShowFailed}));
    presenter.End();
    // The journal is a local variable while the two fakes live in the fixture, so their pointers
    // to it are cleared before it goes away.
    events->calls.Journal(nullptr);
    provider->calls.Journal(nullptr);
}

TEST_F(RewardedVideoPresenterTest, TheCardOffersThePlacementsDiamondsOnlyWhileAVideoCanBeShown)
{
    auto localization = std::make_shared<Support::Fakes::FakeLocalization>();
    // The {0} is where the amount given to GetLocalization lands.
    localization->sheet["En"]["UI/GetFreeGems"] = "Get {0}";
    CardView card;
    RewardedVideoWithCardPresenter presenter(&card, provider, events, advertising, localization);
    presenter.OnStart();
    Drapo::Shared::Models::Rewards::Responses::RewardModel reward;

    provider->canShow = false;
    provider->infos["VotingCard"] = {"VotingCard", "Diamonds", 5};
    // A leftover value, there to show that a refused call resets the reward instead of leaving old
    // data in it.
    reward.Id = 9;
    EXPECT_FALSE(presenter.TryGetRewards(reward));
    EXPECT_EQ(reward.Id, 0);
    EXPECT_FALSE(reward.Currency.has_value());

    provider->canShow = true;
    ASSERT_TRUE(presenter.TryGetRewards(reward));
    EXPECT_EQ(reward.Id, 1);
    EXPECT_EQ(reward.Currency, Drapo::Shared::Models::Balance::Currency::Diamond);
    EXPECT_EQ(reward.CurrencyAmount, 5);

    // The offer depends on whether a video can be shown, not on a known reward: the call still
    // succeeds, with an amount of 0.
    provider->infos.clear(); // a placement the network does not know
    ASSERT_TRUE(presenter.TryGetRewards(reward));
    EXPECT_EQ(reward.CurrencyAmount, 0);

    EXPECT_EQ(presenter.GetLocalization("UI/GetFreeGems", "5"), "Get 5");
    presenter.End();
}

} // namespace
