#pragma once

#include "Platform/Engine/Vector3.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
{

// A point of a path: a world position and world Euler angles in degrees.
class IPathPoint
{
public:
    virtual ~IPathPoint() = default;
    virtual Platform::Engine::Vector3 Position() const = 0;
    virtual Platform::Engine::Vector3 Rotation() const = 0;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
