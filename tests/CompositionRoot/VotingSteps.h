#pragma once

// The voting round the whole-game players play, one try a frame, once a tap has opened the voting
// screen (`Opened` keeps the balances it starts from): a tap on the challenge card once it has
// flown in; five verdicts (left, right, left, ...) as the buttons take them; at the reward stage a
// video offer is watched (the stand-in ad shown and closed) or skipped; once the batch's coins
// (and the video's diamonds) have arrived and the next card stands, `onNextCard` and a tap on the
// home button; done once the game is back home with the voting scene unloaded. A step that waits
// longer than its time gives up.

#include "Api/Navigation/INavigationService.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "StandInAdClose.h"
#include "Views/Voting/VotingView.h"

#include <functional>
#include <string>

namespace Support
{

struct VotingRecord
{
    int coinsBefore = -1;
    int coinsAfter = -1;
    int diamondsBefore = -1;
    int diamondsAfter = -1;
    bool videoOffered = false;
    bool videoClosed = false;
    int verdicts = 0;
    bool cardShown = false;
    std::string firstChallenge;
    bool rewardStageShown = false;
    bool nextCardShown = false;
    bool wentHome = false;
    // Where the round waits (or gave up).
    std::string stage = "open";
};

class VotingSteps
{
public:
    enum class State
    {
        Going,
        Done,
        GaveUp,
    };

    // The reward stage's video offer is taken (the ad watched and closed), not skipped.
    bool watchVideo = false;
    // Called once the next card stands, right before the tap on the home button.
    std::function<void()> onNextCard;

    // Called with the tap that opens the voting screen.
    void Opened(Platform::DI::DiContainer& container, double now, VotingRecord& record)
    {
        auto wallet = container.Resolve<Framework::Wallet::IWallet>();
        record.coinsBefore = static_cast<int>(wallet->GetAmountOf(Currency::Coin));
        record.diamondsBefore = static_cast<int>(wallet->GetAmountOf(Currency::Diamond));
        record.stage = "card";
        Next(now, Stage::Card);
    }

    State Step(Platform::DI::DiContainer& container, double now, VotingRecord& record)
    {
        if (_stage == Stage::Done)
            return State::Done;
        if (_stage == Stage::GaveUp)
            return State::GaveUp;
        if (now < _waitUntil)
            return State::Going;
        auto& engine = Platform::Engine::Engine::Require();
        auto wallet = container.Resolve<Framework::Wallet::IWallet>();
        const int coins = static_cast<int>(wallet->GetAmountOf(Currency::Coin));
        const int diamonds = static_cast<int>(wallet->GetAmountOf(Currency::Diamond));
        auto* canvas = Platform::Engine::GameObject::Find("VotingCanvas");
        VotingView* view = canvas != nullptr ? canvas->GetComponent<VotingView>() : nullptr;
        switch (_stage)
        {
        case Stage::Card:
            if (view == nullptr || view->Animating() || !view->challengeCard->cardImage->GetGameObject().ActiveSelf())
                return Give(now, 20.0);
            record.cardShown = true;
            record.firstChallenge = view->titles->challengeNameLabel->Text();
            record.stage = "verdict 1";
            view->challengeCard->cardButton->OnClick().Invoke();
            Next(now, Stage::Verdicts);
            return State::Going;
        case Stage::Verdicts:
            if (view == nullptr || !view->leftButton->Interactable())
                return Give(now, 20.0);
            ++record.verdicts;
            record.stage = "verdict " + std::to_string(record.verdicts);
            (record.verdicts % 2 == 0 ? view->rightButton : view->leftButton)->OnClick().Invoke();
            if (record.verdicts == 5)
                Next(now, Stage::Reward, 0.0);
            else
                Next(now, Stage::Verdicts, 0.2);
            return State::Going;
        case Stage::Reward:
            if (view == nullptr)
                return Give(now, 20.0);
            record.stage = "reward";
            record.rewardStageShown = record.rewardStageShown || view->normalStage->GetGameObject().ActiveSelf() ||
                                      view->adsStage->GetGameObject().ActiveSelf();
            // A video offer is watched or skipped (the game without the ad network's key offers
            // none). Its buttons answer once its show has run.
            if (view->adsStage->GetGameObject().ActiveSelf() && _adsSince < 0.0)
                _adsSince = now;
            if (view->adsStage->GetGameObject().ActiveSelf() && !_chosen && now - _adsSince > 1.0)
            {
                _chosen = true;
                record.videoOffered = true;
                auto& card = *view->adsStage->adsView;
                (watchVideo ? card.rewardedVideoButton : card.skipClickButton)->OnClick().Invoke();
            }
            if (_chosen && watchVideo && !record.videoClosed)
            {
                record.stage = "the ad";
                if (auto* close = StandInAdCloseButton())
                {
                    record.videoClosed = true;
                    close->OnClick().Invoke();
                }
                return Give(now, 30.0);
            }
            if (watchVideo &&
                (diamonds <= record.diamondsBefore || Platform::Engine::GameObject::Find("GiftDialog") != nullptr))
                return Give(now, 30.0);
            if (coins <= record.coinsBefore || view->Animating() ||
                !view->challengeCard->cardImage->GetGameObject().ActiveSelf() ||
                view->normalStage->GetGameObject().ActiveSelf())
                return Give(now, 30.0);
            record.coinsAfter = coins;
            record.diamondsAfter = diamonds;
            record.nextCardShown = true;
            if (onNextCard)
                onNextCard();
            record.stage = "home";
            Platform::Engine::GameObject::Find("HomeButton")
                ->GetComponent<Platform::Engine::Button>()
                ->OnClick()
                .Invoke();
            Next(now, Stage::Home);
            return State::Going;
        case Stage::Home:
        {
            auto navigation = container.Resolve<Drapo::Api::Navigation::INavigationService>();
            if (navigation->CurrentState() != Drapo::Api::Navigation::NavigationState::Home ||
                engine.Scenes().IsLoaded("Voting"))
                return Give(now, 20.0);
            record.wentHome = true;
            record.stage = "done";
            _stage = Stage::Done;
            return State::Done;
        }
        case Stage::Done:
        case Stage::GaveUp:
            break;
        }
        return State::Going;
    }

private:
    using Currency = Drapo::Shared::Models::Balance::Currency;
    using VotingView = Drapo::PresentationLayer::Views::Voting::VotingView;

    enum class Stage
    {
        Card,
        Verdicts,
        Reward,
        Home,
        Done,
        GaveUp,
    };

    void Next(double now, Stage stage, double wait = 0.5)
    {
        _stage = stage;
        _stageStart = now;
        _waitUntil = now + wait;
    }
    State Give(double now, double seconds)
    {
        if (now - _stageStart <= seconds)
            return State::Going;
        _stage = Stage::GaveUp;
        return State::GaveUp;
    }

    Stage _stage = Stage::Card;
    bool _chosen = false;
    double _adsSince = -1.0;
    double _stageStart = 0.0;
    double _waitUntil = -1.0;
};

} // namespace Support
