/*
 * Shows and hides a loader made from its template, and counts active tweens to prove that repeated
 * calls neither double nor leave behind an animation. Showing starts a fade, a rotation and two
 * pulses; hiding deactivates the object at once, while the fade still plays backwards and then
 * stops the rest. The tests run the loop for a fixed number of 10 ms steps by passing a condition
 * that is never true.
 */
#include "Support/ViewTestSupport.h"
#include "Views/Common/Dialogs/WaitingFullScreenLoaderTemplate.h"

#include <gtest/gtest.h>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Common::Dialogs;

class LoaderTest : public ViewTest
{
protected:
    WaitingFullScreenLoader& loader = Object::Instantiate(WaitingFullScreenLoaderTemplate::Create(), &Root());

    float CircleAngle() const { return loader.circle->LocalEulerAngles().z; }
};

TEST_F(LoaderTest, ShownTwiceItKeepsOneRotationAtTheNormalSpeedAndRestartsThePulses)
{
    const int before = Tweens::ActiveCount();
    EXPECT_TRUE(loader.Show().IsCompletedSuccessfully());
    EXPECT_TRUE(loader.GetGameObject().ActiveSelf());
    const int running = Tweens::ActiveCount();
    EXPECT_EQ(running - before, 4) << "the show fade, the rotation and two pulses";
    loop.RunUntil([] { return false; }, 100, 10);
    // A hundred steps of 10 ms make one second, or 36 degrees. Turning clockwise lowers the angle
    // from 360 to 324, and the second round ends at 288. A doubled rotation would turn further
    // than that.
    EXPECT_NEAR(CircleAngle(), 324.0f, 0.1f) << "a tenth of a turn a second, clockwise";
    EXPECT_GT(loader.inner->Color().a, 0.1f);

    EXPECT_TRUE(loader.Show().IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(loader.inner->Color().a, 0.1f) << "the pulses start again";
    EXPECT_FLOAT_EQ(loader.outer->Color().a, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), running) << "the fade replayed, nothing doubled";
    loop.RunUntil([] { return false; }, 100, 10);
    EXPECT_NEAR(CircleAngle(), 288.0f, 0.2f) << "still one turn every ten seconds";
}

TEST_F(LoaderTest, HidingPlaysTheShowGroupBackwardsThenStopsEverythingEvenWhenNotShowing)
{
    auto closed = loader.WaitForClosed();
    loader.Show().Forget();
    loop.RunUntil([] { return false; }, 50, 10);
    loader.Hide();
    EXPECT_TRUE(closed.IsCompletedSuccessfully());
    EXPECT_FALSE(loader.GetGameObject().ActiveSelf()) << "gone at once";
    // The object is inactive already, yet its tweens go on: 0.4 s is enough for the fade to play
    // back. In the 0.2 s after that, a rotation still running would turn another 7.2 degrees.
    loop.RunUntil([] { return false; }, 40, 10);
    const float angle = CircleAngle();
    loop.RunUntil([] { return false; }, 20, 10);
    EXPECT_FLOAT_EQ(CircleAngle(), angle) << "the rotation stopped once the fade played back";

    // Counts are compared with this fresh baseline. Hiding a hidden loader adds one tween, which
    // must be gone again after 0.4 s.
    const int before = Tweens::ActiveCount();
    loader.Hide();
    EXPECT_EQ(Tweens::ActiveCount(), before + 1) << "the show group plays backwards anyway";
    loop.RunUntil([] { return false; }, 40, 10);
    EXPECT_EQ(Tweens::ActiveCount(), before);
}

} // namespace
} // namespace ViewTests
