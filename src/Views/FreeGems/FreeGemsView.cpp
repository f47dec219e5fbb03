/*
 * Drives a floating menu from four inputs: taps on its button, the scroll position, the video's
 * availability and the active states of its entries. Start subscribes to the first three and Awake
 * to the last; each handler then picks one of the animation coroutines or switches `gemMenu` on or
 * off directly. `_scrolled` records that scrolling sent the menu away, `_isPlaying` that a scroll
 * animation is running, and `_opened` whether the entries were last expanded by a tap. The
 * position tweener brings the menu in and the hide tweener takes it out, so each path stops or
 * resets the one before running the other.
 */
#include "Views/FreeGems/FreeGemsView.h"

#include "Platform/Engine/UI/RectTransform.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Waits.h"

#include <cmath>

namespace Drapo::PresentationLayer::Views::FreeGems
{

using Platform::Engine::Ref;

void FreeGemsView::Awake()
{
    // Changes heard before StartCheck sets `_started` are ignored by the handler, so entries that
    // switch themselves off while starting do not take the menu with them.
    for (const auto& button : buttons)
        if (button)
            _entries.Add(button->ActiveStateChange().Subscribe([this](const bool&) { OnEntryStateChange(); }));
}

void FreeGemsView::OnEnable()
{
    _freeGemsEnabled.OnNext(Platform::Unit{});
    if (tapJoyButton)
        tapJoyButton->Initialize();
    CheckVisibility(VideoAvailable());
}

void FreeGemsView::Start()
{
    if (VideoAvailable())
        BringIn();
    BaseViewWithPresenter::Start();
    // Raised a second time because OnEnable's signal came before the base Start, and a plain
    // subject does not replay values to whoever subscribes later.
    _freeGemsEnabled.OnNext(Platform::Unit{});
    if (gemMenuButton)
        _menuButton = gemMenuButton->OnClick().AddListener([this] { ToggleMenu(); });
    if (scrollRect)
        _scroll = scrollRect->OnValueChanged().AddListener([this](Platform::Engine::Vector2) { OnScroll(); });
    if (adsButton)
        _adState = adsButton->AdStateChanged().Subscribe([this](const bool& available) { CheckVisibility(available); });
    StartCheck(Ref<FreeGemsView>(this), DestroyCancellationToken()).Forget();
}

// Static, with the view passed as a Ref: the coroutine can test after its wait whether the view
// still exists, which a bare `this` would not allow.
Platform::Task<> FreeGemsView::StartCheck(Ref<FreeGemsView> self, Platform::CancellationToken destroyed)
{
    // The entries start in the same frame as the menu and decide then whether they show (the
    // video's availability among them); a menu hidden before they started would keep them from
    // ever starting.
    try
    {
        co_await Platform::NextFrame(destroyed);
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    if (!self)
        co_return;
    self->_started = true;
    // Hides the menu without any slide, and `_marketsAvailable` must have been set through
    // MarkCanBeShown by now to keep a menu without a video.
    if (!self->VideoAvailable() && !self->_marketsAvailable && self->gemMenu)
        self->gemMenu->SetActive(false);
}

void FreeGemsView::OnDisable()
{
    AwayAnimation(Ref<FreeGemsView>(this)).Forget();
}

// The listeners capture `this`, so they are disposed here before the base class is torn down.
void FreeGemsView::OnDestroy()
{
    if (gemMenuPositionTweener)
        gemMenuPositionTweener->ResetTween();
    _menuButton.Dispose();
    _scroll.Dispose();
    _adState.Dispose();
    _entries.Dispose();
    BaseViewWithPresenter::OnDestroy();
}

void FreeGemsView::EnableFreeGemsButton()
{
    if (gemMenu)
        gemMenu->SetActive(true);
    if (gemMenuPositionTweener)
        gemMenuPositionTweener->Run().Forget();
}

bool FreeGemsView::VideoAvailable() const
{
    return adsButton && adsButton->IsAvailable();
}

// Without a scroll area the position counts as the top, so AtTop holds and AtRest depends on
// `_scrolled` alone.
float FreeGemsView::Position() const
{
    return scrollRect ? scrollRect->VerticalNormalizedPosition() : TopScreenPosition;
}

bool FreeGemsView::BelowThreshold() const
{
    if (!scrollRect || !scrollRect->Content())
        return false;
    // The limit is a fraction of the content height: 800 units of a 4000 high content give 1 -
    // 0.2, so a position of 0.8 or lower counts as below. Content 500 high gives -0.6, out of
    // reach for positions from 0 to 1. A height of zero, as before layout, would divide by zero
    // and is answered first.
    const float height = scrollRect->Content()->Rect().height;
    if (height <= 0.0f)
        return false;
    return Position() <= TopScreenPosition - scrollDistance / height;
}

bool FreeGemsView::AtTop() const
{
    // The tolerance absorbs float rounding: 0.9995 is the top, 0.998 is not.
    return std::fabs(Position() - TopScreenPosition) < 0.001f;
}

bool FreeGemsView::AtRest() const
{
    return !_scrolled && !BelowThreshold();
}

// Empty slots are skipped, and a list without a live entry gives true. The climb through the
// parents stops before the menu itself, so a menu that is switched off does not make its entries
// count as hidden.
bool FreeGemsView::EveryEntryHidden() const
{
    const Platform::Engine::Transform* menu = gemMenu ? &gemMenu->GetTransform() : nullptr;
    for (const auto& button : buttons)
    {
        if (!button)
            continue;
        // An entry is hidden when its own object or one of its parents inside the menu is.
        bool shown = true;
        for (const Platform::Engine::Transform* at = &button->GetGameObject().GetTransform(); at && at != menu;
             at = at->Parent())
            shown = shown && at->GetGameObject().ActiveSelf();
        if (shown)
            return false;
    }
    return true;
}

// The tween is reset while the menu may still be inactive, so the menu appears at the tween's
// start and not where it last stood.
void FreeGemsView::BringIn()
{
    if (gemMenuPositionTweener)
        gemMenuPositionTweener->ResetTween();
    if (gemMenu)
        gemMenu->SetActive(true);
    if (gemMenuPositionTweener)
        gemMenuPositionTweener->Run().Forget();
}

void FreeGemsView::ToggleMenu()
{
    // The opposite group is stopped first so that the two do not pull at the entries together.
    // `_opened` flips at once, without waiting for the tweens, so a tap during the expansion
    // reverses it.
    if (_opened)
    {
        if (expandButtonTweens)
            expandButtonTweens->StopAll();
        if (collapseButtonTweens)
            collapseButtonTweens->RunAll();
        _opened = false;
    }
    else
    {
        if (collapseButtonTweens)
            collapseButtonTweens->StopAll();
        if (expandButtonTweens)
            expandButtonTweens->RunAll();
        _opened = true;
    }
}

void FreeGemsView::OnScroll()
{
    if (_isPlaying || !gemMenu || !gemMenu->ActiveSelf())
        return;
    // Leaving and returning have different limits: with a limit of 0.8 the menu goes at 0.8 and
    // returns at about 1. Positions between the two change nothing, which keeps small scroll
    // movements from flipping it back and forth.
    if (!_scrolled && BelowThreshold())
        ScrollAnimation(Ref<FreeGemsView>(this), true).Forget();
    else if (_scrolled && AtTop())
        ScrollAnimation(Ref<FreeGemsView>(this), false).Forget();
}

// A video, or failing that a market offer, brings the menu in, but not while the screen is
// scrolled away from the top. With neither, the menu is hidden here if its entries are open.
void FreeGemsView::CheckVisibility(bool adsButtonAvailable)
{
    if (adsButtonAvailable)
    {
        if (AtRest())
            BringIn();
    }
    else if (!_marketsAvailable)
    {
        if (_opened)
            HideAway();
    }
    else if (AtRest())
        BringIn();
}

void FreeGemsView::OnEntryStateChange()
{
    if (_started && EveryEntryHidden())
        HideAway();
}

void FreeGemsView::HideAway()
{
    // The slide is not awaited: the menu is deactivated within this same call.
    AwayAnimation(Ref<FreeGemsView>(this)).Forget();
    if (gemMenu)
        gemMenu->SetActive(false);
}

Platform::Task<> FreeGemsView::ScrollAnimation(Ref<FreeGemsView> self, bool away)
{
    self->_isPlaying = true;
    if (away)
    {
        self->_scrolled = true;
        // OnScroll ignores changes during this wait, so a flick back to the top would be lost. If
        // the position is 1 when the slide ends, `_scrolled` is cleared and the menu returns at
        // once.
        co_await AwayAnimation(self);
        if (self && self->AtTop())
        {
            self->_scrolled = false;
            co_await BackAnimation(self);
        }
    }
    else
    {
        self->_scrolled = false;
        co_await BackAnimation(self);
        if (self && self->BelowThreshold())
        {
            self->_scrolled = true;
            co_await AwayAnimation(self);
        }
    }
    if (self)
        self->_isPlaying = false;
}

Platform::Task<> FreeGemsView::AwayAnimation(Ref<FreeGemsView> self)
{
    if (!self)
        co_return;
    if (self->expandButtonTweens)
        self->expandButtonTweens->StopAll();
    if (self->collapseButtonTweens)
        self->collapseButtonTweens->RunAll();
    // Stopped before the hide tween runs, since both move the menu. The menu object stays active
    // afterwards; HideAway is what deactivates it.
    if (self->gemMenuPositionTweener)
        self->gemMenuPositionTweener->Stop();
    if (self->gemMenuHideTweener)
        co_await self->gemMenuHideTweener->Run();
}

// Mirrors AwayAnimation, but also activates the menu, after the reset and before the run. The
// entries stay as they are.
Platform::Task<> FreeGemsView::BackAnimation(Ref<FreeGemsView> self)
{
    if (!self)
        co_return;
    if (self->gemMenuHideTweener)
        self->gemMenuHideTweener->Stop();
    if (self->gemMenuPositionTweener)
        self->gemMenuPositionTweener->ResetTween();
    if (self->gemMenu)
        self->gemMenu->SetActive(true);
    if (self->gemMenuPositionTweener)
        co_await self->gemMenuPositionTweener->Run();
}

} // namespace Drapo::PresentationLayer::Views::FreeGems
