/*
 * Decides whether a clothes item meets a requirement's filter, built from three overloads of one
 * test: list against value, optional against value, and list against list.
 */
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

using Shared::Detail::Contains;
using Shared::Detail::ItemsOf;

bool ShortClothesModel::Satisfies(std::span<const int> filterIds, int id)
{
    return filterIds.empty() || Contains(filterIds, id);
}

bool ShortClothesModel::Satisfies(std::optional<int> filterId, int id)
{
    return !filterId || *filterId == id;
}

bool ShortClothesModel::Satisfies(std::span<const int> filterIds, std::span<const int> ids)
{
    // This check comes before the loop so that an unconstrained filter also matches an item with
    // no collections.
    if (filterIds.empty())
        return true;
    for (int id : ids)
        if (Contains(filterIds, id))
            return true;
    return false;
}

bool ShortClothesModel::SatisfiesFilter(const ClothesFilterModel& filter) const
{
    // With ids 5 and 7 listed, item 7 matches whatever its brand, and item 8 fails even if every
    // other part fits.
    if (auto ids = ItemsOf(filter.Ids); !ids.empty())
        return Contains(ids, Id);
    return Satisfies(ItemsOf(filter.Brands), BrandId) && Satisfies(filter.CategoryId, CategoryId) &&
           Satisfies(ItemsOf(filter.SubCategories), SubCategoryId) &&
           Satisfies(ItemsOf(filter.Collections), std::span<const int>(CollectionIds)) &&
           Satisfies(ItemsOf(filter.Colors), ColorId) && Satisfies(ItemsOf(filter.Styles), StyleId);
}

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
