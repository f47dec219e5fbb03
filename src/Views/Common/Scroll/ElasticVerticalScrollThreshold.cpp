/*
 * Listens to the scroll view while enabled and, on each value change, checks whether the position
 * has gone far enough past an end to start the return tween. `isScrolling` is the state that ties
 * the steps together: it is set before the tween starts, makes the listener ignore changes
 * meanwhile, and is cleared by the tween's completion.
 */
#include "Views/Common/Scroll/ElasticVerticalScrollThreshold.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include <cmath>

namespace Drapo::PresentationLayer::Views::Common
{

using Platform::Engine::Ref;
using Platform::Engine::ScrollRect;
using Platform::Engine::Vector2;

void ElasticVerticalScrollThreshold::OnEnable()
{
    // A reference that is already set is kept; otherwise the scroll view is looked up from this
    // component.
    if (!scrollRect)
        scrollRect = Ref<ScrollRect>(GetComponent<ScrollRect>());
    isScrolling = false;
    // Disposed in OnDisable and OnDestroy: `this` is alive whenever a change arrives.
    _valueChanged = Tweeners::Detail::Require(scrollRect, "scrollRect")
                        .OnValueChanged()
                        .AddListener([this](Vector2 value) { OnValueChanged(value); });
}

void ElasticVerticalScrollThreshold::OnDisable()
{
    _valueChanged.Dispose();
    _valueChanged = {};
}

void ElasticVerticalScrollThreshold::OnDestroy()
{
    _valueChanged.Dispose();
    _return.Kill(false);
}

void ElasticVerticalScrollThreshold::OnValueChanged(Vector2 value)
{
    if (isScrolling)
        return;
    ScrollRect& scroll = Tweeners::Detail::Require(scrollRect, "scrollRect");
    const float contentHeight = scroll.Content() != nullptr ? scroll.Content()->Rect().height : 0.0f;
    const float viewportHeight = scroll.ViewRect().Rect().height;
    // Turns the threshold from units into normalized position: content 1100 high in a viewport of
    // 600 with a threshold of 100 gives 0.2, so the limits are -0.2 and 1.2. The absolute value
    // keeps it positive when the content is shorter than the viewport.
    const float t = std::fabs(thresholdOffset / (contentHeight - viewportHeight));
    const float position = scroll.VerticalNormalizedPosition();
    // Written as a negation so that a NaN, as from 0 / 0, also returns here.
    if (!(position <= MinNormalizedPosition - t || position >= MaxNormalizedPosition + t))
        return;
    // The horizontal position is kept, so only the vertical one travels.
    const Vector2 target{scroll.HorizontalNormalizedPosition(),
                         value.y <= MinNormalizedPosition ? MinNormalizedPosition : MaxNormalizedPosition};
    isScrolling = true;
    scroll.SetEnabled(false);
    _return = Tweeners::Detail::TweenOf<Vector2>(
                  scroll, [](ScrollRect& s) { return s.NormalizedPosition(); },
                  [](ScrollRect& s, Vector2 position) { s.SetNormalizedPosition(position); }, target,
                  returnDuration)
                  .SetEase(ease)
                  .OnComplete(
                      [self = Ref<ElasticVerticalScrollThreshold>(this)]
                      {
                          // The completion goes through a handle, so it does nothing if the
                          // component is gone by then.
                          ElasticVerticalScrollThreshold* alive = self.Get();
                          if (alive == nullptr)
                              return;
                          // Cleared before the event is raised below; otherwise this component's
                          // own listener would ignore that change.
                          alive->isScrolling = false;
                          if (ScrollRect* view = alive->scrollRect.Get())
                          {
                              view->SetEnabled(true);
                              view->OnValueChanged().Invoke(view->NormalizedPosition());
                          }
                      });
    _onThresholdReached.Invoke();
}

} // namespace Drapo::PresentationLayer::Views::Common
