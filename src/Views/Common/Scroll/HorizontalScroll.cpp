/*
 * Lays the pages out and slides the content so that one of them is in view.
 * UpdateChildrenPositions must run after Awake and before the first pin, since it measures the
 * page interval that every move is computed from. A pin records its page, starts a tween and hands
 * it to AwaitPin, which clears `_isPinning` when the move ends and so lets the next pin through.
 */
#include "Views/Common/Scroll/HorizontalScroll.h"

#include "Platform/Engine/GameObject.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include <cmath>
#include <exception>

using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

void HorizontalScroll::Awake()
{
    _rectTransform = &static_cast<RectTransform&>(GetTransform());
}

void HorizontalScroll::OnDestroy()
{
    _pinTween.Kill(false);
}

void HorizontalScroll::UpdateChildrenPositions()
{
    RectTransform& content = *_rectTransform;
    content.SetAnchoredPosition({0.0f, 0.0f});
    _pinnedPage = 0;
    for (std::size_t i = 0; i < content.ChildCount(); ++i)
    {
        // With a content width of 1080, the pages land at x = 0, 1080 and 2160.
        _localInterval = content.Rect().width;
        static_cast<RectTransform&>(content.GetChild(i))
            .SetAnchoredPosition({_localInterval * static_cast<float>(i), 0.0f});
    }
}

Platform::Task<> HorizontalScroll::PinToNext()
{
    return PinToChild(_pinnedPage + 1);
}

Platform::Task<> HorizontalScroll::PinToPrevious()
{
    return PinToChild(_pinnedPage - 1);
}

bool HorizontalScroll::NextIsEmpty() const
{
    const int next = _pinnedPage + 1;
    if (next >= static_cast<int>(_rectTransform->ChildCount()))
        return true;
    return !_rectTransform->GetChild(static_cast<std::size_t>(next)).GetGameObject().ActiveInHierarchy();
}

Platform::Task<> HorizontalScroll::PinToChild(int page)
{
    // The caller gets a finished task at once, not one that waits for the move in progress.
    if (_isPinning)
        return Platform::Task<>::CompletedTask();
    _isPinning = true;
    const int old = _pinnedPage;
    // Recorded before the move, so PinnedPage already gives the destination while the content is
    // travelling.
    _pinnedPage = page;
    RectTransform& content = *_rectTransform;
    // The content moves against the page order: at an interval of 1080, page 2 needs x = -2160.
    const Vector2 end{-_localInterval * static_cast<float>(page), content.AnchoredPosition().y};
    try
    {
        _pinTween = Drapo::PresentationLayer::Views::Common::Tweeners::Detail::TweenOf<Vector2>(
            content, [](RectTransform& r) { return r.AnchoredPosition(); },
            [](RectTransform& r, Vector2 value) {
                r.SetAnchoredPosition({value.x, r.AnchoredPosition().y});
            },
            end, pinSpeed * static_cast<float>(std::abs(old - page)));
    }
    catch (...)
    {
        // Without this reset, a tween that failed to start would block every later pin. The error
        // reaches the caller through the task.
        _isPinning = false;
        return Platform::Task<>::FromException(std::current_exception());
    }
    return AwaitPin(_pinTween, Platform::Engine::Ref<HorizontalScroll>(this));
}

// Static and given a handle because the wait may outlast the pager; the flag is touched only if
// the pager still exists.
Platform::Task<> HorizontalScroll::AwaitPin(Platform::Engine::Tween move,
                                            Platform::Engine::Ref<HorizontalScroll> self)
{
    co_await move.AwaitEnd();
    if (auto* pager = self.Get())
        pager->_isPinning = false;
}
