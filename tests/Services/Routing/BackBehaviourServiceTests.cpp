// The back key, driven as the phone drives it: a back-key press delivered to the engine, the
// service ticked by the root container each frame, real dialogs and loaded scenes, and fakes of
// the routers, the toast and the tutorial.

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Dialogs/BaseNoTargetDialog.h"
#include "Framework/Dialogs/DialoguesPrefabMap.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlatformEvent.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Rx/Subject.h"
#include "Services/Routing/BackBehaviourService.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/LocalizationStub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using namespace Platform::Engine;
using Drapo::ApplicationLayer::Routing::BackBehaviourService;
using Framework::Dialogs::DialoguesSystem;

// Every router and popup call, in order.
using Calls = std::vector<std::string>;

// Writes toasts to the journal; the dialog calls do nothing, and the awaited one completes at once
// so that no caller is left waiting.
class RecordingPopup final : public Drapo::Api::Popups::INativePopup
{
public:
    explicit RecordingPopup(Calls& calls) : _calls(calls) {}
    void ShowDialog(std::string, std::string, std::vector<Drapo::Api::Popups::NativeButton>, bool) override {}
    void ShowOkDialog(std::string, std::string, std::string) override {}
    void ShowToast(std::string message, bool isLong) override
    {
        // Spells out the toast's length, so a long toast in place of a short one breaks the
        // comparison with the Toast constant.
        _calls.push_back("Toast " + message + (isLong ? " long" : " short"));
    }
    Platform::Task<> ShowOkDialogAsync(std::string, std::string, std::string) override
    {
        return Platform::Task<>::CompletedTask();
    }

private:
    // The fixture's own list, held by reference, so toasts and router calls share one order. The
    // list has to outlive any use of the popup.
    Calls& _calls;
};

// Puts the key in brackets, so "Common/BackToExit" comes back as "[Common/BackToExit]" and a text
// shown without being localized would stand out. Parameters are ignored.
class BracketTexts final : public Support::LocalizationStub
{
public:
    Framework::Core::Extensions::AsyncEvent<>& LanguageHasChanged() override { return _changed; }
    std::string GetLocalization(const std::string& key) override { return "[" + key + "]"; }
    std::string GetLocalizationWithParams(const std::string& key,
                                          const Platform::Text::OrderedMap<std::string, std::string>&) override
    {
        return GetLocalization(key);
    }
    std::string GetLocalizationWithDefaultParams(const std::string& key, const std::vector<std::string>&) override
    {
        return GetLocalization(key);
    }

private:
    Framework::Core::Extensions::AsyncEvent<> _changed;
};

// Adds nothing to the base dialog, so the tests see the plain show and close behaviour.
class PlainDialog final : public Framework::Dialogs::BaseNoTargetDialog
{
};

// Wires the real service, dialog system and scenes to fakes at the edges. The container is
// declared before the loop that gets a pointer to it, and so is destroyed after it.
class BackKeyTest : public testing::Test
{
protected:
    Platform::DI::DiContainer container;
    Support::EngineLoop loop;
    Support::LogCapture logs;
    Calls calls;
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    std::shared_ptr<Support::Fakes::FakeRouter> router = std::make_shared<Support::Fakes::FakeRouter>();
    std::shared_ptr<Support::Fakes::FakeProfileRouter> profileRouter = std::make_shared<Support::Fakes::FakeProfileRouter>();
    std::shared_ptr<DialoguesSystem> dialogs;

    BackKeyTest()
    {
        loop.Scenes().SetRootContainer(&container);
        // A scene must be registered before Load can succeed; an empty setup is enough, as what
        // matters here is which scenes are loaded.
        for (const char* scene : {"DressUp", "Voting", "Profile", "StarPass"})
            loop.Scenes().RegisterScene(scene, {});

        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        auto prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
        // The template's root carries the PlainDialog component, which is what lets
        // Show<PlainDialog> create the dialog from this map.
        prefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(TypedTemplate<PlainDialog>(
            Template::WithTransform<RectTransform>("Plain", [](GameObject& root)
                                                   { root.AddComponent<PlainDialog>(); })))};
        Framework::Dialogs::SettingsDialogSystemInstaller dialogInstaller;
        dialogInstaller.settings = prefabs;
        dialogInstaller.canvasPrefab = Template::WithTransform<RectTransform>(
            "DialogCanvas", [](GameObject& root) { root.AddComponent<Canvas>(); });
        container.Install(dialogInstaller);

