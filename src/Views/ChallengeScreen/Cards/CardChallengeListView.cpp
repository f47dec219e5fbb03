/*
 * Keeps a scrollable set of pooled challenge cards in step with the latest list of models. Spawn
 * reuses the card already active for an id, takes others from the pool, then starts HideInactive,
 * which releases the cards whose ids are no longer listed. Both edit the _active map, which is
 * also handed to the cards context. Scrolling past a threshold asks the presenter to fetch, and
 * that trigger stays closed until a list has been spawned. Construct must run before the pool,
 * router or presenter builder's cards are used.
 */
#include "Views/ChallengeScreen/Cards/CardChallengeListView.h"

#include "Framework/ViewPool/PoolExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/Ease.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Views/ChallengeScreen/Cards/CardChallengeView.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Drapo::Challenges::Cards
{

using Platform::Engine::Ref;
using Platform::Engine::ScrollRect;
using Platform::Engine::Vector2;

namespace
{

// A reference whose card is gone yields null, and the cast keeps it null, so callers test the
// result.
CardChallengeView* CardOf(const Ref<ApplicationLayer::ChallengeScreen::IChallengeCardsContext::ICardView>& card)
{
    // The map holds the list's own cards only.
    return static_cast<CardChallengeView*>(card.Get());
}

} // namespace

void CardChallengeListView::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools,
                                      std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
                                      std::shared_ptr<ApplicationLayer::ChallengeScreen::IChallengeCardsContext> challengeCardsContext,
                                      std::shared_ptr<Platform::ILogger> logger)
{
    _pools = std::move(pools);
    // Read through the member because the parameter has just been moved from; the service is kept
    // beside this plain pointer to its pool.
    _pool = &_pools->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId);
    _router = std::move(router);
    _challengeCardsContext = std::move(challengeCardsContext);
    _logger = std::move(logger);
}

void CardChallengeListView::Awake()
{
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the list was not injected, so it has no presenter builder");
    _presenter = PresenterBuilder->Build<ChallengeCardListPresenter, ICardChallengeListView>(this);
    _presenter->OnStart();
}

void CardChallengeListView::OnEnable()
{
    // Removed when the list is disabled, which precedes its destruction: `this` is alive at every
    // change.
    if (auto* scroll = scrollRect.Get())
        _scrollChanged = scroll->OnValueChanged().AddListener([this](Vector2 position) { FetchCards(position); });
    if (_challengeCardsContext)
        _challengeCardsContext->SetActiveCards(_active);
}

void CardChallengeListView::OnDisable()
{
    _scrollChanged.Dispose();
    _scrollChanged = {};
}

void CardChallengeListView::OnDestroy()
{
    _scrollReset.Kill(false);
    // The member is cleared before End runs, so a tap arriving during the shutdown finds no
    // presenter and is ignored.
    if (auto presenter = std::exchange(_presenter, nullptr))
        presenter->End();
    for (auto& [card, tap] : _taps)
        tap.Dispose();
    _taps.clear();
    _active->clear();
}

void CardChallengeListView::OpenDialog(ChallengePtr model)
{
    _router->OpenDetailedInfo(std::move(model));
}

void CardChallengeListView::SpawnOpenChallenges(std::shared_ptr<const ChallengeList> list)
{
    if (!list)
        return;
    // A call made while cards are being spawned is parked instead of nested, and only the newest
    // is kept: if B and then C arrive during A, C is spawned after A and B is dropped.
    if (_spawning)
    {
        _pending = std::move(list);
        return;
    }
    _spawning = true;
    try
    {
        while (list)
        {
            Spawn(*list);
            list = std::exchange(_pending, nullptr);
        }
    }
    catch (...)
    {
        // Without this reset after an exception, every later list would be parked and never
        // spawned.
        _spawning = false;
        _pending.reset();
        throw;
    }
    _spawning = false;
}

void CardChallengeListView::Spawn(const ChallengeList& list)
{
    // The map answers whether an id is listed, while the vector keeps the order in which the list
    // gave the models; null models and repeated ids enter neither.
    _models.clear();
    _modelOrder.clear();
    for (const auto& model : list)
    {
        if (!model)
            continue;
        if (_models.contains(model->Id))
        {
            // The first model of an id is the one shown.
            (_logger ? *_logger : Platform::DefaultLogger())
                .LogWarning(LogTag, "Challenges with ids " + std::to_string(model->Id) +
                                        " have already been added to active list");
            continue;
        }
        _models.emplace(model->Id, model);
        _modelOrder.push_back(model);
    }
    for (const auto& model : _modelOrder)
    {
        const auto found = _active->find(model->Id);
        // A live card for this id only takes the new model and keeps its tap subscription. An
        // entry whose card is gone is erased, and a new card is shown in its place.
        if (found != _active->end())
        {
            if (CardChallengeView* card = CardOf(found->second))
            {
                card->UpdateModel(model);
                continue;
            }
            _active->erase(found);
        }
        auto& card = PresentationLayer::Views::ViewPool::PoolExtensions::Show<CardChallengeView>(*_pool, model,
                                                                                                 cardsHolder.Get());
        card.SetLayout().Forget();
        // Disposed when the card is hidden or the list is destroyed: `this` is alive at every tap.
        _taps[&card] = card.StyleButtonClicked().Subscribe(
            [this](const ChallengePtr& tapped)
            {
                if (_presenter)
                    _presenter->OnCardClicked(tapped);
            });
        (*_active)[model->Id] = Ref<ApplicationLayer::ChallengeScreen::IChallengeCardsContext::ICardView>(card);
    }
    Platform::Engine::Canvas::ForceUpdateCanvases();
    // The hiding outlasts this call, so it is given a checked reference to the list instead of
    // relying on `this`.
    HideInactive(Ref<CardChallengeListView>(this)).Forget();
    // Reopens the scroll trigger that FetchCards closed.
    _isFetchFinished = true;
}

