// The home screen in the whole game, in this process, against the local server for a player whose
// tutorial is done: the boot ends on the open challenge cards and the upcoming row; once the
// server's time has passed the first upcoming challenge's start (and the client has checked the
// time again, as it does when the game regains focus), its card moves from the row to the open
// cards within the 15 s of its random delay; once the server's lists that the move asks for have
// arrived, a tap on that card opens the challenge, and so does a tap made while the server still
// holds that reload.

#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Api/User/ISelectedChallengeService.h"
#include "CompositionRoot/RootScene.h"
#include "OperationSwitches.h"
#include "OperationTable.h"
#include "Operations.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Platform/Engine/SceneManager.h"
#include "ServerClock.h"
#include "Support/ChildProgram.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "Views/ChallengeScreen/Cards/CardChallengeListView.h"
#include "Views/ChallengeScreen/Cards/CardChallengeView.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService;
using Drapo::Challenges::Cards::CardChallengeListView;

// What the watcher saw; outlives the component, which ends with the engine.
struct Seen
{
    int openCardsAtBoot = 0;
    int upcomingId = 0;
    double forwardedAt = -1.0; // engine seconds
    double movedAt = -1.0;
    bool stillUpcomingWhenMoved = false;
    int selectedId = 0;
    bool tappedBeforeTheReload = false;
};

// Waits for the home screen's cards, moves the server's clock past the first upcoming start,
// watches that challenge's card arrive among the open cards and taps it.
class HomeScreenWatcher final : public Platform::Engine::Behaviour
{
public:
    DevServer::ServerClock* serverClock = nullptr;
    // Holds the server's challenge lists this long from the fast-forward on, and taps the card as
    // soon as it has moved, while the reload its move asked for still waits.
    DevServer::OperationSwitches* challengeLists = nullptr;
    std::chrono::milliseconds reloadDelay{0};
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();

protected:
    void Update() override
    {
        auto& engine = Platform::Engine::Engine::Require();
        auto* container = engine.Scenes().RootContainer();
        // Once tapped only the selection counts: the home screen's canvas goes away as the
        // challenge opens, perhaps before the next frame when frames are slow.
        if (_tapped && container != nullptr)
        {
            CheckSelected(*container);
            return;
        }
        auto* object = Platform::Engine::GameObject::Find("OpenChallenges");
        auto* list = object != nullptr ? object->GetComponent<CardChallengeListView>() : nullptr;
        if (container == nullptr || list == nullptr)
            return;
        const double now = engine.Driver().UnscaledTime().TotalSeconds();
        if (!_cards)
        {
            _cards = container->Resolve<IChallengeCardsService>();
            _upcomingSubscription =
                _cards->UpcomingChallenges().Subscribe([this](auto list) { _upcoming = list; });
            _openSubscription = _cards->OpenChallenges().Subscribe([this](const auto&) { ++_openLists; });
        }
        if (seen->forwardedAt < 0.0)
        {
            if (!_upcoming || _upcoming->empty() || list->Cards().empty())
                return;
            seen->openCardsAtBoot = static_cast<int>(list->Cards().size());
            const auto& first = _upcoming->front();
            seen->upcomingId = first->Id;
            if (challengeLists != nullptr)
                challengeLists->SetDelay(reloadDelay);
            serverClock->FastForward(first->StartDate - serverClock->UtcNow() +
                                     Platform::TimeSpan::FromSeconds(1));
            _validating.emplace(
                container->Resolve<Framework::Core::TimeSynchronizer::ITimeSync>()->ValidateAndSetTime());
            seen->forwardedAt = now;
            return;
        }
        if (seen->movedAt < 0.0)
        {
            auto* card = list->ActiveCard(seen->upcomingId);
            if (card == nullptr || !card->buttonView || !card->buttonView->Interactable())
                return;
            seen->movedAt = now;
            for (const auto& upcoming : *_upcoming)
                seen->stillUpcomingWhenMoved =
                    seen->stillUpcomingWhenMoved || upcoming->Id == seen->upcomingId;
            _openListsAtMove = _openLists;
            return;
        }
        if (!_tapped)
        {
            // The hand-back reloads the lists; the tap comes once the server's list has arrived.
            auto* card = list->ActiveCard(seen->upcomingId);
            const bool early = challengeLists != nullptr;
            if ((!early && _openLists == _openListsAtMove) || card == nullptr || !card->buttonView)
                return;
            _tapped = true;
            seen->tappedBeforeTheReload = _openLists == _openListsAtMove;
            card->buttonView->OnClick().Invoke();
            CheckSelected(*container);
            return;
        }
    }
    void CheckSelected(Platform::DI::DiContainer& container)
    {
        auto selected = container.Resolve<Drapo::ApplicationLayer::UserServices::ISelectedChallengeService>()
                            ->SelectedChallenge();
        if (selected)
        {
            seen->selectedId = selected->Id;
            Platform::Engine::Application::Quit();
        }
    }
    void OnDestroy() override
    {
        _upcomingSubscription.Dispose();
        _openSubscription.Dispose();
    }

private:
    std::shared_ptr<IChallengeCardsService> _cards;
    std::shared_ptr<const IChallengeCardsService::ChallengeList> _upcoming;
    Platform::Rx::Disposable _upcomingSubscription;
    Platform::Rx::Disposable _openSubscription;
    int _openLists = 0;
    int _openListsAtMove = 0;
    bool _tapped = false;
    std::optional<Platform::Task<>> _validating;
};

