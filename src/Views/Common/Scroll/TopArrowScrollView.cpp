/*
 * Connects a button to a scroll view: Start subscribes once, and each click starts a new tween of
 * the vertical position.
 */
#include "Views/Common/Scroll/TopArrowScrollView.h"

#include "Platform/Engine/Tweens/Tweens.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

using Drapo::PresentationLayer::Views::Common::Tweeners::Detail::Require;
using Platform::Engine::ScrollRect;

void TopArrowScrollView::Start()
{
    // The listener holds the scroll view by its handle; the component ends it in its destroy step.
    Require(topArrow, "topArrow")
        .OnClick()
        .AddListener(
            [scroll = scrollRect]
            {
                // Required at click time and not in Start, so a missing scroll view shows up only
                // when the button is used.
                ScrollRect& view = Require(scroll, "scrollRect");
                // Starts from wherever the list stands, and takes the same time however far that
                // is from the top.
                Drapo::PresentationLayer::Views::Common::Tweeners::Detail::TweenOf<float>(
                    view, [](ScrollRect& s) { return s.VerticalNormalizedPosition(); },
                    [](ScrollRect& s, float value) { s.SetVerticalNormalizedPosition(value); }, ScrollPos,
                    Duration)
                    .SetEase(Platform::Engine::Ease::InOutCubic);
            })
        .AddTo(*this);
}
