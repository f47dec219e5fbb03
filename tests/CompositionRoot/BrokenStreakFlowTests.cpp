// The broken-streak warning in the whole game, in this process, against the local server, over
// four boots of one player: a first boot without a streak; a second one with the streak that a
// look submitted on the server's side started, half an hour from its break, which the home
// screen's streak notifier counts down with the menu's badge; then the break moment passes and
// the third boot's warning shows the broken-streak dialog; the fourth shows it no more.
//
// The client reads a streak's time-out on the device's clock, which a test cannot move; the
// server's test switch records a later submission 49 hours back on the server's clock instead,
// which puts the streak's break moment an hour in the past, as if the device's clock had moved
// past it.

#include "BootEndSubscription.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Api/User/IUserData.h"
#include "ServerClock.h"
#include "StreakStore.h"
#include "Support/TempFolder.h"
#include "Api/Navigation/IBottomMenuService.h"
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/StreakNotifierView.h"
#include "Views/ChallengeScreen/Streaks/Dialogs/BrokenStreakDialog.h"
#include "WholeGameRun.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{

using Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel::StreakNotifierView;
using Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs::BrokenStreakDialog;
using Platform::Engine::GameObject;

struct Seen
{
    bool bootEnded = false;
    int profileId = 0;
    // The broken-streak dialog's showings.
    int warnings = 0;
    // The home screen's streak notifier after the boot: shown, its countdown, the menu's badge.
    bool notifierShown = false;
    std::string countdown;
    bool badge = false;
};

// Watches the home screen for two seconds after the boot, counting the broken-streak dialog's
// showings, then quits.
class Watcher final : public Platform::Engine::Behaviour
{
public:
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();

protected:
    void Update() override
    {
        auto& engine = Platform::Engine::Engine::Require();
        auto* container = engine.Scenes().RootContainer();
        if (container == nullptr)
            return;
        const double now = engine.Driver().UnscaledTime().TotalSeconds();
        _bootEnd.Once(*this, *container, [seen = seen](const Platform::Unit&) { seen->bootEnded = true; });
        auto* object = GameObject::Find("BrokenStreakDialog");
        auto* dialog = object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<BrokenStreakDialog>() : nullptr;
        const bool showing = dialog != nullptr && dialog->IsShowing();
        if (showing && !_showing)
            ++seen->warnings;
        _showing = showing;
        if (!seen->bootEnded)
            return;
        if (auto* notifier = GameObject::Find("StreakNotifier"); notifier != nullptr && notifier->ActiveInHierarchy())
        {
            seen->notifierShown = true;
            if (auto* view = notifier->GetComponent<StreakNotifierView>(); view != nullptr && view->streakTimer)
                seen->countdown = view->streakTimer->timerText->Text();
        }
        const auto& badges =
            container->Resolve<Drapo::ApplicationLayer::ChallengeScreen::BottomMenu::IBottomMenuService>()->SavedNotifications();
        const auto badge = badges.find(Drapo::Api::Navigation::NavigationState::Streak);
        seen->badge = badge != badges.end() && badge->second.Active;
        if (_bootEndedAt < 0.0)
        {
            _bootEndedAt = now;
            seen->profileId =
                container->Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()->CachedProfileId().value_or(0);
        }
        if (now - _bootEndedAt > 2.0)
            Platform::Engine::Application::Quit();
    }

private:
    Support::BootEndSubscription _bootEnd;
    double _bootEndedAt = -1.0;
    bool _showing = false;
};

class BrokenStreakFlowTest : public testing::Test
{
protected:
    std::shared_ptr<Seen> Boot()
    {
        std::shared_ptr<Seen> seen;
        run = Support::RunWholeGameIn(server, 3600, folder.Path() / "client", {},
                                      [&](Platform::Engine::Engine&, const std::filesystem::path&)
                                      {
                                          auto& object = GameObject::Create("StreakWatcher");
                                          Platform::Engine::Object::DontDestroyOnLoad(object);
                                          seen = object.AddComponent<Watcher>().seen;
                                      });
        return seen;
    }

    void Submit(Platform::TimeSpan before)
    {
        server.Server().Streaks().RecordSubmission(profileId, *server.Server().Catalogue(),
                                                   server.Server().Clock().UtcNow() - before);
    }

    Support::InProcessDevServer server{DevServer::ServerOptions{.TutorialDone = true}};
    Support::TempFolder folder;
    Support::WholeGameRun run;
    int profileId = 0;
};

TEST_F(BrokenStreakFlowTest, OnceTheBreakMomentHasPassedTheNextBootWarnsOfTheBrokenStreakOnce)
{
    auto first = Boot();
    ASSERT_TRUE(first && first->bootEnded) << run.log;
    profileId = first->profileId;
    ASSERT_GT(profileId, 0);
    EXPECT_EQ(first->warnings, 0) << "no streak yet";

    EXPECT_FALSE(first->notifierShown);
    EXPECT_FALSE(first->badge);

    // Half an hour before the break: the home screen warns with its countdown and the badge.
    Submit(DevServer::StreakStore::BreakAfter() - Platform::TimeSpan::FromMinutes(30));
    auto alive = Boot();
    ASSERT_TRUE(alive && alive->bootEnded) << run.log;
    EXPECT_EQ(alive->profileId, profileId) << "the same player";
    EXPECT_EQ(alive->warnings, 0) << "the streak is alive";
    EXPECT_TRUE(alive->notifierShown) << run.log;
    EXPECT_EQ(alive->countdown.substr(0, 2), "0h") << alive->countdown;
    EXPECT_TRUE(alive->badge);

    Submit(DevServer::StreakStore::BreakAfter() + Platform::TimeSpan::FromHours(1));
    auto broken = Boot();
    ASSERT_TRUE(broken && broken->bootEnded) << run.log;
    EXPECT_EQ(broken->warnings, 1) << run.log;
    EXPECT_FALSE(broken->notifierShown) << "a broken streak warns no more";
    EXPECT_FALSE(broken->badge);
    EXPECT_EQ(Support::LinesWith(run.log, " ERROR ").size(), 0u) << run.log;

    auto after = Boot();
    ASSERT_TRUE(after && after->bootEnded) << run.log;
    EXPECT_EQ(after->warnings, 0) << "once per break";
    EXPECT_EQ(Support::LinesWith(run.log, " ERROR ").size(), 0u) << run.log;
}

} // namespace
