// The bottom menu in the whole game, in this process, against the local server, for a player past
// the tutorial: its buttons are the fallback configuration's six, all enabled, Home lit; a tap on
// Voting loads the voting scene (Voting, the home canvas off) and the voting screen's way home (a
// request of Home) unloads it again; a tap on Feed shows the social feed's dialog (Feed) with its own
// menu, whose Home button hides it again (Home), as the back key does. The back key closes the
// voting screen too (Home, the scene unloaded), and a tap on Streak shows the streak dialog
// (Streak), whose close goes back to Home, and a tap on Profile loads the profile scene (Profile).
// (Voting's highlight is not watched: the menu goes with the home canvas while voting shows.)

#include "Api/Navigation/INavigationService.h"
#include "BootEndSubscription.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/PlatformEvent.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Services/Boot/Bootstrap.h"
#include "Support/Net/TestDevServer.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuView.h"
#include "Views/ChallengeScreen/Streaks/Dialogs/StreaksFlowDialog.h"
#include "Views/Social/SocialDialog.h"
#include "WholeGameRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Drapo::Api::Navigation::NavigationState;
using Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::BottomMenuItemView;
using Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::BottomMenuView;
using Platform::Engine::GameObject;

// Written by MenuPlayer during the run and read by the test afterwards, through a shared pointer
// that keeps it alive when the component is gone. A flag stays false if its stage was never
// passed.
struct Seen
{
    // In the order in which the menu holds its items, which the test compares as well as the set
    // of buttons.
    std::vector<NavigationState> shownButtons;
    bool allEnabled = false;
    bool homeLit = false;
    bool votingDark = false;
    bool votingOpened = false;
    bool homeCanvasOffInVoting = false;
    bool votingClosed = false;
    bool feedOpened = false;
    bool feedMenuShown = false;
    bool feedClosed = false;
    bool feedClosedByBack = false;
    bool votingOpenedAgain = false;
    bool votingClosedByBack = false;
    bool streakOpened = false;
    // How the streak dialog was closed: "ok", "later" (its buttons) or "back" (the key).
    std::string streakClosedWith;
    bool streakClosed = false;
    bool profileOpened = false;
    // Names what is being waited for, not what was last achieved. It is set just before the action
    // that should bring it about, so a failure message tells which result never came.
    std::string stage = "boot";
};

// The highlight is the canvas group on the child named "Active", and its alpha tells how lit the
// button is, from 0 for dark to 1 for lit. The result is -1 if the item has no such child.
float Highlight(const BottomMenuItemView& item)
{
    for (auto* group : item.GetGameObject().GetComponentsInChildren<Platform::Engine::CanvasGroup>())
        if (group->GetGameObject().Name() == "Active")
            return group->Alpha();
    return -1.0f;
}

