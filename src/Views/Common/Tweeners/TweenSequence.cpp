/*
 * Plays tween groups strictly in turn by awaiting each group's task before touching the next. The
 * playing methods hand a copy of the list to a coroutine, while the others walk the list directly
 * within the call.
 */
#include "Views/Common/Tweeners/TweenSequence.h"

#include "Views/Common/Tweeners/Detail/TweenTargets.h"
#include "Views/Common/Tweeners/TweenGroup.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

namespace
{

using Groups = std::vector<Platform::Engine::Ref<TweenGroup>>;

TweenGroup& Each(const Platform::Engine::Ref<TweenGroup>& group)
{
    return Detail::Require(group, "tweenGroups");
}

// By value, so the coroutine frame owns the list; a reference could dangle after the first
// suspension.
Platform::Task<> RunGroups(Groups groups)
{
    for (const auto& group : groups)
    {
        Platform::Task<> step = Each(group).RunAllForceTask();
        co_await step;
    }
}

Platform::Task<> InvertGroups(Groups groups)
{
    for (const auto& group : groups)
    {
        Platform::Task<> step = Each(group).InverseAllTask();
        co_await step;
    }
}

} // namespace

Platform::Task<> TweenSequence::Run() const
{
    return RunGroups(tweenGroups);
}

Platform::Task<> TweenSequence::Invert() const
{
    return InvertGroups(tweenGroups);
}

// Backwards, so that when groups A and B both drive one object, B resets it first and A last,
// leaving it at A's start values.
void TweenSequence::Revert() const
{
    for (auto group = tweenGroups.rbegin(); group != tweenGroups.rend(); ++group)
    {
        TweenGroup& each = Each(*group);
        // Stopped before the reset, or a tween still playing could overwrite the restored values.
        each.StopAll();
        each.ResetAll();
    }
}

void TweenSequence::InitAll() const
{
    for (const auto& group : tweenGroups)
        Each(group).InitAll();
}

void TweenSequence::StopAll() const
{
    for (const auto& group : tweenGroups)
        Each(group).StopAll();
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
