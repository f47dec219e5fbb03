#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/Task.h"

#include <functional>
#include <vector>

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

class BaseTweener;

// The tweeners of one view played together as one awaitable operation. `tweens` is the group's
// list: filled once by `OnValidate` when the view's template is built (the tweeners on the
// group's own object, then on its active descendants, depth first, each object's own components
// first) and never rebuilt at run time. A tweener may belong to several groups.
//
// The running rule: a start (run, inverse, re-run) while `Running` does nothing and completes at
// once; otherwise `Running` is set, every tweener's step is started within the call (so they play
// in parallel, each offset only by its own delay), and when all their tasks have ended `Running`
// is cleared and the task completes (it fails with the first tweener's failure, in list order).
// The forced forms call `StopAll` first, which clears `Running`, so they always start. `Running`
// is one flag, not a count: an earlier run clears it when its own tweeners end, even after a
// forced run set it again. A run that fails clears it too, so a failing tweener leaves the group
// runnable. The fire-and-forget forms of run and inverse (forced or not) behave as their task
// forms with the task dropped (a failure goes to the unobserved-failure log), but make no task:
// they start each tweener's `Start` and count the ends, so that a run allocates nothing once warm
// when its tweeners follow their tweens directly. Main thread only; a group destroyed while its
// run plays is not touched when it ends.
class TweenGroup : public Platform::Engine::Behaviour
{
public:
    std::vector<Platform::Engine::Ref<BaseTweener>> tweens;

    // True while a started run or inverse has not finished.
    bool Running() const { return _running; }

    // The authoring-time collection of `tweens` (the template's builder calls it once).
    virtual void OnValidate();

    void InitAll();
    void ResetAll();
    // Clears `Running`, then stops every tweener.
    void StopAll();

    void RunAll();
    Platform::Task<> RunAllTask();
    // Every tweener's `OverrideTime(time)`, then `Run` on the tweener it returns.
    void RunAll(float time);
    Platform::Task<> RunAllTask(float time);
    void RunAllForce();
    Platform::Task<> RunAllForceTask();
    // Resets every tweener to its start values, then runs (unless running).
    void ReRunAll();
    Platform::Task<> ReRunAllTask();
    void InverseAll();
    Platform::Task<> InverseAllTask();
    void InverseAllForce();
    Platform::Task<> InverseAllForceTask();

protected:
    // Fills `tweens` from the own object and its active descendants.
    void CollectTweeners();

private:
    using TweenAction = std::function<Platform::Task<>(BaseTweener&)>;
    class UntrackedRun;

    // A run (forward) or inverse without a task, under the running rule.
    void StartUntracked(bool forward);

    Platform::Task<> StartTween(const TweenAction& action);
    Platform::Task<> ReStartTween(const TweenAction& action);
    static Platform::Task<> AwaitRun(Platform::Engine::Ref<TweenGroup> group, Platform::Task<> tweeners);

    bool _running = false;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
