#pragma once

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Framework/ViewPool/IGameObjectsPool.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/Subject.h"
#include "Presenters/DressUp/Wearing/IWearingViews.h"
#include "Presenters/DressUp/Wearing/WearingPresenters.h"
#include "Views/DressUp/ClothesList/ClothesItemView.h"
#include "Views/DressUp/Lists/IShowOnWearingView.h"
#include "Views/DressUp/Sticker/StickerViews.h"
#include "Views/DressUp/Tattoos/TattooViews.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Drapo::DressUp::Views::Clothes::Wearing
{

// The clothes panel's wearing button: its caption from the presenter, usable exactly while the
// look wears something the list shows, its graphics tinted accordingly. Main thread only.
class WearingButton final
    : public ::Framework::Core::Views::BaseViewWithPresenter<PresentationLayer::Presenters::DressUp::Wearing::WearingButtonPresenter,
                                                             PresentationLayer::Presenters::DressUp::Wearing::IWearingButtonView>,
      public PresentationLayer::Presenters::DressUp::Wearing::IWearingButtonView
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> button;
    Platform::Engine::Ref<Platform::Engine::Label> text;
    std::vector<Platform::Engine::Ref<Platform::Engine::Graphic>> graphics;
    Platform::Engine::Color inactiveTint{1.0f, 1.0f, 1.0f, 0.5f};
    Platform::Engine::Color enabledTint{1.0f, 1.0f, 1.0f, 1.0f};

    Platform::Rx::Observable<Platform::Unit> OnClick() const override { return _click.AsObservable(); }
    void OnLookUpdated(const std::shared_ptr<const Network::Data::Look>& look) override;
    void SetLocalization(const std::string& localizedText) override;

protected:
    void Start() override;

private:
    Platform::Rx::Subject<Platform::Unit> _click;
};

// The parent of the wearing list's cards: it takes them from the "default" pool (new items first
// among clothes and among stickers, the given order otherwise), hangs the kind's tap handler on
// each, and gives them all back on `Despawn`. It owns the cards between the two. Main thread only.
class WearingItemsBlock final : public Platform::Engine::Behaviour
{
public:
    using ClothesCard = ::Drapo::DressUp::Views::Clothes::ClothesItemView;
    using StickerCard = PresentationLayer::Views::DressUp::Views::Clothes::Sticker::StickerItem;
    using TattooCard = PresentationLayer::Views::DressUp::Views::Clothes::Tattoos::TattooItem;
    template <typename T> using Items = PresentationLayer::Presenters::DressUp::Wearing::IWearingItemsView::Items<T>;
    template <typename T> using Handler = std::function<void(const std::shared_ptr<const T>&)>;

    // The scale every card takes in the list (the pool's card templates differ).
    float cardScale = 1.0f;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService);
    using InjectMethod = Platform::DI::Method<&WearingItemsBlock::Construct>;

    std::vector<ClothesCard*> SpawnClothes(Items<Shared::Models::Dressup::Bidirectional::ShortClothesModel> models,
                                           Handler<Shared::Models::Dressup::Bidirectional::ShortClothesModel> onClothesClick);
    std::vector<StickerCard*> SpawnStickers(Items<Shared::Models::Dressup::Bidirectional::StickerModel> models,
                                            Handler<Shared::Models::Dressup::Bidirectional::StickerModel> onStickerClick);
    std::vector<TattooCard*> SpawnTattoos(Items<Shared::Models::Dressup::Bidirectional::TattooModel> models,
                                          Handler<Shared::Models::Dressup::Bidirectional::TattooModel> onTattooClick);
    // Every card back to the pool: clothes, then stickers, then tattoos.
    void Despawn();

protected:
    void OnDestroy() override { Despawn(); }

private:
    template <typename TCard, typename T> std::vector<TCard*> Spawn(const Items<T>& models, Handler<T> handler, std::vector<Platform::Engine::Ref<TCard>>& active);
    template <typename TCard> void Release(std::vector<Platform::Engine::Ref<TCard>>& active);

    // Null before the injection.
    ApplicationLayer::ViewPool::IGameObjectsPool* Pool() const;

    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _poolService;
    std::vector<Platform::Engine::Ref<ClothesCard>> _activeClothes;
    std::vector<Platform::Engine::Ref<StickerCard>> _activeSticker;
    std::vector<Platform::Engine::Ref<TattooCard>> _activeTattoos;
};

// The wearing list: the look's clothes, stickers and tattoos, each as the card of its own list
// (taken from the pool at each rebuild and given back at the next one). Main thread only.
class WearingView final
    : public ::Framework::Core::Views::BaseViewWithPresenter<PresentationLayer::Presenters::DressUp::Wearing::WearingPresenter,
                                                             PresentationLayer::Presenters::DressUp::Wearing::IWearingItemsView>,
      public PresentationLayer::Presenters::DressUp::Wearing::IWearingItemsView
{
public:
    using WearingCategory = PresentationLayer::Presenters::DressUp::Wearing::WearingCategory;

    Platform::Engine::Ref<WearingItemsBlock> itemsBlock;

    void UpdateWearingView(int id, WearingCategory wearingCategory) override;
    void ShowItems(Items<Shared::Models::Dressup::Bidirectional::ShortClothesModel> clothes,
                   Items<Shared::Models::Dressup::Bidirectional::StickerModel> stickers,
                   Items<Shared::Models::Dressup::Bidirectional::TattooModel> tattoos) override;

    // The ids of the listed cards of one kind.
    std::vector<int> Listed(WearingCategory wearingCategory);

private:
    // A listed card, held weakly: the pool may destroy it.
    struct Entry
    {
        Platform::Engine::Ref<Platform::Engine::Component> card;
        IShowOnWearingView* view = nullptr;
    };
    template <typename TCard> static void Enter(std::map<int, Entry>& map, const std::vector<TCard*>& cards);
    std::map<int, Entry>& MapOf(WearingCategory wearingCategory);

    std::map<int, Entry> _wearingClothes;
    std::map<int, Entry> _wearingStickers;
    std::map<int, Entry> _wearingTattoos;
};

} // namespace Drapo::DressUp::Views::Clothes::Wearing
