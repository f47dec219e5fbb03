#pragma once

#include <optional>

#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerFilterModel.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The key fields of a sticker, copied from a `StickerModel` by the dress-code checks to run the
// look validator and the sticker filter. Client-side only; never sent.
struct StickerBase
{
    int Id = 0;
    int LocationId = 0;
    int SubjectId = 0;
    int CategoryId = 0;

    // Every part of the filter holds, in order: location, category, subject, then the listed
    // identifiers (none listed, or this one among them).
    bool SatisfiesFilter(const StickerFilterModel& filter) const;

    // No identifier in the filter, or the same one.
    static bool Satisfies(std::optional<int> filterId, int id);
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
