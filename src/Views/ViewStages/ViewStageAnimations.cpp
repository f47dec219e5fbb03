/*
 * Plays one stage's tween group between two rounds of calls to the listeners. Play hands over to a
 * static coroutine that holds the component by a weak reference, because the component can be
 * destroyed while the group is running. The init and reset methods work on the same groups without
 * telling the listeners.
 */
#include "Views/ViewStages/ViewStageAnimations.h"

#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::ViewStages
{

using Common::Tweeners::TweenGroup;

void ViewStageAnimations::Initialize(std::shared_ptr<ViewStageListeners> listeners)
{
    _listeners = std::move(listeners);
}

void ViewStageAnimations::Initialize(IViewStageListener& listener)
{
    _listeners = std::make_shared<ViewStageListeners>(
        ViewStageListeners{Platform::Engine::Ref<IViewStageListener>(listener)});
}

TweenGroup& ViewStageAnimations::GroupOf(ViewStage viewStage) const
{
    return Common::Tweeners::Detail::Require(animations.At(viewStage), "animations");
}

void ViewStageAnimations::InitializeAllTween()
{
    for (const auto& [stage, group] : animations)
        Common::Tweeners::Detail::Require(group, "animations").InitAll();
}

void ViewStageAnimations::InitializeTweenBy(ViewStage viewStage)
{
    GroupOf(viewStage).InitAll();
}

void ViewStageAnimations::ResetAllTween()
{
    // The iterator starts past the last entry, so it steps back before each use; with no entries
    // the loop does not run.
    for (auto entry = animations.end(); entry != animations.begin();)
    {
        --entry;
        Common::Tweeners::Detail::Require(entry->second, "animations").ResetAll();
    }
}

void ViewStageAnimations::ResetTweenBy(ViewStage viewStage)
{
    GroupOf(viewStage).ResetAll();
}

Platform::Task<> ViewStageAnimations::Play(ViewStage viewStage)
{
    return PlayStage(Platform::Engine::Ref<ViewStageAnimations>(this), viewStage);
}

Platform::Task<> ViewStageAnimations::PlayStage(Platform::Engine::Ref<ViewStageAnimations> self,
                                                ViewStage viewStage)
{
    // The list is shared: a listener added meanwhile is told only from the next stage.
    const ViewStageListeners before = self->_listeners ? *self->_listeners : ViewStageListeners{};
    // Walking a copy keeps the loop valid when a listener changes the shared list from inside its
    // call.
    for (const auto& listener : before)
        if (auto* alive = listener.Get())
            alive->Before(viewStage);
    Platform::Task<> played = self->GroupOf(viewStage).RunAllTask();
    co_await played;
    // If the component was destroyed during the wait, the task ends normally and no After call is
    // made.
    if (!self)
        co_return;
    // The list is read afresh, so a listener added while the group played gets After without
    // having had Before.
    const ViewStageListeners after = self->_listeners ? *self->_listeners : ViewStageListeners{};
    for (const auto& listener : after)
        if (auto* alive = listener.Get())
            alive->After(viewStage);
}

} // namespace Drapo::PresentationLayer::Views::ViewStages
