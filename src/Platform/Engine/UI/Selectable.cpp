/*
 * Turns pointer, selection and canvas group callbacks into one selection state and tints the
 * target graphic to match. Each callback first updates its own flag, then re-evaluates the state
 * and, for pointer and selection changes, raises its event last, so listeners see the new state.
 * Select only asks the event system for the selection; `_hasSelection` follows when OnSelect or
 * OnDeselect arrives, and OnEnable reads it afresh.
 */
#include "Platform/Engine/UI/Selectable.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input/EventSystem.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Graphic.h"

namespace Platform::Engine
{

namespace
{

Color Tint(const ColorBlock& colors, SelectionState state)
{
    Color color = colors.normalColor;
    switch (state)
    {
    case SelectionState::Normal:
        color = colors.normalColor;
        break;
    case SelectionState::Highlighted:
        color = colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        color = colors.pressedColor;
        break;
    case SelectionState::Selected:
        color = colors.selectedColor;
        break;
    case SelectionState::Disabled:
        color = colors.disabledColor;
        break;
    }
    // Alpha is scaled too and nothing is clamped here: a multiplier of 2 turns the default
    // disabled alpha 0.5019608 into 1.0039216.
    const float m = colors.colorMultiplier;
    return {color.r * m, color.g * m, color.b * m, color.a * m};
}

} // namespace

void Selectable::SetInteractable(bool value)
{
    if (_interactable == value)
        return;
    _interactable = value;
    // The flag is already off at this point, so a transition run while the selection is being
    // given up resolves to Disabled.
    if (!value)
    {
        if (EventSystem* system = EventSystem::Current();
            system != nullptr && system->CurrentSelectedGameObject() == &GetGameObject())
            system->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const
{
    return _interactable && _groupsAllowInteraction;
}

void Selectable::SetTransition(Transition value)
{
    _transition = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& value)
{
    _colors = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* value)
{
    _targetGraphic = Ref<Graphic>(value);
    EvaluateAndTransitionToSelectionState();
}

SelectionState Selectable::CurrentSelectionState() const
{
    if (!IsInteractable())
        return SelectionState::Disabled;
    // The first match wins: a selected control with the pointer down on it reads Pressed, then
    // Selected after release, and Highlighted only once it is deselected with the pointer still
    // inside.
    if (_isPointerDown)
        return SelectionState::Pressed;
    if (_hasSelection)
        return SelectionState::Selected;
    if (_isPointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select()
{
    EventSystem* system = EventSystem::Current();
    // While a selection change is in progress the request is dropped, not queued.
    if (system == nullptr || system->AlreadySelecting())
        return;
    system->SetSelectedGameObject(&GetGameObject());
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    if (!GetGameObject().ActiveInHierarchy() || _transition != Transition::ColorTint)
        return;
    if (Graphic* target = _targetGraphic.Get())
        target->SetTransitionColor(Tint(_colors, state));
}

void Selectable::EvaluateAndTransitionToSelectionState()
{
    // Changes made while disabled still reach the fields; OnEnable applies the resulting state
    // later.
    if (!IsActiveAndEnabled())
        return;
    DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::OnPointerDown(PointerEventData&)
{
    _isPointerDown = true;
    EvaluateAndTransitionToSelectionState();
    _pressEvent.Invoke();
}

void Selectable::OnPointerUp(PointerEventData&)
{
    _isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    _isPointerInside = true;
    EvaluateAndTransitionToSelectionState();
    _enterEvent.Invoke();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    _isPointerInside = false;
    EvaluateAndTransitionToSelectionState();
    _exitEvent.Invoke();
}

void Selectable::OnPointerClick(PointerEventData&)
{
    if (IsInteractable())
        Select();
}

void Selectable::OnSelect(BaseEventData&)
{
    _hasSelection = true;
    EvaluateAndTransitionToSelectionState();
    _selectEvent.Invoke();
}

void Selectable::OnDeselect(BaseEventData&)
{
    _hasSelection = false;
    EvaluateAndTransitionToSelectionState();
    _deselectEvent.Invoke();
}

void Selectable::OnEnable()
{
    EventSystem* system = EventSystem::Current();
    // OnDisable cleared the flag without telling the event system, so the real selection is read
    // again here.
    _hasSelection = system != nullptr && system->CurrentSelectedGameObject() == &GetGameObject();
    _isPointerDown = false;
    // The cached answer may be stale after time spent disabled, and it has to be current before
    // the state is computed.
    _groupsAllowInteraction = CanvasGroup::GroupsAllowInteraction(GetGameObject());
    DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnDisable()
{
    _isPointerInside = false;
    _isPointerDown = false;
    _hasSelection = false;
    if (_transition == Transition::ColorTint)
    {
        // White is written directly because DoStateTransition skips inactive objects and the
        // normal colour need not be white.
        if (Graphic* target = _targetGraphic.Get())
            target->SetTransitionColor(Color::White());
    }
}

void Selectable::OnCanvasGroupChanged()
{
    const bool allowed = CanvasGroup::GroupsAllowInteraction(GetGameObject());
    // An unchanged answer stops here, so a group change that makes no difference to this control
    // starts no transition.
    if (allowed == _groupsAllowInteraction)
        return;
    _groupsAllowInteraction = allowed;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnTransformParentChanged()
{
    // A new parent can put different canvas groups above this control.
    OnCanvasGroupChanged();
}

} // namespace Platform::Engine
