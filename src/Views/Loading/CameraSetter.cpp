/*
 * On waking, hands the main camera to the canvas, which has to be set by then.
 */
#include "Views/Loading/CameraSetter.h"

#include "Platform/Engine/Rendering/Camera.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Loading
{

void CameraSetter::Awake()
{
    Common::Tweeners::Detail::Require(canvas, "canvas").SetWorldCamera(Platform::Engine::Camera::Main());
}

} // namespace Drapo::PresentationLayer::Views::Loading
