/*
 * Fills a clothes card from its model and from the player's state of the item. `Show` stores the
 * model and requests the icon; `UpdateView` announces the item on `_needUpdateView`, then draws
 * from the flags and brand that the presenter sets through the `Set...` methods. The presenter is
 * built in `Awake` and ended in `OnDestroy`.
 */
#include "Views/DressUp/ClothesList/ClothesItemView.h"

#include "Platform/Engine/RichText.h"
#include "Presenters/Shop/ClothesShopItem.h"
#include "Presenters/Shop/RenewClothesShopItem.h"
#include "Services/Cache/UrlPathUtils.h"

namespace Drapo::DressUp::Views::Clothes
{

using PresentationLayer::Presenters::DressUp::Clothes::ClothesItemPresenter;
using PresentationLayer::Presenters::DressUp::Clothes::IClothesItemView;

void ClothesItemView::Construct(std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
{
    _tutorialService = std::move(tutorialService);
}

void ClothesItemView::Awake()
{
    BaseCardView::Awake();
    if (SaleService)
        SaleService->OnSaleStateChanged().Subscribe([this](Platform::Unit) { UpdateViewIfGoEnabled(); }).AddTo(*this);
    // Without a builder the card has no presenter to set its flags, so they keep their initial
    // false.
    if (PresenterBuilder)
    {
        _clothesItemPresenter = PresenterBuilder->Build<ClothesItemPresenter, IClothesItemView>(this);
        _clothesItemPresenter->OnStart();
    }
}

void ClothesItemView::OnDestroy()
{
    SetClickHandler(nullptr);
    // Moved to a local first, so the member is already empty while `End` runs.
    if (auto presenter = std::move(_clothesItemPresenter))
        presenter->End();
    BaseCardView::OnDestroy();
}

void ClothesItemView::SetClickHandler(std::function<void(const ItemPtr&)> handler)
{
    auto old = std::exchange(_clickHandler, Platform::Disposable::Empty());
    old.Dispose();
    if (handler)
        _clickHandler = Click().Subscribe(std::move(handler));
}

bool ClothesItemView::CheckItemWorn(const Network::Data::Look& look, const Clothes& item) const
{
    return look.Contains(item.Id, item.SubCategoryId);
}

void ClothesItemView::Show(ItemPtr item)
{
    // A null item leaves the earlier model and icon in place.
    if (!item)
        return;
    model = std::move(item);
    LoadIconImage(ApplicationLayer::API::UrlPathUtils::ClothesImageUrl(
                      model->Id, Shared::Models::Dressup::Bidirectional::DressupImageType::Icon),
                  model->Version);
    ShowInfoButton(true);
}

void ClothesItemView::UpdateView()
{
    if (!model)
        return;
    // The local pointer keeps this item alive and unchanged for the whole redraw, even if a
    // subscriber replaces `model`.
    const ItemPtr item = model;
    // This must come before any drawing: subscribers set `_owned`, `_dirty`, `_wearing` and
    // `_brand` during the call, and a recycled card would otherwise draw the previous item's
    // state.
    _needUpdateView.OnNext(item);
    // Owned items never show a sale.
    if (_owned)
        ClearDiscountInfo();
    else
        UpdateDiscountInfo();
    SetBottomLabel(Platform::Engine::RichText::Escape(item->Name.Get()));
    // A renewal costs the catalogue price, sale or not.
    std::shared_ptr<const ::Framework::Shop::ShopItem> shopItem;
    // For an item priced 100 and discounted to 80, the buy button gets 80, or 100 when there is no
    // discount; a dirty item gets the renewal, which is built without the discount.
    if (_dirty)
        shopItem = std::make_shared<PresentationLayer::Presenters::Shop::RenewClothesShopItem>(item);
    else
        shopItem = std::make_shared<PresentationLayer::Presenters::Shop::ClothesShopItem>(
            item, DiscountedPrice().value_or(item->Price));
    SetBuyButton(std::move(shopItem), _owned, _wearing, _dirty);
    ShowItemCost(::Drapo::DressUpServices::ItemCostModel(item->Currency, item->Price, DiscountedPrice()), true);
    ShowLeftLine(_wearing);
    // At most one of the two marks shows: a dirty item gets `renew` while worn and `unworn` while
    // not, and an item that is not dirty gets neither.
    SetActive(unworn, _dirty && !_wearing);
    SetActive(renew, _dirty && _wearing);
    SetActive(newLabel, item->IsNew);
    SetTopLabel(_brand ? Platform::Engine::RichText::Escape(_brand->Name.Get()) : std::string());
    // A missing tutorial service counts as no tutorial, so the link alone decides.
    const bool partner = item->HasLink && !(_tutorialService && _tutorialService->Available());
    SetActive(partnerButtonView, partner);
    // The button gets the item only when it is shown; a hidden one keeps its earlier model.
    if (auto* button = partnerButtonView.Get(); button != nullptr && partner)
        button->SetModel(item);
    UpdateTimerState(_wearing);
}

} // namespace Drapo::DressUp::Views::Clothes
