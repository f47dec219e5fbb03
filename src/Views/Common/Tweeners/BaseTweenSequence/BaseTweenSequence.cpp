/*
 * Ends a still active sequence without completing it, on request or on destruction.
 */
#include "Views/Common/Tweeners/BaseTweenSequence/BaseTweenSequence.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::BaseTweenSequence
{

void BaseTweenSequence::SafeKillTween()
{
    if (!Sequence.IsActive())
        return;
    // The field is emptied before the kill, so code resumed by the kill can store a new sequence
    // without losing it.
    Platform::Engine::Sequence killed = Sequence;
    Sequence = {};
    killed.Kill(false);
}

void BaseTweenSequence::OnDestroy()
{
    SafeKillTween();
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::BaseTweenSequence
