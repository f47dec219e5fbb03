#pragma once

#include <optional>
#include <vector>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The sticker part of a challenge requirement. `Ids` narrows the other parts rather than
// replacing them; a null `Ids` counts as empty.
struct StickerFilterModel final
{
    std::optional<std::vector<int>> Ids = std::vector<int>();
    std::optional<int> StickerCategoryId;
    std::optional<int> StickerLocationId;
    std::optional<int> StickerSubjectId;

    // Whether the requirement has a sticker part: an identifier above 0 or identifiers listed.
    bool DoesExist() const;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Ids", &StickerFilterModel::Ids),
            Field("StickerCategoryId", &StickerFilterModel::StickerCategoryId),
            Field("StickerLocationId", &StickerFilterModel::StickerLocationId),
            Field("StickerSubjectId", &StickerFilterModel::StickerSubjectId),
            Computed("DoesExist", &StickerFilterModel::DoesExist),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
