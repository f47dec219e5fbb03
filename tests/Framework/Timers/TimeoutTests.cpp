/*
 * Drives the countdown label, the notice sent shortly before a challenge's voting and the timer
 * base class through simulated time. The server clock follows the loop's clock, so stepping the
 * loop moves both the frames and the time that ends are measured against, and no test waits in
 * real time. In the label tests the fixture binds the services, builds an injected view and hands
 * it a model whose callback counts completions. Pauses, language changes and destruction are then
 * delivered between steps to see what the countdown still does.
 */
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Timers/BaseAsyncTimer.h"
#include "Framework/Timers/ChallengeNotificationService.h"
#include "Framework/Timers/TimeConvertorService.h"
#include "Framework/Timers/TimeoutView.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlatformEvent.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "TimerTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Framework::Timers;
using namespace Platform::Engine;
using Platform::DateTime;
using Platform::TimeSpan;

// The loop is stepped in milliseconds.
constexpr int Second = 1000;
constexpr int Minute = 60 * Second;

// A label that counts down on the frame clock's server time, with every service it is given
// through the container.
class TimeoutTest : public testing::Test
{
protected:
    Platform::DI::DiContainer container;
    // Comes before the server, whose initializer takes this loop's clock.
    Support::EngineLoop loop;
    std::shared_ptr<TimerTests::FakeLocalization> localization = std::make_shared<TimerTests::FakeLocalization>();
    std::shared_ptr<TimeConvertorService> convertor = std::make_shared<TimeConvertorService>(localization);
    // Starts at a fixed date, so the ends computed from it do not depend on the day the tests run.
    std::shared_ptr<Support::Fakes::FakeTimeSync> server = Support::Fakes::FakeTimeSync::Following(
        DateTime(2030, 6, 1, 12, 0, 0, Platform::DateTimeKind::Utc), loop.Clock());
    GameObject* canvas = nullptr;
    // Raised by the callback of each model made with Model(); a test that goes through several
    // views sets it back itself.
    int completions = 0;

    TimeoutTest()
    {
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        container.Bind<Framework::Core::TimeSynchronizer::ITimeSync>().FromInstance(server);
        container.Bind<ITimeConvertorService>().FromInstance(convertor);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(localization);
        convertor->Initialize();
        canvas = &GameObject::CreateWithTransform<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
    }
    ~TimeoutTest() override { convertor->Dispose(); }

    // Builds the view under a root that stays inactive until the label, the parameters and the
    // services are in place, so the view does not become active half set up. The label sits on a
    // child of its own: the view can hide it without switching off the object that the view itself
    // is on.
    TimeoutView& MakeView(int warningMinutes, TimerFormatType format = TimerFormatType::Streaks)
    {
        GameObject& root = GameObject::CreateWithTransform<RectTransform>("Timeout", &canvas->GetTransform());
        root.SetActive(false);
        GameObject& body = GameObject::CreateWithTransform<RectTransform>("Body", &root.GetTransform());
        auto& rect = static_cast<RectTransform&>(body.GetTransform());
        rect.SetSizeDelta({1000.0f, 200.0f});
        auto& label = body.AddComponent<Label>();
        label.SetFontSize(90.0f);
        auto& view = root.AddComponent<TimeoutView>();
        view.body = Ref<Label>(label);
        view.timeoutParameters.localizationKey = "Timer/Ends";
        view.timeoutParameters.warningMinutes = warningMinutes;
        view.timeoutParameters.timerFormatType = format;
        container.Inject(view);
        // Has to come after the injection, as activation is the point from which the view may use
        // its services.
        root.SetActive(true);
        return view;
    }

    // Measures the end from the server's present time, so a negative span gives an end already
    // past. The callback captures the fixture.
    TimeoutModel Model(TimeSpan toEnd)
    {
        const DateTime now = server->TimeUtcNow();
        return TimeoutModel(now, now + toEnd, [this] { ++completions; });
    }

