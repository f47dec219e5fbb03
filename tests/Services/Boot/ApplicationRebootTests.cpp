// The in-place reboot against fakes on a stepped engine: what it unloads and clears, the boot
// that always follows (also after a failing clean-up step), and two reboots joined into one.

#include "Platform/Rx/BehaviorSubject.h"
#include "API/RecordingLog.h"
#include "Analytics/GameEventsStub.h"
#include "Framework/Dialogs/SettingsDialoguesSystem.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/Boot/ApplicationReboot.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Fakes/Navigation/FakeNavigationService.h"
#include "Support/Fakes/Popups/FakePopupService.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Support/Fakes/Scenes/FakeSceneService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Drapo::ApplicationLayer::Boot;
using testing::ElementsAre;

namespace
{

using Journal = std::vector<std::string>;

// Puts a real MobileApplicationReboot among fakes that write to one shared journal, so that a
// single list shows the order of clean-up steps, scene unloads and boot. The fixture owns the
// journal, the stepped engine loop and the fakes, and Make builds a new reboot object over them on
// each call. A test starts RebootAsync, runs frames until the fake boot has been entered, checks
// the state, and then completes the boot's task to let the reboot end. That last step is needed
// because the reboot waits for its boot.
class Events final : public Drapo::Tests::GameEventsStub
{
public:
    explicit Events(Journal& journal) : _journal(journal) {}
    void TrackReload() override { _journal.push_back("debug_reloading"); }

private:
    Journal& _journal;
};

class Observer final : public Drapo::Api::LifeCycle::IRebootObserver
{
public:
    explicit Observer(Journal& journal) : _journal(journal) {}
    void OnAppReboot() override
    {
        // Written before the throw, so the journal shows the step was reached even when it fails.
        _journal.push_back("listeners");
        if (throws)
            throw Platform::InvalidOperationException("listener broke");
    }
    // Has to be set before the reboot starts, since OnAppReboot reads it when called.
    bool throws = false;

private:
    Journal& _journal;
};

class TutorialListener final : public Drapo::Api::Tutorial::IAccountProgressTutorialListener
{
public:
    explicit TutorialListener(Journal& journal) : _journal(journal) {}
    void Initialize() override {}
    // Disposal is the one call that leaves a mark; initializing is ignored.
    void Dispose() override { _journal.push_back("tutorial listener disposed"); }

private:
    Journal& _journal;
};

// The menu left on another screen when the reboot starts.
class Navigation final : public Support::Fakes::FakeNavigationService
{
public:
    // Starts away from Home, so finding Home after the reboot proves that the reboot changed it.
    Navigation() { current = NavigationState::Voting; }
};

class Challenges final : public Drapo::ApplicationLayer::UserServices::ISelectedChallengeService
{
public:
    using Model = std::shared_ptr<const Drapo::Shared::Models::Rewards::Responses::ChallengeModel>;
    Model SelectedChallenge() const override { return selected; }
    void SetSelectedChallenge(Model challenge) override { selected = std::move(challenge); }
    // Starts with a challenge selected, so a null afterwards shows that the selection was cleared
    // and not just never made.
    Model selected = std::make_shared<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>();
};

// The router ends its running transitions when disposed.
class Router final : public Support::Fakes::FakeRouter, public Platform::IDisposable
{
public:
    explicit Router(Journal& journal) : _journal(journal) {}
    void Dispose() override { _journal.push_back("router disposed"); }

private:
    Journal& _journal;
};

class Offers final : public Drapo::Api::SpecialOffers::ISpecialOfferService
{
public:
    explicit Offers(Journal& journal) : _journal(journal) {}
    void ResetOffers() override { _journal.push_back("offers reset"); }
    Drapo::Shared::Models::Users::Requests::GetSpecialOfferRequest GetSpecialOfferRequest() const override { return {}; }
    Platform::Rx::Observable<std::vector<Drapo::Api::SpecialOffers::TimedSpecialOffer>> SpecialOffer() const override
    {
        return _offers.AsObservable();
    }

private:
    // Starts with an empty list of offers; the tests look only at ResetOffers.
    Platform::Rx::BehaviorSubject<std::vector<Drapo::Api::SpecialOffers::TimedSpecialOffer>> _offers{
        std::vector<Drapo::Api::SpecialOffers::TimedSpecialOffer>{}};
    Journal& _journal;
};

class Assets final : public Framework::Core::AssetResources::IAssets
{
public:
    explicit Assets(Journal& journal) : _journal(journal) {}
    void UnloadUnused() override { _journal.push_back("assets unloaded"); }

private:
    Journal& _journal;
};

class Pools final : public Drapo::ApplicationLayer::ViewPool::IPoolService
{
public:
    explicit Pools(Journal& journal) : _journal(journal) {}
    // The reboot may clear the pools but has no reason to look one up, so a lookup throws instead
    // of returning something made up.
    Drapo::ApplicationLayer::ViewPool::IGameObjectsPool& GetPool(std::string_view) override
    {
        throw Platform::NotSupportedException();
    }
    void ClearAll() override { _journal.push_back("pools cleared"); }
    Drapo::ApplicationLayer::ViewPool::IGameObjectsPool& FindOrCreatePool(std::string_view) override
    {
        throw Platform::NotSupportedException();
    }

private:
    Journal& _journal;
};

// A boot that waits until the test lets it end.
class FakeBoot final : public Drapo::Api::Boot::IBootstrap
{
public:
    explicit FakeBoot(Journal& journal) : _journal(journal) {}
    Platform::Task<> Boot() override
    {
        // The entry and the count are written on entry, before the returned task ends, so a test
        // can see a boot that has started and is still running.
        _journal.push_back("boot");
        ++boots;
        return finish.Task();
    }
    Platform::TaskCompletionSource<void> finish;
    int boots = 0;

private:
    Journal& _journal;
};

class ApplicationRebootTest : public testing::Test
{
protected:
    ApplicationRebootTest()
    {
        auto made = ServiceTests::RecordingLog::Make();
        log = made.first;
        logger = made.second;
        dialogs = std::make_shared<Framework::Dialogs::SettingsDialoguesSystem>(
            container, std::make_shared<Framework::Dialogs::DialoguesPrefabMap>(), Platform::Engine::Template(), logger);
        // The scenes are made known to the engine but not loaded. Those a test does not load must
        // not show up as unloaded in the journal.
        for (const char* scene : {"Challenges", "DressUp", "Voting", "Profile", "StarPass", "TutorialScene"})
            loop.Scenes().RegisterScene(scene, Platform::Engine::SceneSetup{});
        // Engine unloads go into the same journal as the fakes' calls, which lets a test check
        // their place among the other steps.
        loop.Scenes().SceneUnloaded().Subscribe([this](const std::string& name) { journal.push_back("unloaded " + name); })
            .AddTo(subscriptions);
    }

