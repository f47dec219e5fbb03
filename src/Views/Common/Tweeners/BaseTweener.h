#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Tweens/Tween.h"
#include "Platform/Engine/Tweens/TweenEndListener.h"
#include "Platform/Tasks/Task.h"

#include <cstddef>
#include <exception>
#include <vector>

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// The base of the tween components: one animation of one kind of property, configured by the
// view's template (public fields named as the template sets them; remembered state is private).
// It plays forward (`Run`), back to the start values it remembered (`Inverse`), snaps back
// (`ResetTween`) and stops (`Stop`). `Init` remembers the start values; it runs when the
// component first wakes and again on demand (a group's `InitAll`).
//
// A run's task follows the tween it started: it ends when that tween ends, by completing or by
// being stopped, and fails when the animated target was destroyed under it. A run or inverse
// that cannot start (a reference not set) throws from the call. Main thread only.
//
// Ownership: the tweening library keeps the tweens; the tweener keeps handles to the ones it
// started (so that `Stop` ends exactly those) and kills them when it is destroyed, so no tween
// outlives the component whose state it reads.
//
// A run may also be started without a task (`Start`): whoever started it then hears of its end
// through a `RunEndListener`, with the failure its task would have ended with. A tweener that
// can follow its tween without a task does so; the others await their own task.
class BaseTweener;

// Hears, once per start, of the end of a run started by `BaseTweener::Start`: `failure` is what
// the run's task would have failed with (null when it played out or was stopped). Must not throw.
class RunEndListener : public Platform::Engine::TweenEndListener
{
public:
    virtual void RunEnded(std::size_t slot, std::exception_ptr failure) noexcept = 0;
    // A tween followed directly: a destroyed target is the run's failure, as for its task.
    void TweenEnded(std::size_t slot, bool targetAlive) noexcept final;

protected:
    ~RunEndListener() = default;
};

class BaseTweener : public Platform::Engine::Behaviour
{
public:
    virtual void Init() = 0;
    // The tweeners that take a duration from outside replace theirs until their next
    // `ResetTween`; the base keeps its own. Returns the tweener to run.
    virtual BaseTweener& OverrideTime(float time);
    // Stop, then the forward animation.
    Platform::Task<> Run();
    // Stop, then the animation back to the remembered start values.
    Platform::Task<> Inverse();
    // `Run` (forward) or `Inverse` without a task: `end` hears with `slot` when that run has
    // ended. Throws from the call, as they do, when the run cannot start (then `end` hears
    // nothing). The base awaits the run's own task; a tweener overrides it to start its tween
    // with the end told directly.
    virtual void Start(bool forward, RunEndListener& end, std::size_t slot);
    virtual void ResetTween() = 0;
    // Ends every tween this tweener started that is still alive, without completing it (the
    // values stay where they are).
    virtual void Stop();

protected:
    BaseTweener() = default;

    virtual Platform::Task<> RunInternal() = 0;
    virtual Platform::Task<> InverseInternal() = 0;

    void Awake() override;
    // Overrides call this one.
    void OnDestroy() override;

    // Keeps the handle of a tween this tweener started; returns it.
    template <typename TTween> TTween Started(TTween tween)
    {
        Keep(tween);
        return tween;
    }
    // Kills every kept tween without completing it and forgets them.
    void KillStarted();

private:
    void Keep(const Platform::Engine::Tween& tween);

    std::vector<Platform::Engine::Tween> _started;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
