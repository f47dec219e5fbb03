#include "Views/Common/Tweeners/TweenGroup.h"

#include "Platform/Engine/GameObject.h"
#include "Views/Common/Tweeners/BaseTweener.h"
#include "Views/Common/Tweeners/CleanCodeExtensions.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include <exception>

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

namespace
{

void Collect(const Platform::Engine::GameObject& object,
             std::vector<Platform::Engine::Ref<BaseTweener>>& found)
{
    for (BaseTweener* tweener : object.GetComponents<BaseTweener>())
        found.emplace_back(tweener);
    const Platform::Engine::Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
    {
        const Platform::Engine::GameObject& child = transform.GetChild(i).GetGameObject();
        // The template is built aside (inactive as a whole): what counts is each object's own
        // activity, as the editor sees it.
        if (child.ActiveSelf())
            Collect(child, found);
    }
}

BaseTweener& Each(const Platform::Engine::Ref<BaseTweener>& tweener)
{
    return Detail::Require(tweener, "tweens");
}

} // namespace

void TweenGroup::OnValidate()
{
    CollectTweeners();
}

void TweenGroup::CollectTweeners()
{
    tweens.clear();
    Collect(GetGameObject(), tweens);
}

void TweenGroup::InitAll()
{
    for (const auto& tweener : tweens)
        Each(tweener).Init();
}

void TweenGroup::ResetAll()
{
    for (const auto& tweener : tweens)
        Each(tweener).ResetTween();
}

void TweenGroup::StopAll()
{
    _running = false;
    for (const auto& tweener : tweens)
        Each(tweener).Stop();
}

void TweenGroup::RunAll()
{
    RunAllTask().Forget();
}

Platform::Task<> TweenGroup::RunAllTask()
{
    return StartTween([](BaseTweener& tweener) { return tweener.Run(); });
}

void TweenGroup::RunAll(float time)
{
    RunAllTask(time).Forget();
}

Platform::Task<> TweenGroup::RunAllTask(float time)
{
    return StartTween([time](BaseTweener& tweener) { return tweener.OverrideTime(time).Run(); });
}

void TweenGroup::RunAllForce()
{
    RunAllForceTask().Forget();
}

Platform::Task<> TweenGroup::RunAllForceTask()
{
    StopAll();
    return RunAllTask();
}

void TweenGroup::ReRunAll()
{
    ReRunAllTask().Forget();
}

Platform::Task<> TweenGroup::ReRunAllTask()
{
    return ReStartTween([](BaseTweener& tweener) { return tweener.Run(); });
}

void TweenGroup::InverseAll()
{
    InverseAllTask().Forget();
}

Platform::Task<> TweenGroup::InverseAllTask()
{
    return StartTween([](BaseTweener& tweener) { return tweener.Inverse(); });
}

void TweenGroup::InverseAllForce()
{
    InverseAllForceTask().Forget();
}

Platform::Task<> TweenGroup::InverseAllForceTask()
{
    StopAll();
    return InverseAllTask();
}

Platform::Task<> TweenGroup::ReStartTween(const TweenAction& action)
{
    if (_running)
        return Platform::Task<>::CompletedTask();
    ResetAll();
    return StartTween(action);
}

Platform::Task<> TweenGroup::StartTween(const TweenAction& action)
{
    if (_running)
        return Platform::Task<>::CompletedTask();
    _running = true;
    Platform::Task<> tweeners;
    try
    {
        tweeners = CleanCodeExtensions::ForEachAsync(
            tweens,
            [&action](const Platform::Engine::Ref<BaseTweener>& tweener) { return action(Each(tweener)); });
    }
    catch (...)
    {
        // A tweener that cannot start ends the run: the ones after it are not started.
        _running = false;
        return Platform::Task<>::FromException(std::current_exception());
    }
    if (tweeners.IsCompleted())
    {
        _running = false;
        return tweeners;
    }
    return AwaitRun(Platform::Engine::Ref<TweenGroup>(this), std::move(tweeners));
}

Platform::Task<> TweenGroup::AwaitRun(Platform::Engine::Ref<TweenGroup> group, Platform::Task<> tweeners)
{
    std::exception_ptr failure;
    try
    {
        co_await tweeners;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // The group may have been destroyed while its tweeners played.
    if (TweenGroup* alive = group.Get())
        alive->_running = false;
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
