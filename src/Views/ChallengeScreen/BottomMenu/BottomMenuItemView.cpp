/*
 * Drives one item of the bottom menu, which stands for one navigation state. Show binds the state,
 * its style and the tweens' starting point; selection and notifications then run those tweens
 * forwards or backwards. References are checked before use, so an item may lack a button, an image
 * or a tween set.
 */
#include "Views/ChallengeScreen/BottomMenu/BottomMenuItemView.h"

#include "Platform/Engine/GameObject.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
{

using Api::Navigation::NavigationState;

void BottomMenuItemView::Awake()
{
    // The handler and the state are read at the moment of the click, so a later OnClick or Show
    // takes effect without a new subscription.
    if (auto* control = button.Get())
        _buttonListener = control->OnClick().AddListener(
            [this]
            {
                if (_click)
                    _click(_buttonState);
            });
}

void BottomMenuItemView::OnDestroy()
{
    // The listener captures this, so it must not outlive the item.
    _buttonListener.Dispose();
}

void BottomMenuItemView::Show(const NavigationState& state)
{
    _buttonState = state;
    // Cleared along with the tween reset below, so that the flag agrees with what is displayed and
    // the next SetNotification(true) runs its tween.
    _notificationActive = false;
    ApplyStyle(state);
    // Both sets are initialised, after the style is in place, before either of them is reset.
    for (auto* tweens : {notificationTweens.Get(), activationTweens.Get()})
        if (tweens != nullptr)
            tweens->InitAll();
    for (auto* tweens : {notificationTweens.Get(), activationTweens.Get()})
        if (tweens != nullptr)
            tweens->ResetAll();
}

void BottomMenuItemView::ApplyStyle(NavigationState state)
{
    const BottomItemStyle* style = nullptr;
    if (styles)
        if (auto found = styles->styles.find(state); found != styles->styles.end())
            style = &found->second;
    // A state without a style, or an item without a style table, hides the whole item.
    if (style == nullptr)
    {
        GetGameObject().SetActive(false);
        return;
    }
    if (auto* image = normalImage.Get())
    {
        image->SetSprite(style->NormalSprite);
        image->SetColor(style->NormalColor);
    }
    if (auto* image = activeImage.Get())
    {
        image->SetSprite(style->SelectedSprite);
        image->SetColor(style->SelectedColor);
    }
}

void BottomMenuItemView::InteractableButtonState(bool enable)
{
    if (auto* control = button.Get())
        control->SetInteractable(enable);
    // Replaces the style's normal colour with black or grey until the style is applied again.
    if (auto* image = normalImage.Get())
        image->SetColor(enable ? Platform::Engine::Color{0.0f, 0.0f, 0.0f, 1.0f}
                               : Platform::Engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
}

bool BottomMenuItemView::Interactable() const
{
    const auto* control = button.Get();
    // An item without a button counts as not interactable.
    return control != nullptr && control->Interactable();
}

void BottomMenuItemView::Select()
{
    if (auto* tweens = activationTweens.Get())
        tweens->RunAllForce();
}

void BottomMenuItemView::Deselect()
{
    if (auto* tweens = activationTweens.Get())
        tweens->InverseAllForce();
}

void BottomMenuItemView::SetNotification(bool active)
{
    // Repeating the current value does nothing, so the forced tween is not restarted.
    if (active == _notificationActive)
        return;
    if (auto* tweens = notificationTweens.Get())
    {
        if (active)
            tweens->RunAllForce();
        else
            tweens->InverseAllForce();
    }
    _notificationActive = active;
}

Platform::Disposable BottomMenuItemView::OnClick(std::function<void(NavigationState)> handler)
{
    // There is one handler at a time, and a new one replaces the last.
    _click = std::move(handler);
    return Platform::Disposable::Create([this] { _click = nullptr; });
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