    static Label& Body(TimeoutView& view) { return *view.body; }
    // Reads the label object's own flag, which is what the view switches, not the state of its
    // parents.
    static bool Shown(TimeoutView& view) { return view.body->GetGameObject().ActiveSelf(); }
};

// With 30 minutes to go and a warning of 5, the label is due after 25. The steps stop two seconds
// and one second short of that before reaching it, so a reveal that comes early is caught too.
TEST_F(TimeoutTest, TheLabelShowsInItsLastMinutesThenTicksEachSecondAndCompletesOnce)
{
    auto& view = MakeView(5);
    view.SetTimeoutModel(Model(TimeSpan::FromMinutes(30)));
    loop.Step();
    EXPECT_FALSE(Shown(view));
    loop.Step(25 * Minute - 2 * Second);
    EXPECT_FALSE(Shown(view)) << "still more than five minutes to go";
    loop.Step(Second);
    EXPECT_FALSE(Shown(view));
    loop.Step(Second);
    EXPECT_TRUE(Shown(view)) << "the warning minutes began";
    loop.Step(Second);
    EXPECT_EQ(Body(view).Text(), "Ends in 00:04:59");

    std::vector<std::string> texts;
    // Starts with 299 seconds left and takes one text per step. Step 298 writes 00:00:01 and step
    // 299 completes, so the last second shown is the entry before the final one. The bound of 300
    // ends the loop if completion never comes.
    for (int second = 0; second < 5 * 60 && completions == 0; ++second)
    {
        loop.Step(Second);
        texts.push_back(Body(view).Text());
    }
    EXPECT_EQ(texts.front(), "Ends in 00:04:58");
    EXPECT_EQ(texts[texts.size() - 2], "Ends in 00:00:01") << "one tick a second";
    EXPECT_EQ(completions, 1);
    loop.Step(Minute);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimeoutTest, TheLabelShowsAtOnceInsideItsWarningOrWithoutOneAndStaysHiddenForAnEndPast)
{
    struct Case
    {
        const char* name;
        int warningMinutes;
        TimeSpan toEnd;
        bool shown;
    };
    // A warning of 0 means no waiting at all: the label shows from the start, even two hours
    // ahead. A past end stays hidden whatever the warning is.
    const Case cases[] = {
        {"three minutes left of a five minute warning", 5, TimeSpan::FromMinutes(3), true},
        {"no warning", 0, TimeSpan::FromHours(2), true},
        {"an end already past", 5, TimeSpan::FromSeconds(-10), false},
        {"an end already past, no warning", 0, TimeSpan::FromSeconds(-10), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        completions = 0;
        auto& view = MakeView(c.warningMinutes);
        view.SetTimeoutModel(Model(c.toEnd));
        // Checked before any step, because the label must already be right when the call returns,
        // without a frame in the wrong state.
        EXPECT_EQ(Shown(view), c.shown) << "inside SetTimeoutModel";
        loop.Step();
        EXPECT_EQ(completions, c.shown ? 0 : 1) << "a past end completes at the countdown's first firing";
        EXPECT_EQ(Shown(view), c.shown);
        // Ends this row's countdown, so that it cannot add to the completions of the next row.
        Object::DestroyImmediate(&view.GetGameObject());
    }
}

TEST_F(TimeoutTest, AResumeAfterTheEndKeepsTheLabelHiddenAndCompletes)
{
    auto& view = MakeView(5);
    view.SetTimeoutModel(Model(TimeSpan::FromMinutes(30)));
    loop.Step(10 * Minute);
    loop.Deliver(PlatformEvent::Pause(true));
    // The server time moves on although the application is paused: 10 + 30 minutes is past the end
    // at 30, and only the resume can notice it.
    loop.Step(30 * Minute);
    EXPECT_EQ(completions, 0) << "nothing runs in the background";
    loop.Deliver(PlatformEvent::Pause(false));
    EXPECT_FALSE(Shown(view));
    loop.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Shown(view));
    // The first reveal was due 25 minutes after the start. Stepping this far would let it fire if
    // the resume had left it pending.
    loop.Step(40 * Minute);
    EXPECT_EQ(completions, 1) << "the pending reveal of before the pause is gone";

    loop.Deliver(PlatformEvent::Pause(true));
    loop.Deliver(PlatformEvent::Pause(false));
    loop.Step();
    EXPECT_EQ(completions, 1) << "an ended countdown does not end again at the next resume";
}

