#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Framework/ViewPool/PoolExtensions.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Rx/Disposable.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Drapo::PresentationLayer::Views::Common
{

// A block of item cards from the view pool "default", shown under the block's own object. TCard
// is the card: a pooled component that shows a TItem (`Show`, through the pool), refreshes itself
// (`UpdateView`) and raises `Click()` with its item when tapped (`Click().AddListener(handler)`
// gives the handle that removes the handler). The dress-up screen's clothes card is the one the
// game uses.
template <typename TCard,
          typename TItem = std::shared_ptr<const Shared::Models::Dressup::Bidirectional::ShortClothesModel>>
class ItemsBlock : public Platform::Engine::Behaviour
{
public:
    using ItemClick = std::function<void(const TItem&)>;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService)
    {
        _pool = &poolService->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId);
        _poolService = std::move(poolService);
    }
    using InjectMethod = Platform::DI::Method<&ItemsBlock::Construct>;

    // A card per item, in order, each refreshed and listening with `onItemClick`; none for no
    // list.
    std::optional<std::vector<TCard*>> SpawnItems(const std::vector<TItem>* items, ItemClick onItemClick)
    {
        if (items == nullptr)
            return std::nullopt;
        std::vector<TCard*> cards;
        for (const TItem& item : *items)
        {
            TCard& card = PresentationLayer::Views::ViewPool::PoolExtensions::Show<TCard>(Pool(), item,
                                                                                          &GetTransform());
            card.UpdateView();
            _onItemClick = onItemClick;
            _activeItems.push_back(
                {Platform::Engine::Ref<TCard>(card), card.Click().AddListener(_onItemClick)});
            cards.push_back(&card);
        }
        return cards;
    }

    // Every card stops listening and goes back to the pool.
    void Despawn()
    {
        for (auto& active : _activeItems)
        {
            active.click.Dispose();
            if (TCard* card = active.card.Get())
                Pool().Release(*card);
        }
        _activeItems.clear();
    }

protected:
    void OnDestroy() override
    {
        for (auto& active : _activeItems)
            active.click.Dispose();
    }

private:
    struct Active
    {
        Platform::Engine::Ref<TCard> card;
        Platform::Rx::Disposable click;
    };

    ApplicationLayer::ViewPool::IGameObjectsPool& Pool() const
    {
        if (_pool == nullptr)
            throw Platform::NullReferenceException("The items block was not injected.");
        return *_pool;
    }

    std::vector<Active> _activeItems;
    // The pool service holds the pool; the block keeps the service, so the pool outlives it.
    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _poolService;
    ApplicationLayer::ViewPool::IGameObjectsPool* _pool = nullptr;
    ItemClick _onItemClick;
};

} // namespace Drapo::PresentationLayer::Views::Common
