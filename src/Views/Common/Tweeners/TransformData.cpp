/*
 * Converts between a live transform and a stored world placement; the rotation passes through
 * Euler angles, so angles read back may differ from those applied yet describe the same
 * orientation.
 */
#include "Views/Common/Tweeners/TransformData.h"

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Transform.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

TransformData::TransformData(const Platform::Engine::Transform& transform)
    : position(transform.Position()), rotation(transform.Rotation().EulerAngles())
{
}

void TransformData::ApplyToTransform(Platform::Engine::Transform& transform) const
{
    transform.SetPosition(position);
    transform.SetRotation(Platform::Engine::Quaternion::Euler(rotation));
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