TEST_F(TimeoutTest, AResumeInsideTheWarningShowsTheLabelForTheTimeLeft)
{
    auto& view = MakeView(5);
    view.SetTimeoutModel(Model(TimeSpan::FromMinutes(30)));
    loop.Step(10 * Minute);
    loop.Deliver(PlatformEvent::Pause(true));
    // 10 + 17 minutes leaves 3 of the 30, which is inside the warning of 5, so the resume itself
    // has to show the label instead of waiting for a reveal.
    loop.Step(17 * Minute);
    loop.Deliver(PlatformEvent::Pause(false));
    EXPECT_TRUE(Shown(view)) << "three minutes are left";
    loop.Step(Second);
    EXPECT_EQ(Body(view).Text(), "Ends in 00:02:58");
    loop.Step(3 * Minute);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimeoutTest, ANewModelCancelsTheRevealStillPendingForTheOldOne)
{
    auto& view = MakeView(5);
    int oldCompletions = 0;
    const DateTime now = server->TimeUtcNow();
    // Counts into a variable of its own, so that a completion of the replaced model can be told
    // from one of the new model.
    view.SetTimeoutModel(TimeoutModel(now, now + TimeSpan::FromMinutes(30), [&] { ++oldCompletions; }));
    view.SetTimeoutModel(Model(TimeSpan::FromMinutes(3)));
    loop.Step(3 * Minute + Second);
    EXPECT_EQ(completions, 1);
    // Goes past both the old reveal at 25 minutes and the old end at 30.
    loop.Step(30 * Minute);
    EXPECT_EQ(oldCompletions, 0) << "the old model's reveal would have brought back its countdown";
    EXPECT_EQ(completions, 1);
}

TEST_F(TimeoutTest, ATickWritesTheTimeInTheFormatOfItsTypeInsideTheLocalizedText)
{
    struct Case
    {
        TimerFormatType format;
        const char* expected;
    };
    // 3661 is 1 h 1 min 1 s. Streaks and Bank agree here only because there is no whole day, which
    // Bank would write and Streaks would drop. The value cast from 9 shows that a type other than
    // the named ones still gets a clock text.
    const Case cases[] = {
        {TimerFormatType::Streaks, "Ends in 01:01:01"},
        {TimerFormatType::Voting, "Ends in 1 h 1 min 1 s"},
        {TimerFormatType::Challenge, "Ends in 1 h 1 min 1 s"},
        {TimerFormatType::Bank, "Ends in 01:01:01"},
        {static_cast<TimerFormatType>(9), "Ends in 01:01:01"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.format));
        auto& view = MakeView(0, c.format);
        // Shown and ticked by hand, without a model, so the text depends on the number passed and
        // not on the clock.
        view.ShowTimer();
        view.Tick(3661);
        EXPECT_EQ(Body(view).Text(), c.expected);
        Object::DestroyImmediate(&view.GetGameObject());
    }

    auto& view = MakeView(0);
    view.timeoutParameters.isColorApplied = true;
    // Each channel becomes two hex digits: 0.5 of 255 is 127.5, rounded up to 128, which is 80.
    // The tag goes around the time alone, and the words of the localized format keep the label's
    // own colour.
    view.timeoutParameters.timeTextColor = Color{1.0f, 0.5f, 0.0f, 1.0f};
    view.ShowTimer();
    view.Tick(59);
    EXPECT_EQ(Body(view).Text(), "Ends in <#FF8000FF>00:00:59</color>");
    localization->Change("fr");
    view.Tick(58);
    EXPECT_EQ(Body(view).Text(), "Fin dans <#FF8000FF>00:00:58</color>") << "the format follows the language";
}