    // Each call gives a separate reboot object with the same coordinator, as separate consumers
    // would hold. The tutorial listener and the boot are passed as functions, so they are fetched
    // from the fixture when asked for and not when the object is built.
    std::shared_ptr<MobileApplicationReboot> Make()
    {
        return std::make_shared<MobileApplicationReboot>(
            logger, std::make_shared<Events>(journal), observer, std::make_shared<Router>(journal),
            std::make_shared<CircularDependency<Drapo::Api::Tutorial::IAccountProgressTutorialListener>>(
                [this] { return tutorialListener; }),
            navigation, Support::Fakes::Journaled<Support::Fakes::FakePopupService>(journal, "popups "),
            challenges, Support::Fakes::Journaled<Support::Fakes::FakeSceneService>(journal, "scenes "), dialogs, std::make_shared<Offers>(journal),
            std::make_shared<Assets>(journal), std::make_shared<Pools>(journal), coordinator,
            std::make_shared<CircularDependency<Drapo::Api::Boot::IBootstrap>>([this] { return boot; }));
    }

    // A failed ASSERT returns from this helper only, so the test that called it still goes on.
    void Load(const std::string& scene)
    {
        auto loading = loop.Scenes().LoadSceneAsync(scene);
        ASSERT_TRUE(loop.RunUntil([&] { return loading.IsCompleted(); }));
    }

