#include "Views/Loading/Loader.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Platform/Engine/Tweens/Tweens.h"

namespace Drapo::PresentationLayer::Views::Loading
{

using namespace Platform::Engine;

void Loader::ShowProgress(float rotatingSpeed)
{
    GetGameObject().SetActive(true);
    // A spinner already turning keeps one turn, not two at double speed.
    Tweens::Kill(&GetTransform());
    TransformTweens::LocalRotate(GetTransform(), fullCircle, rotatingSpeed, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(Infinity);
}

void Loader::HideProgress()
{
    Tweens::Kill(&GetTransform());
    GetGameObject().SetActive(false);
}

} // namespace Drapo::PresentationLayer::Views::Loading
