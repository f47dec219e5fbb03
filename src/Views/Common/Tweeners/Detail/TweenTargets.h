#pragma once

// What the tweeners share: the handles of their targets, the tweens made on a component through
// a weak handle, and the wait on a started tween.
//
// Every tween made here watches its target through a `Ref`: a target destroyed under its tween
// ends that tween quietly (the setter throws `ObjectDisposedException`, which the tweening
// library takes as the end), and `AwaitTween` then fails, so that the group awaiting it hears of
// the loss instead of finishing as if the animation had played.

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Tasks/Task.h"

#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Detail
{

// The object behind an editor reference; NullReferenceException naming the field when it is not
// set or was destroyed (the tweeners do not check their references beforehand).
template <typename T> T& Require(const Platform::Engine::Ref<T>& reference, const char* field)
{
    T* object = reference.Get();
    if (object == nullptr)
        throw Platform::NullReferenceException(std::string("The reference '") + field +
                                               "' is not set or was destroyed.");
    return *object;
}

// The target of a running tween; a destroyed one ends the tween (quietly, by the library's rule).
template <typename T> T& Alive(const Platform::Engine::Ref<T>& reference)
{
    T* object = reference.Get();
    if (object == nullptr)
        throw Platform::ObjectDisposedException("The target of a tween was destroyed.");
    return *object;
}

// A tween of a value of `target` read with `get(target)` and written with `set(target, value)`,
// from its current value to `end` over `duration` seconds; `target` is its kill target.
template <typename V, typename T, typename Get, typename Set>
Platform::Engine::Tweener<V> TweenOf(T& target, Get get, Set set, V end, float duration)
{
    Platform::Engine::Ref<T> reference(target);
    return Platform::Engine::Tweens::To<V>([reference, get] { return get(Alive(reference)); },
                                           [reference, set](V value) { set(Alive(reference), value); },
                                           std::move(end), duration)
        .SetTarget(&target);
}

// Ends when the tween ends in any way; then fails with ObjectDisposedException when `target` was
// destroyed meanwhile (its tween ended without playing out).
template <typename T>
Platform::Task<> AwaitTween(Platform::Engine::Tween tween, Platform::Engine::Ref<T> target)
{
    co_await tween.AwaitEnd();
    if (!target)
        throw Platform::ObjectDisposedException(
            "The target of a tween was destroyed before the tween ended.");
}

// The engine's normalised blend of two rotations: a straight blend of the quaternions along the
// shorter way, normalised; `t` clamped to [0, 1].
inline Platform::Engine::Quaternion NormalizedBlend(const Platform::Engine::Quaternion& from,
                                                    const Platform::Engine::Quaternion& to, float t)
{
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float sign = Platform::Engine::Quaternion::Dot(from, to) < 0.0f ? -1.0f : 1.0f;
    const float keep = 1.0f - t;
    const Platform::Engine::Quaternion blend{keep * from.x + t * sign * to.x, keep * from.y + t * sign * to.y,
                                             keep * from.z + t * sign * to.z,
                                             keep * from.w + t * sign * to.w};
    return blend.Normalized();
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Detail

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Detail
{

// The ease of a curve field the template did not set: linear from 0 to 1 over 1.
inline Platform::Engine::AnimationCurve LinearCurve()
{
    return Platform::Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Detail

#include "Platform/Tasks/CancellationToken.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Detail
{

// Ends with `task`, or at once with OperationCanceledException when `token` is cancelled first
// (the task itself runs on).
Platform::Task<> Cancellable(Platform::Task<> task, Platform::CancellationToken token);

// Waits a frame; false when the wait was cancelled (the component is gone, or the engine ends).
Platform::Task<bool> NextFrameUnlessCanceled(Platform::CancellationToken token);

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Detail
