#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupImageType.h"
#include "Platform/Text/JsonRecord.h"
#include "Platform/Text/OrderedMap.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The pivot of each image of an item, keyed by the image kind's member name ("FullFront"):
// `first` pixels from the image's left edge and `second` from its top edge (the wire's "Key" and
// "Value"). Keys are kept exactly as the server wrote them, in its order, since the item's
// checksum covers them. A map that arrived null stays null: such an item has no offsets to read.
struct DressupOffsets final
{
    using Pivot = std::pair<int, int>;
    using OffsetMap = Platform::Text::OrderedMap<std::string, Pivot>;

    DressupOffsets() : Offsets(OffsetMap()) {}
    explicit DressupOffsets(std::optional<OffsetMap> offsets) : Offsets(std::move(offsets)) {}

    std::optional<OffsetMap> Offsets;

    // The pivot of that image. Throws KeyNotFoundException when the map has no entry for it, and
    // InvalidOperationException when the item has no map; the renderer asks only for the images
    // the item's flags declare.
    const Pivot& GetOffset(DressupImageType type) const;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Offsets", &DressupOffsets::Offsets),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