        // Both routers write into the same list as the popup, so one comparison checks which calls
        // were made, in what order, and that nothing else was called.
        router->calls.Journal(&calls);
        profileRouter->calls.Journal(&calls);
        container.Bind<Drapo::ApplicationLayer::Routing::IRouter>().FromInstance(router);
        container.Bind<Drapo::ApplicationLayer::Routing::IProfileRouter>().FromInstance(profileRouter);
        container.Bind<Drapo::Api::Popups::INativePopup>().FromInstance(std::make_shared<RecordingPopup>(calls));
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(std::make_shared<BracketTexts>());
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        container.BindInterfacesTo<BackBehaviourService>().AsSingle();
        // Start comes after the bindings and installers above, and the dialog system is resolved
        // from the started container.
        container.Start();
        dialogs = container.Resolve<DialoguesSystem>();
    }

    // Lets engine time run on to `seconds` (the first frames of the run included).
    void RunTo(double seconds)
    {
        // Engine time cannot go back: a target at or before the present steps nothing, so the
        // times within a test must rise. From 10 s, a target of 12 s steps 2000 ms.
        const auto target = Platform::TimeSpan::FromSeconds(seconds);
        const auto now = loop.Engine().Driver().Time();
        if (target > now)
            loop.Step(static_cast<int>((target - now).TotalMilliseconds()));
    }

    // One press of the back key at `seconds` of engine time, released in the next frame.
    void PressAt(double seconds)
    {
        RunTo(seconds);
        loop.Engine().QueuePlatformEvent(PlatformEvent::KeyDown(Input::BackKey));
        // A step of zero runs a frame without moving time on, so the press is handled at exactly
        // the requested second. The two second limits below depend on that.
        loop.Step(0);
        // Without the release the key would stay down, and the next PressAt would not be a new
        // press.
        loop.Engine().QueuePlatformEvent(PlatformEvent::KeyUp(Input::BackKey));
        loop.Step(0);
    }

    // The loop has to be stepped for the load to finish. A failed ASSERT leaves this helper alone,
    // not the test that called it, so the test runs on with the failure recorded.
    void Load(const std::string& scene)
    {
        auto loading = loop.Scenes().LoadSceneAsync(scene);
        ASSERT_TRUE(loop.RunUntil([&] { return loading.IsCompleted(); }));
        ASSERT_TRUE(loading.IsCompletedSuccessfully());
    }

    // Show and Get finish without stepping the loop. Tests read IsShowing through the returned
    // reference after the dialog has closed, so they rely on the object outliving the close.
    PlainDialog& OpenDialog()
    {
        auto shown = dialogs->Show<PlainDialog>();
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
        auto got = dialogs->Get<PlainDialog>();
        return *got.Result();
    }

    bool Quit() const { return loop.Engine().QuitRequested(); }

    // Returns the captured log lines that contain the text anywhere, not just at their start.
    std::vector<std::string> Lines(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& line : logs.Lines())
        {
            if (line.text.find(prefix) != std::string::npos)
                found.push_back(line.text);
        }
        return found;
    }
};

// What RecordingPopup writes for a short toast whose text came through BracketTexts.
const std::string Toast = "Toast [Common/BackToExit] short";

TEST_F(BackKeyTest, ADialogIsClosedFirstEvenOverTheDressUpScreen)
{
    // Outside the tutorial the dress-up screen is left through ExitToDescription; with the
    // tutorial on, the same press leads to ExitToMenu.
    tutorial->available = false;
    Load("DressUp");
    PlainDialog& dialog = OpenDialog();
    ASSERT_TRUE(dialog.IsShowing());

    PressAt(10.0);
    EXPECT_FALSE(dialog.IsShowing());
    // Closing the dialog uses up the press: no router is called and no toast shown.
    EXPECT_TRUE(calls.empty());
    // The press spans two frames, key down and key up, but is logged once.
    EXPECT_EQ(Lines("Back Pressed").size(), 1u);

    // With the dialog gone, the next press leaves the dress-up screen for the challenge card.
    PressAt(11.0);
    EXPECT_EQ(calls, Calls({"ExitToDescription()"}));
    EXPECT_FALSE(Quit());
}

