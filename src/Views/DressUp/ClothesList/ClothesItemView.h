#pragma once

#include "Api/Tutorial/ITutorialService.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Rx/Subject.h"
#include "Presenters/DressUp/Clothes/ClothesItemPresenter.h"
#include "Presenters/DressUp/Clothes/IClothesItemView.h"
#include "Views/DressUp/Cards/BaseCardView.h"
#include "Views/DressUp/Lists/IShowOnWearingView.h"
#include "Views/DressUp/Partners/PartnerButtonView.h"

#include <functional>
#include <memory>

namespace Drapo::DressUp::Views::Clothes
{

// The card of a clothes item: its icon, brand and name, the price (always shown, struck with the
// sale price beside it while discounted and not owned), the buy or renew button, the worn line,
// the dirty marks (`unworn` while not worn, `renew` while worn), the new mark and the sale
// countdown (while discounted and not worn). A tap wears the item or takes it off. Every redraw
// first asks its presenter for the player's side of the item. Main thread only.
class ClothesItemView final : public BaseCardView<Shared::Models::Dressup::Bidirectional::ShortClothesModel>,
                              public Wearing::IShowOnWearingView,
                              public PresentationLayer::Presenters::DressUp::Clothes::IClothesItemView,
                              public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    using Clothes = Shared::Models::Dressup::Bidirectional::ShortClothesModel;
    using Brand = Shared::Models::Dressup::Bidirectional::BrandModel;

    Platform::Engine::Ref<PresentationLayer::Views::DressUp::Views::Clothes::Partners::PartnerButtonView> partnerButtonView;
    Platform::Engine::Ref<Platform::Engine::GameObject> unworn;
    Platform::Engine::Ref<Platform::Engine::GameObject> renew;
    Platform::Engine::Ref<Platform::Engine::GameObject> newLabel;

    void Construct(std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService);
    using InjectMethod = Platform::DI::Method<&ClothesItemView::Construct, BaseCardView<Clothes>>;

    std::optional<SaleType> AssociatedSaleType() const override { return SaleType::Clothes; }
    int Id() const override { return model ? model->Id : 0; }

    void Show(ItemPtr item) override;
    void UpdateView() override;

    // The one tap handler of the card: a new one replaces the old (a recycled card never carries
    // two); none removes it.
    void SetClickHandler(std::function<void(const ItemPtr&)> handler);
    // Given back to its pool (the wearing list's), it drops its tap handler.
    void OnRelease() override { SetClickHandler(nullptr); }

    // The state of the last redraw.
    bool Owned() const { return _owned; }
    bool Dirty() const { return _dirty; }
    bool Wearing() const { return _wearing; }

    Platform::Rx::Observable<std::shared_ptr<const Clothes>> NeedUpdateView() const override
    {
        return _needUpdateView.AsObservable();
    }
    void SetOwned(bool owned) override { _owned = owned; }
    void SetDirty(bool dirty) override { _dirty = dirty; }
    void SetWearing(bool wearing) override { _wearing = wearing; }
    void SetBrand(std::shared_ptr<const Brand> brand) override { _brand = std::move(brand); }

protected:
    bool CheckItemWorn(const Network::Data::Look& look, const Clothes& item) const override;
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<PresentationLayer::Presenters::DressUp::Clothes::ClothesItemPresenter> _clothesItemPresenter;
    Platform::Rx::Subject<std::shared_ptr<const Clothes>> _needUpdateView;
    Platform::Disposable _clickHandler;
    std::shared_ptr<const Brand> _brand;
    bool _owned = false;
    bool _dirty = false;
    bool _wearing = false;
};

} // namespace Drapo::DressUp::Views::Clothes