TEST_F(TimeoutTest, ADestroyedLabelEndsItsCountdownAndItsSubscriptions)
{
    auto& view = MakeView(5);
    view.SetTimeoutModel(Model(TimeSpan::FromMinutes(30)));
    loop.Step();
    Object::DestroyImmediate(&view.GetGameObject());
    // The convertor subscribed in the fixture's constructor, so one handler is expected to stay; a
    // second would be the destroyed view's.
    EXPECT_TRUE(localization->LanguageHasChanged().Handlers().size() == 1u) << "only the convertor's remains";
    // Runs past the end at 30 minutes, where a countdown still alive would call the callback.
    loop.Step(31 * Minute);
    EXPECT_EQ(completions, 0);
}

// The coloured label as the player sees it, drawn headless: the format's text in the label's
// white, the time in the parameters' colour.
TEST_F(TimeoutTest, AHeadlessFrameShowsTheTimeInItsColour)
{
    auto renderer = std::make_unique<FrameRenderer>(loop.Engine());
    auto& view = MakeView(0);
    view.timeoutParameters.isColorApplied = true;
    view.timeoutParameters.timeTextColor = Color{1.0f, 0.0f, 0.0f, 1.0f};
    view.SetTimeoutModel(Model(TimeSpan::FromMinutes(2)));
    loop.Step(Second);
    loop.Step();
    // Stops here if the label is hidden, since comparing an empty picture would say less about the
    // cause.
    ASSERT_TRUE(Shown(view));
    // The comparison leaves a small tolerance per channel and in the number of pixels, so it does
    // not demand an exact copy of the stored picture.
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "timeout-label",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 40}));
}

TEST(ChallengeNotificationTest, OneEventTwoSecondsBeforeVotingPerChallengeSetUp)
{
    Support::EngineLoop loop;
    auto server = Support::Fakes::FakeTimeSync::Following(
        DateTime(2030, 6, 1, 12, 0, 0, Platform::DateTimeKind::Utc), loop.Clock());
    ChallengeNotificationService notifications(server);
    std::vector<DateTime> raised;
    auto subscription =
        notifications.CurrentChallengeHasEnded().Subscribe([&](Platform::Unit) { raised.push_back(server->TimeUtcNow()); });
    // Gives the voting date as local time with an offset of three hours: 12:10 UTC becomes 15:10
    // +03:00, the same instant. A service that ignored the offset would be three hours late. The
    // date is rebuilt from its ticks to shed the Utc kind, which does not fit an offset other than
    // zero.
    auto challenge = [&](TimeSpan toVoting)
    {
        auto model = std::make_shared<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>();
        const DateTime utc = server->TimeUtcNow() + toVoting;
        model->VotingDate = Platform::DateTimeOffset(DateTime((utc + TimeSpan::FromHours(3)).Ticks()), TimeSpan::FromHours(3));
        return model;
    };

    // No challenge is a valid input: it raises nothing, as the empty list below confirms.
    notifications.SetupCurrentChallenge(nullptr);
    notifications.SetupCurrentChallenge(challenge(TimeSpan::FromMinutes(10)));
    // Taken before the clock moves: voting at 12:10:00 less two seconds is 12:09:58. The steps
    // stop at 12:09:57 and then land on it.
    const DateTime expected = server->TimeUtcNow() + TimeSpan::FromMinutes(10) - TimeSpan::FromSeconds(2);
    loop.Step(10 * Minute - 3 * Second);
    EXPECT_TRUE(raised.empty());
    loop.Step(Second);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], expected);

    // A challenge whose voting is less than two seconds away raises at once, and takes the place
    // of the one set up before it.
    raised.clear();
    notifications.SetupCurrentChallenge(challenge(TimeSpan::FromMinutes(10)));
    // Two seconds before a voting 1.5 s away is already half a second ago, so there is nothing to
    // wait for and the event comes inside the call.
    notifications.SetupCurrentChallenge(challenge(TimeSpan::FromMilliseconds(1500)));
    EXPECT_EQ(raised.size(), 1u) << "inside the call";
    loop.Step(11 * Minute);
    EXPECT_EQ(raised.size(), 1u) << "the earlier challenge's timer was cancelled";

    notifications.SetupCurrentChallenge(challenge(TimeSpan::FromMinutes(1)));
    // Disposal cancels the timer due in 58 seconds; the two minutes that follow would have let it
    // fire.
    notifications.Dispose();
    loop.Step(2 * Minute);
    EXPECT_EQ(raised.size(), 1u);
    subscription.Dispose();
}