    Platform::DI::DiContainer container;
    Support::EngineLoop loop;
    Platform::Rx::CompositeDisposable subscriptions;
    // Declared before the fakes that keep a reference to it, so it is destroyed after those
    // members.
    Journal journal;
    std::shared_ptr<ServiceTests::RecordingLog> log;
    std::shared_ptr<Platform::ILogger> logger;
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialogs;
    std::shared_ptr<Observer> observer = std::make_shared<Observer>(journal);
    std::shared_ptr<TutorialListener> tutorialListener = std::make_shared<TutorialListener>(journal);
    std::shared_ptr<Navigation> navigation = std::make_shared<Navigation>();
    std::shared_ptr<Challenges> challenges = std::make_shared<Challenges>();
    // Shared by all objects from Make; this is what lets a second reboot find the one already
    // running.
    std::shared_ptr<RebootCoordinator> coordinator = std::make_shared<RebootCoordinator>();
    std::shared_ptr<FakeBoot> boot = std::make_shared<FakeBoot>(journal);
};

TEST_F(ApplicationRebootTest, UnloadsTheLoadedAdditiveScenesClearsTheRunAndBootsAgain)
{
    Load("DressUp");
    Load("Voting");
    // The tween is left running when the reboot starts, to see what becomes of it.
    int completedTween = 0;
    float value = 0;
    auto tween = Platform::Engine::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f)
        .OnComplete([&] { ++completedTween; });

    auto reboot = Make()->RebootAsync();
    // Waits for the start of the boot, not the end of the reboot, which cannot come before finish
    // is set.
    ASSERT_TRUE(loop.RunUntil([&] { return boot->boots == 1; }));
    // The whole order is fixed: scenes go in the order they were loaded, after the listeners, and
    // the boot comes last, once the pools are cleared.
    EXPECT_THAT(journal,
                ElementsAre("debug_reloading", "listeners", "router disposed", "tutorial listener disposed",
                            "unloaded DressUp", "unloaded Voting", "popups Reset()", "scenes ClearAll()",
                            "offers reset", "assets unloaded", "pools cleared", "boot"));
    EXPECT_EQ(navigation->CurrentState(), Drapo::Api::Navigation::NavigationState::Home);
    EXPECT_EQ(challenges->selected, nullptr);
    // The tween was brought to its end rather than dropped: its callback ran once, the value
    // stands at the target 1, and no tween is left active.
    EXPECT_EQ(completedTween, 1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(Platform::Engine::Tweens::ActiveCount(), 0);
    EXPECT_FALSE(loop.Scenes().IsLoaded("DressUp"));
    EXPECT_NE(log->Text().find("Completed tweens: 1"), std::string::npos);
    EXPECT_NE(log->Text().find("Cleanup complete, ready to boot"), std::string::npos);

    // The reboot ends with the boot it started.
    EXPECT_FALSE(reboot.IsCompleted());
    boot->finish.TrySetResult();
    EXPECT_TRUE(reboot.IsCompletedSuccessfully());
}

TEST_F(ApplicationRebootTest, AFailingStepIsLoggedTheRestRunTheBootFollowsAndTheRebootFails)
{
    // This breaks the second step, with most of the clean-up still to come.
    observer->throws = true;
    auto reboot = Make()->RebootAsync();
    ASSERT_TRUE(loop.RunUntil([&] { return boot->boots == 1; }));
    EXPECT_NE(log->Text().find("Reboot step failed: reboot listeners"), std::string::npos) << log->Text();
    // The boot still comes last, so the failure neither skipped it nor moved it forward.
    EXPECT_EQ(journal.back(), "boot");
    EXPECT_EQ(navigation->CurrentState(), Drapo::Api::Navigation::NavigationState::Home);
    boot->finish.TrySetResult();
    // The boot itself succeeded, so the fault can only be the listener's exception, kept until the
    // boot had ended.
    ASSERT_TRUE(reboot.IsFaulted());
    EXPECT_THROW(reboot.Result(), Platform::InvalidOperationException);
}

TEST_F(ApplicationRebootTest, ARebootAskedWhileOneRunsJoinsIt)
{
    Load("Profile");
    auto first = Make()->RebootAsync();
    auto second = Make()->RebootAsync(); // another consumer's object, the same coordinator
    ASSERT_TRUE(loop.RunUntil([&] { return boot->boots == 1; }));
    // The wait above stops at the first boot, so a few more frames give an unwanted second one
    // time to appear.
    loop.Frames(3);
    EXPECT_EQ(boot->boots, 1);
    // The first step ran once, so the second request did not repeat the clean-up either.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "debug_reloading"), 1);
    boot->finish.TrySetResult();
    // One completion of the boot ends both tasks.
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());

    // Once it has ended, the next reboot is a new one.
    boot->finish = Platform::TaskCompletionSource<void>();
    // finish was replaced first, because its old task had already completed and would have ended
    // this boot at once.
    auto third = Make()->RebootAsync();
    ASSERT_TRUE(loop.RunUntil([&] { return boot->boots == 2; }));
    boot->finish.TrySetResult();
    EXPECT_TRUE(third.IsCompletedSuccessfully());
}

} // namespace
