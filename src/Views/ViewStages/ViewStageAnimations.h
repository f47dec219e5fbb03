#pragma once

// ViewStages: dialogs that show their content in stages (the daily bonus, the advertising stages
// of the submit dialog and of the voting flow), each with its own tween group and its own
// interactive part. ViewStageAnimations plays the group of one stage and tells the stage's
// listeners before and after; a BaseStage listens, subscribes to its controls once it is shown,
// unsubscribes before it is hidden and gives up a pending wait for the player's choice once the
// hide has played. Main thread only.

#include "Framework/Core/Extensions/LudorSerializedDictionary.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Views/Common/Tweeners/TweenGroup.h"
#include "Views/ViewStages/ViewStage.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::ViewStages
{

// The tween group of each stage, in the order the template sets the pairs.
class TweenGroupByViewStageDictionary final
    : public ::Drapo::Common::Installers::Common::LudorSerializedDictionary<
          ViewStage, Platform::Engine::Ref<Common::Tweeners::TweenGroup>>
{
};

// The listeners are the stage components of the view (held by weak handles; one destroyed is
// skipped).
using ViewStageListeners = std::vector<Platform::Engine::Ref<IViewStageListener>>;

class ViewStageAnimations : public Platform::Engine::Behaviour
{
public:
    TweenGroupByViewStageDictionary animations;

    // The given list becomes the listeners (shared, not copied).
    void Initialize(std::shared_ptr<ViewStageListeners> listeners);
    // Only this listener, in a new list.
    void Initialize(IViewStageListener& listener);

    // InitAll on every group, in the map's order; ResetAll in the reverse order. A stage without
    // a group fails the By forms with the map's missing-key error.
    void InitializeAllTween();
    void InitializeTweenBy(ViewStage viewStage);
    void ResetAllTween();
    void ResetTweenBy(ViewStage viewStage);

    // Before on every listener, the stage's group played (RunAllTask: at once when it is already
    // running) and awaited, then After on every listener. A failure ends the task there; the
    // After calls are then not made.
    Platform::Task<> Play(ViewStage viewStage);

private:
    Common::Tweeners::TweenGroup& GroupOf(ViewStage viewStage) const;
    static Platform::Task<> PlayStage(Platform::Engine::Ref<ViewStageAnimations> self, ViewStage viewStage);

    std::shared_ptr<ViewStageListeners> _listeners = std::make_shared<ViewStageListeners>();
};

} // namespace Drapo::PresentationLayer::Views::ViewStages
