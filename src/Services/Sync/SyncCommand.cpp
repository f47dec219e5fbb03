/*
 * Writes one record of server changes into the wallet, the profile and the services that hold the
 * player's items. Each added item follows the same path: its id is looked up in the cache, the
 * model found is marked as owned, and the notifier is told last. Worn marks are applied at the end
 * by the same lookup and notification, but can also take an item out of its fresh state.
 */
#include "Services/Sync/SyncCommand.h"

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Engine/WallClock.h"

#include <utility>

namespace Drapo::ApplicationLayer::Sync
{

using Shared::Models::Dressup::Bidirectional::OwnedStickerModel;
using Shared::Models::Events::DrapoEvents;
using Shared::Models::Events::ItemAmount;
using Shared::Models::Events::WornStatusEvent;

namespace
{

Platform::DateTimeOffset UtcNow()
{
    return Platform::DateTimeOffset(Platform::Engine::WallClock::UtcNow());
}

} // namespace

SyncCommand::SyncCommand(std::shared_ptr<::Framework::Wallet::IWallet> wallet,
                         std::shared_ptr<UserServices::IUserProfile> userProfile,
                         std::shared_ptr<UserServices::IUserHairService> userHairService,
                         std::shared_ptr<UserServices::IUserMakeUpService> userMakeUpService,
                         std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothesService,
                         std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> itemUpdateNotifier,
                         std::shared_ptr<Cache::ICacheService> cacheService,
                         std::shared_ptr<UserServices::IUserStickersService> userStickersService,
                         std::shared_ptr<UserServices::IUserTattoosService> userTattoosService)
    : _wallet(std::move(wallet)), _userProfile(std::move(userProfile)), _userHairService(std::move(userHairService)),
      _userMakeUpService(std::move(userMakeUpService)), _userClothesService(std::move(userClothesService)),
      _itemUpdateNotifier(std::move(itemUpdateNotifier)), _cacheService(std::move(cacheService)),
      _userStickersService(std::move(userStickersService)), _userTattoosService(std::move(userTattoosService))
{
}

void SyncCommand::ExecuteInternal(std::shared_ptr<const DrapoEvents> events)
{
    if (!events)
        return;
    // The balance is set to the value the record ends on, not moved by a difference, so applying
    // the same update twice leaves the same balance.
    if (const auto& balances = events->BalanceUpdates.Get())
        for (const auto& update : *balances)
            _wallet->Set(update.Currency, update.To);
    // A single change for the whole record, unlike the lists around it, passed on with both its
    // old and new value.
    if (const auto& closetValue = events->WardrobeCostUpdates)
        _userProfile->SetClosetValue(closetValue->From(), closetValue->To(), true);
    // The helpers are called without a check here because each treats an absent list as nothing to
    // do.
    AddClothes(events->AddedClothesIds);
    AddHair(events->AddedHairIds);
    AddMakeUps(events->AddedMakeupIds);
    AddStickers(events->AddedStickers);
    AddTattoos(events->AddedTattooIds);
    // One call per entry, in the record's order, so a record that crosses two levels raises the
    // level twice.
    if (const auto& levels = events->LevelUpdates)
        for (const auto& level : *levels)
            _userProfile->IncreaseLevel(level);
    // Must follow `AddClothes`: if a record both adds clothes 12 and marks them worn, they end up
    // dirty. The other way round, being marked as owned would come after the worn mark.
    UpdateWornStatus(events->WornStatusEvents);
}

void SyncCommand::AddClothes(const std::optional<std::vector<int>>& ids)
{
    if (!ids)
        return;
    for (int id : *ids)
    {
        auto clothes = _cacheService->GetClothesById(id);
        // An unknown id skips only itself; the ids after it are still handled.
        if (!clothes)
            continue;
        _userClothesService->SetOwned(clothes);
        _userClothesService->SetOrUpdateAcquisitionDate(*clothes, UtcNow());
        // Told after both the ownership and the date are written, so whatever refreshes the item
        // in response reads its finished state.
        _itemUpdateNotifier->ForceUpdateItem(id);
    }
}

void SyncCommand::AddHair(const std::optional<std::vector<int>>& ids)
{
    if (!ids)
        return;
    for (int id : *ids)
    {
        auto hair = _cacheService->GetHairById(id);
        if (!hair)
            continue;
        // Hair, like make-up, stickers and tattoos, gets no acquisition date here; only clothes
        // are dated.
        _userHairService->SetOwned(hair);
        _itemUpdateNotifier->ForceUpdateHairColor(id);
    }
}

void SyncCommand::AddMakeUps(const std::optional<std::vector<int>>& ids)
{
    if (!ids)
        return;
    for (int id : *ids)
    {
        auto makeUp = _cacheService->GetMakeUpById(id);
        if (!makeUp)
            continue;
        _userMakeUpService->SetOwned(makeUp);
        _itemUpdateNotifier->ForceUpdateMakeUp(id);
    }
}

void SyncCommand::AddStickers(const std::optional<std::vector<ItemAmount>>& stickers)
{
    if (!stickers)
        return;
    for (const ItemAmount& added : *stickers)
    {
        auto sticker = _cacheService->GetStickerById(added.Id);
        if (!sticker)
            continue;
        // The amount goes along exactly as the record gives it, without being added to an owned
        // count here.
        _userStickersService->SetOwned(OwnedStickerModel{*sticker, added.Amount});
        _itemUpdateNotifier->ForceUpdateSticker(added.Id);
    }
}

void SyncCommand::AddTattoos(const std::optional<std::vector<int>>& ids)
{
    if (!ids)
        return;
    for (int id : *ids)
    {
        auto tattoo = _cacheService->GetTattooModelById(id);
        if (!tattoo)
            continue;
        _userTattoosService->SetOwned(tattoo);
        _itemUpdateNotifier->ForceUpdateTattoo(id);
    }
}

// Worn (`To` true): the clothes went into a submitted look and need renewing. Fresh again (`To`
// false): owned anew and dated now, as after a renewal.
void SyncCommand::UpdateWornStatus(const std::optional<std::vector<WornStatusEvent>>& events)
{
    if (!events)
        return;
    // Events are applied in order, so for clothes listed twice the later event decides: worn, then
    // fresh, leaves them owned and newly dated.
    for (const WornStatusEvent& worn : *events)
    {
        auto clothes = _cacheService->GetClothesById(worn.ClothesId());
        if (!clothes)
            continue;
        if (worn.To())
        {
            _userClothesService->SetDirty(*clothes);
        }
        else
        {
            // The same two calls as for newly added clothes, so a change to how clothes become
            // owned belongs in both places.
            _userClothesService->SetOwned(clothes);
            _userClothesService->SetOrUpdateAcquisitionDate(*clothes, UtcNow());
        }
        // Shared by both branches, since turning dirty changes the item's state as much as
        // becoming fresh does.
        _itemUpdateNotifier->ForceUpdateItem(worn.ClothesId());
    }
}

} // namespace Drapo::ApplicationLayer::Sync
