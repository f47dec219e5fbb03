/*
 * Decides whether a clothes filter holds anything that counts as a requirement.
 */
#include "Drapo/Shared/Models/Dressup/Bidirectional/ClothesFilterModel.h"

#include "Drapo/Shared/Detail/Lists.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

bool ClothesFilterModel::DoesExist() const
{
    using Shared::Detail::ItemsOf;
    // An absent category reads as 0, so empty lists with CategoryId 0 give false, while one entry
    // in Ids is enough for true.
    return !ItemsOf(Brands).empty() || CategoryId.value_or(0) > 0 || !ItemsOf(SubCategories).empty() ||
           !ItemsOf(Colors).empty() || !ItemsOf(Styles).empty() || !ItemsOf(Collections).empty() ||
           !ItemsOf(Ids).empty();
}

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
