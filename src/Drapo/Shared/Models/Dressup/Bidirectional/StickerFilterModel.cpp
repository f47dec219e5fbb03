/*
 * Tells whether a sticker filter constrains anything.
 */
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerFilterModel.h"

#include "Drapo/Shared/Detail/Lists.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

bool StickerFilterModel::DoesExist() const
{
    // An unset identifier is read as 0, so unset, 0 and negative values all count as no constraint
    // here.
    return StickerCategoryId.value_or(0) > 0 || StickerLocationId.value_or(0) > 0 ||
           StickerSubjectId.value_or(0) > 0 || !Shared::Detail::ItemsOf(Ids).empty();
}

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
