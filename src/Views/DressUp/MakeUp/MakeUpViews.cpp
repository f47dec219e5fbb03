/*
 * Draws a make-up card and decides what a tap on it does. `Show` stores the item and sets what
 * depends on it alone, then `UpdateView` redraws what depends on the player: worn, owned, locked
 * and price. `UpdateView` can be called again by itself when the look or the purchases change.
 */
#include "Views/DressUp/MakeUp/MakeUpViews.h"

#include "Platform/Engine/RichText.h"
#include "Presenters/Shop/MakeUpShopItem.h"
#include "Services/Cache/UrlPathUtils.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::MakeUp
{

using Shared::Models::Dressup::Bidirectional::MakeupModel;

void MakeUpItem::Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserMakeUpService> userMakeUpService,
                           std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                           std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _userMakeUpService = std::move(userMakeUpService);
    _userProfile = std::move(userProfile);
    _localization = std::move(localization);
}

bool MakeUpItem::Locked() const
{
    // The unlock level itself is enough: for level 5, a player at 4 is locked out and one at 5 is
    // not. Without an item or a profile the card counts as unlocked.
    return model && _userProfile && _userProfile->Level() < model->UnlocksAtLevel;
}

void MakeUpItem::Show(ItemPtr item)
{
    // A null item leaves the card with the one it had.
    if (!item)
        return;
    model = std::move(item);
    LoadIconImage(ApplicationLayer::API::UrlPathUtils::MakeUpImageUrl(
                      model->Id, Shared::Models::Dressup::Bidirectional::DressupImageType::Icon),
                  model->Version);
    ShowInfoButton(false);
    SetTopLabel(std::string());
    // Escaped, so that markup characters in a name appear as plain text.
    SetBottomLabel(Platform::Engine::RichText::Escape(model->Name.Get()));
    UpdateView();
}

void MakeUpItem::UpdateView()
{
    if (!model)
        return;
    const ItemPtr makeUp = model;
    const bool worn = _dressUpService && _dressUpService->IsWearingNow(*makeUp);
    const bool owned = _userMakeUpService && _userMakeUpService->ItemOwned(*makeUp);
    SetBuyButton(std::make_shared<Presenters::Shop::MakeUpShopItem>(makeUp), owned, worn, false);
    ShowLeftLine(worn);
    const bool locked = Locked();
    SetLocked(locked, makeUp->UnlocksAtLevel);
    // The price appears only on an item the player could buy now; an owned or a locked one shows
    // none.
    ShowItemCost(::Drapo::DressUpServices::ItemCostModel(*makeUp), !owned && !locked);
}

void MakeUpItem::OnItemClick()
{
    // `Locked` is true only with an item present, so `model` can be read here. Ownership plays no
    // part in this check.
    if (Locked())
    {
        ShowUnlockHint(_localization, model->UnlocksAtLevel);
        return;
    }
    SelectorCardView::OnItemClick();
}

bool MakeUpItem::CheckItemWorn(const Network::Data::Look& look, const MakeupModel& makeUp) const
{
    // Compares ids, not objects; a look without make-up matches nothing.
    return look.MakeUp() && look.MakeUp()->Id == makeUp.Id;
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::MakeUp
