/*
 * Fills the cards of the hair selector, one kind for styles and one for the colours of a style. A
 * style card takes its picture from the default colour and is locked by user level. A colour card
 * combines worn state, ownership and discount into its button and cost block. Both keep the shown
 * item in `model`, which later refreshes and taps read, and both ignore a null item.
 */
#include "Views/DressUp/Hair/HairViews.h"

#include "Platform/Engine/RichText.h"
#include "Presenters/Shop/HairColorShopItem.h"
#include "Services/Cache/UrlPathUtils.h"

namespace Drapo::DressUp::Views::Clothes::Hair
{

using Shared::Models::Dressup::Bidirectional::DressupImageType;
using ApplicationLayer::API::UrlPathUtils;

void HairGroupItem::Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                              std::shared_ptr<Api::Localization::ILocalization> localization,
                              std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
{
    _userProfile = std::move(userProfile);
    _localization = std::move(localization);
    _tutorialService = std::move(tutorialService);
}

// Computed afresh on each call, so a level gained or a tutorial ended since the card was drawn
// counts at once. Nothing is locked during the tutorial, without a model or without a user
// profile. The limit is inclusive: with UnlocksAtLevel 5, level 4 is locked and level 5 is not.
bool HairGroupItem::Locked() const
{
    if (!model || (_tutorialService && _tutorialService->Available()))
        return false;
    return _userProfile && _userProfile->Level() < model->UnlocksAtLevel;
}

void HairGroupItem::Show(ItemPtr item)
{
    if (!item)
        return;
    model = std::move(item);
    const Shared::Models::Dressup::Bidirectional::HairModel* icon = nullptr;
    // The first hair in the default colour gives the picture; a null list or no match leaves
    // `icon` null.
    if (!model->HairModels.IsNull())
        for (const auto& hair : model->HairModels.Get())
            if (hair.ColorId == model->DefaultColorId)
            {
                icon = &hair;
                break;
            }
    if (icon)
        LoadIconImage(UrlPathUtils::HairImageUrl(icon->Id, DressupImageType::Icon), icon->Version);
    else
    {
        // No picture: a recycled card must not keep the previous style's.
        if (auto* image = clothesIcon.Get())
            image->SetEnabled(false);
        HideLoader();
    }
    ShowInfoButton(false);
    SetTopLabel(Platform::Engine::RichText::Escape(model->Name.Get()));
    SetBottomLabel(std::string());
    ShowCostBlock(false);
    UpdateView();
}

void HairGroupItem::UpdateView()
{
    if (!model)
        return;
    if (auto* button = buyButton.Get())
        button->Open();
    SetLocked(Locked(), model->UnlocksAtLevel);
}

void HairGroupItem::OnItemClick()
{
    // A locked card stops here with the hint, so the base class never handles the tap.
    if (Locked())
    {
        ShowUnlockHint(_localization, model->UnlocksAtLevel);
        return;
    }
    SelectorCardView::OnItemClick();
}

void HairColorItem::Construct(std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache,
                              std::shared_ptr<ApplicationLayer::UserServices::IUserHairService> userHairService)
{
    _cache = std::move(cache);
    _userHairService = std::move(userHairService);
}

void HairColorItem::Awake()
{
    SelectorCardView::Awake();
    // AddTo ties the subscription to this card, so the callback cannot outlive the `this` it
    // captures.
    if (SaleService)
        SaleService->OnSaleStateChanged().Subscribe([this](Platform::Unit) { UpdateViewIfGoEnabled(); }).AddTo(*this);
}

// Sets only the picture and labels; price, ownership and worn state are left to UpdateView.
void HairColorItem::Show(ItemPtr item)
{
    if (!item)
        return;
    model = std::move(item);
    LoadIconImage(UrlPathUtils::HairImageUrl(model->Id, DressupImageType::Icon), model->Version);
    ShowInfoButton(false);
    SetTopLabel(std::string());
    // An unknown colour or no cache gives an empty label, which also clears a recycled card's old
    // name.
    const auto colour = _cache ? _cache->GetColorById(model->ColorId) : nullptr;
    SetBottomLabel(colour ? Platform::Engine::RichText::Escape(colour->Name.Get()) : std::string());
}

void HairColorItem::UpdateView()
{
    if (!model)
        return;
    const ItemPtr hair = model;
    const bool worn = _dressUpService && _dressUpService->IsWearingNow(*hair);
    const bool owned = _userHairService && _userHairService->ItemOwned(*hair);
    // Must come before DiscountedPrice is read below, so that the price matches this hair and an
    // owned one carries no discount.
    if (owned)
        ClearDiscountInfo();
    else
        UpdateDiscountInfo();
    // With a price of 300 and a discounted price of 240, the button gets 240 and the cost block
    // both; without a discount the button gets 300.
    const int price = DiscountedPrice().value_or(hair->Price);
    SetBuyButton(std::make_shared<PresentationLayer::Presenters::Shop::HairColorShopItem>(hair, price), owned, worn, false);
    ShowItemCost(::Drapo::DressUpServices::ItemCostModel(hair->Currency, hair->Price, DiscountedPrice()), !owned);
    ShowLeftLine(worn);
    UpdateTimerState(worn);
}

bool HairColorItem::CheckItemWorn(const Network::Data::Look& look, const Shared::Models::Dressup::Bidirectional::HairModel& hair) const
{
    // Compares ids, not objects; a look without hair matches nothing.
    return look.Hair() && look.Hair()->Id == hair.Id;
}

void HairGroupView::UpdateAll()
{
    UpdateAllItems();
}

} // namespace Drapo::DressUp::Views::Clothes::Hair
