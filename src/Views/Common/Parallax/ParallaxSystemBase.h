#pragma once

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/UIEvent.h"
#include "Platform/Tasks/Task.h"
#include "Views/Common/Scroll/VerticalDragControl.h"
#include "Views/Common/Tweeners/Lerps/LerpGroup.h"
#include "Views/Common/Tweeners/TweenGroup.h"

namespace Drapo::PresentationLayer::Views::Common::Parallax
{

// A full-screen panel the player pulls down to dismiss. One lerp group carries its layers
// (progress 1 is the panel shown, so an untouched panel stands at 1); the drag sets the progress
// to 1 minus the pull while the finger moves; the lerp tweeners of `showLerpTweeners` (target
// progress 1, the hidden progress as their custom start) animate it for the show, the snap-back
// and the dismissal. Released at or below the drag's threshold the panel snaps back and input
// stays open; beyond it the panel is dismissed and input stays blocked until the next show.
// Input is blocked from the start of a show until its handlers have finished. Nothing is caught:
// a failing tween or handler ends the task and leaves the input as it was at that moment. The
// event handlers run in subscription order and are awaited together.
class ParallaxSystemBase : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Tweeners::Lerps::LerpGroup> lerpGroup;
    Platform::Engine::Ref<VerticalDragControl> dragControl;
    Platform::Engine::Ref<Tweeners::TweenGroup> showLerpTweeners;

    Platform::Engine::UIEvent<float>& OnDrag() { return _onDrag; }
    Framework::Core::Extensions::AsyncEvent<>& OnDragResetAsync() { return _onDragResetAsync; }
    Framework::Core::Extensions::AsyncEvent<>& OnDragCompleteAsync() { return _onDragCompleteAsync; }
    Framework::Core::Extensions::AsyncEvent<>& OnShowAsync() { return _onShowAsync; }

    Platform::Task<> RunShowAnimations();
    Platform::Task<> RunHideAnimations();

protected:
    void Awake() override;

private:
    using Self = Platform::Engine::Ref<ParallaxSystemBase>;

    void DragStep(float pull);
    static Platform::Task<> SnapBack(Self self);
    static Platform::Task<> Dismiss(Self self);
    static Platform::Task<> Show(Self self);

    Platform::Engine::UIEvent<float> _onDrag;
    Framework::Core::Extensions::AsyncEvent<> _onDragResetAsync;
    Framework::Core::Extensions::AsyncEvent<> _onDragCompleteAsync;
    Framework::Core::Extensions::AsyncEvent<> _onShowAsync;
};

} // namespace Drapo::PresentationLayer::Views::Common::Parallax