TEST_F(BackKeyTest, ScreensAreClosedInTheirFixedOrderNotByTheLastOpened)
{
    struct Case
    {
        const char* name;
        // In loading order, so the last name is the screen opened most recently.
        std::vector<std::string> loaded;
        std::string expected;
    };
    // Each row is a fault: a voting screen opened over the dress-up screen closed first, or a
    // screen routed to the wrong close.
    const std::vector<Case> cases = {
        {"dress-up under voting", {"DressUp", "Voting"}, "ExitToDescription()"},
        {"voting", {"Voting"}, "CloseVotingScreen()"},
        {"profile over star pass", {"StarPass", "Profile"}, "CloseProfileScreen(true)"},
        {"star pass", {"StarPass"}, "CloseStarPassScreen()"},
    };
    // Grows by 5 s before each press, giving 15, 20, 25 and 30 s. That keeps the presses clear of
    // the two second limit, so none can be taken for a quit.
    double at = 10.0;
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        for (const auto& scene : row.loaded)
            Load(scene);
        // Cleared after loading, so the comparison sees just what the press caused.
        calls.clear();
        PressAt(at += 5.0);
        EXPECT_EQ(calls, Calls({row.expected}));
        EXPECT_FALSE(Quit());
        // The routers are fakes and close nothing, so the scenes are unloaded here; otherwise they
        // would still be open in the next row and change which screen is closed.
        for (const auto& scene : row.loaded)
        {
            auto unloading = loop.Scenes().UnloadSceneAsync(scene);
            ASSERT_TRUE(loop.RunUntil([&] { return unloading.IsCompleted(); }));
        }
    }
    // Counted over the whole table: the dress-up screen is open in the first row alone.
    EXPECT_EQ(Lines("Closing Scene: DressUp").size(), 1u);
}

TEST_F(BackKeyTest, OnTheBareHomeScreenPressesWithinTwoSecondsQuitAndLaterOnesToastAgain)
{
    PressAt(10.0);
    EXPECT_EQ(calls, Calls({Toast}));
    // With no scene loaded the service reports the root scene and goes on to the quit step.
    EXPECT_EQ(Lines("Closing Scene: Root").size(), 1u);
    EXPECT_EQ(Lines("Trying to close game...").size(), 1u);
    EXPECT_FALSE(Quit());

    PressAt(12.0); // 2.0 s after the toast: toasts and re-arms
    EXPECT_EQ(calls, Calls({Toast, Toast}));
    EXPECT_FALSE(Quit());

    // The limit runs from the latest toast: 13.9 is 3.9 s after the first one but 1.9 s after the
    // second, so this press quits.
    PressAt(13.9); // 1.9 s after the last toast
    EXPECT_TRUE(Quit());
    EXPECT_EQ(calls, Calls({Toast, Toast}));
    EXPECT_EQ(Lines("Closing Game...").size(), 1u);
}

// Before any toast the limit is counted from the start of the run, as if one had been shown at 0
// s: a press at 1.0 s falls within 2 s and quits. This is why the other tests first press at 10 s
// or later.
TEST_F(BackKeyTest, APressInTheFirstTwoSecondsOfTheRunQuitsWithoutTheToast)
{
    PressAt(1.0);
    EXPECT_TRUE(Quit());
    EXPECT_TRUE(calls.empty());
}

TEST_F(BackKeyTest, DuringTheTutorialThePanelSwitchDecidesDialogsAndTheDressUpExit)
{
    tutorial->available = true;
    Load("DressUp");
    PlainDialog& dialog = OpenDialog();

    // Panel off: the dialog stays, and leaving the dress-up screen arms the quit instead.
    tutorial->challengePanelEnabled = false;
    PressAt(10.0);
    EXPECT_TRUE(dialog.IsShowing());
    EXPECT_EQ(calls, Calls({Toast}));
    EXPECT_FALSE(Quit());

    // Panel on: the dialog closes first, then the press leaves for the home screen.
    tutorial->challengePanelEnabled = true;
    // 5 s after the toast, so the quit armed at 10 s has lapsed and cannot decide this press.
    PressAt(15.0);
    EXPECT_FALSE(dialog.IsShowing());
    // The fake router only records ExitToMenu, so the dress-up scene stays loaded for the presses
    // that follow.
    PressAt(20.0);
    EXPECT_EQ(calls, Calls({Toast, "ExitToMenu()"}));
    EXPECT_FALSE(Quit());

    // Panel off again: a second press within 2 s of the toast quits from the dress-up screen.
    tutorial->challengePanelEnabled = false;
    PressAt(25.0);
    // 1 s after the toast at 25 s, so it quits and adds no further toast to the journal.
    PressAt(26.0);
    EXPECT_TRUE(Quit());
    EXPECT_EQ(calls, Calls({Toast, "ExitToMenu()", Toast}));
}

} // namespace
