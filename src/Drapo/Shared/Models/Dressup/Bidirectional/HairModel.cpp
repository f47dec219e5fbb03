/*
 * Tests one hair variant against the colour and group of a filter.
 */
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairModel.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

bool HairModel::SatisfiesFilter(const HairFilterModel& filter) const
{
    // Presence decides, not value: a HairColorId of 0 must still match, although DoesExist does
    // not count it.
    if (filter.HairColorId && *filter.HairColorId != ColorId)
        return false;
    if (filter.HairGroupId)
        return *filter.HairGroupId == HairGroupId;
    return true;
}

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
