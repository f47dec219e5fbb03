// Voting in the whole game, in this process, against the local server, for a player past the
// tutorial: the home screen's voting button opens the voting screen, a tap on the card brings the
// looks, five verdicts bring the reward stage, the submission pays the coins on both sides and the
// next batch's card flies in; the home button goes home with the voting scene unloaded.

#include "Api/Navigation/INavigationService.h"
#include "Api/User/IUserData.h"
#include "BootEndSubscription.h"
#include "Framework/Wallet/IWallet.h"
#include "PlayerLedger.h"
#include "ServerClock.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Support/Net/TestDevServer.h"
#include "Views/Voting/VotingView.h"
#include "WholeGameRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using Drapo::Api::Navigation::NavigationState;
using Drapo::PresentationLayer::Views::Voting::VotingView;
using Drapo::Shared::Models::Balance::Currency;
using Platform::Engine::GameObject;

struct Seen
{
    int profileId = 0;
    int coinsBefore = -1;
    int coinsAfter = -1;
    int diamondsBefore = -1;
    int diamondsAfter = -1;
    bool videoOffered = false;
    int verdicts = 0;
    bool cardShown = false;
    std::string firstChallenge;
    bool rewardStageShown = false;
    bool nextCardShown = false;
    bool wentHome = false;
    std::string stage = "boot";
};

class VotingPlayer final : public Platform::Engine::Behaviour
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
        _bootEnd.Once(*this, *container, [this](const Platform::Unit&) { _bootEnded = true; });
        if (!_bootEnded)
            return;
        const double now = engine.Driver().UnscaledTime().TotalSeconds();
        if (seen->profileId == 0)
            seen->profileId =
                container->Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()->CachedProfileId().value_or(0);
        auto wallet = container->Resolve<Framework::Wallet::IWallet>();
        const int coins = static_cast<int>(wallet->GetAmountOf(Currency::Coin));
        const int diamonds = static_cast<int>(wallet->GetAmountOf(Currency::Diamond));
        if (now < _waitUntil)
            return;
        auto* canvas = GameObject::Find("VotingCanvas");
        VotingView* view = canvas != nullptr ? canvas->GetComponent<VotingView>() : nullptr;
        switch (_stage)
        {
        case 0:
        {
            auto* open = GameObject::Find("OpenVotingButton");
            if (open == nullptr || !open->ActiveInHierarchy())
                return;
            seen->coinsBefore = coins;
            seen->diamondsBefore = diamonds;
            seen->stage = "open";
            open->GetComponent<Platform::Engine::Button>()->OnClick().Invoke();
            return Next(now, 1);
        }
        case 1:
            if (view == nullptr || view->Animating() || !view->challengeCard->cardImage->GetGameObject().ActiveSelf())
                return Give(now, 20.0);
            seen->cardShown = true;
            seen->firstChallenge = view->titles->challengeNameLabel->Text();
            seen->stage = "card";
            view->challengeCard->cardButton->OnClick().Invoke();
            return Next(now, 2);
        case 2:
            if (view == nullptr || !view->leftButton->Interactable())
                return Give(now, 20.0);
            ++seen->verdicts;
            seen->stage = "verdict " + std::to_string(seen->verdicts);
            (seen->verdicts % 2 == 0 ? view->rightButton : view->leftButton)->OnClick().Invoke();
            if (seen->verdicts == 5)
                return Next(now, 3, 0.0);
            return Next(now, 2, 0.2);
        case 3:
            if (view == nullptr)
                return Give(now, 20.0);
            seen->rewardStageShown = seen->rewardStageShown || view->normalStage->GetGameObject().ActiveSelf() ||
                                     view->adsStage->GetGameObject().ActiveSelf();
            // A video offer is skipped: the game runs without the rewarded-video build setting.
            if (view->adsStage->GetGameObject().ActiveSelf() && !_chosen && now - _stageStart > 1.0)
            {
                _chosen = true;
                seen->videoOffered = true;
                auto& card = *view->adsStage->adsView;
                card.skipClickButton->OnClick().Invoke();
            }
            if (coins <= seen->coinsBefore || view->Animating() ||
                !view->challengeCard->cardImage->GetGameObject().ActiveSelf() ||
                view->normalStage->GetGameObject().ActiveSelf())
                return Give(now, 30.0);
            seen->coinsAfter = coins;
            seen->diamondsAfter = diamonds;
            seen->nextCardShown = true;
            seen->stage = "home";
            GameObject::Find("HomeButton")->GetComponent<Platform::Engine::Button>()->OnClick().Invoke();
            return Next(now, 4);
        case 4:
        {
            auto navigation = container->Resolve<Drapo::Api::Navigation::INavigationService>();
            if (navigation->CurrentState() != NavigationState::Home || engine.Scenes().IsLoaded("Voting"))
                return Give(now, 20.0);
            seen->wentHome = true;
            seen->stage = "done";
            // The close's loader goes 0.4 s after the unload: the game ends once it has.
            return Next(now, 5, 1.0);
        }
        case 5:
            Platform::Engine::Application::Quit();
            return;
        default:
            return;
        }
    }

