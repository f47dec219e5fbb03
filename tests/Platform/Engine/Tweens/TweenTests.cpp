/*
 * Pins down the behaviour of single tweens: timing, delays, loops, blending, callbacks, awaiters,
 * control calls and failures. Each test starts tweens on a float or a small value, steps game time
 * frame by frame and compares the value, the handle's state and the recorded callbacks with
 * figures worked out by hand. Move from the shared fixture gives a linear tween of its float, so
 * there the value follows directly from the elapsed time. RecordLog and the two awaiting
 * coroutines supply what the logging and ordering tests observe.
 */
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Support/ScopedSetting.h"
#include "TweenTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Platform;
using namespace Platform::Engine;
using namespace TweenTests;

namespace
{

// Collects the lines and exceptions the default logger receives.
class RecordingHandler final : public ILogHandler
{
public:
    void LogFormat(LogType, const ILogContext*, std::string_view format,
                   std::span<const std::string> args) override
    {
        // Stores the text with its arguments filled in, so that tests can search it for a message.
        lines.push_back(FormatPlaceholders(format, args));
    }
    void LogException(const std::exception_ptr& exception, const ILogContext*) override
    {
        lines.push_back(DescribeException(exception));
    }
    std::vector<std::string> lines;
};

// Takes the handle by value, so the coroutine's frame holds its own copy while it is suspended.
// The list is a plain pointer and must outlive the coroutine. A cancelled completion would not
// reach the line that records it.
Task<> LogAfterCompletion(Tween tween, std::vector<std::string>* log)
{
    co_await tween.AwaitCompletion();
    log->push_back("completion awaiter");
}

// Differs from LogAfterCompletion in what it waits for: the end also comes when a tween is killed
// without completing.
Task<> LogAfterEnd(Tween tween, std::vector<std::string>* log)
{
    co_await tween.AwaitEnd();
    log->push_back("end awaiter");
}

class TweenBasics : public TweenTest
{
protected:
    // Installs a recording handler for the rest of the test and shares it with the caller, who
    // reads the lines from it.
    std::shared_ptr<RecordingHandler> RecordLog()
    {
        auto handler = std::make_shared<RecordingHandler>();
        _logged.emplace(handler);
        return handler;
    }

private:
    // Optional, because the handler is put in place when a test asks for it and not for the whole
    // fixture.
    std::optional<Support::ScopedLogHandler> _logged;
};

} // namespace

