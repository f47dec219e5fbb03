#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Tweens/Tween.h"
#include "Platform/Tasks/Task.h"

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
