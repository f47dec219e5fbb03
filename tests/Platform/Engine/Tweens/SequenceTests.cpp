/*
 * Builds sequences out of child tweens, steps them frame by frame and compares the animated floats
 * with values worked out by hand. TweenOf makes linear children, and Append, Join and Insert place
 * them on the timeline. Time counts from the moment a sequence is made, so after n frames of 100
 * ms a check reads the timeline at n tenths of a second, less the sequence's delay.
 */
#include "Platform/Engine/Tweens/Tweens.h"
#include "TweenTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Platform;
using namespace Platform::Engine;
using namespace TweenTests;

namespace
{

class SequenceTest : public TweenTest
{
protected:
    float a = 0.0f;
    float b = 0.0f;

    // Both lambdas capture the reference parameter by reference, which binds them to the caller's
    // float itself, so they stay valid after this call returns. That float must outlive the tween
    // and must not move in memory.
    Tweener<float> TweenOf(float& target, float end, float seconds)
    {
        return Tweens::To<float>([&target] { return target; }, [&target](float v) { target = v; }, end,
                                 seconds)
            .SetEase(Ease::Linear);
    }
};

} // namespace

TEST_F(SequenceTest, AppendPlaysInTurnAndJoinPlaysTogether)
{
    // Timeline: a goes to 1 over 0..1 s, b to 2 over 0..0.5 s, then a to 3 over 1..2 s. The join
    // takes the start of the entry before it and the last append waits for the longer of the two.
    auto sequence = Tweens::NewSequence()
                        .Append(TweenOf(a, 1.0f, 1.0f))
                        .Join(TweenOf(b, 2.0f, 0.5f))
                        .Append(TweenOf(a, 3.0f, 1.0f));
    Frames(4, 100);
    EXPECT_NEAR(a, 0.4f, 1e-6f);
    EXPECT_NEAR(b, 1.6f, 1e-6f); // the joined one runs beside the first
    Frames(6, 100);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    // At 1.5 s the last child is half-way from 1 to 3, hence 2. Had it read its start when it was
    // made, it would run from 0 and show 1.5.
    Frames(5, 100);
    EXPECT_NEAR(a, 2.0f, 1e-5f); // the appended one starts from where the first left the value
    EXPECT_TRUE(sequence.IsActive());
    Frames(5, 100);
    EXPECT_FLOAT_EQ(a, 3.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, EntriesInTurnAfterTheSequencesDelay)
{
    // Three recolourings of 0.2, 0.3 and 0.5 s after a one-second delay: two seconds in all.
    std::vector<float> colours(3, 0.0f);
    std::vector<std::string> events;
    auto sequence = Tweens::NewSequence().SetDelay(1.0f).SetEase(Ease::Linear);
    float durations[] = {0.2f, 0.3f, 0.5f};
    // The setters refer to elements of colours, so the vector has its full size beforehand and is
    // never resized. The index is captured by value because the callback runs long after the loop
    // variable is gone.
    for (int i = 0; i < 3; ++i)
        sequence.Append(TweenOf(colours[i], 1.0f, durations[i])
                            .OnComplete([&events, i] { events.push_back(std::to_string(i)); }));
    auto completion = sequence.AwaitCompletion();

    Frames(12, 100); // 1.2 s: the first is done, the second starts
    EXPECT_FLOAT_EQ(colours[0], 1.0f);
    EXPECT_FLOAT_EQ(colours[1], 0.0f);
    // 1.3 s less the delay of 1 s and the first child's 0.2 s leaves 0.1 s of the second child's
    // 0.3 s, one third.
    Step(100);
    EXPECT_NEAR(colours[1], 1.0f / 3.0f, 1e-5f);
    Frames(6, 100);
    EXPECT_FALSE(completion.IsCompleted());
    Step(100);
    EXPECT_TRUE(completion.IsCompletedSuccessfully());
    EXPECT_EQ(colours, (std::vector<float>{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(events, (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(SequenceTest, InsertPlacesATweenAtATimeAndChildDelaysCount)
{
    // The insert fills 0.5..1 s, so the append lands at 1 s. With its own delay b moves during
    // 1.5..2 s and stands at 0.3 / 0.5 = 0.6 after 1.8 s.
    Tweens::NewSequence().Insert(0.5f, TweenOf(a, 1.0f, 0.5f)).Append(TweenOf(b, 1.0f, 0.5f).SetDelay(0.5f));
    Frames(5, 100);
    EXPECT_FLOAT_EQ(a, 0.0f);
    Frames(5, 100);
    EXPECT_FLOAT_EQ(a, 1.0f);
    Frames(5, 100); // the appended tween's own delay
    EXPECT_FLOAT_EQ(b, 0.0f);
    Frames(3, 100);
    EXPECT_NEAR(b, 0.6f, 1e-6f);
}

TEST_F(SequenceTest, LoopsReplayFromTheRecordedStart)
{
    // Out to 2, then back to 0.5, twice, after a one-second delay: done after 1 + 2 * 2 seconds.
    a = 1.0f;
    int completions = 0;
    auto bounce = Tweens::NewSequence()
                      .SetDelay(1.0f)
                      .Append(TweenOf(a, 2.0f, 1.0f))
                      .Append(TweenOf(a, 0.5f, 1.0f))
                      .SetLoops(2)
                      .OnComplete([&] { ++completions; });
    // 0.5 s past the delay, a is half-way from 1 to 2. Ten frames later the second child is
    // half-way from 2 to 0.5, at 1.25.
    Frames(15, 100);
    EXPECT_NEAR(a, 1.5f, 1e-6f);
    Frames(10, 100);
    EXPECT_NEAR(a, 1.25f, 1e-6f);
    // 3.5 s is 0.5 s into the second loop, which shows that the delay is waited once and not
    // before each loop. A start from 0.5 would give 1.25 here.
    Frames(10, 100); // the second loop starts again from 1, not from 0.5
    EXPECT_NEAR(a, 1.5f, 1e-6f);
    Frames(14, 100);
    EXPECT_EQ(completions, 0);
    Step(100);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(bounce.IsActive());
}

TEST_F(SequenceTest, AnEndlessYoyoSequenceRunsItsChildrenBackInReverse)
{
    std::vector<std::pair<float, float>> seen;
    Tweens::NewSequence()
        .Append(TweenOf(a, 1.0f, 1.0f))
        .Append(TweenOf(b, 1.0f, 1.0f))
        .SetLoops(-1, LoopType::Yoyo);
    // Two seconds out and two back in half-second steps. All sampled values are multiples of 0.5,
    // which floats hold exactly, so the pairs can be compared without a tolerance.
    for (int i = 0; i < 8; ++i)
    {
        Step(500);
        seen.emplace_back(a, b);
    }
    std::vector<std::pair<float, float>> expected{{0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1},
                                                  {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}};
    EXPECT_EQ(seen, expected);
}

TEST_F(SequenceTest, TheSequencesEaseShapesItsWholeTimeline)
{
    Tweens::NewSequence().Append(TweenOf(a, 1.0f, 0.5f)).Append(TweenOf(b, 1.0f, 0.5f)).SetEase(Ease::InQuad);
    // InQuad maps 0.5 to 0.25, so the sequence stands 0.25 s into its timeline: half of a's 0.5 s,
    // while b has yet to start.
    Frames(5, 100); // half the time, a quarter of the timeline
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, KillingASequenceEndsItsChildrenWhereTheyStand)
{
    int childKills = 0;
    auto first = TweenOf(a, 1.0f, 1.0f).OnKill([&] { ++childKills; });
    auto second = TweenOf(b, 1.0f, 1.0f).OnKill([&] { ++childKills; });
    auto sequence = Tweens::NewSequence().Append(first).Append(second);
    // Awaits the second child, which never gets its turn before the kill at 0.5 s: its end must
    // still be reported, and its completion cancelled.
    auto childEnd = second.AwaitEnd();
    auto childCompletion = second.AwaitCompletion();
    Frames(5, 100);

    first.Kill(); // a child moves with its sequence only
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_FALSE(first.Complete());

    sequence.Kill();
    EXPECT_NEAR(a, 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_EQ(childKills, 2);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(childEnd.IsCompletedSuccessfully());
    EXPECT_TRUE(childCompletion.IsCanceled());
}

TEST_F(SequenceTest, CompletingASequenceRunsEveryChildToItsEndInOrder)
{
    std::vector<std::string> events;
    a = 5.0f;
    auto sequence =
        Tweens::NewSequence()
            .Append(TweenOf(a, 1.0f, 1.0f).OnComplete([&] { events.push_back("first"); }))
            .Append(TweenOf(a, 2.0f, 1.0f).From(0.0f).OnComplete([&] { events.push_back("second"); }))
            .OnComplete([&] { events.push_back("sequence"); });
    // Completes without a single frame having run. The second child's given start of 0 does not
    // show afterwards, since its end value of 2 is applied last.
    EXPECT_TRUE(sequence.Complete());
    EXPECT_FLOAT_EQ(a, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "sequence"}));
}

TEST_F(SequenceTest, RewindShowsEveryChildsStartAndWaitsTheDelayAgain)
{
    a = 0.25f;
    auto sequence = Tweens::NewSequence()
                        .SetDelay(0.2f)
                        .Append(TweenOf(a, 1.0f, 0.5f))
                        .Append(TweenOf(b, 1.0f, 0.5f))
                        .Append(TweenOf(a, 0.0f, 0.0f));
    // After 1 s, less the 0.2 s delay and a's 0.5 s, b has had 0.3 of its 0.5 s.
    Frames(10, 100);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.6f, 1e-6f);

    sequence.Rewind();
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    // The rewound sequence is started again by hand, and the two frames after it are used up by
    // the delay.
    sequence.Play();
    Frames(2, 100);
    EXPECT_FLOAT_EQ(a, 0.25f);
    Frames(20, 100);
    EXPECT_FLOAT_EQ(a, 0.0f); // the zero-length tween at the end applied its value
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, SequencesNest)
{
    auto inner = Tweens::NewSequence().Append(TweenOf(a, 1.0f, 0.5f)).Append(TweenOf(a, 0.0f, 0.5f));
    auto outer = Tweens::NewSequence().Append(inner).Append(TweenOf(b, 1.0f, 1.0f)).SetLoops(2);
    auto done = outer.AwaitCompletion();
    // The inner sequence takes one second of the outer timeline. At 0.7 s its second child has had
    // 0.2 of 0.5 s on the way from 1 to 0, so a is 0.6.
    Frames(7, 100);
    EXPECT_NEAR(a, 0.6f, 1e-6f);
    Frames(8, 100);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_NEAR(b, 0.5f, 1e-6f);
    Frames(10, 100); // second loop: b back at its start, a half-way out
    EXPECT_NEAR(a, 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Frames(15, 100);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(b, 1.0f);
    // Neither the nested sequence nor any child stays registered once the outer one has ended.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}
