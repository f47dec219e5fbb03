#pragma once

// Handles to tweens. A handle is a cheap copy that shares its tween; dropping every handle does not
// stop a tween (the tween manager or the tween's sequence keeps it). A handle outlives its tween
// safely: once the tween is killed or completed, the handle reads as not active and its controls do
// nothing. An empty (default) handle behaves the same.
//
// Settings return the handle, so a tween is configured in one chain:
//   Tweens::To(get, set, 1.0f, 0.5f).SetDelay(0.2f).SetEase(Ease::InOutSine).OnComplete(done);
// Main-thread only.

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Tweens/Ease.h"
#include "Platform/Engine/Tweens/LoopType.h"
#include "Platform/Engine/Tweens/TweenCore.h"
#include "Platform/Tasks/Task.h"

#include <functional>
#include <memory>
#include <utility>

namespace Platform::Engine
{

class Tween;

// The settings, controls and queries every kind of tween has; `Self` is the handle type the
// settings return.
template <typename Self> class TweenControls
{
public:
    // Seconds of game time before the tween starts moving (and reads its start value).
    Self& SetDelay(float seconds)
    {
        return Apply([&](auto& core) { core.SetDelay(seconds); });
    }
    Self& SetEase(Ease ease)
    {
        return Apply([&](auto& core) { core.SetEase(ease); });
    }
    // The curve's value over its time range replaces the named ease.
    Self& SetEase(AnimationCurve curve)
    {
        return Apply([&](auto& core) { core.SetEase(std::move(curve)); });
    }
    // `loops` plays in all; -1 (any negative) loops endlessly; 0 counts as 1.
    Self& SetLoops(int loops, LoopType loopType = LoopType::Restart)
    {
        return Apply([&](auto& core) { core.SetLoops(loops, loopType); });
    }
    // The object the tween animates, for `Tweens::Kill(target)`: any address that identifies it.
    Self& SetTarget(const void* target)
    {
        return Apply([&](auto& core) { core.SetTarget(target); });
    }
    // After every step that shows a new value (each frame it moves, a completion, a rewind).
    Self& OnUpdate(std::function<void()> callback)
    {
        return Apply([&](auto& core) { core.SetOnUpdate(std::move(callback)); });
    }
    // When it reaches its end, before it is killed (a tween inside a sequence: each time the
    // sequence passes its end).
    Self& OnComplete(std::function<void()> callback)
    {
        return Apply([&](auto& core) { core.SetOnComplete(std::move(callback)); });
    }
    // When it ends in any way: after completing, or killed, or cleared.
    Self& OnKill(std::function<void()> callback)
    {
        return Apply([&](auto& core) { core.SetOnKill(std::move(callback)); });
    }

    // Ends the tween. Without `complete` the value stays where it is; with it, a finite tween first
    // jumps to its end and completes (callbacks included), an endless one just ends.
    void Kill(bool complete = false) const
    {
        if (_core)
            _core->Kill(complete);
    }
    // Jumps to the end and completes, with callbacks; false (and nothing done) for an endless
    // tween or one that is not active.
    bool Complete() const { return _core && _core->Complete(); }
    // Back to the start values and paused; with `includeDelay` the delay is waited again when it
    // plays. It plays forward from there.
    void Rewind(bool includeDelay = true) const
    {
        if (_core)
            _core->Rewind(includeDelay);
    }
    void Pause() const
    {
        if (_core)
            _core->Pause();
    }
    // Resumes in the direction it was playing.
    void Play() const
    {
        if (_core)
            _core->Play();
    }
    // Plays back towards the start, where it stops (paused, still active).
    void PlayBackwards() const
    {
        if (_core)
            _core->PlayBackwards();
    }
    void PlayForward() const
    {
        if (_core)
            _core->PlayForward();
    }

    // Not yet killed or completed.
    bool IsActive() const { return _core && _core->IsActive(); }
    // Active and not paused (a delay counts as playing).
    bool IsPlaying() const { return _core && _core->IsPlaying(); }
    const void* Target() const { return _core ? _core->Target() : nullptr; }

    // Ends when the tween ends in any way (completed, killed, cleared); at once for a tween that
    // is not active.
    Task<> AwaitEnd() const { return _core ? _core->AwaitEnd() : Task<>::CompletedTask(); }
    // Ends when the tween completes; ends as canceled (TaskCanceledException) when it is killed
    // without completing, so an awaiter never hangs.
    Task<> AwaitCompletion() const { return _core ? _core->AwaitCompletion() : Task<>::FromCanceled(); }

    explicit operator bool() const { return _core != nullptr; }
    friend bool operator==(const TweenControls& a, const TweenControls& b) { return a._core == b._core; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<Detail::TweenCore> core) : _core(std::move(core)) {}

    template <typename F> Self& Apply(F&& change)
    {
        if (_core)
            change(*_core);
        return static_cast<Self&>(*this);
    }

    std::shared_ptr<Detail::TweenCore> _core;

private:
    template <typename> friend class TweenControls;
    friend class Tween;
    friend class Sequence;
};

// A handle to any tween: a tweener of any value or a sequence.
class Tween final : public TweenControls<Tween>
{
public:
    Tween() = default;
    template <typename S> Tween(const TweenControls<S>& other) : TweenControls<Tween>(other._core) {}
};

} // namespace Platform::Engine
