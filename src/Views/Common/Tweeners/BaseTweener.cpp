#include "Views/Common/Tweeners/BaseTweener.h"

#include <algorithm>
#include <utility>

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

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
    std::vector<Platform::Engine::Tween> started = std::move(_started);
    _started.clear();
    for (const auto& tween : started)
        tween.Kill(false);
}

void BaseTweener::Keep(const Platform::Engine::Tween& tween)
{
    // Ended tweens are dropped here, so the list holds only what may still be running.
    std::erase_if(_started, [](const Platform::Engine::Tween& kept) { return !kept.IsActive(); });
    _started.push_back(tween);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
