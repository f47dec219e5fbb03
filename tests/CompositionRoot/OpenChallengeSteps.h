#pragma once

// The way into the dress-up screen that the whole-game players take, one step a frame: a tap on
// the first open card (or the first that `choose` takes, or the card that `findCard` gives) once it can be tapped; once the card's full description has slid in over
// the loaded dress-up scene and 1.5 s more have passed, a tap on the description, which sends it
// away into the screen.

#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlatformEvent.h"
#include "Platform/Engine/SceneManager.h"
#include "Views/ChallengeScreen/Cards/CardChallengeListView.h"
#include "Views/ChallengeScreen/Cards/CardChallengeView.h"
#include "Views/ChallengeScreen/Cards/ChallengeFullDescriptionCardView.h"

#include <functional>
#include <memory>

namespace Support
{

class OpenChallengeSteps
{
public:
    using Challenge = std::shared_ptr<const Drapo::Shared::Models::Rewards::Responses::ChallengeModel>;

    // Takes the next step when it can; true once the description has gone.
    bool Step(Platform::DI::DiContainer& container)
    {
        auto& engine = Platform::Engine::Engine::Require();
        switch (_stage)
        {
        case Stage::TapTheCard: {
            Drapo::Challenges::Cards::CardChallengeView* card = nullptr;
            if (findCard)
            {
                card = findCard();
            }
            else
            {
                auto* list = FindList();
                if (list == nullptr || list->Cards().empty())
                    return false;
                for (auto* shown : list->Cards())
                    if (card == nullptr && (!choose || (shown->Model() && choose(*shown->Model()))))
                        card = shown;
            }
            if (card == nullptr || !card->Model() || !card->buttonView || !card->buttonView->Interactable())
                return false;
            _challenge = card->Model();
            card->buttonView->OnClick().Invoke();
            _stage = Stage::TapTheDescription;
            return false;
        }
        case Stage::TapTheDescription: {
            auto* card = Description(container);
            if (card == nullptr || !card->IsShowing() || !card->GetGameObject().ActiveInHierarchy() ||
                !engine.Scenes().IsLoaded("DressUp"))
                return false;
            _cardShown = true;
            // The slide in and the blocker are over a second later: then a tap on the card.
            if (_waitUntil < 0.0)
                _waitUntil = Now() + 1.5;
            if (Now() < _waitUntil)
                return false;
            const auto corners = card->panel->GetWorldCorners();
            const Platform::Engine::Vector2 at{(corners[0].x + corners[2].x) * 0.5f,
                                               (corners[0].y + corners[2].y) * 0.5f};
            engine.QueuePlatformEvent(Platform::Engine::PlatformEvent::PointerDown(0, at));
            engine.QueuePlatformEvent(Platform::Engine::PlatformEvent::PointerUp(0, at));
            _stage = Stage::WaitForTheSendAway;
            return false;
        }
        case Stage::WaitForTheSendAway: {
            auto* card = Description(container);
            if (card == nullptr || card->GetGameObject().ActiveSelf())
                return false;
            _stage = Stage::SentAway;
            return true;
        }
        case Stage::SentAway:
            return true;
        }
        return false;
    }

    // The challenge whose card to tap; the first card when unset.
    std::function<bool(const Drapo::Shared::Models::Rewards::Responses::ChallengeModel&)> choose;

    // The card to tap when it is not one of the home screen's open cards (null until it shows).
    std::function<Drapo::Challenges::Cards::CardChallengeView*()> findCard;

    // The card tapped (null before the tap).
    const Challenge& TappedChallenge() const { return _challenge; }
    // Its description stood over the dress-up scene.
    bool CardShown() const { return _cardShown; }

    static Drapo::Challenges::Cards::CardChallengeListView* FindList()
    {
        auto* object = Platform::Engine::GameObject::Find("OpenChallenges");
        return object != nullptr ? object->GetComponent<Drapo::Challenges::Cards::CardChallengeListView>() : nullptr;
    }
    static Drapo::Challenges::Cards::ChallengeFullDescriptionCardView* Description(Platform::DI::DiContainer& container)
    {
        auto got = container.Resolve<Framework::Dialogs::DialoguesSystem>()
                       ->Get<Drapo::Challenges::Cards::ChallengeFullDescriptionCardView>();
        return got.IsCompletedSuccessfully() ? got.Result().Get() : nullptr;
    }

private:
    enum class Stage
    {
        TapTheCard,
        TapTheDescription,
        WaitForTheSendAway,
        SentAway,
    };

    static double Now() { return Platform::Engine::Engine::Require().Driver().UnscaledTime().TotalSeconds(); }

    Stage _stage = Stage::TapTheCard;
    Challenge _challenge;
    bool _cardShown = false;
    double _waitUntil = -1.0;
};

} // namespace Support
