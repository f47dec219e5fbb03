/*
 * Decides whether one clothes item or one sticker passes a filter, leaving at the first test that
 * fails.
 */
#include "Services/DressUp/FilterExtensions.h"

#include <algorithm>

namespace Drapo::ApplicationLayer::DressUpServices
{

using Shared::Models::Dressup::Bidirectional::ClothesFilterModel;
using Shared::Models::Dressup::Bidirectional::ShortClothesModel;
using Shared::Models::Dressup::Bidirectional::StickerFilterModel;
using Shared::Models::Dressup::Bidirectional::StickerModel;

bool FilterExtensions::Matches(const ShortClothesModel& item, const ClothesFilterModel& filter,
                               const ClothesPredicate& extra)
{
    // An empty `std::function` throws when called, so it is tested before use.
    if (extra && !extra(item))
        return false;
    return item.SatisfiesFilter(filter);
}

bool FilterExtensions::Matches(const StickerModel& sticker, const StickerFilterModel& filter,
                               const StickerPredicate& extra)
{
    if (extra && !extra(sticker))
        return false;
    // With `Ids` {4, 9}, sticker 7 fails here; an absent or empty list lets every id through to
    // the next tests.
    if (filter.Ids && !filter.Ids->empty() &&
        std::find(filter.Ids->begin(), filter.Ids->end(), sticker.Id) == filter.Ids->end())
        return false;
    // Tests whether the value is set, not whether it is nonzero.
    if (filter.StickerCategoryId && sticker.CategoryId != *filter.StickerCategoryId)
        return false;
    if (filter.StickerLocationId && sticker.LocationId != *filter.StickerLocationId)
        return false;
    if (filter.StickerSubjectId && sticker.SubjectId != *filter.StickerSubjectId)
        return false;
    return true;
}

} // namespace Drapo::ApplicationLayer::DressUpServices
