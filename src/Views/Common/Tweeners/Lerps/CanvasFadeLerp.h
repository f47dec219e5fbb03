/*
 * Maps a progress number to an opacity by a straight blend.
 */
#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/Common/Tweeners/Lerps/BaseLerpObject.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
{

// A canvas group's opacity between `startFade` and `targetFade`.
class CanvasFadeLerp : public BaseLerpObject
{
public:
    // May be the larger of the two: from 1 to 0, a progress of 0.25 gives an opacity of 0.75.
    float startFade = 0.0f;
    float targetFade = 1.0f;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> lerpObject;

    void SetProgress(float progress) override;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
