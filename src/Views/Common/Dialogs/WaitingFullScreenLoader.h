#pragma once

#include "Framework/Dialogs/BaseNoTargetDialog.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/Sequence.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/Vector3.h"
#include "Views/Common/Tweeners/TweenGroup.h"

namespace Drapo::PresentationLayer::Views::Common::Dialogs
{

// The full-screen loader a transition shows while it loads: a circle turning at a constant
// speed (a full turn every 10 s) and two shapes pulsing against each other (0.7 s each way),
// brought in by a tween group. Showing starts (or restarts) the animations and shows the dialog;
// hiding hides it at once, plays the show group backwards to its start and then stops the
// animations. It never stops by itself.
class WaitingFullScreenLoader : public Framework::Dialogs::BaseNoTargetDialog
{
public:
    static constexpr float AnimationSpeedCircle = 10.0f;
    static constexpr float AnimationSpeedDiamonds = 0.7f;

    Platform::Engine::Ref<Platform::Engine::Image> inner;
    Platform::Engine::Ref<Tweeners::TweenGroup> showTween;
    Platform::Engine::Ref<Platform::Engine::Image> outer;
    Platform::Engine::Ref<Platform::Engine::RectTransform> circle;

    Platform::Task<> Show() override;
    void Hide() override;

protected:
    void OnDestroy() override;

private:
    void AnimateLoader();
    void StopAnimations();
    static Platform::Task<> PlayHide(Platform::Engine::Ref<WaitingFullScreenLoader> self);

    Platform::Engine::Vector3 _fullCircle{0.0f, 0.0f, -360.0f};
    Platform::Engine::Sequence _outerSequence;
    Platform::Engine::Sequence _innerSequence;
};

} // namespace Drapo::PresentationLayer::Views::Common::Dialogs
