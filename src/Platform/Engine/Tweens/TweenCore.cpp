/*
 * Moves a single tween along its timeline and ends it. Advance drives a top-level tween by frame
 * deltas and SetLocalTime places a nested one; both lead to MoveTo, which reads the start values
 * on first use, shows the position through ApplyAt, then runs callbacks and handles completion.
 * Exceptions from the animated value pass through Guarded to Fail, which kills the outermost
 * tween. Kill, Complete and Rewind hold a shared pointer and open a manager scope, so callbacks
 * and children are not released while the tween's own code is still running.
 */
#include "Platform/Engine/Tweens/TweenCore.h"

#include "Platform/Core/Assert.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Tweens/SequenceCore.h"
#include "Platform/Engine/Tweens/TweenManager.h"
#include "Platform/Tasks/FrameDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Engine::Detail
{

namespace
{
// Serves both as the length of an endless tween and as the ceiling where sums and products
// saturate.
constexpr Ticks MaxTicks = std::numeric_limits<Ticks>::max();
} // namespace

Ticks SecondsToTicks(float seconds)
{
    // The negated comparison also catches NaN, which fails every ordering test.
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        return 0;
    double ticks = static_cast<double>(seconds) * static_cast<double>(TimeSpan::TicksPerSecond);
    // Far beyond any animation; keeps the sums of delays and loops clear of overflow.
    constexpr double Limit = 1e15;
    return static_cast<Ticks>(std::llround(std::min(ticks, Limit)));
}

TweenCore::TweenCore(Ease defaultEase) : _ease(defaultEase)
{
    // The manager skips a tween during the frame it was created in, so its first step uses the
    // next frame's delta. Without a driver the number stays 0.
    if (auto* driver = FrameDriver::Current())
        _createdFrame = driver->FrameCount();
}

void TweenCore::SetDelay(float seconds)
{
    PLATFORM_ASSERT(_parent == nullptr, "a tween inside a sequence takes its timing from the sequence");
    _delay = SecondsToTicks(seconds);
}

void TweenCore::SetEase(Ease ease)
{
    _ease = ease;
    // EasedShare prefers a curve whenever one is set, so a leftover curve would hide the named
    // ease.
    _curve.reset();
}

void TweenCore::SetEase(AnimationCurve curve)
{
    _curve = std::move(curve);
}

void TweenCore::SetLoops(int loops, LoopType loopType)
{
    PLATFORM_ASSERT(_parent == nullptr, "a tween inside a sequence takes its timing from the sequence");
    // Stored as -1 or at least 1: -5 becomes -1, 0 becomes 1, 3 stays 3. Total divides by this
    // value and relies on it never being 0.
    _loops = loops < 0 ? -1 : std::max(loops, 1);
    _loopType = loopType;
}

bool TweenCore::IsPlaying() const
{
    if (!_alive)
        return false;
    // A nested tween's own flag is ignored; the question climbs to the top-level sequence.
    return _parent != nullptr ? _parent->IsPlaying() : _playing;
}

void TweenCore::Kill(bool complete)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (!_alive || _parent != nullptr)
        return;
    auto keep = shared_from_this(); // held until the scope has settled
    TweenManager::Scope scope;
    if (complete)
        TryComplete();
    // Does nothing if completing has already killed the tween; an endless one, which TryComplete
    // refuses, ends here.
    KillNow();
}

bool TweenCore::Complete()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (_parent != nullptr)
        return false;
    auto keep = shared_from_this(); // held until the scope has settled
    TweenManager::Scope scope;
    return TryComplete();
}

bool TweenCore::TryComplete()
{
    if (!_alive || Endless())
        return false;
    Guarded([this] { CompleteNow(); });
    // False when the step failed, or when an update callback killed the tween before it was marked
    // complete.
    return _complete;
}

void TweenCore::Rewind(bool includeDelay)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (!_alive || _parent != nullptr)
        return;
    auto keep = shared_from_this(); // held until the scope has settled
    TweenManager::Scope scope;
    _playing = false;
    _backwards = false;
    if (includeDelay)
        _elapsedDelay = 0;
    // A tween that never started has not read its start values, so there is nothing to show.
    if (_started)
        Guarded([this] { RewindValues(); });
}