// Plays the test as a chain of stages, one check per Update. A stage first waits for the effect of
// the action before it, records it, then performs the next action and calls Next. While the effect
// is missing, Give lets time pass and ends the game after 20 seconds, so a stuck stage leaves its
// name in `seen`.
class MenuPlayer final : public Platform::Engine::Behaviour
{
public:
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();

protected:
    void Update() override
    {
        auto& engine = Platform::Engine::Engine::Require();
        // There is no container in the first frames of the boot, and nothing can be subscribed or
        // resolved before it exists.
        auto* container = engine.Scenes().RootContainer();
        if (container == nullptr)
            return;
        // Reached on each Update, so it relies on Once to subscribe a single time. The stages must
        // not start before the boot's end, even if the menu is already there.
        _bootEnd.Once(*this, *container, [this](const Platform::Unit&) { _bootEnded = true; });
        if (!_bootEnded)
            return;
        // Unscaled time keeps the pauses and limits independent of the game's time scale.
        const double now = engine.Driver().UnscaledTime().TotalSeconds();
        if (now < _waitUntil)
            return;
        auto navigation = container->Resolve<Drapo::Api::Navigation::INavigationService>();
        // Looked up afresh on each Update, because the scenes change during the run and a kept
        // pointer could outlive its menu. It may be null, which the stages that tap the menu after
        // a screen has closed check for.
        auto* object = GameObject::Find("BottomMenu");
        auto* menu = object != nullptr ? object->GetComponent<BottomMenuView>() : nullptr;
        if (_stage == 0)
        {
            // The Voting item shows that the menu has been filled, not merely created. This stage
            // has no time limit of its own, as Next hasn't yet set a start to count from.
            if (menu == nullptr || !object->ActiveInHierarchy() || menu->Item(NavigationState::Voting) == nullptr)
                return;
            // A second for the highlight's fade.
            Next(now, 1);
            return;
        }
        if (_stage == 1)
        {
            for (auto* item : menu->itemContainer->GetGameObject().GetComponentsInChildren<BottomMenuItemView>())
                seen->shownButtons.push_back(item->State());
            // An empty list would leave this true; the test's comparison of the shown buttons
            // catches that case.
            seen->allEnabled = true;
            for (auto state : seen->shownButtons)
                seen->allEnabled = seen->allEnabled && menu->Item(state)->Interactable();
            // The margins of 0.01 allow for a fade that ends a hair short of its target. Stage 0
            // left it a second to finish.
            seen->homeLit = Highlight(*menu->Item(NavigationState::Home)) > 0.99f;
            seen->votingDark = Highlight(*menu->Item(NavigationState::Voting)) < 0.01f;
            seen->stage = "voting";
            menu->Item(NavigationState::Voting)->button->OnClick().Invoke();
            // The stage numbers go from 1 straight to 3; there is no stage 2.
            Next(now, 3);
            // Takes back the one-second pause that Next has just set, so it has to come after that
            // call. Stage 3 is then checked from the next Update on, while its 20 seconds still
            // count from the tap.
            _waitUntil = now;
            return;
        }
        if (_stage == 3)
        {
            // The state and the scene are checked together, since the state may change before the
            // scene has finished loading.
            if (navigation->CurrentState() != NavigationState::Voting || !engine.Scenes().IsLoaded("Voting"))
                return Give(now, 20.0);
            seen->votingOpened = true;
            auto* canvas = GameObject::Find("ChallengesCanvas");
            // A canvas that can't be found counts as off, the same as one that is switched off.
            seen->homeCanvasOffInVoting = canvas == nullptr || !canvas->ActiveSelf();
            seen->stage = "voting closed";
            // Stands in for the voting screen's own way home by making the same request directly.
            navigation->ExecuteStateChange(NavigationState::Home);
            Next(now, 4);
            return;
        }
        if (_stage == 4)
        {
            if (navigation->CurrentState() != NavigationState::Home || engine.Scenes().IsLoaded("Voting"))
                return Give(now, 20.0);
            seen->votingClosed = true;
            seen->stage = "feed";
            // The home menu is expected back as soon as the state is Home and the scene is gone.
            // Without it the run ends at once instead of waiting, and the stage stays at "feed"
            // for the failure message.
            if (menu == nullptr || menu->Item(NavigationState::Feed) == nullptr)
                return Platform::Engine::Application::Quit();
            menu->Item(NavigationState::Feed)->button->OnClick().Invoke();
            Next(now, 5);
            return;
        }
        // Shared by stages 5 to 8; the earlier ones have returned before this point. Null when no
        // such dialog exists.
        auto* feed = GameObject::Find("SocialDialog");
        auto* dialog = feed != nullptr ? feed->GetComponent<Drapo::PresentationLayer::Views::Social::SocialDialog>() : nullptr;
        if (_stage == 5)
        {
            // Waits for the Home item of the dialog's own menu too, because the tap below goes to
            // that item and not to the home screen's menu.
            if (navigation->CurrentState() != NavigationState::Feed || dialog == nullptr || !feed->ActiveInHierarchy() ||
                dialog->bottomMenu->Item(NavigationState::Home) == nullptr)
                return Give(now, 20.0);
            seen->feedOpened = true;
            seen->feedMenuShown = dialog->bottomMenu->Item(NavigationState::Home)->GetGameObject().ActiveInHierarchy();
            seen->stage = "feed closed";
            dialog->bottomMenu->Item(NavigationState::Home)->button->OnClick().Invoke();
            Next(now, 6);
            return;
        }
        if (_stage == 6)
        {
            // A dialog that is hidden and one that is destroyed both count as closed.
            if (navigation->CurrentState() != NavigationState::Home || (feed != nullptr && feed->ActiveInHierarchy()))
                return Give(now, 20.0);
            seen->feedClosed = true;
            seen->stage = "feed again";
            if (menu == nullptr || menu->Item(NavigationState::Feed) == nullptr)
                return Platform::Engine::Application::Quit();
            // Opened a second time, so that the back key can be tried on the same dialog that its
            // Home button has just closed.
            menu->Item(NavigationState::Feed)->button->OnClick().Invoke();
            Next(now, 7);
            return;
        }
        if (_stage == 7)
        {
            if (navigation->CurrentState() != NavigationState::Feed || feed == nullptr || !feed->ActiveInHierarchy())
                return Give(now, 20.0);
            seen->stage = "back key";
            PressBack(engine);
            Next(now, 8);
            return;
        }
        if (_stage == 8)
        {
            // The same condition as after the Home button: the key has to lead to the same end.
            if (navigation->CurrentState() != NavigationState::Home || (feed != nullptr && feed->ActiveInHierarchy()))
                return Give(now, 20.0);
            seen->feedClosedByBack = true;
            seen->stage = "voting again";
            if (menu == nullptr || menu->Item(NavigationState::Voting) == nullptr)
                return Platform::Engine::Application::Quit();
            menu->Item(NavigationState::Voting)->button->OnClick().Invoke();
            Next(now, 9);
            return;
        }
        if (_stage == 9)
        {
            if (navigation->CurrentState() != NavigationState::Voting || !engine.Scenes().IsLoaded("Voting"))
                return Give(now, 20.0);
            seen->votingOpenedAgain = true;
            seen->stage = "voting back key";
            // This time the key has a loaded scene to close, not a dialog, so the next stage waits
            // for the unloading as well as for Home.
            PressBack(engine);
            Next(now, 10);
            return;
        }
        if (_stage == 10)
        {
            if (navigation->CurrentState() != NavigationState::Home || engine.Scenes().IsLoaded("Voting"))
                return Give(now, 20.0);
            seen->votingClosedByBack = true;
            seen->stage = "streak";
            if (menu == nullptr || menu->Item(NavigationState::Streak) == nullptr)
                return Platform::Engine::Application::Quit();
            menu->Item(NavigationState::Streak)->button->OnClick().Invoke();
            Next(now, 11);
            return;
        }
        // Left null unless the dialog is active, so below null means "not showing", whether the
        // object is missing or hidden. Stage 12 relies on this to see that it has closed.
        auto* streakObject = GameObject::Find("StreaksFlowDialog");
        auto* streak = streakObject != nullptr && streakObject->ActiveInHierarchy()
                           ? streakObject->GetComponent<Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs::StreaksFlowDialog>()
                           : nullptr;
        if (_stage == 11)
        {
            if (navigation->CurrentState() != NavigationState::Streak || streak == nullptr)
                return Give(now, 20.0);
            seen->streakOpened = true;
            seen->stage = "streak closed";
            // The dialog's own buttons when one takes a tap, else the back key.
            for (const auto& [buttons, name] : {std::pair{&streak->okButtons, "ok"}, std::pair{&streak->cancelButtons, "later"}})
                for (const auto& button : *buttons)
                    if (auto* live = button.Get();
                        seen->streakClosedWith.empty() && live != nullptr && live->GetGameObject().ActiveInHierarchy() && live->Interactable())
                    {
                        // Filling in the name also stops the loops from pressing anything more, so
                        // exactly one button is used. With the ok buttons hidden and one cancel
                        // button live, the name becomes "later"; with both live, the ok button
                        // wins because it comes first.
                        seen->streakClosedWith = name;
                        live->OnClick().Invoke();
                    }
            if (seen->streakClosedWith.empty())
            {
                // Remembered because the number of back presses the test expects in the log
                // depends on it.
                seen->streakClosedWith = "back";
                PressBack(engine);
            }
            Next(now, 12);
            return;
        }
        if (_stage == 12)
        {
            // Covers all three ways of closing, as each has to end at Home with the dialog no
            // longer showing.
            if (navigation->CurrentState() != NavigationState::Home || streak != nullptr)
                return Give(now, 20.0);
            seen->streakClosed = true;
            seen->stage = "profile";
            if (menu == nullptr || menu->Item(NavigationState::Profile) == nullptr)
                return Platform::Engine::Application::Quit();
            menu->Item(NavigationState::Profile)->button->OnClick().Invoke();
            Next(now, 13);
            return;
        }
        if (_stage == 13)
        {
            if (navigation->CurrentState() != NavigationState::Profile || !engine.Scenes().IsLoaded("Profile"))
                return Give(now, 20.0);
            seen->profileOpened = true;
            seen->stage = "done";
            // The regular end of the run. The other calls of Quit leave `profileOpened` false, and
            // so fail the test.
            Platform::Engine::Application::Quit();
        }
    }

private:
    // A press and release, so that the next press counts again.
    static void PressBack(Platform::Engine::Engine& engine)
    {
        // Both events are only queued here. Their effect can't be seen in this Update, so each
        // caller moves to another stage that waits for it.
        engine.QueuePlatformEvent(Platform::Engine::PlatformEvent::KeyDown(Platform::Engine::Input::BackKey));
        engine.QueuePlatformEvent(Platform::Engine::PlatformEvent::KeyUp(Platform::Engine::Input::BackKey));
    }
    // Starts the next stage's clock and holds it back for one second. Called at 12.0, the stage is
    // first checked at 13.0 and gives up once the time has passed 32.0, with the pause counted in
    // the 20 seconds.
    void Next(double now, int stage)
    {
        _stage = stage;
        _stageStart = now;
        _waitUntil = now + 1.0;
    }
    // Quits once a step has waited `seconds` in vain.
    void Give(double now, double seconds)
    {
        // Measured from the last call of Next. Before the limit it does nothing, so the stage's
        // condition is simply tried again on the next Update.
        if (now - _stageStart > seconds)
            Platform::Engine::Application::Quit();
    }

