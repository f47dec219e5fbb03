/*
 * Turns tattoo ids, or the whole cache, into the list that subscribers see. Both entry points end
 * in Sorted, which limits the tattoos to the selected challenge, looks up the collection and
 * ownership of those left, and sorts them on these facts. A newly made vector is published each
 * time, so a list handed out earlier is not altered.
 */
#include "Services/DressUp/TattooService.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

namespace Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos
{

TattooService::TattooService(
    std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IUserTattoosService> userTattoosService,
    std::shared_ptr<::Drapo::ApplicationLayer::Cache::ICacheService> cacheService,
    std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IChallengeEnvironmentService> challengeEnvironment,
    std::shared_ptr<::Drapo::ApplicationLayer::UserServices::IUserProfile> userProfile)
    : _userTattoosService(std::move(userTattoosService)), _cacheService(std::move(cacheService)),
      _challengeEnvironment(std::move(challengeEnvironment)), _userProfile(std::move(userProfile))
{
}

void TattooService::UpdateFilteredModels(std::span<const int> ids)
{
    // No ids means the whole list, still limited and sorted by Sorted.
    if (ids.empty())
    {
        FetchAll();
        return;
    }
    std::vector<Tattoo> tattoos;
    // Unknown ids are skipped, as Sorted dereferences its entries; an id given twice stays in
    // twice.
    for (int id : ids)
        if (auto tattoo = _cacheService->GetTattooModelById(id))
            tattoos.push_back(std::move(tattoo));
    _filteredItems.OnNext(Sorted(std::move(tattoos)));
}

void TattooService::FetchAll()
{
    const auto all = _cacheService->TattooModels();
    _filteredItems.OnNext(Sorted(std::vector<Tattoo>(all.begin(), all.end())));
}

TattooService::List TattooService::Sorted(std::vector<Tattoo> tattoos) const
{
    // The limit applies only when TattooIds is present and not empty; otherwise all tattoos go on.
    if (const auto contents = _challengeEnvironment->CurrentChallengeContents();
        contents && !contents->TattooIds.IsNull() && !contents->TattooIds->empty())
    {
        const std::set<int> allowed(contents->TattooIds->begin(), contents->TattooIds->end());
        std::erase_if(tattoos, [&](const Tattoo& tattoo) { return !allowed.contains(tattoo->Id); });
    }

    // Holds the sort facts beside the tattoo, so the services are asked once per tattoo and not at
    // each comparison.
    struct Entry
    {
        Tattoo tattoo;
        bool locked;
        bool owned;
        int unlocksAtLevel;
    };
    const int level = _userProfile->Level();
    std::vector<Entry> entries;
    for (auto& tattoo : tattoos)
    {
        const auto collection = _cacheService->GetTattooCollectionForTattooId(tattoo->Id);
        // A tattoo without a collection has no unlock level to compare, so it is left out.
        if (!collection)
            continue;
        // Read before the next line moves the pointer out of tattoo.
        const bool owned = _userTattoosService->ItemOwned(*tattoo);
        entries.push_back({std::move(tattoo), level < collection->UnlocksAtLevel, owned, collection->UnlocksAtLevel});
    }
    // False sorts before true, hence the negated owned. At level 5, take tattoo 10 (unlocks at 3,
    // not owned), 7 (unlocks at 8, owned) and 12 (unlocks at 5, owned): 12 and 10 are unlocked and
    // 12 is owned, so the order is 12, 10, 7.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::make_tuple(a.locked, !a.owned, a.unlocksAtLevel, a.tattoo->Id) <
               std::make_tuple(b.locked, !b.owned, b.unlocksAtLevel, b.tattoo->Id);
    });

    auto list = std::make_shared<std::vector<Tattoo>>();
    list->reserve(entries.size());
    for (auto& entry : entries)
        list->push_back(std::move(entry.tattoo));
    return list;
}

} // namespace Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos
