#pragma once

#include <utility>

#include "Drapo/Shared/Models/Dressup/Bidirectional/Coordinates2D.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/Coordinates3D.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// Where the underwear image goes: its position in pixels with its drawing layer, and the image's
// pivot in pixels from its left and top edges. Immutable once built.
class UnderwearMetadata
{
public:
    UnderwearMetadata() = default;
    UnderwearMetadata(Platform::Nullable<Coordinates3D> position, Platform::Nullable<Coordinates2D> offset)
        : _position(std::move(position)), _offset(std::move(offset))
    {
    }

    const Platform::Nullable<Coordinates3D>& Position() const { return _position; }
    const Platform::Nullable<Coordinates2D>& Offset() const { return _offset; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("Position", &UnderwearMetadata::Position),
            ReadOnly("Offset", &UnderwearMetadata::Offset),
        };
    }

private:
    Platform::Nullable<Coordinates3D> _position;
    Platform::Nullable<Coordinates2D> _offset;
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
