/*
 * Keeps a count of copies for each sticker id, which recording raises and a used event sets. The
 * first record of an id stores the model it came with; later ones change just the count. For
 * example, a single item gives 1, an owned model of 3 then makes 4, and a used event with a
 * current number of 2 leaves 2.
 */
#include "Services/User/UserStickersService.h"

namespace Drapo::ApplicationLayer::UserServices
{

using Shared::Models::Dressup::Bidirectional::OwnedStickerModel;
using Shared::Models::Dressup::Bidirectional::StickerModel;

bool UserStickersService::ItemOwned(const StickerModel& item) const
{
    auto found = _ownedStickersById.find(item.Id);
    // An entry alone is not enough: a model recorded with a count of 0 stays in the map.
    return found != _ownedStickersById.end() && found->second.Count > 0;
}

void UserStickersService::SetOwned(std::shared_ptr<const StickerModel> item)
{
    if (item == nullptr)
        return;
    auto found = _ownedStickersById.find(item->Id);
    if (found == _ownedStickersById.end())
        _ownedStickersById.emplace(item->Id, OwnedStickerModel{*item, 1});
    else
        ++found->second.Count;
}

void UserStickersService::SetOwned(const OwnedStickerModel& model)
{
    auto found = _ownedStickersById.find(model.Sticker.Id);
    if (found == _ownedStickersById.end())
        _ownedStickersById.emplace(model.Sticker.Id, model);
    else
        found->second.Count += model.Count;
}

void UserStickersService::SetUsed(const Shared::Models::Events::UsedStickerEvent& usedSticker)
{
    auto found = _ownedStickersById.find(usedSticker.StickerId);
    if (found == _ownedStickersById.end())
        return;
    // The event carries the copies that remain, so the count is set and not lowered. At 0 the
    // entry goes, and TryGetOwnedCount then gives no value.
    if (usedSticker.CurrentNumber == 0)
        _ownedStickersById.erase(found);
    else
        found->second.Count = usedSticker.CurrentNumber;
}

std::optional<int> UserStickersService::TryGetOwnedCount(int stickerId) const
{
    auto found = _ownedStickersById.find(stickerId);
    if (found == _ownedStickersById.end())
        return std::nullopt;
    return found->second.Count;
}

void UserStickersService::Reset()
{
    _ownedStickersById.clear();
}

} // namespace Drapo::ApplicationLayer::UserServices
