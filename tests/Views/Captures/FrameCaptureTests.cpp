#include "Api/Popups/IInGamePopupService.h"
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Dialogs/BaseNoTargetDialog.h"
#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Framework/InGamePopup/InGamePopupInstaller.h"
#include "Framework/InGamePopup/InGamePopupTemplates.h"
#include "Framework/NativePopup/NativePopupAndroid.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Views/Common/Dialogs/Animation/SlideAnimationComponent.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

// Whole frames as the player sees them, drawn headless by the frame renderer, checked at a few
// pixels (bottom-left origin; ±8 per channel for the blending's rounding and the text nearby).
// DRAPO_CAPTURE_DIR=<folder> also writes them as PNG files.

namespace
{

using namespace Platform::Engine;
using namespace Drapo::PresentationLayer::Views::Common::Dialogs::Animation;

testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 8)
{
    auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return testing::AssertionFailure()
               << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ") is not ("
               << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
    return testing::AssertionSuccess();
}

// Writes the frame to $DRAPO_CAPTURE_DIR/<name> when that is set, to look at by eye.
void SaveIfAsked(const Texture2D& frame, const std::string& name)
{
    const char* dir = std::getenv("DRAPO_CAPTURE_DIR");
    if (dir == nullptr)
        return;
    const auto png = frame.EncodeToPNG();
    std::ofstream(std::string(dir) + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

Color32 Times(Color color, float factor)
{
    return Color{color.r * factor, color.g * factor, color.b * factor, 1.0f}.ToColor32();
}

// A dialog whose green panel slides up from the bottom of the screen when it shows.
class SlideDialog final : public Framework::Dialogs::BaseNoTargetDialog
{
public:
    Ref<RectTransform> panel;

    Platform::Task<> Show() override
    {
        auto based = BaseNoTargetDialog::Show();
        if (!_slide)
            _slide = std::make_unique<BottomAppearAnimationComponent>(*panel, nullptr);
        return _slide->ShowExternal();
    }

private:
    std::unique_ptr<BottomAppearAnimationComponent> _slide;
};

TypedTemplate<SlideDialog> SlideDialogTemplate()
{
    return TypedTemplate<SlideDialog>(Template::WithTransform<RectTransform>(
        "SlideDialog",
        [](GameObject& root)
        {
            auto& rect = static_cast<RectTransform&>(root.GetTransform());
            rect.SetAnchorMin({0.0f, 0.0f});
            rect.SetAnchorMax({1.0f, 1.0f});
            rect.SetSizeDelta({0.0f, 0.0f});
            GameObject& panel = GameObject::CreateWithTransform<RectTransform>("Panel", &root.GetTransform());
            auto& panelRect = static_cast<RectTransform&>(panel.GetTransform());
            panelRect.SetAnchorMin({0.0f, 0.0f});
            panelRect.SetAnchorMax({1.0f, 0.0f});
            panelRect.SetPivot({0.5f, 1.0f});
            panelRect.SetSizeDelta({0.0f, 1000.0f});
            panel.AddComponent<Image>().SetColor({0.0f, 0.8f, 0.0f, 1.0f});
            root.AddComponent<SlideDialog>().panel = Ref<RectTransform>(panelRect);
        }));
}

class FrameCaptureTest : public testing::Test
{
protected:
    Platform::DI::DiContainer container;
    Support::EngineLoop loop;
    Support::LogCapture logs;
    std::unique_ptr<FrameRenderer> renderer = std::make_unique<FrameRenderer>(loop.Engine());

    FrameCaptureTest()
    {
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        // The game's screen beneath: white.
        GameObject& screen = GameObject::CreateWithTransform<RectTransform>("Screen");
        screen.AddComponent<Canvas>();
        GameObject& white = GameObject::CreateWithTransform<RectTransform>("White", &screen.GetTransform());
        auto& rect = static_cast<RectTransform&>(white.GetTransform());
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        white.AddComponent<Image>();
    }
    ~FrameCaptureTest() override { renderer.reset(); }

    std::shared_ptr<Texture2D> Frame()
    {
        loop.Step();
        return renderer->CaptureFrame();
    }
};

TEST_F(FrameCaptureTest, AConfirmationOverADialogThatSlidIn)
{
    auto prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
    prefabs->prefabs = {
        Framework::Dialogs::DialogPrefab::Of(SlideDialogTemplate()),
        Framework::Dialogs::DialogPrefab::Of(Framework::InGamePopup::InGamePopupTemplates::Area())};
    container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
    container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
    Framework::Dialogs::SettingsDialogSystemInstaller installer;
    installer.settings = prefabs;
    installer.canvasPrefab = Framework::Dialogs::DialogCanvasTemplate::Create();
    container.Install(installer);
    container.Install<Framework::InGamePopup::InGamePopupInstaller>();
    container.Start();
    auto dialogs = container.Resolve<Framework::Dialogs::DialoguesSystem>();

    auto shown = dialogs->Show<SlideDialog>();
    ASSERT_TRUE(loop.RunUntil([&] { return shown.IsCompleted(); }, 100));
    auto slid = Frame();
    const Color32 green{0, 204, 0, 255};
    EXPECT_TRUE(Near(slid->GetPixel(20, 100), green)) << "the panel fills the bottom 400 pixels";
    EXPECT_TRUE(Near(slid->GetPixel(20, 500), {255, 255, 255, 255})) << "the screen above it";

    auto popups = container.Resolve<Drapo::Api::Popups::IInGamePopupService>();
    popups->ShowConfirm("Buy?", "It costs 5", {"Yes", {}}, {"No", {}});
    loop.Frames(70, 16);
    auto frame = Frame();
    SaveIfAsked(*frame, "confirm-over-slid-dialog.png");
    EXPECT_TRUE(Near(frame->GetPixel(20, 100), Times({0.0f, 0.8f, 0.0f, 1.0f}, 0.45f)))
        << "the backdrop dims the panel";
    EXPECT_TRUE(Near(frame->GetPixel(20, 800), Times(Color::White(), 0.45f))) << "and the screen";
    EXPECT_TRUE(Near(frame->GetPixel(100, 600), Color{0.98f, 0.95f, 0.97f, 1.0f}.ToColor32()))
        << "the popup's body";
    EXPECT_TRUE(Near(frame->GetPixel(250, 380), Color{0.86f, 0.25f, 0.52f, 1.0f}.ToColor32()))
        << "its accept button";
    EXPECT_TRUE(Near(frame->GetPixel(160, 380), Color{0.55f, 0.55f, 0.6f, 1.0f}.ToColor32()))
        << "its cancel button";
    container.Dispose();
}

TEST_F(FrameCaptureTest, TheNativeAlertAndAToast)
{
    Framework::NativePopup::NativePopupAndroid native;
    native.ShowOkDialog("Rate us", "Do you like the game?", "OK");
    auto alert = Frame();
    EXPECT_TRUE(Near(alert->GetPixel(20, 20), {128, 128, 128, 255})) << "the blocker dims the screen";
    EXPECT_TRUE(Near(alert->GetPixel(60, 390), Color{0.97f, 0.97f, 0.97f, 1.0f}.ToColor32())) << "the panel";
    native.ShowToast("Press again to quit", false);
    auto both = Frame();
    SaveIfAsked(*both, "native-alert-and-toast.png");
    EXPECT_TRUE(Near(both->GetPixel(60, 120), {58, 58, 58, 255}))
        << "the toast near the bottom, over the dim";

    loop.Engine().QueuePlatformEvent(PlatformEvent::PointerDown(0, {20.0f, 20.0f}));
    loop.Engine().QueuePlatformEvent(PlatformEvent::PointerUp(0, {20.0f, 20.0f}));
    loop.Frames(10);
    auto toastOnly = Frame();
    EXPECT_TRUE(Near(toastOnly->GetPixel(20, 500), {255, 255, 255, 255})) << "a tap outside closed the alert";
    EXPECT_TRUE(Near(toastOnly->GetPixel(60, 120), {71, 71, 71, 255})) << "the toast over the white screen";
    loop.RunUntil([] { return false; }, 140, 16);
    EXPECT_TRUE(Near(Frame()->GetPixel(60, 120), {255, 255, 255, 255})) << "faded after 2 s";
}

} // namespace
