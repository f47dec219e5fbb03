/*
 * Runs the wearing button and the wearing list. For the list, ShowItems gives the old cards back,
 * has the items block spawn a pooled card for each model, and indexes the cards by id in one map
 * per category. UpdateWearingView later finds a single card through those maps and refreshes it.
 * Taps go from a card straight to the presenter, through the handler given at spawning.
 */
#include "Views/DressUp/Wearing/WearingViews.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/RichText.h"

#include <algorithm>

namespace Drapo::DressUp::Views::Clothes::Wearing
{

using PresentationLayer::Presenters::DressUp::Wearing::WearingButtonPresenter;
using PresentationLayer::Presenters::DressUp::Wearing::WearingCategory;
using PresentationLayer::Presenters::DressUp::Wearing::WearingPresenter;
using Shared::Models::Dressup::Bidirectional::ShortClothesModel;
using Shared::Models::Dressup::Bidirectional::StickerModel;
using Shared::Models::Dressup::Bidirectional::TattooModel;

void WearingButton::Start()
{
    // The listener ends with the view, which its button never outlives.
    if (auto* live = button.Get())
        live->OnClick().AddListener([this] { _click.OnNext(Platform::Unit{}); }).AddTo(*this);
    BaseViewWithPresenter::Start();
}

void WearingButton::OnLookUpdated(const std::shared_ptr<const Network::Data::Look>& look)
{
    // The pointer is passed on as it came, null included; the presenter's count alone decides
    // whether the button is usable.
    const bool usable = WearingButtonPresenter::Count(look.get()) > 0;
    if (auto* live = button.Get())
        live->SetInteractable(usable);
    for (const auto& graphic : graphics)
        if (auto* live = graphic.Get())
            live->SetColor(usable ? enabledTint : inactiveTint);
}

void WearingButton::SetLocalization(const std::string& localizedText)
{
    // Escaped so that markup characters in a translation appear as text and are not read as tags.
    if (auto* live = text.Get())
        live->SetText(Platform::Engine::RichText::Escape(localizedText));
}

void WearingItemsBlock::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService)
{
    _poolService = std::move(poolService);
}

ApplicationLayer::ViewPool::IGameObjectsPool* WearingItemsBlock::Pool() const
{
    return _poolService ? &_poolService->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId) : nullptr;
}

// Takes one card per non-null model from the pool, in display order, and appends each to `active`,
// which Release later empties. The returned pointers do not own the cards. Before the injection
// there is no pool, and the result is empty.
template <typename TCard, typename T>
std::vector<TCard*> WearingItemsBlock::Spawn(const Items<T>& models, Handler<T> handler, std::vector<Platform::Engine::Ref<TCard>>& active)
{
    std::vector<TCard*> cards;
    auto* pool = Pool();
    if (pool == nullptr)
        return cards;
    auto ordered = models;
    // Nulls must go first, since the sort below dereferences each model.
    std::erase(ordered, nullptr);
    // The stable sort brings new items forward and otherwise keeps the given order: old A, new B,
    // old C, new D becomes B, D, A, C. Tattoos keep their order as given.
    if constexpr (!std::is_same_v<T, TattooModel>)
        std::stable_sort(ordered.begin(), ordered.end(), [](const auto& left, const auto& right) { return left->IsNew && !right->IsNew; });
    for (const auto& model : ordered)
    {
        TCard& card = pool->Get<TCard>(&GetTransform());
        // Set at each spawn, because a pooled card may arrive with another scale.
        card.GetTransform().SetLocalScale({cardScale, cardScale, 1.0f});
        card.Show(model);
        // From here on Release can find the card, even if a later step throws.
        active.emplace_back(card);
        card.SetClickHandler(handler);
        card.UpdateView();
        cards.push_back(&card);
    }
    return cards;
}

template <typename TCard> void WearingItemsBlock::Release(std::vector<Platform::Engine::Ref<TCard>>& active)
{
    auto* pool = Pool();
    // The list is emptied before the loop starts, so a nested call finds nothing to release a
    // second time. Cards destroyed in the meantime are skipped.
    for (const auto& card : std::exchange(active, {}))
        if (auto* live = card.Get())
        {
            // The handler holds a bare presenter pointer, so it must be gone before the pool can
            // hand the card to another user.
            live->SetClickHandler(nullptr);
            if (pool != nullptr)
                pool->Release(*live);
        }
}

