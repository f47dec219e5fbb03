/*
 * Follows a scroll view's vertical position and shows or hides a canvas group to match. Start
 * subscribes, and each change then replaces the running fade and switches the group's input.
 */
#include "Views/Common/Scroll/ScrollElementsTransparency.h"

#include "Platform/Engine/Tweens/Tweens.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Sources::Drapo::PresentationLayer::Views::Common
{

namespace Detail = ::Drapo::PresentationLayer::Views::Common::Tweeners::Detail;
using Platform::Engine::CanvasGroup;

void ScrollElementsTransparency::Start()
{
    // Owned by the component, which ends it in its destroy step: `this` is alive whenever a change
    // arrives.
    Detail::Require(scrollRect, "scrollRect")
        .OnValueChanged()
        .AddListener([this](Platform::Engine::Vector2 value) { OnValueChanged(value); })
        .AddTo(*this);
}

void ScrollElementsTransparency::OnDestroy()
{
    // Uses Get and not Require, so teardown passes quietly when the group is already gone.
    if (CanvasGroup* faded = group.Get())
        Platform::Engine::Tweens::Kill(faded, false);
}

void ScrollElementsTransparency::OnValueChanged(Platform::Engine::Vector2 value)
{
    CanvasGroup& faded = Detail::Require(group, "group");
    // The comparison is strict: with a limit of 0.9, a position of 0.8 hides the group and exactly
    // 0.9 shows it.
    const bool hidden = value.y < effectFromPosition;
    // The old fade must end first, or two tweens would write the same alpha. The new one reads the
    // current alpha as its start.
    _fade.Kill(false);
    _fade = Detail::TweenOf<float>(
        faded, [](CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, float alpha) { g.SetAlpha(alpha); }, hidden ? 0.0f : 1.0f, animationTime);
    faded.SetInteractable(!hidden);
    faded.SetBlocksRaycasts(!hidden);
}

} // namespace Sources::Drapo::PresentationLayer::Views::Common
