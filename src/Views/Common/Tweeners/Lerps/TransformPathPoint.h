#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Views/Common/Tweeners/Lerps/IPathPoint.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
{

// A point that follows a transform: its current world position and Euler angles. Reading it once
// the transform is gone throws NullReferenceException.
class TransformPathPoint final : public IPathPoint
{
public:
    explicit TransformPathPoint(Platform::Engine::Transform& transform) : _cachedTransform(transform) {}

    Platform::Engine::Vector3 Position() const override;
    Platform::Engine::Vector3 Rotation() const override;

private:
    Platform::Engine::Ref<Platform::Engine::Transform> _cachedTransform;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
