// An opened challenge in the whole game, in this process, against the local server for a player
// whose tutorial is done: a tap on an open card slides in its full description; a tap on the
// description sends it away into the dress-up screen's category selection; with the server's
// clock moved to a second before the challenge's voting date (and the game back from a pause),
// the challenge-over popup shows, the game leaves for the home screen and the challenge's card is
// gone from the open cards once the lists are fetched again.

#include "Api/DressUp/IDressUpViewService.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Api/User/ISelectedChallengeService.h"
#include "CompositionRoot/RootScene.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlatformEvent.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Platform/Engine/SceneManager.h"
#include "ServerClock.h"
#include "Support/ChildProgram.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "Views/ChallengeScreen/Cards/CardChallengeListView.h"
#include "Views/ChallengeScreen/Cards/CardChallengeView.h"
#include "Views/ChallengeScreen/Cards/ChallengeFullDescriptionCardView.h"
#include "Views/Popup/BlockerPopup.h"
#include "Views/Popup/PopupDialog.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Drapo::ApplicationLayer::UserServices::ViewType;
using Drapo::Challenges::Cards::CardChallengeListView;
using Drapo::Challenges::Cards::ChallengeFullDescriptionCardView;
using namespace Platform::Engine;

// What the watcher saw; outlives the component, which ends with the engine.
struct Seen
{
    int challengeId = 0;
    bool cardShown = false;
    bool sentAway = false;
    std::optional<ViewType> viewTypeWhenDressing;
    std::string popupText;
    bool leftForHome = false;
    bool cardGoneFromTheList = false;
};

