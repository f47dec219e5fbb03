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
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Views/Common/Dialogs/Animation/SlideAnimationComponent.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// Whole frames as the player sees them, drawn headless by the frame renderer and compared with
// their golden pictures (tests/Golden/FrameCaptureTest).

namespace
{

using namespace Platform::Engine;
using namespace Drapo::PresentationLayer::Views::Common::Dialogs::Animation;

// Plain shapes: the blending's rounding is all a check allows for.
constexpr Support::GoldenTolerance Exact{.maxChannelDifference = 4, .maxDifferingPixels = 0};
// Frames with text: a few of its edge pixels may round apart too.
constexpr Support::GoldenTolerance Text{.maxChannelDifference = 8, .maxDifferingPixels = 40};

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
    // The green panel fills the bottom 400 pixels, the white screen above it.
    EXPECT_TRUE(Support::MatchesGolden(*Frame(), "slid-dialog", Exact));

    auto popups = container.Resolve<Drapo::Api::Popups::IInGamePopupService>();
    popups->ShowConfirm("Buy?", "It costs 5", {"Yes", {}}, {"No", {}});
    loop.Frames(70, 16);
    // The backdrop dims the panel and the screen; the popup's body, its accept and cancel buttons.
    EXPECT_TRUE(Support::MatchesGolden(*Frame(), "confirm-over-slid-dialog", Text));
    container.Dispose();
}

TEST_F(FrameCaptureTest, TheNativeAlertAndAToast)
{
    Framework::NativePopup::NativePopupAndroid native;
    native.ShowOkDialog("Rate us", "Do you like the game?", "OK");
    // The blocker dims the screen under the alert's panel.
    EXPECT_TRUE(Support::MatchesGolden(*Frame(), "native-alert", Text));
    native.ShowToast("Press again to quit", false);
    // The toast near the bottom, over the dim.
    EXPECT_TRUE(Support::MatchesGolden(*Frame(), "native-alert-and-toast", Text));

    loop.Engine().QueuePlatformEvent(PlatformEvent::PointerDown(0, {20.0f, 20.0f}));
    loop.Engine().QueuePlatformEvent(PlatformEvent::PointerUp(0, {20.0f, 20.0f}));
    loop.Frames(10);
    // A tap outside closed the alert; the toast stays, over the white screen.
    EXPECT_TRUE(Support::MatchesGolden(*Frame(), "toast", Text));
    loop.RunUntil([] { return false; }, 140, 16);
    // Faded after 2 s: the white screen alone.
    EXPECT_TRUE(Support::MatchesGolden(*Frame(), "toast-faded", Exact));
}

} // namespace
