/*
 * Turns pointer drags into a pull fraction and reports it during the drag and at the release. Both
 * handlers compute it afresh from the press and current positions, so no drag state is kept
 * between calls.
 */
#include "Views/Common/Scroll/VerticalDragControl.h"

#include "Framework/Core/Extensions/DelegateExtensions.h"
#include "Platform/Engine/Input/PointerEventData.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include <algorithm>

namespace Drapo::PresentationLayer::Views::Common
{

float VerticalDragControl::PullFraction(const Platform::Engine::PointerEventData& eventData) const
{
    const float height =
        Tweeners::Detail::Require(targetDistanceTransform, "targetDistanceTransform").SizeDelta().y;
    // Guards the division below; the negated test also catches NaN.
    if (!(height > 0.0f))
        return 0.0f;
    // A press at y = 900 now at 700 over a height of 400 gives 0.5; an upward move is negative and
    // becomes 0.
    return std::clamp((eventData.PressPosition().y - eventData.Position().y) / height, 0.0f, 1.0f);
}

void VerticalDragControl::OnDrag(Platform::Engine::PointerEventData& eventData)
{
    if (_inputBlocked || eventData.Delta().y == 0.0f)
        return;
    _onPlayerDrag.Invoke(PullFraction(eventData));
}

void VerticalDragControl::OnEndDrag(Platform::Engine::PointerEventData& eventData)
{
    if (_inputBlocked)
        return;
    // Strictly greater: at the default threshold, a pull of exactly 0.5 resets.
    auto& handlers = PullFraction(eventData) > dragCompletionThreshold ? _onDragComplete : _onDragReset;
    Framework::Core::Extensions::DelegateExtensions::InvokeAsync(handlers).Forget();
}

} // namespace Drapo::PresentationLayer::Views::Common