Vector2 CentreOf(const RectTransform& rect)
{
    const auto corners = rect.GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

class DeadlineWatcher final : public Behaviour
{
public:
    DevServer::ServerClock* serverClock = nullptr;
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();

protected:
    void Update() override
    {
        auto& engine = Engine::Require();
        auto* container = engine.Scenes().RootContainer();
        if (container == nullptr)
            return;
        switch (_stage)
        {
        case Stage::TapTheCard: {
            auto* list = FindList();
            if (list == nullptr || list->Cards().empty())
                return;
            auto* card = list->Cards().front();
            if (!card->Model() || !card->buttonView || !card->buttonView->Interactable())
                return;
            _challenge = card->Model();
            seen->challengeId = _challenge->Id;
            card->buttonView->OnClick().Invoke();
            _stage = Stage::WaitForTheDressUpScreen;
            return;
        }
        case Stage::WaitForTheDressUpScreen: {
            auto* card = Card(*container);
            if (card == nullptr || !card->IsShowing() || !card->GetGameObject().ActiveInHierarchy() ||
                !engine.Scenes().IsLoaded("DressUp"))
                return;
            seen->cardShown = true;
            // The slide in and the blocker are over a second later: then a tap on the card.
            if (_waitUntil < 0.0)
                _waitUntil = Now() + 1.5;
            if (Now() < _waitUntil)
                return;
            const Vector2 at = CentreOf(*card->panel);
            engine.QueuePlatformEvent(PlatformEvent::PointerDown(0, at));
            engine.QueuePlatformEvent(PlatformEvent::PointerUp(0, at));
            _stage = Stage::WaitForTheSendAway;
            return;
        }
        case Stage::WaitForTheSendAway: {
            auto* card = Card(*container);
            if (card == nullptr || card->GetGameObject().ActiveSelf())
                return;
            seen->sentAway = true;
            seen->viewTypeWhenDressing =
                container->Resolve<Drapo::ApplicationLayer::UserServices::IDressUpViewService>()->GetViewType();
            serverClock->FastForward(_challenge->VotingDate - serverClock->UtcNow() - Platform::TimeSpan::FromSeconds(1));
            _validating.emplace(
                container->Resolve<Framework::Core::TimeSynchronizer::ITimeSync>()->ValidateAndSetTime());
            _stage = Stage::PauseAndResume;
            return;
        }
        case Stage::PauseAndResume:
            if (!_validating->IsCompleted())
                return;
            engine.QueuePlatformEvent(PlatformEvent::Pause(true));
            engine.QueuePlatformEvent(PlatformEvent::Pause(false));
            _stage = Stage::WaitForThePopup;
            return;
        case Stage::WaitForThePopup: {
            auto* layer = GameObject::Find("PopupCanvas");
            auto* popups = layer != nullptr ? layer->GetComponent<Drapo::PresentationLayer::Views::Popup::PopupDialog>() : nullptr;
            auto* blocker = popups != nullptr ? popups->ShownBlocker() : nullptr;
            if (blocker == nullptr || !blocker->BlockerModel())
                return;
            seen->popupText = blocker->BlockerModel()->Description();
            _stage = Stage::WaitForHome;
            return;
        }
        case Stage::WaitForHome: {
            auto selected = container->Resolve<Drapo::ApplicationLayer::UserServices::ISelectedChallengeService>()
                                ->SelectedChallenge();
            auto* card = Card(*container);
            if (selected || engine.Scenes().IsLoaded("DressUp") || card == nullptr || card->GetGameObject().ActiveSelf())
                return;
            seen->leftForHome = true;
            auto* list = FindList();
            if (list == nullptr || list->Cards().empty() || list->ActiveCard(seen->challengeId) != nullptr)
                return;
            seen->cardGoneFromTheList = true;
            Application::Quit();
            return;
        }
        }
    }

private:
    enum class Stage
    {
        TapTheCard,
        WaitForTheDressUpScreen,
        WaitForTheSendAway,
        PauseAndResume,
        WaitForThePopup,
        WaitForHome,
    };

    static double Now() { return Engine::Require().Driver().UnscaledTime().TotalSeconds(); }
    static CardChallengeListView* FindList()
    {
        auto* object = GameObject::Find("OpenChallenges");
        return object != nullptr ? object->GetComponent<CardChallengeListView>() : nullptr;
    }
    static ChallengeFullDescriptionCardView* Card(Platform::DI::DiContainer& container)
    {
        auto got = container.Resolve<Framework::Dialogs::DialoguesSystem>()->Get<ChallengeFullDescriptionCardView>();
        return got.IsCompletedSuccessfully() ? got.Result().Get() : nullptr;
    }

    Stage _stage = Stage::TapTheCard;
    std::shared_ptr<const Drapo::Shared::Models::Rewards::Responses::ChallengeModel> _challenge;
    double _waitUntil = -1.0;
    std::optional<Platform::Task<>> _validating;
};

TEST(ChallengeDeadlineFlowTest, AnOpenedChallengeEndsWhileDressingWithThePopupAndTheWayHome)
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
    std::vector<const char*> argv{"drapo",    "--headless",    "--frames",   "6000",
                                  "--server", address.c_str(), "--data-dir", data.c_str()};
    EXPECT_EQ(EngineHost::Main(static_cast<int>(argv.size()), argv.data(),
                               [&](Engine& engine, const EngineHostOptions& hostOptions)
                               {
                                   root.Start(engine, hostOptions);
                                   auto& object = GameObject::Create("DeadlineWatcher");
                                   Object::DontDestroyOnLoad(object);
                                   auto& watcher = object.AddComponent<DeadlineWatcher>();
                                   watcher.serverClock = &server.Server().Clock();
                                   seen = watcher.seen;
                               }),
              0);
    const std::string log = Support::ClientLog(data);
    ASSERT_TRUE(seen);
    ASSERT_NE(seen->challengeId, 0) << "no open card: " << log;
    EXPECT_TRUE(seen->cardShown) << log;
    ASSERT_TRUE(seen->sentAway) << "the tap did not send the card away: " << log;
    ASSERT_TRUE(seen->viewTypeWhenDressing.has_value());
    EXPECT_TRUE(*seen->viewTypeWhenDressing == ViewType::CategorySelect || *seen->viewTypeWhenDressing == ViewType::DressCode)
        << static_cast<int>(*seen->viewTypeWhenDressing);
    EXPECT_EQ(seen->popupText, "This challenge is over") << log;
    EXPECT_TRUE(seen->leftForHome) << log;
    EXPECT_TRUE(seen->cardGoneFromTheList) << log;
    // The prepared look has no make-up yet, so the model stays hidden with its error; nothing else.
    for (const auto& line : Support::LinesWith(log, " ERROR "))
        EXPECT_TRUE(line.find("no make-up") != std::string::npos || line.find("dress-up girl view") != std::string::npos)
            << line;
}

} // namespace
