/*
 * Plays the animation components on a stepped clock and compares what they do, and when, with
 * worked-out schedules. Recording tweeners write stamped entries into one shared log, which the
 * loop, button and replay tests read back. The scripted sequences and the frame animation are
 * judged by the scale, colours and sprites they leave behind. Time passes as a test steps the
 * loop, so statements between two steps belong to the same instant, and a check placed right after
 * a call tests what that call did on its own.
 */
#include "Platform/Engine/Texture2D.h"
#include "Support/RecordingTweener.h"
#include "Support/ViewTestSupport.h"
#include "Views/Common/ExtendedButtons/ExtendedEventButton.h"
#include "Views/Common/Tweeners/AnimationTween.h"
#include "Views/Common/Tweeners/BaseTweenSequence/BounceTween.h"
#include "Views/Common/Tweeners/BaseTweenSequence/ChangeListColorsByOrder.h"
#include "Views/Common/Tweeners/BaseTweenSequence/ColorTweenSequenceWithWaitForEnd.h"
#include "Views/Common/Tweeners/ButtonPressStartAnimation.h"
#include "Views/Common/Tweeners/FrameAnimation.h"
#include "Views/Common/Tweeners/RectTweener.h"
#include "Views/Common/Tweeners/SequentialAnimationLoop.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <gmock/gmock.h>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Common::Tweeners;
using namespace Drapo::PresentationLayer::Views::Common::Tweeners::BaseTweenSequence;
using Drapo::PresentationLayer::Views::Common::ExtendedButtons::ExtendedEventButton;
using testing::ElementsAre;

class AnimationComponentTest : public ViewTest
{
protected:
    // One log for the tweeners made by Tweener(), so that entries of several tweeners keep their
    // order relative to each other.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    RectTransform& view = Inactive(MakeRect("View", Root()));

    RecordingTweener& Tweener(const std::string& name, float seconds, Transform& on)
    {
        auto& tweener = Add<RecordingTweener>(on, log, name, seconds);
        // The stamp adds the time in milliseconds to an entry, as in "A.Run@1500". Runs() searches
        // for the "@" and would find nothing without it.
        tweener.stampTimes = true;
        return tweener;
    }
    TweenGroup& GroupOf(RecordingTweener& tweener)
    {
        // The group goes on the tweener's own object, where OnValidate finds that tweener and
        // collects it.
        auto& group = Add<TweenGroup>(tweener);
        group.OnValidate();
        return group;
    }
    void Show() { view.GetGameObject().SetActive(true); }
    // Leaves out entries such as Init, Stop and Reset, so that the expectations deal with starts
    // alone.
    std::vector<std::string> Runs() const
    {
        std::vector<std::string> runs;
        for (const auto& entry : *log)
            if (entry.find(".Run@") != std::string::npos)
                runs.push_back(entry);
        return runs;
    }
};

// With tweeners of 1 s, A starts at 0 and B at 1.0 + 0.5 = 1.5 s. B ends at 2.5 s, and the pause
// between tweeners follows the last one too, so the second A comes at 2.5 + 0.5 + 2.0 = 5.0 s.
TEST_F(AnimationComponentTest, TheSequentialLoopPlaysItsScheduleUntilStoppedAndEndsCleanly)
{
    auto& loopComponent = Add<SequentialAnimationLoop>(view);
    loopComponent.tweeners = {Ref<BaseTweener>(Tweener("A", 1.0f, MakeRect("A", view))),
                              Ref<BaseTweener>(Tweener("B", 1.0f, MakeRect("B", view)))};
    loopComponent.delayBetweenTweeners = 0.5f;
    loopComponent.delayBetweenLoops = 2.0f;
    Show();
    // Adding 0.5 before the cast rounds to the nearest millisecond; plain truncation could put the
    // expected stamps 1 ms too low.
    const auto startMs = static_cast<long long>(Now() * 1000 + 0.5);
    auto running = loopComponent.RunLoop();
    // The predicate is never true, so all 520 frames of 10 ms are played: 5.2 s, which reaches the
    // second A's start but not its end.
    loop.RunUntil([] { return false; }, 520, 10);
    auto at = [startMs](const char* name, long long ms)
    { return std::string(name) + ".Run@" + std::to_string(startMs + ms); };
    EXPECT_THAT(Runs(), ElementsAre(at("A", 0), at("B", 1500), at("A", 5000)));

    EXPECT_FALSE(running.IsCompleted());
    // The stop lands in the middle of A's second run and completes the task within the call, as a
    // success and without a further frame.
    loopComponent.StopLoop();
    EXPECT_TRUE(running.IsCompletedSuccessfully());
    EXPECT_EQ(CountLogged("SequentialAnimationLoop: Loop successfully cancelled"), 1);
    // Left alone, B would start again at 6.5 s. These 3 s last until 8.2 s and so cover that
    // moment.
    loop.RunUntil([] { return false; }, 300, 10);
    EXPECT_EQ(Runs().size(), 3u) << "nothing more after the stop";
}

