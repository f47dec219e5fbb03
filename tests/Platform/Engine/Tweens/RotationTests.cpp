#include "Platform/Engine/Tweens/Tweens.h"
#include "TweenTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform::Engine;
using namespace TweenTests;

namespace
{

class RotationTest : public TweenTest
{
protected:
    Vec3 euler;
    Quat rotation;

    Tweener<Vec3> TurnEuler(Vec3 end, RotateMode mode = RotateMode::Fast)
    {
        return Tweens::ToRotation([this] { return euler; }, [this](Vec3 e) { euler = e; }, end, 1.0f, mode)
            .SetEase(Ease::Linear);
    }
    Tweener<Vec3> Turn(Vec3 by, float seconds)
    {
        return Tweens::ToRotation([this] { return rotation; }, [this](Quat q) { rotation = q; }, by, seconds,
                                  RotateMode::LocalAxisAdd)
            .SetEase(Ease::Linear);
    }
};

} // namespace

TEST_F(RotationTest, TheFastWayTurnsEachAxisByAtMostHalfATurn)
{
    struct Case
    {
        Vec3 start;
        Vec3 end;
        Vec3 halfWay;
    };
    const Case cases[] = {
        {{0, 0, 350}, {0, 0, 10}, {0, 0, 360}},         // across 0, not back through 180
        {{0, 0, 0}, {0, 0, 190}, {0, 0, -85}},          // the other way round is shorter
        {{10, 0, 0}, {720 + 30, -30, 0}, {20, -15, 0}}, // whole turns in the end do not count
    };
    for (const auto& row : cases)
    {
        euler = row.start;
        auto turn = TurnEuler(row.end);
        Frames(5, 100);
        ExpectNear(euler, row.halfWay);
        turn.Kill();
    }

    euler = {0, 0, 0};
    TurnEuler({0, 0, 360}).SetRelative(); // relative: by the angles as given, a whole turn
    Frames(5, 100);
    ExpectNear(euler, {0, 0, 180});
}

TEST_F(RotationTest, AnIncrementalLocalAxisLoopSpinsAtASteadySpeed)
{
    auto spin = Turn({0, 0, 360}, 10.0f).SetLoops(-1, LoopType::Incremental);
    Frames(25, 100); // a quarter turn
    ExpectNear(rotation.Rotate({1, 0, 0}), {0, 1, 0});
    Frames(100, 100); // one more whole turn: the same place
    ExpectNear(rotation.Rotate({1, 0, 0}), {0, 1, 0});
    Frames(25, 100);
    ExpectNear(rotation.Rotate({1, 0, 0}), {-1, 0, 0});
    EXPECT_TRUE(spin.IsPlaying());
}

TEST_F(RotationTest, LocalAxisAddTurnsAboutTheObjectsOwnAxes)
{
    rotation = Quat::Axis(90, 1, 0, 0); // tilted: its own z axis now points along the world's -y
    auto turn = Turn({0, 0, 90}, 1.0f);
    EXPECT_TRUE(turn.Complete());
    // About its own z, its x axis swings onto the world's z (about the world's z it would end on y).
    ExpectNear(rotation.Rotate({1, 0, 0}), {0, 0, 1});
    ExpectNear(rotation.Rotate({0, 0, 1}), {0, -1, 0});
}
