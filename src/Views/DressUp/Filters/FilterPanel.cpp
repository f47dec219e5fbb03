/*
 * Runs the filter panel's buttons: it shows the counts, slides Clear and Show in or out, and turns
 * taps into actions. UpdateCounters records the wanted state in _lastRequestedState, and
 * ApplyState starts RunTransition unless a move is running or that state is already active.
 * RunTransition silences the outgoing buttons, awaits the moves, listens to the incoming ones and
 * then catches up with the last request.
 */
#include "Views/DressUp/Filters/FilterPanel.h"

#include "Platform/Core/Exceptions.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"
#include "Views/DressUp/Filters/FilterText.h"

#include <string>

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

using Platform::Engine::RectTransform;
using Platform::Engine::Ref;
using Common::Tweeners::Detail::Require;

namespace
{

void SetActive(const Ref<Platform::Engine::GameObject>& object, bool active)
{
    if (auto* alive = object.Get())
        alive->SetActive(active);
}

// The move of one rectangle to an anchored height; none when the rectangle is not set.
Platform::Task<> MoveTo(const Ref<RectTransform>& rect, float y, float duration)
{
    RectTransform* target = rect.Get();
    if (!target)
        return Platform::Task<>::CompletedTask();
    auto tween = Common::Tweeners::Detail::TweenOf<float>(
        *target, [](RectTransform& r) { return r.AnchoredPosition().y; },
        [](RectTransform& r, float value) { r.SetAnchoredPosition({r.AnchoredPosition().x, value}); }, y, duration);
    return Common::Tweeners::Detail::AwaitTween(tween, rect);
}

// Both moves already exist when this is called, so awaiting them in turn does not put one after
// the other. A failure of the first is held until the second has ended; if the second fails too,
// its exception is the one that leaves.
Platform::Task<> MoveBoth(Platform::Task<> first, Platform::Task<> second)
{
    std::exception_ptr failure;
    try
    {
        co_await first;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    co_await second;
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

void FilterPanel::Construct(std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _localization = std::move(localization);
}

RectTransform& FilterPanel::Container() const
{
    return Require(container, "container");
}

void FilterPanel::SetHeader(const Presenters::DressUp::Filters::FilterTextDto& text)
{
    FilterText::Show(Require(headerText, "headerText"), text, _localization.get());
}

void FilterPanel::OnEnable()
{
    _visibilityChanged.OnNext(true);
    // Back follows the panel's activity; the other three buttons are listened to in RunTransition.
    Listen(back, _backClick, FilterPanelActionType::Back);
}

void FilterPanel::OnDisable()
{
    StopListening(_backClick);
    _visibilityChanged.OnNext(false);
}

void FilterPanel::OnDestroy()
{
    StopListening(_backClick);
    StopListening(_closeClick);
    StopListening(_clearClick);
    StopListening(_showClick);
}

void FilterPanel::Listen(FilterPanelButton& button, Platform::Rx::Disposable& handle, FilterPanelActionType action)
{
    // Dropping the old listener first keeps one per button, so a repeated Listen does not report a
    // tap twice.
    handle.Dispose();
    handle = {};
    if (auto* control = button.Button.Get())
        // The handle is a field disposed by StopListening and OnDestroy: `this` is alive whenever
        // the tap arrives.
        handle = control->OnClick().AddListener([this, action] { _panelActionInvoked.OnNext(action); });
}

void FilterPanel::StopListening(Platform::Rx::Disposable& handle)
{
    handle.Dispose();
    handle = {};
}

// For example, (2, 14) shows both numbers and asks for Selected. If (0, 40) arrives during that
// move, the labels change at once, but the buttons wait: ApplyState returns early and the end of
// the move starts the way back to Unselected.
void FilterPanel::UpdateCounters(int selected, int found)
{
    if (auto* label = countSelectedFilters.Get())
    {
        label->GetGameObject().SetActive(selected != 0);
        label->SetText(std::to_string(selected));
    }
    if (auto* label = show.Text.Get())
    {
        label->GetGameObject().SetActive(found >= 1);
        label->SetText(std::to_string(found));
    }
    _lastRequestedState = selected >= 1 ? ButtonsState::Selected : ButtonsState::Unselected;
    ApplyState(_lastRequestedState);
}

void FilterPanel::ApplyState(ButtonsState state)
{
    if (_animating || state == _activeState)
        return;
    // Set when the move starts, not when it ends, so RunTransition can compare it with later
    // requests.
    _activeState = state;
    _animating = true;
    // The transition gets a Ref instead of `this` because the panel may be destroyed while the
    // moves are awaited.
    RunTransition(Ref<FilterPanel>(*this), state).Forget();
}

Platform::Task<> FilterPanel::RunTransition(Ref<FilterPanel> panel, ButtonsState state)
{
    const bool selected = state == ButtonsState::Selected;
    Platform::Task<> moves;
    {
        // This raw reference is confined to the block; after the await the panel is looked up
        // again.
        FilterPanel& self = *panel.Get();
        if (selected)
        {
            self.StopListening(self._closeClick);
            SetActive(self.show.Root, true);
            SetActive(self.clear.Root, true);
            SetActive(self.close.Root, false);
        }
        else
        {
            // On the way out both buttons go deaf at once, but only Clear is hidden now. Show
            // stays visible while it slides and is switched off after the move.
            self.StopListening(self._showClick);
            self.StopListening(self._clearClick);
            SetActive(self.clear.Root, false);
            SetActive(self.close.Root, true);
        }
        moves = MoveBoth(MoveTo(self.clear.AnimateTransform, selected ? self.clear.SelectedYPos : self.clear.UnselectedYPos,
                                MoveSeconds),
                         MoveTo(self.show.AnimateTransform, selected ? self.show.SelectedYPos : self.show.UnselectedYPos,
                                MoveSeconds));
    }
    bool moved = true;
    try
    {
        co_await moves;
    }
    catch (const Platform::ObjectDisposedException&)
    {
        // A button went with its panel; the panel's own check below ends the transition.
        moved = false;
    }

    FilterPanel* self = panel.Get();
    if (!self)
        co_return;
    if (moved)
    {
        // The incoming buttons are heard only after the slide, so a tap during the move reports
        // nothing.
        if (selected)
        {
            self->Listen(self->show, self->_showClick, FilterPanelActionType::Show);
            self->Listen(self->clear, self->_clearClick, FilterPanelActionType::Clear);
        }
        else
        {
            SetActive(self->show.Root, false);
            self->Listen(self->close, self->_closeClick, FilterPanelActionType::Close);
        }
    }
    // Cleared before ApplyState, which would otherwise refuse the request that came in during the
    // move.
    self->_animating = false;
    if (self->_lastRequestedState != self->_activeState)
        self->ApplyState(self->_lastRequestedState);
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
