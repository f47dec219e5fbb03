/*
 * Implements the outfit's storage: clothes in a map keyed by sub-category, stickers and tattoos in
 * lists, and make-up, hair and skin tone in single slots. Items are compared by id, not by
 * address, so two records with the same id count as the same item. The helpers at the top serve
 * the lists and the slots. They rely on Add keeping null out of the lists, as they read elements
 * without a check.
 */
#include "Services/DressUp/Look.h"

#include <algorithm>
#include <utility>

namespace Network::Data
{

using namespace Drapo::Shared::Models::Dressup::Bidirectional;

namespace
{

template <typename T> std::vector<int> IdsOf(const std::vector<std::shared_ptr<const T>>& items)
{
    std::vector<int> ids;
    ids.reserve(items.size());
    for (const auto& item : items)
        ids.push_back(item->Id);
    return ids;
}

template <typename T> bool HoldsId(const std::vector<std::shared_ptr<const T>>& items, int id)
{
    return std::any_of(items.begin(), items.end(), [id](const auto& item) { return item->Id == id; });
}

// An empty slot matches nothing, so Wearing is false before anything is put on.
template <typename T> bool SlotHolds(const std::shared_ptr<const T>& slot, const T& item)
{
    return slot != nullptr && slot->Id == item.Id;
}

} // namespace

Look::Look(const std::vector<ClothesPtr>& clothes)
{
    for (const ClothesPtr& item : clothes)
        Add(item);
}

void Look::Add(ClothesPtr item)
{
    if (item == nullptr)
        return;
    // The key is read in its own statement because the order in which arguments are evaluated is
    // not fixed: the pointer could already be moved from when its sub-category is read.
    const int subCategoryId = item->SubCategoryId;
    _clothes.Set(subCategoryId, std::move(item));
}

Look::ClothesPtr Look::GetByKey(int subType) const
{
    const ClothesPtr* found = _clothes.TryGetValue(subType);
    return found == nullptr ? nullptr : *found;
}

bool Look::Contains(int clothesID, int subCategoryId) const
{
    // Both numbers must fit: with item 7 worn in sub-category 3, (7, 3) is true, while (7, 4) and
    // (8, 3) are false.
    const ClothesPtr* found = _clothes.TryGetValue(subCategoryId);
    return found != nullptr && (*found)->Id == clothesID;
}

void Look::Remove(const ShortClothesModel& model)
{
    _clothes.Remove(model.SubCategoryId);
}

void Look::Clear()
{
    _clothes.Clear();
}

std::vector<int> Look::GetIds() const
{
    std::vector<int> ids;
    ids.reserve(_clothes.size());
    for (const auto& [subCategoryId, item] : _clothes)
        ids.push_back(item->Id);
    return ids;
}

std::vector<Look::ClothesPtr> Look::Items() const
{
    // The caller gets its own vector, so it can go through it while putting clothes on or taking
    // them off this look.
    std::vector<ClothesPtr> items;
    items.reserve(_clothes.size());
    for (const auto& [subCategoryId, item] : _clothes)
        items.push_back(item);
    return items;
}

void Look::Add(StickerPtr model)
{
    if (model != nullptr)
        _stickers.push_back(std::move(model));
}

void Look::Add(TattooPtr model)
{
    if (model != nullptr)
        _tattoos.push_back(std::move(model));
}

void Look::Remove(const StickerModel& stickerModel)
{
    // The id is copied into the lambda because the argument may be a record that only this list
    // keeps alive; erasing it would leave the reference dangling during the rest of the pass.
    std::erase_if(_stickers, [id = stickerModel.Id](const StickerPtr& item) { return item->Id == id; });
}

void Look::Remove(const TattooModel& tattooModel)
{
    std::erase_if(_tattoos, [id = tattooModel.Id](const TattooPtr& item) { return item->Id == id; });
}

bool Look::Wearing(const StickerModel& model) const
{
    return HoldsId(_stickers, model.Id);
}

bool Look::Wearing(const TattooModel& model) const
{
    return HoldsId(_tattoos, model.Id);
}

std::vector<int> Look::GetStickersIds() const
{
    return IdsOf(_stickers);
}

std::vector<int> Look::GetTattooIds() const
{
    return IdsOf(_tattoos);
}

void Look::Add(MakeupPtr model)
{
    // Null is passed on here, unlike in the clothes and sticker overloads: adding a null make-up
    // empties the slot. Hair and skin tone behave the same way.
    SetMakeUp(std::move(model));
}

void Look::Add(HairPtr model)
{
    SetHair(std::move(model));
}

void Look::Add(SkinTonePtr model)
{
    SetSkinTone(std::move(model));
}

bool Look::Wearing(const MakeupModel& makeUp) const
{
    return SlotHolds(_makeUp, makeUp);
}

bool Look::Wearing(const HairModel& hair) const
{
    return SlotHolds(_hair, hair);
}

bool Look::Wearing(const SkinToneResponse& model) const
{
    return SlotHolds(_skinTone, model);
}

} // namespace Network::Data
