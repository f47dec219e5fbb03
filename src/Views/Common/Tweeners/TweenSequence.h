#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/Task.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

class TweenGroup;

// Tween groups played one after another: a plain record that a view keeps (not a component).
// A group that is not set or was destroyed fails the step it is reached in; a failing step ends
// the sequence with that failure and the later groups are not played. The tasks work on a copy of
// the list, so the record may go while they run.
struct TweenSequence
{
    std::vector<Platform::Engine::Ref<TweenGroup>> tweenGroups;

    // Each group's forced run, in order: group k+1 starts when group k's task has ended.
    Platform::Task<> Run() const;
    // Each group played backwards with the non-forced form, in the same order as Run (first group
    // first), so a group still running is skipped.
    Platform::Task<> Invert() const;
    // From the last group to the first: StopAll, then ResetAll.
    void Revert() const;
    void InitAll() const;
    void StopAll() const;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
