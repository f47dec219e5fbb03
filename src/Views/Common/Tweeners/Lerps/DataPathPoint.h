/*
 * Adapts a stored TransformData to the path point interface, so a path can pass through a place
 * with no live object behind it.
 */
#pragma once

#include "Views/Common/Tweeners/Lerps/IPathPoint.h"
#include "Views/Common/Tweeners/TransformData.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
{

// A fixed point: the placement it was made with.
class DataPathPoint final : public IPathPoint
{
public:
    explicit DataPathPoint(TransformData data) : _cachedData(data) {}

    Platform::Engine::Vector3 Position() const override { return _cachedData.position; }
    Platform::Engine::Vector3 Rotation() const override { return _cachedData.rotation; }

private:
    // Held by value, so later changes to the caller's variable do not move the point.
    TransformData _cachedData;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
