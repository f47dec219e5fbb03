#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/Vector2.h"
#include "Views/Common/Tweeners/Lerps/BaseLerpObject.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
{

// A rectangle's size delta between two sizes: the given vectors when `usingVector2Size`, else the
// current size deltas of two rectangles.
class SizeLerp : public BaseLerpObject
{
public:
    bool usingVector2Size = false;
    Platform::Engine::Ref<Platform::Engine::RectTransform> startSize;
    Platform::Engine::Ref<Platform::Engine::RectTransform> targetSize;
    Platform::Engine::Vector2 startVectorSize;
    Platform::Engine::Vector2 targetVectorSize;
    Platform::Engine::Ref<Platform::Engine::RectTransform> lerpObject;

    void SetProgress(float progress) override;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
