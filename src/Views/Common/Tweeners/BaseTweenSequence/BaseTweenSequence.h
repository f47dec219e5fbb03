#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Tweens/Sequence.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::BaseTweenSequence
{

// A scripted tween sequence on a view: `Run` builds it anew and waits for its completion (a
// sequence killed before it completes ends the task as cancelled). `SafeKillTween` ends a
// sequence still alive without completing it; destroying the component does so too. A sequence
// that ended by itself stays referenced until the next run replaces it.
class BaseTweenSequence : public Platform::Engine::Behaviour
{
public:
    virtual Platform::Task<> Run() = 0;
    virtual void SafeKillTween();

protected:
    BaseTweenSequence() = default;

    void OnDestroy() override;

    // The sequence built last, or the empty handle.
    Platform::Engine::Sequence Sequence;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::BaseTweenSequence