// The whole game against a local server for a player whose tutorial is done, with the watcher;
// what it saw and the client's log.
std::shared_ptr<Seen> RunHomeScreen(std::optional<std::chrono::milliseconds> reloadDelay, std::string& log)
{
    DevServer::ServerOptions options;
    options.TutorialDone = true;
    Support::InProcessDevServer server(options);
    Support::TempFolder folder;
    const auto data = folder.Path() / "client";
    std::filesystem::create_directories(data);
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);

    Drapo::CompositionRoot::RootScene root;
    std::shared_ptr<Seen> seen;
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Port());
    // At most about 100 s of frames; the watcher quits once the tap has opened the challenge.
    std::vector<const char*> argv{"drapo",    "--headless",    "--frames",   "6000",
                                  "--server", address.c_str(), "--data-dir", data.c_str()};
    EXPECT_EQ(
        Platform::Engine::EngineHost::Main(
            static_cast<int>(argv.size()), argv.data(),
            [&](Platform::Engine::Engine& engine, const Platform::Engine::EngineHostOptions& hostOptions)
            {
                root.Start(engine, hostOptions);
                auto& object = Platform::Engine::GameObject::Create("HomeScreenWatcher");
                Platform::Engine::Object::DontDestroyOnLoad(object);
                auto& watcher = object.AddComponent<HomeScreenWatcher>();
                watcher.serverClock = &server.Server().Clock();
                if (reloadDelay)
                {
                    watcher.challengeLists = &server.Server().Operations().Switches(
                        DevServer::Operations::IServerChallenges::GetAllChallenges.Info.HubMethod);
                    watcher.reloadDelay = *reloadDelay;
                }
                seen = watcher.seen;
            }),
        0);
    log = Support::ClientLog(data);
    return seen;
}

TEST(HomeScreenFlowTest, AnUpcomingChallengeWhoseStartPassedMovesToTheOpenCardsAndATapOpensIt)
{
    std::string log;
    auto seen = RunHomeScreen(std::nullopt, log);
    ASSERT_TRUE(seen);
    EXPECT_EQ(Support::LinesWith(log, "Requesting initialization tutorial data from server").size(), 0u)
        << "the tutorial is done";
    EXPECT_GT(seen->openCardsAtBoot, 0) << log;
    ASSERT_GE(seen->forwardedAt, 0.0) << "no upcoming challenge on the home screen: " << log;
    ASSERT_GE(seen->movedAt, 0.0) << "the challenge never reached the open cards: " << log;
    EXPECT_LE(seen->movedAt - seen->forwardedAt, 16.0)
        << "the start and at most 15 s of delay, plus a frame or so";
    EXPECT_FALSE(seen->stillUpcomingWhenMoved) << "it left the row";
    EXPECT_EQ(seen->selectedId, seen->upcomingId) << "the tap opened the challenge: " << log;
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

// The card that has just moved is tapped while the reload its move asked for still waits for the
// server: the tap opens the challenge all the same.
TEST(HomeScreenFlowTest, ATapOnTheMovedCardWhileItsReloadWaitsOpensTheChallenge)
{
    std::string log;
    auto seen = RunHomeScreen(std::chrono::milliseconds(3000), log);
    ASSERT_TRUE(seen);
    ASSERT_GE(seen->movedAt, 0.0) << "the challenge never reached the open cards: " << log;
    EXPECT_TRUE(seen->tappedBeforeTheReload) << log;
    EXPECT_EQ(seen->selectedId, seen->upcomingId) << "the tap opened the challenge: " << log;
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

} // namespace