// One cycle is a wait, then the badge shown while the group runs, then the badge hidden again. The
// delay of 3.0 is expected to last 300 ms, so this field does not count in seconds as the
// tweeners' times do.
TEST_F(AnimationComponentTest, APressStartsTheTweensAfterTheDelayAndIgnoresPressesMeanwhile)
{
    RectTransform& buttonRect = MakeRect("Button", view, {300.0f, 150.0f});
    Add<Image>(buttonRect);
    auto& button = Add<ExtendedEventButton>(buttonRect);
    RectTransform& badge = MakeRect("Badge", view);
    auto& group = GroupOf(Tweener("T", 0.5f, MakeRect("Tweens", view)));
    auto& press = Add<ButtonPressStartAnimation>(view);
    press.button = Ref<ExtendedEventButton>(button);
    press.delay = 3.0f;
    press.tweens = Ref<TweenGroup>(group);
    press.disableObjects = {Ref<GameObject>(badge.GetGameObject())};
    Show();
    Step();
    EXPECT_FALSE(badge.GetGameObject().ActiveSelf());
    log->clear();

    // The press follows the 10 ms step below, so its time is worked out in advance.
    const auto pressedMs = static_cast<long long>(Now() * 1000 + 0.5) + 10;
    // Going through Normal first makes each call a new change into Pressed, even if the button is
    // pressed already.
    auto pressAgain = [&]
    {
        button.ChangeState(Drapo::PresentationLayer::Views::Common::ExtendedButtons::ControlledState::Normal);
        button.ChangeState(
            Drapo::PresentationLayer::Views::Common::ExtendedButtons::ControlledState::Pressed);
    };
    Step(10);
    pressAgain();
    EXPECT_TRUE(press.Running());
    // Now 100 ms into the 300 ms wait: a press that restarted the wait would move the run to 400
    // ms.
    Step(100);
    pressAgain();
    ASSERT_TRUE(loop.RunUntil([&] { return badge.GetGameObject().ActiveSelf(); }, 100, 10));
    EXPECT_THAT(Runs(), ElementsAre("T.Run@" + std::to_string(pressedMs + 300)));
    // Now 200 ms into the 0.5 s tween, so this press falls into the run and no longer into the
    // wait.
    Step(200);
    pressAgain();
    ASSERT_TRUE(loop.RunUntil([&] { return !press.Running(); }, 100, 10));
    EXPECT_FALSE(badge.GetGameObject().ActiveSelf());
    EXPECT_EQ(Runs().size(), 1u) << "the presses during the wait and the run were ignored";
    pressAgain();
    EXPECT_TRUE(press.Running()) << "the next press plays again";
}

// The cycle fails inside the ChangeState call, as no frame is stepped before the check. A
// Running() left at true would matter beyond this cycle, because presses are ignored while it
// holds.
TEST_F(AnimationComponentTest, APressCycleThatFailsStillEndsTheRunningState)
{
    expectedErrors = {"The reference 'target' is not set or was destroyed."};
    RectTransform& buttonRect = MakeRect("Button", view, {300.0f, 150.0f});
    Add<Image>(buttonRect);
    auto& button = Add<ExtendedEventButton>(buttonRect);
    RectTransform& tweensRect = MakeRect("Tweens", view);
    Add<RectTweener>(tweensRect); // no target: its run cannot start
    auto& group = Add<TweenGroup>(tweensRect);
    group.OnValidate();
    auto& press = Add<ButtonPressStartAnimation>(view);
    press.button = Ref<ExtendedEventButton>(button);
    press.tweens = Ref<TweenGroup>(group);
    Show();
    Step();
    button.ChangeState(Drapo::PresentationLayer::Views::Common::ExtendedButtons::ControlledState::Pressed);
    EXPECT_FALSE(press.Running()) << "the failed cycle (its group cannot reset) ended the running state";
}

TEST_F(AnimationComponentTest, AnAnimationTweenReplaysItsGroupAndWaitsAFrameWhenTheRunEndsAtOnce)
{
    auto& tweener = Tweener("T", 0.2f, view);
    auto& group = GroupOf(tweener);
    auto other = group.RunAllTask(); // the group runs for another caller first
    auto& replay = Add<AnimationTween>(view);
    replay.tweenGroup = Ref<TweenGroup>(group);
    Show(); // the re-run finds the group running: without a wait it would spin inside this call
    log->clear();
    // In these 0.45 s the other run ends at 0.2 s, and replays of 0.2 s each start at about 0.2
    // and 0.4 s. The other run's own start was cleared from the log, so the entries counted are
    // replays.
    loop.RunUntil([] { return false; }, 45, 10);
    EXPECT_GE(Runs().size(), 2u) << "it replays from the start once the other run has ended";
    // Hiding the view stops the group as well. The 0.5 s played afterwards would have room for
    // further replays.
    view.GetGameObject().SetActive(false);
    EXPECT_FALSE(group.Running());
    const auto runs = Runs().size();
    loop.RunUntil([] { return false; }, 50, 10);
    EXPECT_EQ(Runs().size(), runs);
}

