/*
 * Builds the sticker lists that subscribers see and the owned count that goes with them. Ids, or
 * the whole cache, pass through DisplayOrder, which drops what the selected challenge does not
 * allow and orders the rest; Fetch orders filtered stickers in the same way without that check.
 * Both routes set the count before they publish a newly made vector.
 */
#include "Services/DressUp/StickersService.h"

#include "Services/DressUp/FilterExtensions.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Drapo::ApplicationLayer::DressUpServices
{

using Shared::Models::Dressup::Bidirectional::StickerFilterModel;
using Shared::Models::Dressup::Bidirectional::StickerModel;

namespace
{

void NewFirst(std::vector<StickersService::Sticker>& stickers)
{
    // The stable form keeps the incoming order inside both groups; a plain partition could shuffle
    // them.
    std::stable_partition(stickers.begin(), stickers.end(), [](const auto& sticker) { return sticker->IsNew; });
}

} // namespace

StickersService::StickersService(std::shared_ptr<UserServices::IUserStickersService> userStickersService,
                                 std::shared_ptr<Cache::ICacheService> cache,
                                 std::shared_ptr<UserServices::IChallengeEnvironmentService> challengeEnvironment)
    : _userStickersService(std::move(userStickersService)), _cache(std::move(cache)),
      _challengeEnvironment(std::move(challengeEnvironment))
{
}

void StickersService::UpdateFilteredModels(std::span<const int> ids)
{
    // No ids means the whole list. Ids that are all unknown give an empty list instead.
    if (ids.empty())
    {
        FetchAll();
        return;
    }
    std::vector<Sticker> stickers;
    // An unknown id yields null and is skipped, since DisplayOrder dereferences its entries.
    for (int id : ids)
        if (auto sticker = _cache->GetStickerById(id))
            stickers.push_back(std::move(sticker));
    _filteredModels.OnNext(DisplayOrder(std::move(stickers)));
}

void StickersService::FetchAll()
{
    const auto all = _cache->Stickers();
    _filteredModels.OnNext(DisplayOrder(std::vector<Sticker>(all.begin(), all.end())));
}

void StickersService::Fetch(const StickerFilterModel& filter)
{
    // Null withdraws the former list before the new one is built; OwnedCount still holds the
    // former number at this point.
    _filteredModels.OnNext(nullptr);
    std::vector<Sticker> owned;
    std::vector<Sticker> others;
    for (const auto& sticker : FilterExtensions::Evaluate(_cache->Stickers(), filter))
        (_userStickersService->ItemOwned(*sticker) ? owned : others).push_back(sticker);
    NewFirst(owned);
    NewFirst(others);
    _ownedCount = static_cast<int>(owned.size());
    auto list = std::make_shared<std::vector<Sticker>>(std::move(owned));
    list->insert(list->end(), others.begin(), others.end());
    _filteredModels.OnNext(std::move(list));
}

ItemList<StickerModel> StickersService::DisplayOrder(std::vector<Sticker> stickers)
{
    // Missing, null or empty StickerIds set no limit; without the emptiness test an empty list
    // would remove every sticker.
    if (const auto contents = _challengeEnvironment->CurrentChallengeContents();
        contents && !contents->StickerIds.IsNull() && !contents->StickerIds->empty())
    {
        const std::set<int> allowed(contents->StickerIds->begin(), contents->StickerIds->end());
        std::erase_if(stickers, [&](const Sticker& sticker) { return !allowed.contains(sticker->Id); });
    }
    std::vector<Sticker> owned;
    std::vector<Sticker> others;
    for (auto& sticker : stickers)
        (_userStickersService->ItemOwned(*sticker) ? owned : others).push_back(std::move(sticker));
    NewFirst(owned);
    NewFirst(others);
    // Say 1 is new, 2 is owned, 3 is owned and new, and 4 is neither: the owned part becomes 3, 2
    // and the other 1, 4, so the count is 2 and the list 3, 2, 1, 4.
    _ownedCount = static_cast<int>(owned.size());
    auto list = std::make_shared<std::vector<Sticker>>(std::move(owned));
    list->insert(list->end(), others.begin(), others.end());
    return list;
}

} // namespace Drapo::ApplicationLayer::DressUpServices