TEST_F(TweenBasics, OneSecondMoveEndsOnTheFrameThatReachesOneSecondAndNotBefore)
{
    Vector2 position{0, 0};
    int completed = 0;
    auto move =
        Tweens::To<Vector2>([&] { return position; }, [&](Vector2 p) { position = p; }, Vector2{10, -4}, 1.0f)
            .SetEase(Ease::Linear)
            .OnComplete([&] { ++completed; });

    Frames(5, 100);
    EXPECT_FLOAT_EQ(position.x, 5.0f);
    EXPECT_FLOAT_EQ(position.y, -2.0f);
    Frames(4, 100);
    EXPECT_LT(position.x, 10.0f);
    EXPECT_TRUE(move.IsActive());
    EXPECT_EQ(completed, 0);

    // The tenth frame must give exactly the end value, hence the comparison without a tolerance.
    Step(100); // game time is now one second past the frame the tween was made in
    EXPECT_EQ(position, (Vector2{10, -4}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsActive());
    // One more frame shows that the completion callback does not run again.
    Step(100);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenBasics, ATweenMadeDuringTheRunStartsFromThatFramesTime)
{
    Frames(3, 100);
    auto move = Move(1.0f, 0.2f);
    Tweens::Update(); // a second advance in the same frame does nothing
    EXPECT_FLOAT_EQ(value, 0.0f);
    // The tween counts from 0.3 s, the time of the frame it was made in. Five frames of 16 ms give
    // 80 / 200 = 0.4, and the 120 ms after them make up exactly the 200.
    Step(16);
    Step(16);
    Step(16);
    Step(16);
    Step(16); // 80 ms of its 200
    EXPECT_NEAR(value, 0.4f, 1e-6f);
    Step(120);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenBasics, TimeScaleZeroHoldsTweensAndTheirDelays)
{
    auto move = Move(1.0f, 1.0f).SetDelay(0.5f);
    // 0.3 s of the delay pass, then twenty frames at scale 0 add nothing, so the delay still needs
    // 0.2 s.
    Frames(3, 100);
    Driver().SetTimeScale(0.0);
    Frames(20, 100);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Driver().SetTimeScale(1.0);
    Frames(2, 100); // the delay ends
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(100);
    EXPECT_NEAR(value, 0.1f, 1e-6f);
    Driver().SetTimeScale(0.0);
    Frames(5, 100);
    EXPECT_NEAR(value, 0.1f, 1e-6f);
    EXPECT_TRUE(move.IsPlaying());
    // At double speed each frame counts 200 ms. Five of them offer 1 s where 0.9 s are left, so
    // the last one must stop at the end value and not run past it.
    Driver().SetTimeScale(2.0);
    Frames(5, 100);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenBasics, TheStartIsReadWhenTheDelayEndsUnlessGiven)
{
    auto fromCurrent = Move(10.0f, 1.0f).SetDelay(0.5f);
    Step(200);
    value = 6.0f; // changed during the delay: the tween starts from here
    Frames(3, 100);
    EXPECT_FLOAT_EQ(value, 6.0f);
    // Half-way from 6 to 10 is 8; a start read at creation, from 0, would give 5.
    Frames(5, 100);
    EXPECT_FLOAT_EQ(value, 8.0f);
    fromCurrent.Kill();

    float other = 3.0f;
    Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
        .From(5.0f)
        .SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(other, 3.0f); // shown when the tween first moves
    // One tenth of the way from 5 to 1 is 4.6, so the given start replaces the current value of 3.
    Step(100);
    EXPECT_FLOAT_EQ(other, 4.6f);
}

TEST_F(TweenBasics, RelativeTweensMoveByAnAmountFromTheirStart)
{
    value = 2.0f;
    // The 3 is an amount and not a goal: 2 + 3 = 5.
    Move(3.0f, 1.0f).SetRelative();
    Frames(10, 100);
    EXPECT_FLOAT_EQ(value, 5.0f);

    float other = 0.0f;
    // Adds -1 to the given start of 4 and not to the current 0. No ease is set, which does not
    // matter as the check is made at the end.
    Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, -1.0f, 1.0f)
        .From(4.0f)
        .SetRelative();
    Frames(10, 100);
    EXPECT_FLOAT_EQ(other, 3.0f);
}

