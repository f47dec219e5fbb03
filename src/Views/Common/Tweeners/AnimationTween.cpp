/*
 * Keeps a tween group replaying while its component is enabled. Enabling starts a detached
 * coroutine that loops over whole cycles, and disabling stops the group. The coroutine shares only
 * the generation counter with the component and compares it with its own copy around each cycle to
 * learn whether it is still the current loop.
 */
#include "Views/Common/Tweeners/AnimationTween.h"

#include "Platform/Tasks/FrameDriver.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

void AnimationTween::OnEnable()
{
    // Raised before the new loop starts, so a loop left from an earlier enabling ends at its next
    // check. For example, after a quick disable and enable the old loop holds 1 while the field is
    // 2.
    ++_generation;
    Run();
}

void AnimationTween::OnDisable()
{
    Detail::Require(tweenGroup, "tweenGroup").StopAll();
}

void AnimationTween::Run()
{
    Cycles(Platform::Engine::Ref<AnimationTween>(this), _generation).Forget();
}

Platform::Task<> AnimationTween::Cycles(Platform::Engine::Ref<AnimationTween> self, std::uint64_t generation)
{
    while (true)
    {
        AnimationTween* tween = self.Get();
        if (tween == nullptr || tween->_generation != generation)
            co_return;
        TweenGroup& group = Detail::Require(tween->tweenGroup, "tweenGroup");
        if (!tween->IsActiveAndEnabled())
        {
            group.StopAll();
            co_return;
        }
        const std::int64_t frame = Platform::FrameDriver::Current()->FrameCount();
        const Platform::CancellationToken destroyed = tween->DestroyCancellationToken();
        Platform::Task<> cycle = group.ReRunAllTask();
        co_await cycle;

        // The component may have been destroyed or enabled anew during the await, so the pointer
        // from before it must not be reused.
        tween = self.Get();
        if (tween == nullptr || tween->_generation != generation)
            co_return;
        if (!tween->IsActiveAndEnabled())
        {
            Detail::Require(tween->tweenGroup, "tweenGroup").StopAll();
            co_return;
        }
        if (Platform::FrameDriver::Current()->FrameCount() == frame)
        {
            Platform::Task<bool> frameWait = Detail::NextFrameUnlessCanceled(destroyed);
            const bool waited = co_await frameWait;
            if (!waited)
                co_return;
        }
    }
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
