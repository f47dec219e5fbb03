#pragma once

#include "Framework/Dialogs/BaseNoTargetDialog.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/Common/Tweeners/TweenGroup.h"

namespace Drapo::PresentationLayer::Views::Common::Dialogs
{

// A dialog without a model that plays tween groups while it shows and hides; its elements catch
// no taps while either plays. A show while showing and a hide while hidden do nothing; a hide
// during the show tweens does not stop them. The hide returns at once: the base hide runs
// first (the dialog counts as closed), the hide tweens play, then the object is deactivated.
// The three fields are set by the template (none may be missing).
class NoTargetAnimatedDialog : public Framework::Dialogs::BaseNoTargetDialog
{
public:
    Platform::Engine::Ref<Tweeners::TweenGroup> showTweens;
    Platform::Engine::Ref<Tweeners::TweenGroup> hideTweens;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> canvasGroup;

    Platform::Task<> Show() override;
    void Hide() override;

private:
    static Platform::Task<> PlayShow(Platform::Engine::Ref<NoTargetAnimatedDialog> self);
    static Platform::Task<> PlayHide(Platform::Engine::Ref<NoTargetAnimatedDialog> self);
};

} // namespace Drapo::PresentationLayer::Views::Common::Dialogs