TEST_F(TweenBasics, ValuesOfEveryKindBlend)
{
    // Half-way with a linear ease; colour channels round, and the alpha tween keeps the colour.
    Color32 colour{0, 100, 255, 255};
    Vector4 floatColour{1, 0.5f, 0, 1};
    Vec3 point{1, 2, 3};
    Color32 faded{10, 20, 30, 255};
    Tweens::To<Color32>([&] { return colour; }, [&](Color32 c) { colour = c; }, Color32{255, 0, 0, 0}, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::ToAlpha([&] { return floatColour; }, [&](Vector4 c) { floatColour = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<Vec3>([&] { return point; }, [&](Vec3 p) { point = p; }, Vec3{3, 2, 1}, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::ToAlpha([&] { return faded; }, [&](Color32 c) { faded = c; }, 0.0f, 1.0f).SetEase(Ease::Linear);

    // Channels between 0 and 255 stand at 127.5 here and round up to 128; green goes from 100 to
    // 50.
    Frames(5, 100);
    EXPECT_EQ(colour, (Color32{128, 50, 128, 128}));
    EXPECT_EQ(floatColour, (Vector4{1, 0.5f, 0, 0.5f}));
    EXPECT_EQ(point, (Vec3{2, 2, 2}));
    EXPECT_EQ(faded, (Color32{10, 20, 30, 128}));

    // The alpha tween must read the current colour on every frame. With a colour remembered from
    // its start it would write red back to 10.
    faded.r = 200; // another tween colours it meanwhile: the alpha tween keeps that
    Frames(5, 100);
    EXPECT_EQ(faded, (Color32{200, 20, 30, 0}));
    EXPECT_EQ(colour, (Color32{255, 0, 0, 0}));
}

TEST_F(TweenBasics, ColourChannelsClampWhenAnEaseOvershoots)
{
    Color32 colour{0, 0, 0, 255};
    Tweens::To<Color32>([&] { return colour; }, [&](Color32 c) { colour = c; }, Color32{255, 255, 255, 255},
                        1.0f)
        .SetEase(Ease::OutBack);
    // 1.09 times 255 is about 278, more than an 8-bit channel holds, so the blend has to clamp to
    // 255 before it stores the result.
    Frames(6, 100); // OutBack passes 1.09 here
    EXPECT_EQ(colour, (Color32{255, 255, 255, 255}));
}

TEST_F(TweenBasics, LoopsRestartCountAndAddUp)
{
    int completed = 0;
    // Three loops of 1 s each. The callback belongs to the whole tween, so it is still silent at
    // 2.9 s and runs once at 3 s.
    Move(1.0f, 1.0f).SetLoops(3).OnComplete([&] { ++completed; });
    Frames(15, 100);
    EXPECT_NEAR(value, 0.5f, 1e-6f); // second loop, from the start again
    Frames(14, 100);
    EXPECT_NEAR(value, 0.9f, 1e-6f);
    EXPECT_EQ(completed, 0);
    Step(100);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);

    float total = 0.0f;
    auto incremental = Tweens::To<float>([&] { return total; }, [&](float v) { total = v; }, 2.0f, 1.0f)
                           .SetEase(Ease::Linear)
                           .SetLoops(-1, LoopType::Incremental);
    // Each loop adds 2 on top of the one before: two whole loops and a half make 2 + 2 + 1 = 5.
    Frames(25, 100);
    EXPECT_NEAR(total, 5.0f, 1e-5f);
    EXPECT_TRUE(incremental.IsActive());
}

TEST_F(TweenBasics, AnEndlessYoyoTurnsAtBothEnds)
{
    std::vector<float> seen;
    Move(1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    // Four steps of 250 ms make one way. Both turning points, 1 on the fourth step and 0 on the
    // eighth, appear once and are not repeated as the next loop begins.
    for (int i = 0; i < 12; ++i)
    {
        Step(250);
        seen.push_back(value);
    }
    std::vector<float> expected{0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i], expected[i], 1e-6f) << "frame " << i;
}

TEST_F(TweenBasics, ABackwardsYoyoLoopRetracesTheEase)
{
    Tweens::To<float>(Get(), Set(), 1.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    // InQuad at 0.3 gives 0.09. After 1.7 s the way back stands at 0.3 again and must show the
    // same 0.09; easing the return afresh would give 1 - 0.49 = 0.51.
    Frames(3, 100);
    float forward = value;
    Frames(14, 100); // 0.3 s before the end of the way back
    EXPECT_NEAR(value, forward, 1e-6f);
}

TEST_F(TweenBasics, KillWithoutCompletingLeavesTheValueAndEndsAwaiters)
{
    int completed = 0;
    int killed = 0;
    auto move = Move(1.0f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    auto ended = move.AwaitEnd();
    auto completion = move.AwaitCompletion();
    Frames(4, 100);

    move.Kill();
    EXPECT_NEAR(value, 0.4f, 1e-6f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(ended.IsCompletedSuccessfully());
    EXPECT_TRUE(completion.IsCanceled()); // it never hangs
    // Asking after the kill must give the same answers as the awaits taken before it.
    EXPECT_TRUE(move.AwaitCompletion().IsCanceled());
    EXPECT_TRUE(move.AwaitEnd().IsCompletedSuccessfully());

    Frames(10, 100);
    EXPECT_NEAR(value, 0.4f, 1e-6f);
    // A second kill through a handle whose tween has ended has no effect, so the callback count
    // stays at 1.
    move.Kill();
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenBasics, KillWithCompletingJumpsToTheEndAndRunsTheCallbacksInOrder)
{
    std::vector<std::string> events;
    auto move = Move(1.0f, 1.0f)
                    .SetDelay(2.0f)
                    .OnComplete([&] { events.push_back("complete " + std::to_string(value)); })
                    .OnKill([&] { events.push_back("kill"); });
    Step(100); // still in its delay

    // Jumps over the remaining 1.9 s of delay and the whole motion. The completion callback writes
    // the value into its event, which proves that the end value is set before the callback runs.
    move.Kill(true);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete 1.000000", "kill"}));
    EXPECT_TRUE(move.AwaitCompletion().IsCompletedSuccessfully());

    auto endless = Move(5.0f, 1.0f).SetLoops(-1);
    Frames(2, 100);
    endless.Kill(true); // an endless loop has no end to jump to: it just ends
    // The second tween starts from 1, so 0.2 s of the way to 5 adds 4 * 0.2 = 0.8, and the kill
    // leaves it there.
    EXPECT_NEAR(value, 1.0f + 0.8f, 1e-5f);
    EXPECT_TRUE(endless.AwaitCompletion().IsCanceled());
}

TEST_F(TweenBasics, AwaitersResumeInlineAfterTheCallbacks)
{
    std::vector<std::string> events;
    auto move = Move(1.0f, 0.1f)
                    .OnComplete([&] { events.push_back("complete"); })
                    .OnKill([&] { events.push_back("kill"); });
    auto first = LogAfterCompletion(move, &events);
    auto second = LogAfterEnd(move, &events);
    Step(100);
    // Each awaiter comes right after its own callback, and the completion pair is through before
    // the kill pair starts. The list is full as soon as Step returns, so nobody waits for a later
    // frame.
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "completion awaiter", "kill", "end awaiter"}));
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
}

TEST_F(TweenBasics, CompleteAllFiresCallbacksCountsAndLeavesEndlessLoops)
{
    int completions = 0;
    float a = 0, b = 0, c = 0;
    Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)
        .OnComplete([&] { ++completions; });
    auto paused = Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 2.0f, 3.0f)
                      .SetLoops(2, LoopType::Yoyo)
                      .OnComplete([&] { ++completions; });
    // CompleteAll counts paused tweens too, so this one is among the 2 expected below.
    paused.Pause();
    auto endless = Tweens::To<float>([&] { return c; }, [&](float v) { c = v; }, 3.0f, 1.0f).SetLoops(-1);
    Step(100);

    EXPECT_EQ(Tweens::CompleteAll(), 2);
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f); // a yoyo of two loops ends where it began
    EXPECT_TRUE(endless.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);

    // The callback is attached to a tween that is already running, and Clear must still run it.
    int killed = 0;
    endless.OnKill([&] { ++killed; });
    auto ended = endless.AwaitEnd();
    Tweens::Clear();
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(ended.IsCompletedSuccessfully());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenBasics, KillByTargetEndsOnlyThatTargetsTweens)
{
    // The two ints serve as targets through their addresses alone; their values are never read.
    int targetA = 0;
    int targetB = 0;
    float a = 0, b = 0;
    auto first =
        Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).SetTarget(&targetA);
    auto second =
        Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 2.0f).SetTarget(&targetA);
    auto other =
        Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetTarget(&targetB);
    auto untargeted = Move(1.0f, 1.0f);
    Step(100);

    EXPECT_EQ(Tweens::Kill(&targetA), 2);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(other.IsActive());
    // A null target must not match the tweens that were given no target.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    EXPECT_TRUE(untargeted.IsActive());

    // With the second argument true the tween first jumps to its end, so b shows 1 and not the 0.1
    // it had reached.
    EXPECT_EQ(Tweens::Kill(&targetB, true), 1);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(Tweens::Kill(&targetB), 0);
}

