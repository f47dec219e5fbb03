/*
 * Flips the toggle on a click, checking again after the base selects it, since select listeners
 * may disable it.
 */
#include "Platform/Engine/UI/Toggle.h"

namespace Platform::Engine
{

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    Selectable::OnPointerClick(eventData);
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    _isOn = !_isOn;
    _onValueChanged.Invoke(_isOn);
}

} // namespace Platform::Engine
