// The start-up scene's bar and the spinner, on the stepped loop; the bar also as the player sees
// it, drawn headless.

#include "Platform/Engine/Engine.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Views/Loading/CameraSetter.h"
#include "Views/Loading/Loader.h"
#include "Views/Loading/SceneProgressLoader.h"
#include "Views/Loading/StartUpScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Platform::Engine;
using namespace Drapo::PresentationLayer::Views::Loading;

namespace
{

class StartUpSceneTest : public Support::EngineLoopTest
{
protected:
    StartUpSceneTest()
    {
        loop.Scenes().SetRootSceneSetup([this] { activatedAt = Now(); });
        loop.Scenes().StartInStartUpScene(StartUpScene::SceneName, StartUpScene::Setup());
        bar = loop.Scenes().StartUpScene()->GetRootGameObjects()[0]->GetComponentInChildren<Slider>();
    }

    double Now() const { return loop.Engine().Driver().Time().TotalSeconds(); }

    Support::LogCapture logs;
    double activatedAt = -1.0;
    Ref<Slider> bar;
};

TEST_F(StartUpSceneTest, ALoadReadyAtOnceStillWaitsForOneFullFill)
{
    ASSERT_TRUE(bar);
    const double start = Now();
    // The load is ready (0.9) a frame after the bar starts; the fill goes on to its end.
    Step(10);
    Step(10);
    EXPECT_GT(bar->Value(), 0.0f);
    EXPECT_LT(bar->Value(), 0.1f);
    ASSERT_TRUE(RunUntil([&] { return activatedAt >= 0.0; }, 200));
    EXPECT_GE(activatedAt - start, SceneProgressLoader::FillSeconds) << "activated inside the fill";
    EXPECT_LT(activatedAt - start, SceneProgressLoader::FillSeconds + 0.1);
    EXPECT_EQ(loop.Scenes().StartUpScene(), nullptr) << "the root scene replaced the start-up scene";
    EXPECT_FALSE(bar) << "the bar went with its scene";
    for (const auto& line : logs.Lines())
        EXPECT_NE(line.type, Platform::LogType::Exception) << line.text;
}

TEST_F(StartUpSceneTest, TheBarHalfFullAsThePlayerSeesIt)
{
    FrameRenderer renderer(loop.Engine());
    Step(10); // the bar starts
    Frames(50, 10);
    ASSERT_NEAR(bar->Value(), 0.5f, 0.02f);
    Step(0);
    // The bar's left half filled up to the middle, the right half still empty, the backdrop
    // beside it.
    EXPECT_TRUE(Support::MatchesGolden(*renderer.CaptureFrame(), "start-up-bar",
                                       {.maxChannelDifference = 4, .maxDifferingPixels = 0}));
}

TEST(SpinnerTest, HidingASpinnerThatDoesNotTurnOnlyDeactivatesIt)
{
    Support::EngineLoop loop;
    GameObject& object = GameObject::Create("Spinner");
    auto& spinner = object.AddComponent<Loader>();
    const int before = Tweens::ActiveCount();
    spinner.HideProgress();
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(Tweens::ActiveCount(), before);

    spinner.ShowProgress(1.0f);
    EXPECT_TRUE(object.ActiveSelf());
    loop.Frames(25, 10); // a quarter turn
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 270.0f, 3.0f) << "clockwise";
    loop.Frames(100, 10);
    EXPECT_EQ(Tweens::ActiveCount(), before + 1) << "it turns endlessly";
    spinner.HideProgress();
    EXPECT_EQ(Tweens::ActiveCount(), before);
    EXPECT_FALSE(object.ActiveSelf());
}

} // namespace

namespace
{

TEST(CameraSetterTest, SetsItsCanvasToTheMainCameraWhenMade)
{
    Support::EngineLoop loop;
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    GameObject::Create("Other Camera").AddComponent<Camera>();

    GameObject& canvasObject = GameObject::CreateWithTransform<RectTransform>("Canvas");
    canvasObject.SetActive(false); // configured before it wakes, as its scene makes it
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<CameraSetter>().canvas = Ref<Canvas>(canvas);
    EXPECT_EQ(canvas.WorldCamera(), nullptr);
    canvasObject.SetActive(true);
    EXPECT_EQ(canvas.WorldCamera(), &camera);
}

} // namespace