// Ticks once a second and keeps the remaining seconds of each format call, negative ones included,
// so a test can compare the whole sequence.
class RecordingTimer final : public BaseAsyncTimer
{
public:
    std::vector<double> formats;

protected:
    float UpdateRateSeconds() const override { return 1.0f; }
    void ApplyFormat(TimeSpan remaining) override { formats.push_back(remaining.TotalSeconds()); }
};

TEST(BaseAsyncTimerTest, FormatsAtOnceThenAtItsRateUntilNothingRemains)
{
    Support::EngineLoop loop;
    auto server = Support::Fakes::FakeTimeSync::Following(
        DateTime(2030, 6, 1, 12, 0, 0, Platform::DateTimeKind::Utc), loop.Clock());
    auto& timer = GameObject::Create("Timer").AddComponent<RecordingTimer>();
    timer.Construct(server, nullptr);

    // The end is given as a date here and as a length below. With a past end the run completes
    // inside the call, without a frame.
    auto past = timer.RunTimer(server->TimeUtcNow() - TimeSpan::FromSeconds(5), {});
    ASSERT_TRUE(past.IsCompletedSuccessfully());
    EXPECT_EQ(timer.formats, std::vector<double>{-5.0}) << "an end already past: one format";

    timer.formats.clear();
    auto run = timer.RunTimer(TimeSpan::FromMilliseconds(2500), {});
    // The finish date is set as soon as the call returns, before the first frame.
    EXPECT_EQ(timer.FinishDate, server->TimeUtcNow() + TimeSpan::FromMilliseconds(2500));
    loop.Frames(10, 500);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // The remaining time is formatted at once and then after each second. At 0.5 s something is
    // still left, so one more tick follows and the last value is below zero: 2.5 - 3 = -0.5.
    EXPECT_EQ(timer.formats, (std::vector<double>{2.5, 1.5, 0.5, -0.5}));

    Platform::CancellationTokenSource stop;
    timer.formats.clear();
    auto cancelled = timer.RunTimer(TimeSpan::FromMinutes(1), stop.Token());
    loop.Step(Second);
    // The cancelled run completes before Cancel returns, and reading its result throws instead of
    // passing for a normal end.
    stop.Cancel();
    ASSERT_TRUE(cancelled.IsCompleted()) << "inside the cancelling call";
    EXPECT_THROW(cancelled.Result(), Platform::OperationCanceledException);

    // The same timer accepts a new run after a cancelled one. Destroying its object ends that run
    // as a cancellation too, so whoever awaits it is not left waiting.
    auto destroyed = timer.RunTimer(TimeSpan::FromMinutes(1), {});
    Object::DestroyImmediate(&timer.GetGameObject());
    ASSERT_TRUE(destroyed.IsCompleted());
    EXPECT_THROW(destroyed.Result(), Platform::OperationCanceledException);
    // Gives a tick left over from the destroyed timer the time to run; the timer reference must
    // not be used from here on.
    loop.Step(Minute);
}

} // namespace
