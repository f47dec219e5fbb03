/*
 * Builds the sorted category list in the constructor and hands it to a subject that replays it to
 * later subscribers.
 */
#include "Services/DressUp/ClothesTypesService.h"

#include <algorithm>
#include <vector>

namespace Drapo::DressUpServices
{

using Shared::Models::Dressup::Bidirectional::CategoryModel;

ClothesTypesService::ClothesTypesService(std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache)
{
    const auto categories = cache->Categories();
    // The sort works on this new list of pointers, so the order in the cache is left alone.
    auto list = std::make_shared<std::vector<std::shared_ptr<const CategoryModel>>>(categories.begin(), categories.end());
    std::stable_sort(list->begin(), list->end(),
                     [](const auto& a, const auto& b) { return a->UnlocksAtLevel < b->UnlocksAtLevel; });
    _filteredItems.OnNext(std::move(list));
}

} // namespace Drapo::DressUpServices