TEST_F(TweenBasics, RewindReturnsToTheStartIncludingTheDelay)
{
    auto move = Move(1.0f, 1.0f).SetDelay(0.5f);
    Frames(10, 100); // half a second of delay, half a second of motion
    EXPECT_NEAR(value, 0.5f, 1e-6f);

    // Rewinding also pauses, so the three frames that follow leave the value at 0 until Play is
    // called.
    move.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(move.IsPlaying());
    Frames(3, 100);
    EXPECT_FLOAT_EQ(value, 0.0f);

    move.Play();
    Frames(5, 100); // the delay again
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frames(2, 100);
    EXPECT_NEAR(value, 0.2f, 1e-6f);

    // Passing false leaves the delay out, so the first frame after Play already moves the value by
    // 0.1.
    move.Rewind(false);
    move.Play();
    Step(100); // no delay this time
    EXPECT_NEAR(value, 0.1f, 1e-6f);
}

TEST_F(TweenBasics, PauseHoldsAndPlayBackwardsReturnsToTheStart)
{
    auto move = Move(1.0f, 1.0f);
    Frames(4, 100);
    move.Pause();
    Frames(4, 100);
    EXPECT_NEAR(value, 0.4f, 1e-6f);
    EXPECT_FALSE(move.IsPlaying());

    move.PlayBackwards();
    EXPECT_TRUE(move.IsPlaying());
    Frames(3, 100);
    EXPECT_NEAR(value, 0.1f, 1e-6f);
    // One tenth is left to go back and three frames are offered; the tween must halt at 0 and not
    // run below it.
    Frames(3, 100);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(move.IsActive()); // stopped at its start, not ended
    EXPECT_FALSE(move.IsPlaying());

    // A tween halted at its start can still be sent forward, and ends in the normal way after its
    // full second.
    move.PlayForward();
    Frames(10, 100);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenBasics, CallbacksMayKillCompleteAndCreateTweensWhileTheyRun)
{
    float other = 0.0f;
    // Declared empty before the tween is made, because the callback captures both handles by
    // reference and uses them once frames run.
    Tweener<float> self;
    Tweener<float> spawned;
    int updates = 0;
    self = Move(1.0f, 1.0f)
               .OnUpdate(
                   [&]
                   {
                       if (++updates == 2)
                       {
                           // Kills itself from inside its own callback, and starts another tween.
                           self.Kill();
                           spawned = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; },
                                                       1.0f, 0.2f)
                                         .SetEase(Ease::Linear);
                       }
                   });
    Frames(3, 100);
    EXPECT_EQ(updates, 2);
    EXPECT_NEAR(value, 0.2f, 1e-6f);
    // Half of its 0.2 s has passed. Had it also moved in the frame that made it, it would be at
    // its end, 1.
    EXPECT_NEAR(other, 0.5f, 1e-6f); // made in frame 2, moved on frame 3 only

    // A tween whose callback holds its own handle frees it when it ends (no cycle remains).
    auto holder = std::make_shared<int>(7);
    std::weak_ptr<int> watch = holder;
    Tween looped = Move(2.0f, 0.1f);
    // The callback holds a handle to the very tween that stores it. Once the two locals are
    // cleared, the captures are the last owners of the int, so the weak pointer expires only if
    // the ended tween lets its callback go.
    looped.OnComplete([looped, holder] {});
    holder.reset();
    looped = Tween();
    Step(100);
    EXPECT_TRUE(watch.expired());
}

TEST_F(TweenBasics, AFailingSetterEndsItsTween)
{
    auto log = RecordLog();
    int killed = 0;
    // ObjectDisposedException from a setter counts as the loss of the target: the tween ends and
    // OnKill runs, but nothing is logged.
    Tweens::To<float>(
        Get(), [](float) { throw ObjectDisposedException(); }, 1.0f, 1.0f)
        .OnKill([&] { ++killed; });
    Step(100);
    EXPECT_EQ(killed, 1); // a destroyed target ends it quietly
    EXPECT_TRUE(log->lines.empty());

    Tweens::To<float>(
        Get(), [](float) { throw InvalidOperationException("setter broke"); }, 1.0f, 1.0f);
    // An exception from a callback is treated differently from one out of a setter. Both are
    // logged, but this tween has moved its value and carries on.
    auto survivor = Move(1.0f, 1.0f).OnUpdate([] { throw InvalidOperationException("callback broke"); });
    Step(100);
    EXPECT_EQ(Tweens::ActiveCount(), 1); // only the failing callback's tween goes on
    EXPECT_TRUE(survivor.IsActive());
    // Fatal on a mismatch, since the checks after it index the list.
    ASSERT_EQ(log->lines.size(), 2u);
    EXPECT_NE(log->lines[0].find("setter broke"), std::string::npos);
    EXPECT_NE(log->lines[1].find("callback broke"), std::string::npos);
}
