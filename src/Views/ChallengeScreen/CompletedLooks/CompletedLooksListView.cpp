/*
 * Keeps a set of pooled cards in step with the list its presenter sends, and passes taps the other
 * way. Construct stores the services first and then builds the presenter. SpawnLooks trades the
 * old cards for new ones and records each with its tap subscription in _activeItems, which Despawn
 * and OnDestroy empty again. A tap goes to the presenter's CardClick, and OpenLookDialog starts
 * the results flow for a record. A language change swaps the presenter and clears the cards until
 * the next list arrives.
 */
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksListView.h"

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/ViewPool/PoolExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLookResults.h"

#include <algorithm>
#include <utility>

namespace Drapo::Challenges::Cards
{

void CompletedLooksListView::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools,
                                       std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                                       std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _pool = std::move(pools);
    _commandExecutor = std::move(commandExecutor);
    _localization = std::move(localization);
    // Ends with the view (its handles), so `this` is alive at every change.
    if (_localization)
        _localization->LanguageHasChanged()
            .Subscribe(
                [this]
                {
                    ReInitialize();
                    return Platform::Task<>::CompletedTask();
                })
            .AddTo(*this);
    BuildPresenter();
}

void CompletedLooksListView::BuildPresenter()
{
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the view was not injected, so it has no presenter builder");
    _presenter = PresenterBuilder->Build<CompletedLookCardPresenter, ICompletedLookCardView>(this);
    _presenter->OnStart();
}

void CompletedLooksListView::EndPresenter()
{
    // The member is emptied before End runs, so a second call finds null and does not end the same
    // presenter twice.
    if (auto presenter = std::exchange(_presenter, nullptr))
        presenter->End();
}

void CompletedLooksListView::ReInitialize()
{
    // The cards go first and the new presenter comes last: a list sent as early as its OnStart
    // would be wiped by a later Despawn.
    Despawn();
    EndPresenter();
    BuildPresenter();
}

void CompletedLooksListView::OnDestroy()
{
    EndPresenter();
    for (auto& active : std::exchange(_activeItems, {}))
        active.click.Dispose();
    BaseView::OnDestroy();
}

Platform::Task<> CompletedLooksListView::OpenLookDialog(ResponsePtr record)
{
    return OpenCompletedLookResults(_commandExecutor, std::move(record));
}

void CompletedLooksListView::Despawn()
{
    auto* pool = _pool ? &_pool->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId) : nullptr;
    for (auto& active : std::exchange(_activeItems, {}))
    {
        // The subscription ends before the release: the pool may hand the same card out again, and
        // a leftover one would report its tap twice.
        active.click.Dispose();
        if (auto* card = active.card.Get(); card != nullptr && pool != nullptr)
            pool->Release(*card);
    }
}

void CompletedLooksListView::SpawnLooks(std::shared_ptr<const CompletedList> looks)
{
    // Checked before anything changes, so null keeps the old cards, while an empty list passes and
    // clears them.
    if (!looks || !_pool)
        return;
    // Judged by the full list, not by the cards shown: 4 looks hide the button, 5 show it.
    if (auto* seeAll = seeAllButton.Get())
        seeAll->SetActive(looks->size() > static_cast<std::size_t>(ShortCount));
    const std::size_t count = infinite ? looks->size() : std::min(looks->size(), static_cast<std::size_t>(ShortCount));
    Despawn();
    auto& pool = _pool->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId);
    // The cards hold the presenter weakly: one built anew meanwhile takes their taps from the next
    // list on.
    std::weak_ptr<CompletedLookCardPresenter> presenter = _presenter;
    for (std::size_t i = 0; i < count; ++i)
    {
        CompleteLookCardView& card =
            PresentationLayer::Views::ViewPool::PoolExtensions::Show<CompleteLookCardView>(pool, (*looks)[i], &GetTransform());
        Platform::Rx::Disposable click = card.Click().Subscribe(
            [presenter](const ResponsePtr& record)
            {
                if (auto live = presenter.lock())
                    live->CardClick(record);
            });
        _activeItems.push_back({Platform::Engine::Ref<CompleteLookCardView>(card), std::move(click)});
    }
    // Siblings count from 0, so index 4 puts the button behind cards 0 to 3.
    if (auto* seeAll = seeAllButton.Get())
        seeAll->GetTransform().SetSiblingIndex(ShortCount);
}

std::vector<CompleteLookCardView*> CompletedLooksListView::Cards() const
{
    std::vector<CompleteLookCardView*> cards;
    for (const auto& active : _activeItems)
        if (auto* card = active.card.Get())
            cards.push_back(card);
    return cards;
}

} // namespace Drapo::Challenges::Cards
