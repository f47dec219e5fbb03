/*
 * Tracks in memory which clothes the user owns, which are dirty and when they were acquired, and
 * splits a checkout look into two requests by the dirty mark. SetDirty and SetOwned feed the sets,
 * ItemDirty and ItemOwned read them, and ToRenewLook and ToOwnLook build on ItemDirty. A free
 * challenge makes all clothes count as owned and stops new marks, yet leaves the stored sets as
 * they are.
 */
#include "Services/DressUp/UserClothesService.h"

#include <utility>

namespace Drapo::DressUpServices
{

using ApplicationLayer::DressUpServices::CheckoutLook;
using Shared::Models::Dressup::Bidirectional::ShortClothesModel;
using Shared::Models::Dressup::Requests::OwnDressupRequest;
using Shared::Models::Dressup::Requests::RenewClothesRequest;

UserClothesService::UserClothesService(
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallengeService,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
    : _selectedChallengeService(std::move(selectedChallengeService)), _tutorialService(std::move(tutorialService))
{
}

bool UserClothesService::ItemDirty(const ShortClothesModel& clothes) const
{
    return ItemDirty(clothes.Id);
}

bool UserClothesService::ItemDirty(int id) const
{
    return _userDirtyItemsIds.contains(id);
}

void UserClothesService::SetDirty(const ShortClothesModel& item)
{
    // Neither the tutorial nor a free challenge leaves clothes dirty. Marks set earlier stay and
    // are still reported by ItemDirty.
    if (_tutorialService->Available() || FreeChallengeSelected())
        return;
    // The item stays in the owned set, so it can be owned and dirty at once.
    _userDirtyItemsIds.insert(item.Id);
}

void UserClothesService::SetOrUpdateAcquisitionDate(const ShortClothesModel& item, Platform::DateTimeOffset dateTime)
{
    _itemAcquisitionDates.insert_or_assign(item.Id, dateTime);
}

Platform::DateTimeOffset UserClothesService::GetAcquisitionDate(const ShortClothesModel& item) const
{
    auto found = _itemAcquisitionDates.find(item.Id);
    // An item without a date gives the smallest date, so callers must treat MinValue as unknown.
    return found != _itemAcquisitionDates.end() ? found->second : Platform::DateTimeOffset::MinValue();
}

RenewClothesRequest UserClothesService::ToRenewLook(const CheckoutLook& checkoutLook) const
{
    RenewClothesRequest request;
    // The counterpart of the loop in ToOwnLook: with items 4, 9 and a null, and 9 dirty, this
    // request gets 9 and the other gets 4. Without dirty items ClothesIds is left untouched.
    for (const auto& item : checkoutLook.Items)
        if (item && ItemDirty(*item))
            request.ClothesIds.Edit().push_back(item->Id);
    return request;
}

OwnDressupRequest UserClothesService::ToOwnLook(const CheckoutLook& checkoutLook) const
{
    OwnDressupRequest request;
    // Takes each item that is not dirty, whether or not it is already owned; null slots are
    // skipped.
    for (const auto& item : checkoutLook.Items)
        if (item && !ItemDirty(*item))
            request.ClothesIds.Edit().push_back(item->Id);
    // Make-up and hair are single and optional; when absent, their ids keep the request's
    // defaults.
    if (checkoutLook.MakeUp)
        request.MakeupId = checkoutLook.MakeUp->Id;
    if (checkoutLook.Hair)
        request.HairId = checkoutLook.Hair->Id;
    for (const auto& sticker : checkoutLook.Stickers)
        if (sticker)
            request.StickerIds.Edit().push_back(sticker->Id);
    for (const auto& tattoo : checkoutLook.Tattoos)
        if (tattoo)
            request.TattooIds.Edit().push_back(tattoo->Id);
    return request;
}

bool UserClothesService::ItemOwned(const ShortClothesModel& item) const
{
    return FreeChallengeSelected() || _userOwnItemsIds.contains(item.Id);
}

void UserClothesService::SetOwned(std::shared_ptr<const ShortClothesModel> item)
{
    // What is worn in a free challenge must not enter the owned set, or it would still count as
    // owned after the challenge.
    if (item == nullptr || FreeChallengeSelected())
        return;
    // Becoming owned also cleans the item, so a later look no longer puts it in the renew request.
    _userDirtyItemsIds.erase(item->Id);
    _userOwnItemsIds.insert(item->Id);
}

void UserClothesService::Reset()
{
    _userDirtyItemsIds.clear();
    _userOwnItemsIds.clear();
    _itemAcquisitionDates.clear();
}

bool UserClothesService::FreeChallengeSelected() const
{
    // Asked anew at each call, so choosing another challenge takes effect at once. No selected
    // challenge counts as not free.
    const auto challenge = _selectedChallengeService->SelectedChallenge();
    return challenge != nullptr && challenge->IsFree;
}

} // namespace Drapo::DressUpServices
