/*
 * Fills the cards for tattoo collections and tattoos and ties their lists to the presenters. Show
 * stores the model, starts the icon and sets the parts that stay fixed, then UpdateView draws what
 * can change later, so a refresh needs no second Show. Taps pass through OnItemClick, which tests
 * the lock before the base class acts. A tattoo has no level of its own: its lock comes from its
 * collection, looked up in the cache.
 */
#include "Views/DressUp/Tattoos/TattooViews.h"

#include "Platform/Engine/RichText.h"
#include "Presenters/Shop/TattooShopItem.h"
#include "Services/Cache/UrlPathUtils.h"

#include <algorithm>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos
{

using ApplicationLayer::API::UrlPathUtils;
using Shared::Models::Dressup::Bidirectional::TattooCollectionModel;
using Shared::Models::Dressup::Bidirectional::TattooModel;

void TattooCollectionItem::Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                                     std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _userProfile = std::move(userProfile);
    _localization = std::move(localization);
}

bool TattooCollectionItem::Locked() const
{
    // The level itself already opens the collection: with UnlocksAtLevel 5 a player at 4 is locked
    // out and one at 5 is not. Without a model or a profile the card counts as open.
    return model && _userProfile && _userProfile->Level() < model->UnlocksAtLevel;
}

void TattooCollectionItem::Show(ItemPtr item)
{
    // A null item leaves the card with the model it had.
    if (!item)
        return;
    model = std::move(item);
    LoadIconImage(UrlPathUtils::FormatTattooCollectionIconUrl(model->Id), model->Version);
    ShowInfoButton(false);
    ShowCostBlock(false);
    ShowLeftLine(false);
    SetBottomLabel(std::string());
    UpdateView();
}

void TattooCollectionItem::UpdateView()
{
    if (!model)
        return;
    // Escaped so that markup characters in a name are shown as text and not read as tags.
    SetTopLabel(Platform::Engine::RichText::Escape(model->Name.Get()));
    const bool locked = Locked();
    // A collection is not bought, hence no shop item. The second argument is the one TattooItem
    // fills with owned, so an open collection is drawn like an owned item.
    SetBuyButton(nullptr, !locked, false, false);
    SetLocked(locked, model->UnlocksAtLevel);
}

void TattooCollectionItem::OnItemClick()
{
    if (Locked())
    {
        // Locked() is true only with a model, so the level can be read without another test.
        ShowUnlockHint(_localization, model->UnlocksAtLevel);
        return;
    }
    SelectorCardView::OnItemClick();
}

void TattooItem::Construct(std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache,
                           std::shared_ptr<ApplicationLayer::UserServices::IUserTattoosService> userTattoos,
                           std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                           std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _cache = std::move(cache);
    _userTattoos = std::move(userTattoos);
    _userProfile = std::move(userProfile);
    _localization = std::move(localization);
}

void TattooItem::Awake()
{
    SelectorCardView::Awake();
    // A sale changes the discounted price while the card is on screen, so the card redraws itself.
    // The subscription is tied to this component by AddTo.
    if (SaleService)
        SaleService->OnSaleStateChanged().Subscribe([this](Platform::Unit) { UpdateViewIfGoEnabled(); }).AddTo(*this);
}

std::shared_ptr<const TattooCollectionModel> TattooItem::Collection() const
{
    return model && _cache ? _cache->GetTattooCollectionForTattooId(model->Id) : nullptr;
}

int TattooItem::UnlockLevel() const
{
    const auto collection = Collection();
    // Level 0 stands for no lock, so a tattoo without a collection is open to a player of level 0
    // or more.
    return collection ? collection->UnlocksAtLevel : 0;
}

bool TattooItem::Locked() const
{
    return model && _userProfile && _userProfile->Level() < UnlockLevel();
}

void TattooItem::Show(ItemPtr item)
{
    if (!item)
        return;
    model = std::move(item);
    LoadIconImage(UrlPathUtils::FormatTattooIconUrl(model->Id), model->Version);
    ShowInfoButton(false);
    ShowCostBlock(true);
    UpdateView();
}

void TattooItem::UpdateView()
{
    if (!model)
        return;
    // A copy of the pointer, so that every step below speaks of the same tattoo even if model is
    // replaced meanwhile.
    const ItemPtr tattoo = model;
    const auto collection = Collection();
    SetTopLabel(collection ? Platform::Engine::RichText::Escape(collection->Name.Get()) : std::string());
    SetBottomLabel(Platform::Engine::RichText::Escape(tattoo->Name.Get()));
    const bool worn = _dressUpService && _dressUpService->IsWearingNow(*tattoo);
    const bool owned = _userTattoos && _userTattoos->ItemOwned(*tattoo);
    // The discount is brought up to date before DiscountedPrice is read below.
    if (owned)
        ClearDiscountInfo();
    else
        UpdateDiscountInfo();
    // For a price of 200 with a discounted price of 150 the shop item gets 150, while the cost
    // label gets both numbers. Without a discount the shop item gets 200.
    const int price = DiscountedPrice().value_or(tattoo->Price);
    SetBuyButton(std::make_shared<Presenters::Shop::TattooShopItem>(tattoo, price), owned, worn, false);
    ShowLeftLine(worn);
    const bool locked = Locked();
    ShowItemCost(::Drapo::DressUpServices::ItemCostModel(tattoo->Currency, tattoo->Price, DiscountedPrice()), !owned && !locked);
    SetLocked(locked, UnlockLevel());
    UpdateTimerState(worn);
}

void TattooItem::OnItemClick()
{
    if (Locked())
    {
        ShowUnlockHint(_localization, UnlockLevel());
        return;
    }
    SelectorCardView::OnItemClick();
}

bool TattooItem::CheckItemWorn(const Network::Data::Look& look, const TattooModel& tattoo) const
{
    const auto& worn = look.Tattoos();
    // Compared by id, since the look may hold another object for the same tattoo; empty entries
    // are skipped.
    return std::any_of(worn.begin(), worn.end(), [&tattoo](const auto& item) { return item && item->Id == tattoo.Id; });
}

void TattooCollectionsView::OnEnable()
{
    // With no presenter yet the call is dropped, not kept for later.
    if (const auto& presenter = Presenter())
        presenter->OnEnable();
}

void TattoosView::OnEnable()
{
    if (const auto& presenter = Presenter())
        presenter->OnEnable();
}

void TattoosView::OnDisable()
{
    if (const auto& presenter = Presenter())
        presenter->OnDisable();
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Tattoos
