#pragma once

// The state every tween shares, whatever it animates: timing (delay, duration, loops), ease,
// direction and play state, callbacks and awaiters. Handles (`Tween`, `Tweener<T>`, `Sequence`)
// point at it; the tween manager keeps the top-level ones alive and advances them, a sequence
// keeps and moves its children. This room's detail: callers use the handles and `Tweens`.
//
// Positions are in ticks of 100 ns (the platform's time unit), so a tween's end falls exactly on
// the frame whose game time reaches it, with no drift from summing float seconds.

#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Tweens/Ease.h"
#include "Platform/Engine/Tweens/LoopType.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace Platform::Engine::Detail
{

class SequenceCore;
class TweenManager;

using Ticks = std::int64_t;

// Seconds as ticks; negative and non-finite durations count as 0.
Ticks SecondsToTicks(float seconds);

class TweenCore : public std::enable_shared_from_this<TweenCore>
{
public:
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings. Delay and loops shape a sequence's layout, so a tween inside a sequence no longer
    // takes them (asserted); a delay set once the delay has passed has no effect.
    void SetDelay(float seconds);
    void SetEase(Ease ease);
    void SetEase(AnimationCurve curve);
    void SetLoops(int loops, LoopType loopType);
    void SetTarget(const void* target) { _target = target; }
    void SetOnUpdate(std::function<void()> callback) { _onUpdate = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
    void SetOnKill(std::function<void()> callback) { _onKill = std::move(callback); }

    // Control. A tween inside a sequence moves with its sequence only: these leave it alone.
    void Kill(bool complete);
    bool Complete();
    void Rewind(bool includeDelay);
    void Pause();
    void Play();
    void PlayBackwards();
    void PlayForward();

    bool IsActive() const { return _alive; }
    bool IsPlaying() const;
    bool IsNested() const { return _parent != nullptr; }
    const void* Target() const { return _target; }
    Task<> AwaitEnd();
    Task<> AwaitCompletion();

    // The manager's side.
    std::int64_t CreatedFrame() const { return _createdFrame; }
    // One frame of a top-level tween; a failure of the animated value kills the tween.
    void Advance(Ticks delta);
    // Completes a finite tween with its callbacks; false for an endless one or a dead one.
    bool TryComplete();
    // Kills at once, without completing: kill callbacks run and awaiters end.
    void KillNow();
    // Drops callbacks, value accessors and children once nothing of the tween is running, so
    // that a callback holding a handle to its own tween leaves no cycle behind.
    void ReleaseResources();

protected:
    explicit TweenCore(Ease defaultEase);

    // Reads the start values (a tweener's getter); called once, when the tween first moves.
    virtual void Startup() = 0;
    // Shows the tween at `share` (0..1, already mirrored for a backwards yoyo loop) of loop
    // `loop`.
    virtual void ApplyAt(std::int64_t loop, double share) = 0;
    virtual void OnKilled() {}
    virtual void ReleaseValues() {}

    float EasedShare(double share) const;
    double Mirror(std::int64_t loop, double share) const;
    LoopType Loops() const { return _loopType; }
    bool IsStarted() const { return _started; }
    bool Endless() const { return _loops < 0; }
    // The duration of all loops, without the delay (the largest value when endless).
    Ticks Total() const;

    // One loop's duration (a sequence's grows as children are added).
    Ticks _duration = 0;

private:
    friend class SequenceCore;

    // The place of this tween inside its sequence: `local` is the sequence's time minus this
    // tween's insertion time (this tween's delay included). Before its start it shows its start
    // values once it has started.
    void SetLocalTime(Ticks local, bool forward);
    Ticks FullDuration() const;
    bool HasRun() const { return _hasRun || _started; }

    void MoveTo(Ticks position);
    void ApplyPosition(Ticks position);
    void RewindValues();
    void CompleteNow();
    void ResolveAwaiters();
    void InvokeCallback(const std::function<void()>& callback);
    template <typename F> void Guarded(F&& step);
    void Fail(const std::exception_ptr& failure);

    const void* _target = nullptr;
    SequenceCore* _parent = nullptr;
    std::int64_t _createdFrame = 0;

    Ticks _delay = 0;
    Ticks _elapsedDelay = 0;
    Ticks _position = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease;
    std::optional<AnimationCurve> _curve;

    bool _alive = true;
    bool _playing = true;
    bool _backwards = false;
    bool _started = false;
    bool _hasRun = false;
    bool _complete = false;
    // Showing its start values after being moved back before its start (inside a sequence).
    bool _rewound = false;

    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;
    std::optional<TaskCompletionSource<>> _endSource;
    std::optional<TaskCompletionSource<>> _completionSource;
};

} // namespace Platform::Engine::Detail
