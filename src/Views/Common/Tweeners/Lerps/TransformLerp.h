#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Views/Common/Tweeners/Lerps/BaseLerpObject.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
{

// A transform's world position, world rotation and local scale between two transforms' current
// ones.
class TransformLerp : public BaseLerpObject
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> startPosition;
    Platform::Engine::Ref<Platform::Engine::Transform> targetPosition;
    Platform::Engine::Ref<Platform::Engine::Transform> lerpObject;

    void SetProgress(float progress) override;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