void TweenCore::Pause()
{
    if (_alive && _parent == nullptr)
        _playing = false;
}

void TweenCore::Play()
{
    if (_alive && _parent == nullptr)
        _playing = true;
}

void TweenCore::PlayBackwards()
{
    if (_alive && _parent == nullptr)
    {
        _backwards = true;
        _playing = true;
    }
}

void TweenCore::PlayForward()
{
    if (_alive && _parent == nullptr)
    {
        _backwards = false;
        _playing = true;
    }
}

Task<> TweenCore::AwaitEnd()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (!_alive)
        return Task<>::CompletedTask();
    if (!_endSource)
        _endSource.emplace();
    return _endSource->Task();
}

Task<> TweenCore::AwaitCompletion()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // Checked before _alive, because a completed top-level tween is also dead and would otherwise
    // be reported as canceled.
    if (_complete)
        return Task<>::CompletedTask();
    if (!_alive)
        return Task<>::FromCanceled();
    if (!_completionSource)
        _completionSource.emplace();
    return _completionSource->Task();
}

void TweenCore::Advance(Ticks delta)
{
    if (!_alive || !_playing)
        return;
    _hasRun = true;
    if (_elapsedDelay < _delay)
    {
        // Playing backwards has nothing to go back to before the start.
        if (_backwards)
            return;
        _elapsedDelay += delta;
        if (_elapsedDelay < _delay)
            return;
        // Time left over after the delay goes into the motion: with a delay of 100, 90 elapsed and
        // a delta of 30, the tween moves by 20 in this same frame.
        delta = _elapsedDelay - _delay;
        _elapsedDelay = _delay;
    }
    Guarded(
        [this, delta]
        {
            if (!_backwards)
            {
                // Compared by subtraction, since adding first could overflow on a long-running
                // endless tween.
                MoveTo(_position > MaxTicks - delta ? MaxTicks : _position + delta);
                return;
            }
            if (_position - delta > 0)
            {
                MoveTo(_position - delta);
                return;
            }
            // Back at the start: it stays there, paused, alive.
            _playing = false;
            if (_started)
                RewindValues();
        });
}

void TweenCore::KillNow()
{
    if (!_alive)
        return;
    // Cleared before any callback runs, so a callback that kills this tween again returns at once.
    _alive = false;
    _playing = false;
    OnKilled();
    InvokeCallback(_onKill);
    ResolveAwaiters();
    auto& manager = TweenManager::Instance();
    // Must precede DeferRelease, which settles immediately when no scope is open; that pass drops
    // dead tweens from the list only if it is marked stale.
    manager.MarkStale();
    manager.DeferRelease(shared_from_this());
}

void TweenCore::ReleaseResources()
{
    _onUpdate = nullptr;
    _onComplete = nullptr;
    _onKill = nullptr;
    _curve.reset();
    ReleaseValues();
}

float TweenCore::EasedShare(double share) const
{
    if (_curve)
    {
        if (_curve->Empty())
            return 0.0f;
        // The share is stretched over the curve's time range: with a last key at 2.0, a share of
        // 0.25 is evaluated at 0.5.
        return _curve->Evaluate(static_cast<float>(share) * _curve->Keys().back().time);
    }
    return EvaluateEase(_ease, static_cast<float>(share));
}

double TweenCore::Mirror(std::int64_t loop, double share) const
{
    // Odd yoyo loops run backwards: share 0.25 of loop 1 becomes 0.75.
    return _loopType == LoopType::Yoyo && loop % 2 == 1 ? 1.0 - share : share;
}

Ticks TweenCore::Total() const
{
    if (_loops < 0)
        return MaxTicks;
    // Tests by division so that the product below cannot overflow.
    if (_duration > MaxTicks / _loops)
        return MaxTicks;
    return _duration * _loops;
}

Ticks TweenCore::FullDuration() const
{
    return _delay + Total();
}