    Support::BootEndSubscription _bootEnd;
    bool _bootEnded = false;
    int _stage = 0;
    double _stageStart = 0.0;
    // Below any time the driver gives, so the first stage isn't held back.
    double _waitUntil = -1.0;
};

TEST(BottomMenuFlowTest, TheMenusButtonsAreTheConfiguredSixAndOpenVotingTheFeedTheStreakDialogAndTheProfile)
{
    DevServer::ServerOptions options;
    // With the tutorial done, the player starts with the full menu, which the first stages count
    // on.
    options.TutorialDone = true;
    Support::InProcessDevServer server(options);
    std::shared_ptr<Seen> seen;
    const auto run = Support::RunWholeGame(server, 9000,
                                           [&](Platform::Engine::Engine&, const std::filesystem::path&)
                                           {
                                               auto& object = GameObject::Create("MenuPlayer");
                                               // The run loads and unloads scenes; without this the
                                               // player object could be destroyed along with the
                                               // scene it was created in, and the stages would
                                               // stop.
                                               Platform::Engine::Object::DontDestroyOnLoad(object);
                                               // Copies the shared pointer before the run starts,
                                               // so the results can still be read when the game and
                                               // its component are gone.
                                               seen = object.AddComponent<MenuPlayer>().seen;
                                           });
    EXPECT_EQ(run.exitCode, 0);
    // Null if the setup function never ran; the checks below dereference it.
    ASSERT_TRUE(seen);
    using enum NavigationState;
    // The order counts, not just the six names. StarPass is checked for being shown and enabled,
    // but no stage taps it.
    EXPECT_EQ(seen->shownButtons, (std::vector<NavigationState>{Home, Voting, StarPass, Feed, Streak, Profile})) << run.log;
    EXPECT_TRUE(seen->allEnabled);
    EXPECT_TRUE(seen->homeLit);
    EXPECT_TRUE(seen->votingDark);
    EXPECT_TRUE(seen->votingOpened) << "stopped at " << seen->stage << ": " << run.log;
    EXPECT_TRUE(seen->homeCanvasOffInVoting);
    EXPECT_TRUE(seen->votingClosed) << "stopped at " << seen->stage;
    EXPECT_TRUE(seen->feedOpened) << "stopped at " << seen->stage << ": " << run.log;
    EXPECT_TRUE(seen->feedMenuShown);
    EXPECT_TRUE(seen->feedClosed) << "stopped at " << seen->stage;
    EXPECT_TRUE(seen->feedClosedByBack) << "stopped at " << seen->stage;
    EXPECT_TRUE(seen->votingOpenedAgain) << "stopped at " << seen->stage;
    EXPECT_TRUE(seen->votingClosedByBack) << "stopped at " << seen->stage << ": " << run.log;
    EXPECT_TRUE(seen->streakOpened) << "stopped at " << seen->stage << ": " << run.log;
    // The message names the way of closing, since a button that fails to close the dialog and a
    // back key that fails point to different places.
    EXPECT_TRUE(seen->streakClosed) << "closed with " << seen->streakClosedWith << ", stopped at " << seen->stage
                                    << ": " << run.log;
    EXPECT_TRUE(seen->profileOpened) << "stopped at " << seen->stage << ": " << run.log;
    // The feed's and the voting screen's, and the streak dialog's if its buttons took no tap.
    EXPECT_EQ(Support::LinesWith(run.log, "Back Pressed").size(), seen->streakClosedWith == "back" ? 3u : 2u);
    // Covers the whole run, so an error logged while a screen opens or closes fails the test even
    // when each stage was passed.
    EXPECT_EQ(Support::LinesWith(run.log, " ERROR ").size(), 0u) << run.log;
}

} // namespace
