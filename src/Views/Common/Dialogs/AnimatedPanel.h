#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Tasks/Task.h"
#include "Views/Common/Tweeners/TweenGroup.h"

namespace Drapo::PresentationLayer::Views::Common::Dialogs
{

// A panel any screen shows and hides with tween groups (re-run from their start values); its
// elements catch no taps while one plays. Without hide tweens the hide deactivates at once.
class AnimatedPanel : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Tweeners::TweenGroup> showTweens;
    Platform::Engine::Ref<Tweeners::TweenGroup> hideTweens;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> canvasGroup;

    Platform::Task<> Show();
    Platform::Task<> Hide();
    // The show tweens back to their start, so that the next show plays from there.
    void ResetPanel();

private:
    static Platform::Task<> PlayShow(Platform::Engine::Ref<AnimatedPanel> self);
    static Platform::Task<> PlayHide(Platform::Engine::Ref<AnimatedPanel> self);
};

} // namespace Drapo::PresentationLayer::Views::Common::Dialogs