void TweenCore::SetLocalTime(Ticks local, bool forward)
{
    if (!_alive)
        return;
    Ticks position = local - _delay;
    // Going back, the very start counts as before it, so a rewound sequence shows every child's
    // start values, zero-length ones included.
    bool before = position < 0 || (!forward && position == 0);
    if (before)
    {
        // Rewinds once; further moves before the start would only repeat the update callback.
        if (_started && !_rewound)
            RewindValues();
        return;
    }
    // Moving back over a child that was never reached must not start it, as that would read its
    // start values at the wrong moment.
    if (!_started && !forward)
        return;
    position = std::min(position, Total());
    // With a total of 100, local positions 130 and 160 both clamp to 100, so a finished child
    // stays silent while its sequence goes on.
    if (_started && !_rewound && position == _position)
        return;
    MoveTo(position);
}

void TweenCore::MoveTo(Ticks position)
{
    position = std::clamp<Ticks>(position, 0, Total());
    if (!_started)
    {
        // Set before Startup, so a getter that moves this tween again does not start it twice.
        _started = true;
        Startup();
    }
    _rewound = false;
    _position = position;
    ApplyPosition(position);
    if (!_alive)
        return;
    InvokeCallback(_onUpdate);
    if (!_alive)
        return;
    bool atEnd = !Endless() && position >= Total();
    if (!atEnd)
    {
        // Leaving the end re-arms completion, so a nested tween completes again on the next pass.
        _complete = false;
        return;
    }
    if (_complete)
        return;
    // Set before the callback, so that a kill from inside it still resolves the completion
    // awaiters as successful.
    _complete = true;
    if (_parent == nullptr)
        _playing = false;
    InvokeCallback(_onComplete);
    if (_completionSource)
    {
        auto source = *_completionSource;
        _completionSource.reset();
        source.TrySetResult();
    }
    // A nested tween stays alive after completing, because its sequence may replay it.
    if (_alive && _parent == nullptr)
        KillNow();
}

void TweenCore::ApplyPosition(Ticks position)
{
    std::int64_t loop = 0;
    double share = 1.0;
    // A zero-length tween shows the end of its last loop, and the division below is never reached
    // with a zero duration.
    if (_duration <= 0)
        loop = Endless() ? 0 : _loops - 1;
    else if (!Endless() && position >= Total())
        loop = _loops - 1;
    else
    {
        loop = position / _duration;
        // Position 250 with a duration of 100 gives loop 2, share 0.5.
        share = static_cast<double>(position % _duration) / static_cast<double>(_duration);
    }
    ApplyAt(loop, Mirror(loop, share));
}

void TweenCore::RewindValues()
{
    _position = 0;
    _complete = false;
    _rewound = true;
    ApplyAt(0, Mirror(0, 0.0));
    if (_alive)
        InvokeCallback(_onUpdate);
}

void TweenCore::CompleteNow()
{
    // Uses up any remaining delay, so the tween counts as past it.
    _elapsedDelay = _delay;
    MoveTo(Total());
}

void TweenCore::ResolveAwaiters()
{
    // Copies first: a resumed awaiter may reach this tween again.
    if (_completionSource)
    {
        auto source = *_completionSource;
        _completionSource.reset();
        if (_complete)
            source.TrySetResult();
        else
            source.TrySetCanceled();
    }
    if (_endSource)
    {
        auto source = *_endSource;
        _endSource.reset();
        source.TrySetResult();
    }
}

void TweenCore::InvokeCallback(const std::function<void()>& callback)
{
    if (!callback)
        return;
    // A failing callback is the callback's fault, not the animation's: it is logged and the
    // tween goes on.
    try
    {
        callback();
    }
    catch (...)
    {
        DefaultLogger().LogException(std::current_exception());
    }
}

template <typename F> void TweenCore::Guarded(F&& step)
{
    try
    {
        step();
    }
    catch (...)
    {
        Fail(std::current_exception());
    }
}

void TweenCore::Fail(const std::exception_ptr& failure)
{
    // A target destroyed under its tween ends the tween quietly; anything else is a fault worth a
    // line. Either way the whole top-level tween stops: it can no longer show its values.
    if (TryGetException<ObjectDisposedException>(failure) == nullptr)
        DefaultLogger().LogException(failure);
    // Climbs to the outermost sequence, since a nested tween cannot be stopped on its own.
    TweenCore* root = this;
    while (root->_parent != nullptr)
        root = root->_parent;
    root->KillNow();
}

} // namespace Platform::Engine::Detail
