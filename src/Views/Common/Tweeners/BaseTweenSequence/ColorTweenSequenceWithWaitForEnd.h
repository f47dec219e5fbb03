#pragma once

#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Image.h"
#include "Views/Common/Tweeners/BaseTweenSequence/BaseTweenSequence.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::BaseTweenSequence
{

// A two-step flash of an image: to `initialColor`, then to `finishColor`, each over `delay`. A
// run while the flash plays completes at once and leaves it undisturbed.
class ColorTweenSequenceWithWaitForEnd : public BaseTweenSequence
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> image;
    Platform::Engine::Color32 initialColor;
    Platform::Engine::Color32 finishColor;
    float delay = 0.0f;

    Platform::Task<> Run() override;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::BaseTweenSequence
