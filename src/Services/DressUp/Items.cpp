/*
 * Builds the clothes list that the dress-up screen shows and publishes it through a replaying
 * stream. A fetch stores the filter and runs it over the whole cache; an update by ids applies
 * that stored filter to the given items only. Both then go through the same step, which applies
 * the challenge's restriction, sorts and counts the owned items. Each run publishes null first,
 * then the finished list.
 */
#include "Services/DressUp/Items.h"

#include "Services/DressUp/FilterExtensions.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Drapo::DressUpServices
{

using ApplicationLayer::DressUpServices::FilterExtensions;
using ApplicationLayer::DressUpServices::ItemList;
using Shared::Models::Dressup::Bidirectional::ClothesFilterModel;
using Shared::Models::Dressup::Bidirectional::ShortClothesModel;

Items::Items(std::shared_ptr<IUserClothesService> userClothesService,
             std::shared_ptr<ApplicationLayer::UserServices::IChallengeEnvironmentService> challengeEnvironment,
             std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache)
    : _userClothesService(std::move(userClothesService)), _challengeEnvironment(std::move(challengeEnvironment)),
      _cache(std::move(cache))
{
}

Platform::Rx::Observable<ItemList<ShortClothesModel>> Items::FilteredItems() const
{
    return _filteredItems.AsObservable();
}

void Items::Fetch(const ClothesFilterModel& filter)
{
    _filter = filter;
    // Null replaces the replayed list, so a subscriber that joins during the rebuild does not get
    // the previous filter's items.
    _filteredItems.OnNext(nullptr);
    const auto clothes = _cache->Clothes();
    std::vector<Clothes> items;
    for (const auto& [id, item] : *clothes)
        if (FilterExtensions::Matches(*item, _filter, nullptr))
            items.push_back(item);
    _filteredItems.OnNext(GetSortedModels(std::move(items)));
}

void Items::UpdateFilteredItems(std::span<const int> foundedItems)
{
    if (foundedItems.empty())
    {
        // Fetch takes its filter by reference and assigns it to _filter, so a copy is passed to
        // keep source and target apart.
        const ClothesFilterModel filter = _filter;
        Fetch(filter);
        return;
    }
    _filteredItems.OnNext(nullptr);
    std::vector<Clothes> items;
    // Ids that the cache does not know are skipped. A repeated id is not removed and gives a
    // repeated entry.
    for (int id : foundedItems)
        if (auto item = _cache->GetClothesById(id); item && FilterExtensions::Matches(*item, _filter, nullptr))
            items.push_back(std::move(item));
    _filteredItems.OnNext(GetSortedModels(std::move(items)));
}

ItemList<ShortClothesModel> Items::GetSortedModels(std::vector<Clothes> items)
{
    if (const auto contents = _challengeEnvironment->CurrentChallengeContents();
        contents && !contents->ClothesIds.IsNull() && !contents->ClothesIds->empty())
    {
        const std::set<int> allowed(contents->ClothesIds->begin(), contents->ClothesIds->end());
        std::erase_if(items, [&](const Clothes& item) { return !allowed.contains(item->Id); });
    }

    struct Owned
    {
        Clothes item;
        Platform::DateTimeOffset acquired;
    };
    std::vector<Owned> owned;
    std::vector<Clothes> others;
    for (auto& item : items)
    {
        if (_userClothesService->ItemOwned(*item))
        {
            // The date is read before the item is moved, as the pointer is empty afterwards.
            // Keeping it beside the item also spares the sort from asking the service at each
            // comparison.
            const Platform::DateTimeOffset acquired = _userClothesService->GetAcquisitionDate(*item);
            owned.push_back({std::move(item), acquired});
        }
        else
            others.push_back(std::move(item));
    }
    // For example, a draft acquired on day 9 and non-drafts acquired on days 3 and 5 come out as
    // day 5, day 3, then the draft.
    std::stable_sort(owned.begin(), owned.end(), [](const Owned& a, const Owned& b) {
        if (a.item->IsDraft != b.item->IsDraft)
            return !a.item->IsDraft;
        return a.acquired > b.acquired;
    });
    // The draft rule is the reverse of the one for owned items: a plain item, a new item and a
    // draft come out as draft, new, plain.
    std::stable_sort(others.begin(), others.end(), [](const Clothes& a, const Clothes& b) {
        if (a->IsDraft != b->IsDraft)
            return a->IsDraft;
        return a->IsNew && !b->IsNew;
    });
    // Counted after the filter and the challenge's restriction, so it equals the length of the
    // owned block at the front of the list. It is set before the list is published.
    _ownedCount = static_cast<int>(owned.size());

    auto list = std::make_shared<std::vector<Clothes>>();
    list->reserve(owned.size() + others.size());
    for (auto& entry : owned)
        list->push_back(std::move(entry.item));
    for (auto& item : others)
        list->push_back(std::move(item));
    return list;
}

} // namespace Drapo::DressUpServices
