#pragma once

// The tweening library the views animate with: tweens of floats, vectors, colours (or their alpha
// alone) and rotations, through a getter and a setter, over game time; sequences of tweens; and
// the operations on all tweens at once that a reboot needs. `TransformTweens` moves, scales and
// turns transforms with them.
//
// Time. Tweens run in scaled game time: the engine loop calls `Tweens::Update()` once per frame in
// its update phase, after the behaviours' updates (tests without an engine call it after each step
// of their frame driver), and each active tween moves by that frame's delta time (a time scale of 0
// holds every tween; an application pause runs no frames). A tween made during a frame starts from
// that frame's time and first moves on the next frame, like a delay: a one-second tween reaches its
// end on the first frame whose game time is one second past the frame it was made in. Its delay
// counts first; when the delay is over it reads its start value from the getter (unless given one),
// so a tween shows the value it finds when it starts.
//
// Ownership. The library keeps every top-level tween until it ends (completes, is killed or
// cleared); handles only refer to it. Getters, setters and callbacks are called on the main thread
// during `Update` or inside the call that caused them (`Kill`, `Complete`, `Rewind`, ...), and are
// dropped when the tween ends, so what they capture lives no longer than the tween. Whoever
// animates an object that may die first gives the tween that object as target and kills its
// tweens when it goes, or has the setter throw `ObjectDisposedException`: that ends the tween
// quietly. Any other failure of a getter or setter is logged and kills the tween; a failing
// callback is logged and the tween goes on.
//
// Order of events at the end of a tween: completion callback, completion awaiters, kill callback,
// end awaiters; awaiters resume inline. A callback may kill, complete or create tweens, its own
// included. Once running, advancing tweens allocates nothing.
//
// Main-thread only.

#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Tweens/Ease.h"
#include "Platform/Engine/Tweens/LoopType.h"
#include "Platform/Engine/Tweens/RotateMode.h"
#include "Platform/Engine/Tweens/Sequence.h"
#include "Platform/Engine/Tweens/Tween.h"
#include "Platform/Engine/Tweens/TweenAlpha.h"
#include "Platform/Engine/Tweens/TweenManager.h"
#include "Platform/Engine/Tweens/TweenRotation.h"
#include "Platform/Engine/Tweens/TweenValue.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Platform/Engine/Tweens/TweenerCore.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Platform::Engine
{

class Tweens
{
public:
    // The ease of a tweener that is given none.
    static constexpr Ease DefaultEase = Ease::OutQuad;

    // A tween of a value from its current value (read when the tween starts) to `endValue` over
    // `duration` seconds. T needs `TweenValue<T>` (given for float, the engine's vectors and both
    // colour types).
    template <typename T>
    static Tweener<T> To(std::type_identity_t<std::function<T()>> getter,
                         std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration)
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        auto core = std::make_shared<Detail::TweenerCore<T>>(std::move(getter), std::move(setter),
                                                             std::move(endValue),
                                                             Detail::SecondsToTicks(duration), DefaultEase);
        Detail::TweenManager::Instance().Add(core);
        return Tweener<T>(std::move(core));
    }

    // A tween of a colour's alpha alone (0..1) to `endAlpha`; the colour's other channels are
    // read afresh at every step, so another tween may colour it meanwhile. The colour type C needs
    // `TweenAlpha<C>`.
    template <typename Getter, typename Setter>
    static Tweener<float> ToAlpha(Getter getter, Setter setter, float endAlpha, float duration)
    {
        using C = std::decay_t<std::invoke_result_t<Getter&>>;
        std::function<C()> getColour = std::move(getter);
        std::function<void(C)> setColour = std::move(setter);
        return To<float>([getColour] { return TweenAlpha<C>::Get(getColour()); },
                         [getColour, setColour](float alpha)
                         { setColour(TweenAlpha<C>::With(getColour(), alpha)); },
                         endAlpha, duration);
    }

    // A tween of a rotation of type R (it needs `TweenRotation<R>`) to, or by, Euler angles in
    // degrees. `RotateMode::Fast` goes to `endValue` the short way round on each axis (by
    // `endValue` when made relative); `RotateMode::LocalAxisAdd` turns by `endValue` about the
    // object's own axes, so an incremental loop of a full turn spins at a steady speed.
    template <typename Getter, typename Setter>
    static auto
    ToRotation(Getter getter, Setter setter,
               typename TweenRotation<std::decay_t<std::invoke_result_t<Getter&>>>::Euler endValue,
               float duration, RotateMode mode = RotateMode::Fast)
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        using R = std::decay_t<std::invoke_result_t<Getter&>>;
        using Euler = typename TweenRotation<R>::Euler;
        auto core = std::make_shared<Detail::RotationTweenerCore<R>>(
            std::function<R()>(std::move(getter)), std::function<void(R)>(std::move(setter)), endValue,
            Detail::SecondsToTicks(duration), DefaultEase, mode);
        Detail::TweenManager::Instance().Add(core);
        return Tweener<Euler>(std::move(core));
    }

    // An empty sequence, to fill with Append, Join and Insert before it first moves.
    static Sequence NewSequence();

    // Kills every top-level tween whose target is `target` (completing the finite ones first with
    // `complete`); returns how many. Tweens inside sequences go with their sequence. A null
    // target matches nothing.
    static int Kill(const void* target, bool complete = false);
    // Completes every active finite top-level tween (paused ones too), with callbacks; returns how
    // many completed. Endless loops are left running.
    static int CompleteAll();
    // Kills every tween without completing it: kill callbacks run, awaiters end.
    static void Clear();
    // Top-level tweens not yet ended.
    static int ActiveCount();

    // Advances every top-level tween by the frame driver's delta time of the current frame. Once a
    // frame (a second call in the same frame does nothing); nothing without a frame driver.
    static void Update();
};

} // namespace Platform::Engine