TEST_F(AnimationComponentTest, ScriptedSequencesKeepTheirTimings)
{
    Show();
    auto& bounce = Add<BounceTween>(view);
    bounce.startScale = {2.0f, 2.0f, 1.0f};
    // SecondsUntil plays the loop until the task ends and gives the time that took.
    EXPECT_EQ(SecondsUntil(bounce.Run()), 3.0);
    ExpectNear(view.LocalScale(), Vector3::One());

    auto& list = Add<ChangeListColorsByOrder>(view);
    std::vector<Image*> images;
    // The entries play one after another behind the 1 s delay: from 1.0 to 1.2 s, from 1.2 to 1.5
    // s and from 1.5 to 2.0 s.
    for (float duration : {0.2f, 0.3f, 0.5f})
    {
        images.push_back(&Add<Image>(MakeRect("Entry", view)));
        list.settings.push_back({Ref<Image>(images.back()), Color32{255, 0, 0, 255}, duration});
    }
    list.delayToStartAnimations = 1.0f;
    auto recolour = list.Run();
    loop.RunUntil([] { return false; }, 120, 10);
    EXPECT_EQ(images[0]->Color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(images[1]->Color(), Color::White()) << "the second entry starts at 1.2 s";
    Step(10);
    EXPECT_NE(images[1]->Color(), Color::White());
    // 2.0 s in all less the 1.21 s already played leaves 0.79 s; the tolerance covers a frame of
    // 10 ms.
    EXPECT_NEAR(SecondsUntil(recolour), 0.8, 0.011);

    auto& flash = Add<ColorTweenSequenceWithWaitForEnd>(view);
    flash.image = Ref<Image>(images[0]);
    flash.initialColor = {0, 255, 0, 255};
    flash.finishColor = {0, 0, 255, 255};
    flash.delay = 0.5f;
    auto first = flash.Run();
    // The flash lasts 1.0 s with its delay: 0.1 s here and the 0.9 s measured below. The second
    // Run() neither restarts nor lengthens it.
    Step(100);
    EXPECT_TRUE(flash.Run().IsCompletedSuccessfully()) << "a run while it plays completes at once";
    EXPECT_NEAR(SecondsUntil(first), 0.9, 0.011);
    EXPECT_EQ(images[0]->Color(), (Color{0, 0, 1, 1}));
}

TEST_F(AnimationComponentTest, AFrameAnimationCrossFadesEachFrameIntoTheNext)
{
    std::vector<Sprite> frames;
    for (int i = 0; i < 3; ++i)
    {
        // Each frame has a texture of its own, because frameOf tells frames apart by texture; the
        // widths are not compared.
        auto texture = std::make_shared<Texture2D>(4 + i, 4);
        frames.push_back(Sprite::Create(texture, {0, 0, 4.0f + i, 4}, {0.5f, 0.5f}));
    }
    // Turns a shown sprite back into its frame number, with -1 for no sprite or an unknown
    // texture.
    auto frameOf = [&](const Image& image)
    {
        for (int i = 0; i < 3; ++i)
            if (image.Sprite() && image.Sprite()->Texture() == frames[i].Texture())
                return i;
        return -1;
    };
    auto& current = Add<Image>(MakeRect("Current", view));
    auto& next = Add<Image>(MakeRect("Next", view));
    auto& animation = Add<FrameAnimation>(view);
    animation.currentFrameImage = Ref<Image>(current);
    animation.nextFrameImage = Ref<Image>(next);
    animation.frames = frames;
    animation.frameInterval = 0.5f;
    Show();
    animation.Run();
    std::vector<std::pair<int, int>> pairs;
    // Each pass plays one interval of 0.5 s, so a pair is read just after the change. The next
    // image is one frame ahead and wraps from 2 to 0.
    for (int tick = 0; tick < 4; ++tick)
    {
        loop.RunUntil([] { return false; }, 50, 10);
        pairs.emplace_back(frameOf(current), frameOf(next));
    }
    EXPECT_THAT(pairs, ElementsAre(std::pair{1, 2}, std::pair{2, 0}, std::pair{0, 1}, std::pair{1, 2}));
    // 0.25 s is half an interval, where the fading image and the appearing one meet at an alpha of
    // 0.5.
    loop.RunUntil([] { return false; }, 25, 10);
    EXPECT_NEAR(current.Color().a, 0.5f, 0.03f);
    EXPECT_NEAR(next.Color().a, 0.5f, 0.03f);
    animation.Stop();
    // Two more changes would fit into this second and take the current frame from 1 by way of 2 to
    // 0.
    loop.RunUntil([] { return false; }, 100, 10);
    EXPECT_EQ(frameOf(current), 1) << "no tick after Stop";
}

} // namespace
} // namespace ViewTests
