#pragma once

#include "Platform/Engine/Vector3.h"

namespace Platform::Engine
{
class Transform;
}

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// A world placement: a position and Euler angles in degrees.
struct TransformData
{
    Platform::Engine::Vector3 position;
    Platform::Engine::Vector3 rotation;

    TransformData() = default;
    TransformData(Platform::Engine::Vector3 position, Platform::Engine::Vector3 rotation)
        : position(position), rotation(rotation)
    {
    }
    TransformData(float x, float y, float z, float rotationX, float rotationY, float rotationZ)
        : position{x, y, z}, rotation{rotationX, rotationY, rotationZ}
    {
    }
    // The transform's world position and world Euler angles.
    explicit TransformData(const Platform::Engine::Transform& transform);

    // Sets the transform's world position and world rotation.
    void ApplyToTransform(Platform::Engine::Transform& transform) const;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