private:
    void Next(double now, int stage, double wait = 0.5)
    {
        _stage = stage;
        _stageStart = now;
        _waitUntil = now + wait;
    }
    // Quits once a step has waited `seconds` in vain.
    void Give(double now, double seconds)
    {
        if (now - _stageStart > seconds)
            Platform::Engine::Application::Quit();
    }

    Support::BootEndSubscription _bootEnd;
    bool _bootEnded = false;
    bool _chosen = false;
    int _stage = 0;
    double _stageStart = 0.0;
    double _waitUntil = -1.0;
};

struct VotingRun
{
    std::shared_ptr<Seen> seen;
    DevServer::LedgerState ledger;
    std::string log;
};

VotingRun PlayVoting()
{
    DevServer::ServerOptions options;
    options.TutorialDone = true;
    Support::InProcessDevServer server(options);
    std::shared_ptr<Seen> seen;
    const auto run = Support::RunWholeGame(server, 12000,
                                           [&](Platform::Engine::Engine&, const std::filesystem::path&)
                                           {
                                               auto& object = GameObject::Create("VotingPlayer");
                                               Platform::Engine::Object::DontDestroyOnLoad(object);
                                               seen = object.AddComponent<VotingPlayer>().seen;
                                           });
    EXPECT_EQ(run.exitCode, 0);
    if (!seen)
        return {nullptr, {}, run.log};
    return {seen,
            server.Server().Ledger().Read(seen->profileId, *server.Server().Catalogue(), server.Server().Clock().UtcNow()),
            run.log};
}

TEST(VotingFlowTest, FiveVerdictsPayTheBatchOnBothSidesBringTheNextCardAndTheHomeButtonLeaves)
{
    const VotingRun run = PlayVoting();
    ASSERT_TRUE(run.seen);
    const Seen& seen = *run.seen;
    EXPECT_TRUE(seen.cardShown) << "stopped at " << seen.stage << ": " << run.log;
    EXPECT_FALSE(seen.firstChallenge.empty());
    EXPECT_EQ(seen.verdicts, 5);
    EXPECT_TRUE(seen.rewardStageShown) << "stopped at " << seen.stage;
    EXPECT_TRUE(seen.nextCardShown) << "stopped at " << seen.stage;
    EXPECT_EQ(seen.coinsAfter - seen.coinsBefore, 30) << "the batch's reward";
    EXPECT_EQ(run.ledger.Balance(Currency::Coin), seen.coinsAfter) << "client and server agree";
    EXPECT_EQ(seen.diamondsAfter, seen.diamondsBefore) << "no video watched";
    EXPECT_TRUE(seen.wentHome) << "stopped at " << seen.stage << ": " << run.log;
}

} // namespace
