/*
 * Turns scroll movement into zone changes and runs the two animated scrolls. Each change the
 * scroll area reports leads to `UpdateZone`, which publishes a zone only when it differs from the
 * last one. The public scroll methods check `_busy` and hand a weak handle to a static coroutine,
 * which sets the flag and clears it after the tween. The coroutine tests that handle after its
 * wait, since the view may be gone by then.
 */
#include "Views/ChallengeScreen/ScrollerView.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/Ease.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include <limits>
#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeScreen
{

using namespace Platform::Engine;
using Common::Tweeners::Detail::Require;
using Common::Tweeners::Detail::TweenOf;

void ScrollerView::Construct(std::shared_ptr<Platform::ILogger> logger)
{
    _logger = std::move(logger);
}

void ScrollerView::Awake()
{
    Platform::ILogger& logger = _logger ? *_logger : Platform::DefaultLogger();
    logger.Log("ScrollerView: Subscribe");
    ScrollRect& scroll = Require(scrollRect, "scrollRect");
    // Owned by the view, which the scroll area outlives within the scene: `this` is alive at every
    // change.
    scroll.OnValueChanged().AddListener([this](Vector2) { UpdateZone(); }).AddTo(*this);
    scroll.SetScrollSensitivity(scrollSensitivity);
}

void ScrollerView::OnDestroy()
{
    Platform::ILogger& logger = _logger ? *_logger : Platform::DefaultLogger();
    logger.Log("ScrollerView: Unsubscribe");
    // Ending the tweens lets a coroutine waiting in `AwaitEnd` go on to its `self` check.
    _scrollToTop.Kill(false);
    _scrollToPoint.Kill(false);
}

Vector3 ScrollerView::ScreenBottomPosition() const
{
    // Measured from the transform's origin, so it is the bottom edge for a pivot at mid-height: a
    // height of 800 gives y = -400.
    const auto& area = static_cast<const RectTransform&>(Require(scrollRect, "scrollRect").GetTransform());
    return {0.0f, -area.Rect().height * 0.5f, 0.0f};
}

void ScrollerView::UpdateZone()
{
    const ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr)
        return;
    const Transform& area = scroll->GetTransform();
    bool found = false;
    float highest = -std::numeric_limits<float>::infinity();
    ScrollZones zone = ScrollZones::Default;
    // The first of equal heights stays.
    for (const auto& [divider, dividerZone] : scrollDividerZones)
    {
        const Transform* transform = divider.Get();
        if (transform == nullptr)
            continue;
        // Taken in the scroll area's own coordinates, so it can be compared with
        // `ScreenBottomPosition`.
        const float height = area.InverseTransformPoint(transform->Position()).y;
        if (!found || height > highest)
        {
            found = true;
            highest = height;
            zone = dividerZone;
        }
    }
    // With no live divider the last zone stays, and nothing is published.
    if (!found)
        return;
    // With the edge at -400, dividers at -300 and -900 give the zone of the first; scrolled down
    // to -450 and -1050, they give the default zone.
    const ScrollZones current = highest > ScreenBottomPosition().y ? zone : ScrollZones::Default;
    if (current == _currentZone)
        return;
    // Stored before it is published, so a subscriber that reads `CurrentZone` sees the new zone.
    _currentZone = current;
    _scrollZoneChanged.OnNext(current);
}

Platform::Task<> ScrollerView::ScrollToTop()
{
    // A request during another scroll is dropped, not queued: the caller gets a task that is
    // already complete.
    if (_busy)
        return Platform::Task<>::CompletedTask();
    return RunScrollToTop(Ref<ScrollerView>(this));
}

Platform::Task<> ScrollerView::RunScrollToTop(Ref<ScrollerView> self)
{
    // Looked up before `_busy` is set, so a missing reference does not leave the view busy.
    ScrollRect& scroll = Require(self->scrollRect, "scrollRect");
    self->_busy = true;
    self->_scrollToTop =
        TweenOf<float>(
            scroll, [](ScrollRect& s) { return s.VerticalNormalizedPosition(); },
            [](ScrollRect& s, float value) { s.SetVerticalNormalizedPosition(value); }, ScrollPos, Duration)
            .SetEase(Ease::InOutCubic);
    // The coroutine waits on its own copy of the tween handle and needs no member of the view
    // during the wait.
    Tween tween = self->_scrollToTop;
    // Killed when the view is destroyed.
    co_await tween.AwaitEnd();
    if (!self)
        co_return;
    self->_busy = false;
}

Platform::Task<> ScrollerView::ScrollToPoint(Vector2 position, Vector2 offset)
{
    if (_busy)
        return Platform::Task<>::CompletedTask();
    return RunScrollToPoint(Ref<ScrollerView>(this), position, offset);
}

Platform::Task<> ScrollerView::RunScrollToPoint(Ref<ScrollerView> self, Vector2 position, Vector2 offset)
{
    ScrollRect& scroll = Require(self->scrollRect, "scrollRect");
    RectTransform& content = Require(Ref<RectTransform>(scroll.Content()), "scrollRect.content");
    self->_busy = true;
    // The caller's x is replaced by the content's own, so in an unrotated area the horizontal
    // difference is 0 and only `offset.x` counts.
    position.x = content.Position().x;
    // The group takes no pointer input while the tween runs, so a drag cannot work against it; it
    // is turned on again after the wait.
    if (auto* group = self->canvasGroup.Get())
        group->SetBlocksRaycasts(false);
    const Transform& area = scroll.GetTransform();
    const Vector3 contentPoint = area.InverseTransformPoint(content.Position());
    const Vector3 targetPoint = area.InverseTransformPoint({position.x, position.y, 0.0f});
    // Moves the content by the distance from the point to the area's origin, plus the offset. With
    // the content at y = 300, the point at -100 and no offset, the target is 400: the content
    // rises by 100 and the point lands on 0. This takes the content's anchored position and its
    // place in the area to be measured from the same origin.
    const Vector2 target{contentPoint.x - targetPoint.x + offset.x, contentPoint.y - targetPoint.y + offset.y};
    self->_scrollToPoint =
        TweenOf<Vector2>(
            content, [](RectTransform& r) { return r.AnchoredPosition(); },
            [](RectTransform& r, Vector2 value) { r.SetAnchoredPosition(value); }, target, Duration)
            .SetEase(Ease::InOutCubic)
            .OnUpdate(
                [area = Ref<ScrollRect>(scroll)]
                {
                    // Zone tracking follows the animated scroll.
                    if (ScrollRect* view = area.Get())
                        view->OnValueChanged().Invoke(view->NormalizedPosition());
                });
    Tween tween = self->_scrollToPoint;
    co_await tween.AwaitEnd();
    if (!self)
        co_return;
    if (auto* group = self->canvasGroup.Get())
        group->SetBlocksRaycasts(true);
    self->_busy = false;
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen
