#pragma once

#include "Platform/Engine/Vector3.h"
#include "Views/Common/Tweeners/BaseTweenSequence/BaseTweenSequence.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::BaseTweenSequence
{

// A bounce of the view's own scale: after `tweenDelay`, to `startScale` then to `endScale`, each
// over `duration`, played `loopCount` times from its start.
class BounceTween : public BaseTweenSequence
{
public:
    Platform::Engine::Vector3 startScale = Platform::Engine::Vector3::One();
    Platform::Engine::Vector3 endScale = Platform::Engine::Vector3::One();
    float duration = 1.0f;
    float tweenDelay = 1.0f;
    int loopCount = 1;

    Platform::Task<> Run() override;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::BaseTweenSequence
