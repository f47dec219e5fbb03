/*
 * Lays a thin rectangle between two points and can switch its object on a frame later. Activation
 * leads back to DrawLine through OnEnable, so a delayed line is placed from the positions the
 * points have by then.
 */
#include "Views/Common/LineDrawer.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Tasks/Waits.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Drapo::PresentationLayer::Views::Common
{

using Platform::Engine::Vector3;
using Tweeners::Detail::Require;

void LineDrawer::DrawLine()
{
    // The swap changes the fields themselves and lasts. With b never left of a, the angle stays
    // within -90 to 90 degrees.
    if (Require(point1, "point1").LocalPosition().x > Require(point2, "point2").LocalPosition().x)
        std::swap(point1, point2);
    const Vector3 a = point1->LocalPosition();
    const Vector3 b = point2->LocalPosition();
    Platform::Engine::RectTransform& line = Require(rectTransform, "rectTransform");
    line.SetLocalPosition((a + b) * 0.5f);
    // Points (0, 0) and (30, 40) give centre (15, 20), length 50 and a turn of about 53 degrees.
    line.SetSizeDelta({(b - a).Magnitude(), lineThickness});
    // atan2 keeps the quadrant and is defined for a vertical or empty line (0 for equal points).
    const float degrees = std::atan2(b.y - a.y, b.x - a.x) * 180.0f / std::numbers::pi_v<float>;
    line.SetRotation(Platform::Engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

Platform::Task<> LineDrawer::EnableAfterFrame()
{
    return ActivateNextFrame(Platform::Engine::Ref<LineDrawer>(this));
}

// Static with a handle, because the component may be destroyed during the wait.
Platform::Task<> LineDrawer::ActivateNextFrame(Platform::Engine::Ref<LineDrawer> self)
{
    Platform::Task<> frame = Platform::NextFrame();
    co_await frame;
    if (self)
        self->GetGameObject().SetActive(true);
}

} // namespace Drapo::PresentationLayer::Views::Common
