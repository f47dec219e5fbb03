#pragma once

#include "Api/ChallengeScreen/IChallengeDialogs.h"
#include "Api/Routing/IRouter.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/ChallengeScreen/Cards/ChallengeCardListPresenter.h"
#include "Presenters/ChallengeScreen/Cards/ICardChallengeListView.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Drapo::Challenges::Cards
{

class CardChallengeView;

// The home screen's block of open-challenge cards: one pooled card per open challenge, in step with
// the cards service. Cards already shown keep their places and take the new model; new ones go
// after them; a card whose challenge left the list plays its hide animation and goes back to the
// pool. Pulling the scroll area past its top edge reloads the challenges once until the next list
// arrives. While enabled, the list hands its map of live cards to the cards context. Main thread
// only.
class CardChallengeListView final : public ::Framework::Core::Views::BaseView, public ICardChallengeListView
{
public:
    static constexpr const char* LogTag = "CardChallengeListView";
    // Without upcoming challenges the background is made this much shorter.
    static constexpr float BgBottomOffset = 550.0f;
    // The vertical normalized scroll position above which a pull reloads.
    static constexpr float ScrollThresholdFetchCard = 1.02f;
    static constexpr float ScrollResetDuration = 0.2f;

    using ActiveCardMap = ApplicationLayer::ChallengeScreen::IChallengeCardsContext::ActiveCardMap;

    Platform::Engine::Ref<Platform::Engine::Transform> cardsHolder;
    Platform::Engine::Ref<Platform::Engine::ScrollRect> scrollRect;
    Platform::Engine::Ref<Platform::Engine::RectTransform> background;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools,
                   std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
                   std::shared_ptr<ApplicationLayer::ChallengeScreen::IChallengeCardsContext> challengeCardsContext,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&CardChallengeListView::Construct, ::Framework::Core::Views::BaseView>;

    void OpenDialog(ChallengePtr model) override;
    void SpawnOpenChallenges(std::shared_ptr<const ChallengeList> list) override;
    void UpdateAllActive() override;
    void UpdateById(int id) override;
    void SetBackground(bool isLong) override;
    void OnLocalizationChanged() override;

    // The live card of a challenge; null when none shows.
    CardChallengeView* ActiveCard(int challengeId) const;
    // The live cards in their places under the holder.
    std::vector<CardChallengeView*> Cards() const;
    // False from a pull's reload until the next open list.
    bool IsFetchFinished() const { return _isFetchFinished; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Spawn(const ChallengeList& list);
    void FetchCards(Platform::Engine::Vector2 position);
    void Unsubscribe(const CardChallengeView& card);
    static Platform::Task<> HideInactive(Platform::Engine::Ref<CardChallengeListView> self);

    std::shared_ptr<ActiveCardMap> _active = std::make_shared<ActiveCardMap>();
    // The latest open list: its models by id, the first of each id, in list order.
    std::vector<ChallengePtr> _modelOrder;
    std::unordered_map<int, ChallengePtr> _models;
    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _pools;
    ApplicationLayer::ViewPool::IGameObjectsPool* _pool = nullptr;
    std::shared_ptr<ApplicationLayer::Routing::IRouter> _router;
    std::shared_ptr<ApplicationLayer::ChallengeScreen::IChallengeCardsContext> _challengeCardsContext;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<ChallengeCardListPresenter> _presenter;
    // The presenter's tap handler on each live card.
    std::unordered_map<const CardChallengeView*, Platform::Rx::Disposable> _taps;
    bool _isFetchFinished = true;
    // A list that arrived while one was being spawned (a card's first draw may end a challenge).
    bool _spawning = false;
    std::shared_ptr<const ChallengeList> _pending;
    Platform::Rx::Disposable _scrollChanged;
    Platform::Engine::Tweener<Platform::Engine::Vector2> _scrollReset;
};

} // namespace Drapo::Challenges::Cards
