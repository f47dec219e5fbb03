#pragma once

#include "Platform/Engine/Behaviour.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
{

// One view property driven by a progress number: a drag sets the number directly, a
// `LerpTweener` animates it. Progress 0 is the start value, 1 the target; the subclasses clamp
// it to [0, 1] unless they say otherwise. Main thread only.
class BaseLerpObject : public Platform::Engine::Behaviour
{
public:
    virtual void SetProgress(float progress) = 0;

protected:
    BaseLerpObject() = default;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
