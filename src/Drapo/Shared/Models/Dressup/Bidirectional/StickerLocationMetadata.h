#pragma once

#include <utility>

#include "Drapo/Shared/Models/Dressup/Bidirectional/Coordinates3D.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// One sticker anchor: the location that a sticker's `LocationId` names, with its position in
// pixels (Y downward) and its drawing layer in `Z`. Immutable once built.
class StickerLocationMetadata final
{
public:
    StickerLocationMetadata() = default;
    StickerLocationMetadata(int id, Platform::Nullable<Bidirectional::Coordinates3D> coordinates3D)
        : _id(id), _coordinates3D(std::move(coordinates3D))
    {
    }

    int Id() const { return _id; }
    const Platform::Nullable<Bidirectional::Coordinates3D>& Coordinates3D() const { return _coordinates3D; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("Id", &StickerLocationMetadata::Id),
            ReadOnly("Coordinates3D", &StickerLocationMetadata::Coordinates3D),
        };
    }

private:
    int _id = 0;
    Platform::Nullable<Bidirectional::Coordinates3D> _coordinates3D;
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
