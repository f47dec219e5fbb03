#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/Coordinates2D.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A point in image pixels with its drawing layer in `Z`. Immutable once built.
class Coordinates3D final : public Coordinates2D
{
public:
    Coordinates3D() = default;
    Coordinates3D(int x, int y, int z) : Coordinates2D(x, y), _z(z) {}

    int Z() const { return _z; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Z", &Coordinates3D::_z),
            Inherit<Coordinates2D>(),
        };
    }

private:
    int _z = 0;
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
