// The bottom menu's state machine over its real commands and the fakes of what they reach: the
// confirmations and their history (back, capacity, the event before the move), and which commands
// a request starts, in which order, seen through the analytics each command tracks first.

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Services/ChallengeScreen/BottomMenu/BottomMenuService.h"
#include "Services/StarPass/LoadStarPassDataCommand.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Services/Analytics/GameEventsStub.h"
#include "Services/Scenes/CanvasService.h"
#include "Services/Scenes/SceneLoader.h"
#include "Services/Voting/VotingEventService.h"
#include "Services/Voting/VotingService.h"
#include "Support/Fakes/CurrencyView/FakeCurrencyViewService.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Support/Fakes/Routing/FakeScreenDialogs.h"
#include "Support/Fakes/Scenes/FakeSceneService.h"
#include "Support/Fakes/Sync/FakeSyncService.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/Fakes/Voting/FakeServerVoting.h"
#include "Support/Fakes/Voting/VotingBatches.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Support/ViewTestSupport.h"
#include "Views/ChallengeScreen/BottomMenu/NavigationService.h"
#include "Views/ChallengeScreen/BottomMenu/ScreenNavigation.h"
#include "Views/Social/SocialDialog.h"
#include "Views/ChallengeScreen/ChallengeScreenScrollerCordsContainer.h"
#include "Views/ChallengeScreen/Scroll/ScrollService.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace ViewTests
{
namespace
{

using Drapo::Api::Navigation::INavigationService;
using Drapo::Api::Navigation::NavigationState;
using Drapo::Api::Navigation::NavigationStateChange;
using Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::NavigationService;
namespace Scroll = Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll;
namespace App = Drapo::ApplicationLayer;

constexpr NavigationState Home = NavigationState::Home;
constexpr NavigationState Voting = NavigationState::Voting;
constexpr NavigationState Streak = NavigationState::Streak;
constexpr NavigationState Profile = NavigationState::Profile;

// The first thing each menu command tracks, in order.
class CommandEvents final : public Drapo::Tests::GameEventsStub
{
public:
    // Only the events that the menu's commands raise are logged; the others keep the stub's
    // behaviour. The close adds its number, so a test can tell which pair of the batch the player
    // had reached.
    void TrackOpenVotingMainClick() override { log.push_back("open voting"); }
    void TrackCloseVotingClick(int count) override { log.push_back("close voting " + std::to_string(count)); }
    void TrackOpenProfile(App::Analytics::ProfileEnterFrom) override { log.push_back("open profile"); }
    void TrackStreakButtonClick() override { log.push_back("open streaks"); }
    std::vector<std::string> log;
};

// The commands, the navigation, the voting service and the scene loading are real; what lies
// behind them is faked. A test can therefore request a state through ExecuteStateChange and watch
// the whole chain, or set a state directly with ConfirmChange, which runs no command.
class NavigationServiceTest : public ViewTest
{
protected:
    NavigationServiceTest()
    {
        // The voting and season pass commands load these scenes by name, so they are registered
        // with the loop before a test asks for them.
        loop.Scenes().RegisterScene("Voting", {});
        loop.Scenes().RegisterScene("StarPass", {});
        // The commands switch this canvas off behind another screen and on again when they return,
        // and the tests read its state directly.
        canvases->SetChallengesCanvas(canvas);
        // The executor works over the test's own container, so the commands it runs get the fakes
        // bound here.
        container.Bind<Framework::Core::Commands::CommandExecutor>().FromInstance(
            std::make_shared<Framework::Core::Commands::CommandExecutor>(container));
        // Bound by its interfaces, as a single instance: the navigation the commands confirm on is
        // the one the tests resolve below.
        container.BindInterfacesTo<NavigationService>().AsSingle();
        container.Bind<Scroll::IScrollService>().FromInstance(std::make_shared<Scroll::ScrollService>(
            std::make_shared<Drapo::PresentationLayer::Views::ChallengeScreen::ChallengeScreenScrollerCordsContainer>()));
        container.Bind<App::Scenes::ICanvasService>().FromInstance(canvases);
        container.Bind<App::Scenes::ISceneService>().FromInstance(scenes);
        container.Bind<App::Scenes::ISceneLoader>().To<App::Scenes::SceneLoader>().AsSingle();
        container.Bind<App::Routing::IScreenDialogs>().FromInstance(screenDialogs);
        container.Bind<App::Routing::IProfileRouter>().FromInstance(profiles);
        container.Bind<App::UserServices::IUserData>().FromInstance(user);
        container.Bind<App::CurrencyView::ICurrencyViewService>().FromInstance(currencyView);
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(events);
        container.Bind<App::Voting::IVotingService>().FromInstance(voting);
        container.BindInterfacesTo<Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::ScreenNavigation>()
            .AsSingle();
        container.BindInterfacesTo<App::Voting::VotingEventService>().AsSingle();
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<App::ChallengeScreen::BottomMenu::IBottomMenuService>().FromInstance(bottomMenu);
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        Framework::Dialogs::SettingsDialogSystemInstaller dialogs;
        // The installer shares this map with the fixture. A test can add a prefab after the
        // container has started and the next show will find it; a test that adds none gets a show
        // that fails.
        dialogs.settings = dialogPrefabs;
        dialogs.canvasPrefab = Framework::Dialogs::DialogCanvasTemplate::Create();
        container.Install(dialogs);
        container.Start();
        navigation = container.Resolve<INavigationService>();
        // The history can be read only on the concrete class, so the fixture keeps the same object
        // under both types.
        service = std::dynamic_pointer_cast<NavigationService>(navigation);
        // The handler reads CurrentState() while the event is being raised. That second value is
        // what shows whether the event comes before or after the move.
        navigation->StateChanged()
            .Subscribe([this](const NavigationStateChange& change)
                       { seen.push_back({change, navigation->CurrentState()}); })
            .AddTo(subscriptions);
    }
    // The handler captures this fixture, so it is detached before the members it writes to are
    // destroyed.
    ~NavigationServiceTest() override { subscriptions.Dispose(); }

    // Copied into a vector so that a test can compare it with a plain list of states, the oldest
    // first.
    std::vector<NavigationState> History() const { return {service->History().begin(), service->History().end()}; }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Step();
    }

    std::shared_ptr<Framework::Dialogs::DialoguesPrefabMap> dialogPrefabs =
        std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
    Platform::DI::DiContainer container;
    std::shared_ptr<App::Scenes::CanvasService> canvases = std::make_shared<App::Scenes::CanvasService>();
    std::shared_ptr<Support::Fakes::FakeSceneService> scenes = std::make_shared<Support::Fakes::FakeSceneService>();
    std::shared_ptr<Support::Fakes::FakeScreenDialogs> screenDialogs = std::make_shared<Support::Fakes::FakeScreenDialogs>();
    std::shared_ptr<Support::Fakes::FakeProfileRouter> profiles = std::make_shared<Support::Fakes::FakeProfileRouter>();
    std::shared_ptr<Support::Fakes::FakeUserData> user = std::make_shared<Support::Fakes::FakeUserData>();
    std::shared_ptr<Support::Fakes::FakeCurrencyViewService> currencyView =
        std::make_shared<Support::Fakes::FakeCurrencyViewService>();
    std::shared_ptr<CommandEvents> events = std::make_shared<CommandEvents>();
    std::shared_ptr<App::ChallengeScreen::BottomMenu::BottomMenuService> bottomMenu =
        std::make_shared<App::ChallengeScreen::BottomMenu::BottomMenuService>();
    // The order of these members matters: voting is built from votingServer and events, and
    // members are initialised in the order in which they are declared.
    std::shared_ptr<Support::Fakes::FakeServerVoting> votingServer = std::make_shared<Support::Fakes::FakeServerVoting>();
    std::shared_ptr<App::Voting::VotingService> voting = std::make_shared<App::Voting::VotingService>(
        votingServer, std::make_shared<Support::Fakes::FakeSyncService>(), events, Platform::DefaultLoggerShared());
    std::shared_ptr<INavigationService> navigation;
    std::shared_ptr<NavigationService> service;
    // Each change with the current state its handler read.
    std::vector<std::pair<NavigationStateChange, NavigationState>> seen;
    Platform::Rx::CompositeDisposable subscriptions;
};

TEST_F(NavigationServiceTest, ConfirmationsMoveTheHistoryAfterTheirEventAndAnArmedBackTakesTheLastEntryOff)
{
    EXPECT_EQ(navigation->CurrentState(), Home);
    // With one entry in the history there is no earlier state, and the previous state reads as the
    // current one.
    EXPECT_EQ(navigation->PreviousState(), Home);
    navigation->RequestBack(); // one entry: nothing armed
    navigation->ConfirmChange(Voting);
    navigation->ConfirmChange(Voting); // the current state: no event
    EXPECT_EQ(History(), (std::vector<NavigationState>{Home, Voting}));
    EXPECT_EQ(navigation->PreviousState(), Home);

    // Traced from Home, Voting: Profile is appended, as the previous state is Home; the second
    // Profile is the current state and changes nothing; Voting is now the previous state, so the
    // armed back removes Profile.
    navigation->RequestBack();
    navigation->ConfirmChange(Profile); // not the previous: appended, the back stays armed
    navigation->ConfirmChange(Profile);
    navigation->ConfirmChange(Voting); // the previous one: the back
    EXPECT_EQ(History(), (std::vector<NavigationState>{Home, Voting}));
    // Home is the previous state here too, but no back is armed any more. The history therefore
    // grows to three entries instead of shrinking to one.
    navigation->ConfirmChange(Home); // the back is spent: appended
    EXPECT_EQ(History(), (std::vector<NavigationState>{Home, Voting, Home}));

    // Four events for six of the confirmations above that follow the first: the repeated Voting
    // and the repeated Profile raise none. In each pair the state read by the handler equals the
    // state the change comes from.
    const std::vector<std::pair<NavigationStateChange, NavigationState>> expected{
        {{Home, Voting}, Home}, {{Voting, Profile}, Voting}, {{Profile, Voting}, Profile}, {{Voting, Home}, Voting}};
    EXPECT_EQ(seen, expected) << "raised before the move: handlers still read the state left";
    EXPECT_TRUE(events->log.empty()) << "confirmations start no command";
}

TEST_F(NavigationServiceTest, TheHistoryKeepsItsLast1001Entries)
{
    // Each confirmation differs from the state before it, so all 1200 are appended to the initial
    // Home, 1201 in all. The oldest 200 are dropped. Home stands at the even places counted from
    // 0, so entry 200, the new front, is Home.
    for (int i = 0; i < 1200; ++i)
        navigation->ConfirmChange(i % 2 == 0 ? Voting : Home);
    ASSERT_EQ(service->History().size(), 1001u);
    ASSERT_EQ(service->History().front(), Home);
    // One more entry pushes out that Home and leaves entry 201, a Voting, in front; the size stays
    // at 1001.
    navigation->ConfirmChange(Profile);
    EXPECT_EQ(service->History().size(), 1001u);
    EXPECT_EQ(service->History().front(), Voting) << "the oldest went before the append";
    EXPECT_EQ(service->History().back(), Profile);
}

TEST_F(NavigationServiceTest, ARequestStartsTheHideOfTheCurrentStateThenTheShowOfTheTargetAndMovesNothing)
{
    navigation->ExecuteStateChange(Home);
    EXPECT_TRUE(events->log.empty()) << "the current state";

    // Home has no hide; two requests before a confirmation both leave from Home.
    navigation->ExecuteStateChange(Voting);
    navigation->ExecuteStateChange(Profile);
    EXPECT_EQ(events->log, (std::vector<std::string>{"open voting", "open profile"}));
    EXPECT_EQ(navigation->CurrentState(), Home);
    // The voting command confirms once its scene is in. The profile's router is a fake that
    // records the call and confirms nothing, so Voting is the state that remains.
    Frames(3); // the voting scene loads; its command confirms
    EXPECT_EQ(navigation->CurrentState(), Voting);
    EXPECT_EQ(profiles->calls.All(), std::vector<std::string>{"GoToProfile(0)"});

    // From Voting: its close first (nothing voted: nothing submitted, Home confirmed), then the show.
    events->log.clear();
    // The close confirms Home within the call when there is nothing to submit, so Home is already
    // the state when the profile's show has been started. The unload and the loader take the
    // frames that follow.
    navigation->ExecuteStateChange(Profile);
    EXPECT_EQ(events->log, (std::vector<std::string>{"close voting 0", "open profile"}));
    EXPECT_EQ(navigation->CurrentState(), Home);
    Frames(60);
    EXPECT_EQ(scenes->calls.All(), (std::vector<std::string>{"Load(3)", "Unload(3)"}));
    EXPECT_FALSE(screenDialogs->loaderShown);

    // Streak has no hide: only the show of the target.
    navigation->ConfirmChange(Streak);
    // Cleared so that the next comparison holds only what this one request tracks. Streak was set
    // by a confirmation, which logged nothing.
    events->log.clear();
    navigation->ExecuteStateChange(Voting);
    EXPECT_EQ(events->log, std::vector<std::string>{"open voting"});

    // The profile's hide closes it without the history; Home's show confirms at once.
    navigation->ConfirmChange(Profile);
    profiles->calls = {};
    navigation->ExecuteStateChange(Home);
    EXPECT_EQ(profiles->calls.All(), std::vector<std::string>{"CloseProfileScreen(false)"});
    EXPECT_EQ(navigation->CurrentState(), Home);
}


// What the close commands did, seen at the confirmation of Home and afterwards.
struct Closing
{
    // Both start with the value that fails the test. If the confirmation never comes, the handler
    // never runs and the expectations below do not pass by accident.
    bool loaderAtConfirmation = true;
    bool confirmed = false;
};

TEST_F(NavigationServiceTest, ClosingVotingConfirmsHomeBeforeTheLoaderAndSubmitsOnlyAFinishedBatchFirst)
{
    // A batch counts as finished when voted reaches pairs. With 1 of 2 voted nothing is submitted
    // and the close tracks index 1; with 2 of 2 the batch is submitted first and the close tracks
    // index 0.
    struct Case
    {
        const char* name;
        int pairs;
        int voted;
        int submissions;
        int tracked; // the batch's index when the close is tracked (after a submission: the next batch's)
    };
    // The cases run one after another on the same fixture, so whatever a round leaves behind has
    // to be reset: the batch, the server's calls and the scene calls.
    for (const Case& test : {Case{"no batch", 0, 0, 0, 0}, Case{"one pair left", 2, 1, 0, 1}, Case{"all voted", 2, 2, 1, 0}})
    {
        SCOPED_TRACE(test.name);
        auto screens = container.Resolve<Drapo::Api::Navigation::IScreenNavigation>();
        screens->ToVoting();
        Frames(3);
        ASSERT_EQ(navigation->CurrentState(), Voting);
        EXPECT_FALSE(canvas->GetGameObject().ActiveSelf()) << "the home canvas is off behind voting";
        // Drops the pairs of the round before; the second case, for one, ends with a pair still
        // open.
        voting->Clear();
        if (test.pairs > 0)
            voting->ApplyNewPairs(std::make_shared<const App::Voting::IVotingService::GetVotingResponse>(
                Support::Fakes::VotingBatch(7, test.pairs)));
        for (int i = 0; i < test.voted; ++i)
            voting->SavePair(App::Voting::IVotingService::VotingWinner::First);
        // Cleared just before the close, so that the count in the handler covers only what the
        // close itself submits.
        votingServer->calls = {};
        Closing closing;
        // The checks have to run inside the event: by the time CloseVoting and a step are over,
        // the loader is already up and the order of the two could no longer be seen.
        auto subscription = navigation->StateChanged().Subscribe(
            [&](const NavigationStateChange& change)
            {
                closing.confirmed = change.To == Home;
                closing.loaderAtConfirmation = screenDialogs->loaderShown;
                EXPECT_EQ(votingServer->calls.Count("Vote"), test.submissions) << "submitted before Home";
            });
        screens->CloseVoting();
        Step(10);
        // Detached before the round ends. The handler refers to this round's closing, and the next
        // round's opening confirms Voting, which it must not hear.
        subscription.Dispose();
        EXPECT_TRUE(closing.confirmed);
        EXPECT_FALSE(closing.loaderAtConfirmation);
        EXPECT_TRUE(canvas->GetGameObject().ActiveSelf());
        EXPECT_TRUE(screenDialogs->loaderShown);
        // Each step is 10 ms, so the two loops reach about 0.25 s and 0.5 s after the unload, on
        // either side of the 0.4 s at which the loader goes.
        for (int i = 0; i < 25; ++i) // 0.25 s after the unload: still loading
            Step(10);
        EXPECT_TRUE(screenDialogs->loaderShown);
        for (int i = 0; i < 25; ++i)
            Step(10);
        EXPECT_FALSE(screenDialogs->loaderShown) << "hidden 0.4 s after the unload";
        EXPECT_EQ(scenes->calls.Count("Unload"), 1);
        EXPECT_EQ(events->log.back(), "close voting " + std::to_string(test.tracked));
        // The scene calls are reset at the end, so that the next round again expects exactly one
        // unload.
        scenes->calls = {};
    }
}

TEST_F(NavigationServiceTest, AFailedSubmissionLeavesVotingWithItsSceneAndNoLoader)
{
    auto screens = container.Resolve<Drapo::Api::Navigation::IScreenNavigation>();
    screens->ToVoting();
    Frames(3);
    // A batch of one pair with one vote is finished, so the close has to submit it and runs into
    // the failure set below.
    voting->ApplyNewPairs(std::make_shared<const App::Voting::IVotingService::GetVotingResponse>(
        Support::Fakes::VotingBatch(7, 1)));
    voting->SavePair(App::Voting::IVotingService::VotingWinner::Second);
    votingServer->voteFailure = std::make_exception_ptr(Platform::InvalidOperationException("vote refused"));
    expectedErrors = {"vote refused", "Submit vote failed"};
    screens->CloseVoting();
    Frames(60);
    // One attempt and no second one. The close stops there: Home is not confirmed, the scene stays
    // loaded and the loader is never shown, so the player is still on the voting screen.
    EXPECT_EQ(votingServer->calls.Count("Vote"), 1);
    EXPECT_EQ(navigation->CurrentState(), Voting);
    EXPECT_EQ(scenes->calls.Count("Unload"), 0);
    EXPECT_EQ(screenDialogs->calls.Count("ShowWaitingLoader"), 0);
}

// The season pass's close: Home at once, the loader over the unload, then the full currency bar;
// an unload that fails is logged and takes the loader away all the same (the bar stays).
TEST_F(NavigationServiceTest, ClosingTheSeasonPassRestoresTheBarAfterTheLoaderOrLogsAFailedUnloadWithoutTheLoader)
{
    auto screens = container.Resolve<Drapo::Api::Navigation::IScreenNavigation>();
    // The test brings about by hand what an open season pass looks like, with the scene loaded,
    // the state confirmed and the canvas off, so that only the close is under test.
    auto loading = container.Resolve<App::Scenes::ISceneLoader>()->LoadSceneAsync("StarPass",
                                                                               Platform::Engine::LoadSceneMode::Additive);
    Frames(3);
    ASSERT_TRUE(loading.IsCompletedSuccessfully());
    navigation->ConfirmChange(NavigationState::StarPass);
    canvas->GetGameObject().SetActive(false);
    screens->CloseStarPass();
    // Read before a frame has run: the state and the canvas change within the call, while the
    // unload, the loader's end and the currency bar need the frames below.
    EXPECT_EQ(navigation->CurrentState(), Home);
    EXPECT_TRUE(canvas->GetGameObject().ActiveSelf());
    EXPECT_TRUE(currencyView->states.empty()) << "not while the loader stands";
    Frames(60);
    EXPECT_FALSE(screenDialogs->loaderShown);
    EXPECT_EQ(currencyView->states, std::vector{App::CurrencyView::CurrencyViewState::Full});

    // Not loaded any more: its unload fails.
    navigation->ConfirmChange(NavigationState::StarPass);
    expectedErrors = {"Close Star Pass command failed", "cannot be unloaded"};
    screens->CloseStarPass();
    Frames(60);
    EXPECT_GT(CountLogged("Close Star Pass command failed"), 0);
    EXPECT_FALSE(screenDialogs->loaderShown);
    // One hide for each of the two closes, the failed one included. The bar's list still holds
    // only the Full of the first close, as the second did not get that far.
    EXPECT_EQ(screenDialogs->calls.Count("HideWaitingLoader"), 2);
    EXPECT_EQ(currencyView->states.size(), 1u);
    EXPECT_EQ(navigation->CurrentState(), Home);
}


// The season pass's open: the loader over the scene and its data; only then the canvas off,
// StarPass, the badge cleared and the bar hidden. A failed data load is logged and takes the
// loader away with nothing else changed.
TEST_F(NavigationServiceTest, OpeningTheSeasonPassSwitchesOnlyOnceSceneAndDataAreInAndAFailureTakesTheLoaderAway)
{
    // The button is in the model before its badge is set. The badge is what shows below whether an
    // opening went through: it stays after the failed one and is cleared by the good one.
    bottomMenu->UpdateModel({{Home, NavigationState::StarPass}});
    bottomMenu->SetNotification({true, NavigationState::StarPass});

    // The switch covers one load: the second opening below succeeds without its being set back.
    App::StarPass::LoadStarPassDataCommand::FailNextForTests(true);
    expectedErrors = {"To Star Pass command failed", "did not load"};
    navigation->ExecuteStateChange(NavigationState::StarPass);
    Frames(10);
    EXPECT_GT(CountLogged("To Star Pass command failed"), 0);
    EXPECT_EQ(navigation->CurrentState(), Home);
    EXPECT_TRUE(canvas->GetGameObject().ActiveSelf());
    EXPECT_TRUE(currencyView->states.empty());
    EXPECT_FALSE(screenDialogs->loaderShown) << "not left blocking";
    EXPECT_TRUE(bottomMenu->SavedNotifications().at(NavigationState::StarPass).Active);
    // The failed opening had already loaded the scene. It is unloaded here so that the second
    // opening starts from the same point as the first.
    auto unloaded = loop.Scenes().UnloadSceneAsync("StarPass");
    Frames(3);
    ASSERT_TRUE(unloaded.IsCompletedSuccessfully());

    navigation->ExecuteStateChange(NavigationState::StarPass);
    // Checked before a frame has run: the loader is up at once, while the state and the badge wait
    // for the scene and its data.
    EXPECT_TRUE(screenDialogs->loaderShown);
    EXPECT_EQ(navigation->CurrentState(), Home) << "not before scene and data";
    EXPECT_TRUE(bottomMenu->SavedNotifications().at(NavigationState::StarPass).Active);
    Frames(10);
    // The frames bring both in, and the changes come together: the state, the canvas, the badge
    // and the bar, with the loader gone. The bar's single entry shows that the failed opening had
    // not touched it.
    EXPECT_EQ(navigation->CurrentState(), NavigationState::StarPass);
    EXPECT_FALSE(canvas->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bottomMenu->SavedNotifications().at(NavigationState::StarPass).Active);
    EXPECT_EQ(currencyView->states, std::vector{App::CurrencyView::CurrencyViewState::Hide});
    EXPECT_FALSE(screenDialogs->loaderShown);
}


// The streak button opens the streak dialog from the menu; a dialog that cannot show is logged.
TEST_F(NavigationServiceTest, AStreakDialogThatCannotShowIsLoggedAndLeavesTheStateAsItWas)
{
    // No prefab has been added to the dialog map, so the show fails. The click is tracked all the
    // same, because the command tracks before it tries to show the dialog.
    expectedErrors = {"Open streaks command failed", "StreaksFlowDialog"};
    navigation->ExecuteStateChange(Streak);
    Frames(3);
    EXPECT_EQ(events->log, std::vector<std::string>{"open streaks"});
    EXPECT_GT(CountLogged("Open streaks command failed"), 0);
    EXPECT_EQ(navigation->CurrentState(), Home);
}

// The feed's dialog without its menu (the menu's own tests show it there).
Platform::Engine::TypedTemplate<Drapo::PresentationLayer::Views::Social::SocialDialog> BareSocialDialog()
{
    // The root carries the dialog's component and nothing else, which is enough to show it, hide
    // it and have it confirm its states.
    return Platform::Engine::TypedTemplate<Drapo::PresentationLayer::Views::Social::SocialDialog>(
        Template::WithTransform<RectTransform>(
            "SocialDialog", [](GameObject& root) { root.AddComponent<Drapo::PresentationLayer::Views::Social::SocialDialog>(); }));
}

// Without the feed's dialog its show is logged and the state stays.
TEST_F(NavigationServiceTest, AFeedDialogThatCannotShowIsLoggedAndLeavesTheStateAsItWas)
{
    // The dialog map is empty here as well. Feed is confirmed by the dialog itself when it shows,
    // so without one there is no confirmation and the state remains Home.
    expectedErrors = {"Open Social command failed", "SocialDialog"};
    navigation->ExecuteStateChange(NavigationState::Feed);
    Frames(3);
    EXPECT_GT(CountLogged("Open Social command failed"), 0);
    EXPECT_EQ(navigation->CurrentState(), Home);
}

// The feed button shows the social feed's dialog, which confirms Feed; a request of Home hides it,
// which confirms Home.
TEST_F(NavigationServiceTest, TheFeedOpensAndClosesThroughTheSocialDialogWhichConfirmsEachState)
{
    // Added after the container has started, which works because the dialog system reads the map
    // that the fixture shares with it.
    dialogPrefabs->prefabs.push_back(Framework::Dialogs::DialogPrefab::Of(BareSocialDialog()));
    navigation->ExecuteStateChange(NavigationState::Feed);
    Frames(3);
    EXPECT_EQ(navigation->CurrentState(), NavigationState::Feed);
    // Looked up while the dialog shows and kept as a pointer, because hidden objects are not found
    // by name and the test needs it again after the hide.
    auto* feed = GameObject::Find("SocialDialog");
    ASSERT_NE(feed, nullptr);
    EXPECT_TRUE(feed->ActiveSelf());

    navigation->ExecuteStateChange(Home);
    Frames(3);
    EXPECT_FALSE(feed->ActiveSelf());
    EXPECT_EQ(navigation->CurrentState(), Home);
    // The return to Home is appended and not taken as a step back, since no back was requested.
    EXPECT_EQ(History(), (std::vector<NavigationState>{Home, NavigationState::Feed, Home}));
}

// Opening the season pass hides every dialog first.
TEST_F(NavigationServiceTest, OpeningTheSeasonPassHidesTheDialogsOnScreen)
{
    dialogPrefabs->prefabs.push_back(Framework::Dialogs::DialogPrefab::Of(BareSocialDialog()));
    navigation->ExecuteStateChange(NavigationState::Feed);
    Frames(3);
    auto* feed = GameObject::Find("SocialDialog");
    ASSERT_NE(feed, nullptr);
    ASSERT_TRUE(feed->ActiveSelf());
    // Still shown over the feed's state, so that only the season pass's own hiding can take it away.
    navigation->ConfirmChange(Home);
    navigation->ExecuteStateChange(NavigationState::StarPass);
    // Read before a frame has run, so the hiding happens within the request and does not wait for
    // the scene or its data.
    EXPECT_FALSE(feed->ActiveSelf()) << "hidden before the season pass's chain starts";
    Frames(10);
    EXPECT_EQ(navigation->CurrentState(), NavigationState::StarPass);
}

} // namespace
} // namespace ViewTests
