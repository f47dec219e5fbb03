// The waiting loader through the dialog system, and the blocker that takes the taps behind it.

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Support/ViewTestSupport.h"
#include "Views/Common/Dialogs/WaitingFullScreenLoaderTemplate.h"
#include "Views/Loading/DialogServiceProvider.h"
#include "Views/Loading/UIBlockerTemplate.h"

#include <gtest/gtest.h>

namespace
{

using namespace Platform::Engine;
using namespace Drapo::PresentationLayer::Views::Loading;
using Drapo::PresentationLayer::Views::Common::Dialogs::WaitingFullScreenLoader;
using Drapo::PresentationLayer::Views::Common::Dialogs::WaitingFullScreenLoaderTemplate;

// Runs the real dialog system with its installer and canvas, so the tests cover the provider and
// the blocker together with the system's own showing and hiding.
class DialogServiceProviderTest : public ViewTests::ViewTest
{
protected:
    // The settings and the canvas prefab are set before the installer runs, and the dialog system
    // is resolved only once the container has started.
    DialogServiceProviderTest()
    {
        auto prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
        // The dialogs are asked for by type, so each one that a test shows or gets needs its entry
        // in this map.
        prefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(WaitingFullScreenLoaderTemplate::Create()),
                            Framework::Dialogs::DialogPrefab::Of(UIBlockerTemplate::Create())};
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        Framework::Dialogs::SettingsDialogSystemInstaller installer;
        installer.settings = prefabs;
        installer.canvasPrefab = Framework::Dialogs::DialogCanvasTemplate::Create();
        container.Install(installer);
        container.Start();
        dialogs = container.Resolve<Framework::Dialogs::DialoguesSystem>();
    }

    Platform::DI::DiContainer container;
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs;
};

TEST_F(DialogServiceProviderTest, ShowsAndHidesTheWaitingLoader)
{
    DialogServiceProvider provider(dialogs);
    auto shown = provider.FullScreenLoader(true);
    // Showing may take several frames; the wait gives up after 50, so a show that never ends fails
    // the test instead of hanging it.
    ASSERT_TRUE(loop.RunUntil([&] { return shown.IsCompleted(); }, 50));
    // The loader has been loaded by the show, so this Get is expected to be complete without
    // another frame.
    auto loader = dialogs->Get<WaitingFullScreenLoader>();
    ASSERT_TRUE(loader.IsCompletedSuccessfully());
    EXPECT_TRUE(loader.Result()->IsShowing());
    auto hidden = provider.FullScreenLoader(false);
    ASSERT_TRUE(loop.RunUntil([&] { return hidden.IsCompleted(); }, 50));
    EXPECT_FALSE(loader.Result()->IsShowing());
    // Hiding has to switch the object off as well as clear the showing state.
    EXPECT_FALSE(loader.Result()->GetGameObject().ActiveSelf());
}

TEST_F(DialogServiceProviderTest, TheBlockerTakesTheTapsBehindIt)
{
    GameObject& buttonObject = ViewTests::MakeRect("Button", Root(), {400.0f, 400.0f}).GetGameObject();
    // The image gives the button a graphic that pointer events can hit.
    buttonObject.AddComponent<Image>();
    int clicks = 0;
    auto& button = buttonObject.AddComponent<Button>();
    // The listener is tied to the button, so it goes when the button does.
    button.OnClick().AddListener([&] { ++clicks; }).AddTo(button);
    Step();
    const Vector2 at{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
    Down(at);
    Up(at);
    // This first click proves that the point lies on the button, so the missing click later can
    // only come from the blocker.
    EXPECT_EQ(clicks, 1);

    auto shown = dialogs->Show<UIBlocker>();
    ASSERT_TRUE(loop.RunUntil([&] { return shown.IsCompleted(); }, 50));
    Down(at);
    Up(at);
    EXPECT_EQ(clicks, 1) << "blocked";
    // HideLast finds nothing it may hide although the blocker is showing; only the explicit Hide
    // below takes it away.
    EXPECT_FALSE(dialogs->HideLast()) << "the back key leaves it";

    auto hidden = dialogs->Hide<UIBlocker>();
    ASSERT_TRUE(loop.RunUntil([&] { return hidden.IsCompleted(); }, 50));
    Down(at);
    Up(at);
    // The count moves from 1 to 2: the tap made while blocked was dropped, not delivered late.
    EXPECT_EQ(clicks, 2);
}

} // namespace
