#include "Views/Common/Tweeners/BaseTweener.h"

#include "Platform/Core/Exceptions.h"

#include <algorithm>
#include <utility>

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

namespace
{

// Tells `end` of the run's outcome once its task has ended.
Platform::Task<> Follow(Platform::Task<> run, RunEndListener& end, std::size_t slot)
{
    std::exception_ptr failure;
    try
    {
        co_await run;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    end.RunEnded(slot, failure);
}

} // namespace

void RunEndListener::TweenEnded(std::size_t slot, bool targetAlive) noexcept
{
    std::exception_ptr failure;
    if (!targetAlive)
        failure = std::make_exception_ptr(
            Platform::ObjectDisposedException("The target of a tween was destroyed before the tween ended."));
    RunEnded(slot, failure);
}

BaseTweener& BaseTweener::OverrideTime(float)
{
    return *this;
}

Platform::Task<> BaseTweener::Run()
{
    Stop();
    return RunInternal();
}

Platform::Task<> BaseTweener::Inverse()
{
    Stop();
    return InverseInternal();
}

void BaseTweener::Start(bool forward, RunEndListener& end, std::size_t slot)
{
    Platform::Task<> run = forward ? Run() : Inverse();
    if (run.IsCompleted())
    {
        end.RunEnded(slot, run.Exception());
        return;
    }
    // Follow never fails: its task is not needed.
    Follow(std::move(run), end, slot).Forget();
}

void BaseTweener::Stop()
{
    KillStarted();
}

void BaseTweener::Awake()
{
    Init();
}

void BaseTweener::OnDestroy()
{
    KillStarted();
}

void BaseTweener::KillStarted()
{
    // Over a moved-out list: a kill resumes the awaiters inline, and one of them may start tweens
    // on this tweener again.
    if (_started.empty())
        return;
    std::vector<Platform::Engine::Tween> started;
    started.swap(_started);
    for (const auto& tween : started)
        tween.Kill(false);
    // The list's room goes back for the next start, unless a kill started a new list meanwhile.
    started.clear();
    if (_started.capacity() == 0)
        _started.swap(started);
}

void BaseTweener::Keep(const Platform::Engine::Tween& tween)
{
    // Ended tweens are dropped here, so the list holds only what may still be running.
    std::erase_if(_started, [](const Platform::Engine::Tween& kept) { return !kept.IsActive(); });
    _started.push_back(tween);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
