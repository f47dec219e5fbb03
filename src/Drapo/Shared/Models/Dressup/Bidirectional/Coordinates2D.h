#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A point in image pixels, Y downward. Immutable once built.
class Coordinates2D
{
public:
    Coordinates2D() = default;
    Coordinates2D(int x, int y) : _x(x), _y(y) {}

    int X() const { return _x; }
    int Y() const { return _y; }

    // The reader fills the fields in place, which equals building through the constructor: the
    // derived `Coordinates3D` lists its own `Z` before these two, so no constructor could take
    // its members in list order.
    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("X", &Coordinates2D::_x),
            Field("Y", &Coordinates2D::_y),
        };
    }

private:
    int _x = 0;
    int _y = 0;
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
