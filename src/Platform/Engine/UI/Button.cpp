#include "Platform/Engine/UI/Button.h"

namespace Platform::Engine
{

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    Selectable::OnPointerClick(eventData);
    // The selection's handlers may have turned the button off.
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    _onClick.Invoke();
}

} // namespace Platform::Engine
