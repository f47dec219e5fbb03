#include "Views/Common/Tweeners/TweenGroup.h"

#include "Platform/Engine/GameObject.h"
#include "Views/Common/Tweeners/BaseTweener.h"
#include "Views/Common/Tweeners/CleanCodeExtensions.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/BlockCache.h"
#include "Platform/Tasks/UnobservedExceptions.h"

#include <exception>
#include <limits>
#include <new>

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

// The end of one run started without a task: one hold per tweener still playing and one for the
// start itself. When the last goes, the group's flag is cleared (if the group lives) and the
// first failure in list order, as the task's would be, goes to the unobserved-failure log. Made
// in the thread's block cache; it frees itself.
class TweenGroup::UntrackedRun final : public RunEndListener
{
public:
    static UntrackedRun& Make(TweenGroup& group)
    {
        return *new (Platform::Detail::AllocateBlock(sizeof(UntrackedRun))) UntrackedRun(group);
    }

    void Hold() noexcept { ++_holds; }
    void Release() noexcept
    {
        if (--_holds == 0)
            Finish();
    }
    // A tweener failed to start: the run is over for the group, whatever ends later.
    void Abandon() noexcept { _abandoned = true; }

    void RunEnded(std::size_t slot, std::exception_ptr failure) noexcept override
    {
        // Cancellations are outcomes, never logged; a fault comes before them in any case.
        if (failure && slot < _failedSlot && !Platform::IsCancellation(failure))
        {
            _failure = std::move(failure);
            _failedSlot = slot;
        }
        Release();
    }

private:
    explicit UntrackedRun(TweenGroup& group) : _group(group) {}
    ~UntrackedRun() = default;

    void Finish() noexcept
    {
        if (!_abandoned)
        {
            if (TweenGroup* alive = _group.Get())
                alive->_running = false;
            if (_failure)
                Platform::ReportUnobservedException(_failure);
        }
        this->~UntrackedRun();
        Platform::Detail::FreeBlock(this, sizeof(UntrackedRun));
    }

    Platform::Engine::Ref<TweenGroup> _group;
    std::size_t _holds = 1;
    std::size_t _failedSlot = std::numeric_limits<std::size_t>::max();
    std::exception_ptr _failure;
    bool _abandoned = false;
};

void TweenGroup::StartUntracked(bool forward)
{
    if (_running)
        return;
    _running = true;
    UntrackedRun& run = UntrackedRun::Make(*this);
    std::size_t slot = 0;
    for (const auto& tweener : tweens)
    {
        run.Hold();
        try
        {
            Each(tweener).Start(forward, run, slot);
        }
        catch (...)
        {
            // A tweener that cannot start ends the run: the ones after it are not started.
            run.Abandon();
            _running = false;
            run.Release(); // the hold of the tweener that did not start
            run.Release(); // the start's own
            Platform::ReportUnobservedException(std::current_exception());
            return;
        }
        ++slot;
    }
    run.Release();
}

void TweenGroup::RunAll()
{
    StartUntracked(true);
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
    StopAll();
    StartUntracked(true);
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
    StartUntracked(false);
}

Platform::Task<> TweenGroup::InverseAllTask()
{
    return StartTween([](BaseTweener& tweener) { return tweener.Inverse(); });
}

void TweenGroup::InverseAllForce()
{
    StopAll();
    StartUntracked(false);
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