std::vector<WearingItemsBlock::ClothesCard*> WearingItemsBlock::SpawnClothes(Items<ShortClothesModel> models, Handler<ShortClothesModel> onClothesClick)
{
    return Spawn<ClothesCard>(models, std::move(onClothesClick), _activeClothes);
}

std::vector<WearingItemsBlock::StickerCard*> WearingItemsBlock::SpawnStickers(Items<StickerModel> models, Handler<StickerModel> onStickerClick)
{
    return Spawn<StickerCard>(models, std::move(onStickerClick), _activeSticker);
}

std::vector<WearingItemsBlock::TattooCard*> WearingItemsBlock::SpawnTattoos(Items<TattooModel> models, Handler<TattooModel> onTattooClick)
{
    return Spawn<TattooCard>(models, std::move(onTattooClick), _activeTattoos);
}

void WearingItemsBlock::Despawn()
{
    Release(_activeClothes);
    Release(_activeSticker);
    Release(_activeTattoos);
}

// Indexes cards by id. When two cards share an id the later one replaces the earlier in the map,
// though both stay spawned and both are released by the block.
template <typename TCard> void WearingView::Enter(std::map<int, Entry>& map, const std::vector<TCard*>& cards)
{
    for (auto* card : cards)
        map[card->Id()] = Entry{Platform::Engine::Ref<Platform::Engine::Component>(*card), card};
}

void WearingView::ShowItems(Items<ShortClothesModel> clothes, Items<StickerModel> stickers, Items<TattooModel> tattoos)
{
    auto* block = itemsBlock.Get();
    if (block == nullptr)
        return;
    // The old cards go back first, so the pool can reuse them for the new list. The maps are
    // cleared with them, as their entries would otherwise point at cards the view no longer shows.
    block->Despawn();
    _wearingClothes.clear();
    _wearingStickers.clear();
    _wearingTattoos.clear();
    // The presenter outlives every card it hands a handler: the cards go back to the pool before it ends.
    auto* presenter = Presenter.get();
    // Without a presenter the list stays empty, as the handlers below would have nothing to call.
    if (presenter == nullptr)
        return;
    if (!clothes.empty())
        Enter(_wearingClothes, block->SpawnClothes(std::move(clothes), [presenter](const auto& item) { presenter->OnWearingViewClick(item); }));
    if (!stickers.empty())
        Enter(_wearingStickers, block->SpawnStickers(std::move(stickers), [presenter](const auto& item) { presenter->OnWearingViewClick(item); }));
    if (!tattoos.empty())
        Enter(_wearingTattoos, block->SpawnTattoos(std::move(tattoos), [presenter](const auto& item) { presenter->OnWearingViewClick(item); }));
}

// Chooses the map by category and returns it by reference, so callers work on the view's own
// entries. A value outside the three categories throws.
std::map<int, WearingView::Entry>& WearingView::MapOf(WearingCategory wearingCategory)
{
    switch (wearingCategory)
    {
    case WearingCategory::Clothes:
        return _wearingClothes;
    case WearingCategory::Stickers:
        return _wearingStickers;
    case WearingCategory::Tattoo:
        return _wearingTattoos;
    }
    throw Platform::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (Parameter 'wearingCategory')");
}

void WearingView::UpdateWearingView(int id, WearingCategory wearingCategory)
{
    auto& map = MapOf(wearingCategory);
    const auto found = map.find(id);
    // The weak reference is tested before the raw `view` pointer is used, because both refer to
    // the same card and only the reference shows its destruction. An id that is not listed is
    // ignored.
    if (found != map.end() && found->second.card.Get() != nullptr)
        found->second.view->UpdateView();
}

// The ids come out in ascending order, not in screen order: cards 7 and 3 give 3, 7. An entry
// whose card has been destroyed is still included.
std::vector<int> WearingView::Listed(WearingCategory wearingCategory)
{
    std::vector<int> ids;
    for (const auto& [id, entry] : MapOf(wearingCategory))
        ids.push_back(id);
    return ids;
}

} // namespace Drapo::DressUp::Views::Clothes::Wearing