Platform::Task<> CardChallengeListView::HideInactive(Ref<CardChallengeListView> self)
{
    // Works on a copy because _active can change while a hide is awaited, which would invalidate
    // iterators into it.
    std::vector<Ref<ApplicationLayer::ChallengeScreen::IChallengeCardsContext::ICardView>> cards;
    for (const auto& [id, card] : *self->_active)
        cards.push_back(card);
    for (const auto& entry : cards)
    {
        if (!self)
            co_return;
        CardChallengeView* card = CardOf(entry);
        // A card already hiding is left to the run that began it, so it is not released twice.
        if (card == nullptr || card->Hiding())
            continue;
        const auto& model = card->Model();
        // Checked against the models as they are now, so a card whose id returned in a newer list
        // during an earlier wait is kept. A card without a model is hidden.
        if (model && self->_models.contains(model->Id))
            continue;
        // Done before the hide starts, so taps on a disappearing card no longer reach the
        // presenter.
        self->Unsubscribe(*card);
        Platform::Task<> hidden = card->Hide();
        co_await hidden;
        // Either the list or the card may have been destroyed during the wait, so both are looked
        // up again before use.
        if (!self)
            co_return;
        card = CardOf(entry);
        if (card == nullptr)
            continue;
        // Searched by card reference, so an entry that now holds a different card is left alone.
        for (auto it = self->_active->begin(); it != self->_active->end(); ++it)
        {
            if (it->second == entry)
            {
                self->_active->erase(it);
                break;
            }
        }
        self->_pool->Release(*card);
    }
}

void CardChallengeListView::Unsubscribe(const CardChallengeView& card)
{
    if (auto found = _taps.find(&card); found != _taps.end())
    {
        found->second.Dispose();
        _taps.erase(found);
    }
}

void CardChallengeListView::UpdateAllActive()
{
    for (CardChallengeView* card : Cards())
        card->UpdateStatusHandle();
}

void CardChallengeListView::UpdateById(int id)
{
    // Goes by the model the card holds, not by its key in the map; an id that no card shows
    // changes nothing.
    for (CardChallengeView* card : Cards())
        if (card->Model() && card->Model()->Id == id)
            card->UpdateStatusHandle();
}

void CardChallengeListView::SetBackground(bool isLong)
{
    // The width is kept; only the vertical size switches between 0 and the negative offset.
    if (auto* rect = background.Get())
        rect->SetSizeDelta({rect->SizeDelta().x, isLong ? 0.0f : -BgBottomOffset});
}

void CardChallengeListView::OnLocalizationChanged()
{
    // Follows the latest list, so cards on their way out, whose ids are no longer in it, are not
    // updated.
    for (const auto& model : _modelOrder)
        if (CardChallengeView* card = ActiveCard(model->Id))
            card->UpdateLocalization(model);
}

CardChallengeView* CardChallengeListView::ActiveCard(int challengeId) const
{
    const auto found = _active->find(challengeId);
    return found != _active->end() ? CardOf(found->second) : nullptr;
}

std::vector<CardChallengeView*> CardChallengeListView::Cards() const
{
    // Cards that are gone are left out, so callers can use each pointer without a null test.
    std::vector<CardChallengeView*> cards;
    for (const auto& [id, entry] : *_active)
        if (CardChallengeView* card = CardOf(entry))
            cards.push_back(card);
    // In their places under the holder.
    std::sort(cards.begin(), cards.end(), [](const CardChallengeView* a, const CardChallengeView* b)
              { return a->GetTransform().GetSiblingIndex() < b->GetTransform().GetSiblingIndex(); });
    return cards;
}

void CardChallengeListView::FetchCards(Vector2 position)
{
    // The comparison is strict: a position exactly at the threshold does not fetch. Further scroll
    // events are ignored until Spawn finishes with a list.
    if (!_isFetchFinished || !(position.y > ScrollThresholdFetchCard))
        return;
    ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr)
        return;
    // Cleared before Fetch is called: if a list were spawned within that call, clearing it
    // afterwards would undo the reopening and block later fetches.
    _isFetchFinished = false;
    scroll->SetEnabled(false);
    if (_presenter)
        _presenter->Fetch().Forget();
    // The tween callbacks capture this reference and test it, so they do nothing once the scroll
    // area is gone.
    const Ref<ScrollRect> area(*scroll);
    _scrollReset = PresentationLayer::Views::Common::Tweeners::Detail::TweenOf<Vector2>(
                       *scroll, [](ScrollRect& s) { return s.NormalizedPosition(); },
                       [](ScrollRect& s, Vector2 value) { s.SetNormalizedPosition(value); }, Vector2{0.0f, 1.0f},
                       ScrollResetDuration)
                       .SetEase(Platform::Engine::Ease::InOutCubic)
                       .OnUpdate(
                           [area]
                           {
                               // Listeners are told of every animated position by hand. FetchCards
                               // is among them, and the cleared flag makes it return at once while
                               // the fetch is pending.
                               if (ScrollRect* view = area.Get())
                                   view->OnValueChanged().Invoke(view->NormalizedPosition());
                           })
                       .OnComplete(
                           [area]
                           {
                               // Scrolling was switched off when the fetch began and comes back
                               // only when the return to (0, 1) completes.
                               if (ScrollRect* view = area.Get())
                                   view->SetEnabled(true);
                           });
}

} // namespace Drapo::Challenges::Cards
