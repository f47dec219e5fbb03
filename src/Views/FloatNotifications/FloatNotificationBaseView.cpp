/*
 * Moves a pooled notification card, hides it and makes it ready for reuse. Hide blocks touches and
 * starts two things side by side: the flight off screen and a delayed FinishHide, which restores
 * the card and raises the hide event. A running number, `_showing`, ties delayed steps to the
 * showing that started them. Releasing or destroying the card raises the number, so an older step
 * stops at its check.
 */
#include "Views/FloatNotifications/FloatNotificationBaseView.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Tasks/Waits.h"

#include <cmath>
#include <utility>

namespace Drapo::PresentationLayer::Views::FloatNotifications
{

using Platform::Engine::RectTransform;
using Platform::Engine::Ref;

std::uint64_t FloatNotificationBaseView::BeginShowing()
{
    return ++_showing;
}

void FloatNotificationBaseView::EndShowing()
{
    // Outdates a FinishHide still waiting: one started in showing 3 finds 4 here, or 5 after the
    // next BeginShowing, and returns.
    ++_showing;
    _move = {};
    Platform::Engine::Tweens::Kill(this);
}

Platform::Task<> FloatNotificationBaseView::MoveTo(float y)
{
    // Ended even when no new move follows, or the old tween would carry the card away from `y`.
    _move.Kill();
    RectTransform* rect = rectTransform.Get();
    if (rect == nullptr || std::fabs(rect->AnchoredPosition().y - y) <= Epsilon)
        return Platform::Task<>::CompletedTask();
    // The tween's lambdas hold a weak reference, since the rectangle may be destroyed while the
    // tween runs.
    Ref<RectTransform> moving(rect);
    _move = Owned(Platform::Engine::Tweens::To<float>(
        [moving] { return moving ? moving->AnchoredPosition().y : 0.0f; },
        [moving](float value)
        {
            if (!moving)
                throw Platform::ObjectDisposedException("The card's rectangle was destroyed.");
            moving->SetAnchoredPosition({moving->AnchoredPosition().x, value});
        },
        y, AnimationTime));
    return _move.AwaitEnd();
}

void FloatNotificationBaseView::Hide()
{
    if (_alreadyDisabled)
        return;
    // Stays set until SetAlreadyDisabled(false) is called, so further calls to Hide do nothing.
    _alreadyDisabled = true;
    if (auto* group = canvasGroup.Get())
    {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    MoveTo(OffScreenPosition).Forget();
    FinishHide(Ref<FloatNotificationBaseView>(this), _showing).Forget();
}

// Static and given a weak reference, because the card may be destroyed during the wait; `self`
// must be tested again before it is used afterwards.
Platform::Task<> FloatNotificationBaseView::FinishHide(Ref<FloatNotificationBaseView> self,
                                                       std::uint64_t showing)
{
    co_await Platform::Delay(Platform::TimeSpan::FromSeconds(AnimationTime), Platform::DelayType::Scaled,
                             self->DestroyCancellationToken());
    if (!self || !self->Showing(showing))
        co_return;
    if (auto* group = self->canvasGroup.Get())
    {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    if (auto* rect = self->rectTransform.Get())
        rect->SetAnchoredPosition(self->_initPosition);
    FloatNotificationBaseView& card = *self;
    if (!card._hideComplete.Empty())
        card._hideComplete.Raise([&card](const HideCompleteListener& listener) { listener(card); });
}

void FloatNotificationBaseView::OnRelease()
{
    // Comes first, so no tween or delayed step of this showing acts on the card once it is
    // released.
    EndShowing();
    // A card given back in the middle of its hide may be touched again at its next showing.
    if (auto* group = canvasGroup.Get())
    {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void FloatNotificationBaseView::Start()
{
    // FinishHide puts the card back where it stands at this moment.
    if (auto* rect = rectTransform.Get())
        _initPosition = rect->AnchoredPosition();
    // `this` is safe: the listener is disposed when the card is destroyed.
    if (auto* button = closeButton.Get())
        _closeClick = button->OnClick().AddListener([this] { Hide(); });
}

void FloatNotificationBaseView::OnEnable()
{
    // `this` is safe: the listener is disposed when the card is disabled.
    _selfRelease = HideComplete([this](FloatNotificationBaseView&) { ReturnToPool(); });
}

void FloatNotificationBaseView::OnDisable()
{
    // The exchange leaves an empty disposable behind, and the next OnEnable subscribes anew.
    std::exchange(_selfRelease, Platform::Disposable()).Dispose();
}

void FloatNotificationBaseView::OnDestroy()
{
    std::exchange(_closeClick, Platform::Disposable()).Dispose();
    ++_showing;
    Platform::Engine::Tweens::Kill(this);
}

} // namespace Drapo::PresentationLayer::Views::FloatNotifications
