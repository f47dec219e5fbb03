/*
 * Tests a sticker's key fields against a sticker filter, where every part that is set must hold.
 */
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerBase.h"

#include "Drapo/Shared/Detail/Lists.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

bool StickerBase::Satisfies(std::optional<int> filterId, int id)
{
    return !filterId || *filterId == id;
}

bool StickerBase::SatisfiesFilter(const StickerFilterModel& filter) const
{
    auto ids = Shared::Detail::ItemsOf(filter.Ids);
    // The id list is one more condition, not a shortcut: with location 2 and id 5 set, sticker 5
    // at location 3 fails.
    return Satisfies(filter.StickerLocationId, LocationId) &&
           Satisfies(filter.StickerCategoryId, CategoryId) && Satisfies(filter.StickerSubjectId, SubjectId) &&
           (ids.empty() || Shared::Detail::Contains(ids, Id));
}

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
