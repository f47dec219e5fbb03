#pragma once

// Tweens of one property of an engine object that views start again and again (a badge fading in
// and out at every change): the object is watched through a `Ref` and its property read and
// written through plain functions, the ease may be a curve that a living component keeps, and
// whoever started the tween may hear of its end through a `TweenEndListener` instead of awaiting
// it. The tween's state comes from the thread's block cache, so that once warm a start allocates
// nothing. For the library it is a tween like any other (advanced each frame, killed by its
// target, completed, cleared); the object is its kill target. A destroyed object ends the tween
// quietly, as a setter throwing `ObjectDisposedException` does. Main thread only.

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Tweens/Tween.h"
#include "Platform/Engine/Tweens/TweenCore.h"
#include "Platform/Engine/Tweens/TweenEndListener.h"
#include "Platform/Engine/Tweens/TweenManager.h"
#include "Platform/Engine/Tweens/TweenValue.h"
#include "Platform/Tasks/BlockCache.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace Platform::Engine
{

namespace Detail
{

template <typename T> struct TweenBlockAllocator
{
    using value_type = T;

    TweenBlockAllocator() = default;
    template <typename U> TweenBlockAllocator(const TweenBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(Platform::Detail::AllocateBlock(sizeof(T) * count)); }
    void deallocate(T* pointer, std::size_t count) noexcept { Platform::Detail::FreeBlock(pointer, sizeof(T) * count); }
    template <typename U> bool operator==(const TweenBlockAllocator<U>&) const noexcept { return true; }
};

// What a property tween adds to every tween, whatever its object and value.
class PropertyTweenCoreBase : public TweenCore
{
public:
    // The ease is `curve` (read as a tween reads its curve: over its own time range) for as long
    // as `owner` lives; once it is gone the tween ends quietly at its next step.
    void SetEaseCurve(const AnimationCurve& curve, Ref<Object> owner)
    {
        _curve = &curve;
        _curveOwner = std::move(owner);
    }
    void SetEndListener(TweenEndListener& listener, std::size_t slot)
    {
        _listener = &listener;
        _slot = slot;
    }

protected:
    explicit PropertyTweenCoreBase(Ticks duration) : TweenCore(Ease::OutQuad) { _duration = duration; }

    virtual bool TargetAlive() const = 0;
    virtual void ReleaseTarget() = 0;

    float Share(std::int64_t loop, double share) const
    {
        float t = 0.0f;
        if (_curve != nullptr)
        {
            if (!_curveOwner)
                throw ObjectDisposedException("The owner of a tween's ease curve was destroyed.");
            t = _curve->Empty() ? 0.0f : _curve->Evaluate(static_cast<float>(share) * _curve->Keys().back().time);
        }
        else
        {
            t = EasedShare(share);
        }
        if (Loops() == LoopType::Incremental)
            t += static_cast<float>(loop);
        return t;
    }

    void OnKilled() override
    {
        if (TweenEndListener* listener = std::exchange(_listener, nullptr))
            listener->TweenEnded(_slot, TargetAlive());
    }

    void ReleaseValues() override
    {
        _curve = nullptr;
        _curveOwner.Reset();
        ReleaseTarget();
    }

private:
    const AnimationCurve* _curve = nullptr;
    Ref<Object> _curveOwner;
    TweenEndListener* _listener = nullptr;
    std::size_t _slot = 0;
};

template <typename T, typename V> class PropertyTweenCore final : public PropertyTweenCoreBase
{
public:
    using Getter = V (*)(T&);
    using Setter = void (*)(T&, V);

    PropertyTweenCore(T& target, Getter get, Setter set, V end, Ticks duration)
        : PropertyTweenCoreBase(duration), _target(target), _get(get), _set(set), _endGiven(std::move(end))
    {
    }

protected:
    void Startup() override
    {
        _start = _get(Alive());
        _end = _endGiven;
    }
    void ApplyAt(std::int64_t loop, double share) override
    {
        _set(Alive(), TweenValue<V>::Lerp(_start, _end, Share(loop, share)));
    }
    bool TargetAlive() const override { return _target.IsAlive(); }
    void ReleaseTarget() override { _target.Reset(); }

private:
    T& Alive() const
    {
        T* object = _target.Get();
        if (object == nullptr)
            throw ObjectDisposedException("The target of a tween was destroyed.");
        return *object;
    }

    Ref<T> _target;
    Getter _get;
    Setter _set;
    V _endGiven;
    V _start{};
    V _end{};
};

} // namespace Detail

// A handle to a property tween: the settings of every tween, and the two of its own.
class PropertyTween final : public TweenControls<PropertyTween>
{
public:
    PropertyTween() = default;
    explicit PropertyTween(std::shared_ptr<Detail::PropertyTweenCoreBase> core)
        : TweenControls<PropertyTween>(std::move(core))
    {
    }

    // The ease is `curve`, read from where it stands (not copied) while `owner`, who keeps it, lives.
    PropertyTween& SetEaseCurve(const AnimationCurve& curve, Ref<Object> owner)
    {
        if (_core)
            Core().SetEaseCurve(curve, std::move(owner));
        return *this;
    }
    // `listener` hears of the tween's end (see TweenEndListener) with `slot`.
    PropertyTween& OnEnd(TweenEndListener& listener, std::size_t slot)
    {
        if (_core)
            Core().SetEndListener(listener, slot);
        return *this;
    }

private:
    Detail::PropertyTweenCoreBase& Core() const { return static_cast<Detail::PropertyTweenCoreBase&>(*_core); }
};

// A tween of `target`'s property, read with `get` and written with `set`, from its value when the
// tween starts to `end` over `duration` seconds (the library's default ease unless given a curve).
template <typename T, typename V>
PropertyTween TweenProperty(T& target, std::type_identity_t<V (*)(T&)> get, std::type_identity_t<void (*)(T&, V)> set,
                            V end, float duration)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    auto core = std::allocate_shared<Detail::PropertyTweenCore<T, V>>(
        Detail::TweenBlockAllocator<Detail::PropertyTweenCore<T, V>>{}, target, get, set, std::move(end),
        Detail::SecondsToTicks(duration));
    core->SetTarget(&target);
    Detail::TweenManager::Instance().Add(core);
    return PropertyTween(std::move(core));
}

} // namespace Platform::Engine
