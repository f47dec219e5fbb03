/*
 * Finds an image's pivot by turning the image type into its member name, the key of the item's
 * offset map.
 */
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupOffsets.h"

#include "Platform/Core/Exceptions.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

const DressupOffsets::Pivot& DressupOffsets::GetOffset(DressupImageType type) const
{
    // Tested before the lookup because the map is reached through the optional, which must hold a
    // value to be dereferenced.
    if (!Offsets)
        throw Platform::InvalidOperationException("The item has no offsets.");
    const std::string key = Platform::Text::EnumToString(type);
    if (const Pivot* pivot = Offsets->TryGetValue(key))
        return *pivot;
    throw Platform::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
}

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
