#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Input/EventInterfaces.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/UIBehaviour.h"
#include "Platform/Engine/UI/UIEvent.h"

namespace Platform::Engine
{

// The selection states of a control (values as the engine numbers them).
enum class SelectionState
{
    Normal = 0,
    Highlighted = 1,
    Pressed = 2,
    Selected = 3,
    Disabled = 4,
};

// The tints of the colour transition, one per state, multiplied by `colorMultiplier`.
struct ColorBlock
{
    Color normalColor = Color::White();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;

    bool operator==(const ColorBlock&) const = default;
};

// The base of the controls the player operates (buttons, toggles, sliders, text inputs,
// dropdowns). Its state is, in this order of precedence: Disabled when it cannot be operated
// (`Interactable` off, or a canvas group above forbids it), Pressed while a pointer is down on
// it, Selected once clicked until another control is selected, Highlighted while a pointer is
// over it, else Normal. `Interactable` is separate from the behaviour's enabled flag: a disabled
// behaviour takes no events at all.
//
// `DoStateTransition` is the visual transition: it is called with the state whenever an event
// may have changed it (so possibly with the same state again), when the control is enabled
// (instant) and when `Interactable` or a canvas group above changes. The base tints its target
// graphic with the state's colour; derived controls add their own. The control also raises an
// event for the pointer going down on it, entering it, leaving it, and for its selection and
// deselection, whether or not it can be operated.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler
{
public:
    enum class Transition
    {
        None = 0,
        ColorTint = 1,
    };

    bool Interactable() const { return _interactable; }
    // Turning it off also gives up the selection.
    void SetInteractable(bool value);
    // Interactable, and allowed by the canvas groups above.
    virtual bool IsInteractable() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition value);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& value);
    // The graphic the colour transition tints (often the control's own image), or null.
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* value);

    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return IsActiveAndEnabled() && _isPointerDown; }
    bool IsHighlighted() const { return IsActiveAndEnabled() && _isPointerInside; }
    bool HasSelection() const { return _hasSelection; }

    // Makes this control the event system's selection.
    virtual void Select();

    UIEvent<>& PressEvent() { return _pressEvent; }
    UIEvent<>& EnterEvent() { return _enterEvent; }
    UIEvent<>& ExitEvent() { return _exitEvent; }
    UIEvent<>& SelectEvent() { return _selectEvent; }
    UIEvent<>& DeselectEvent() { return _deselectEvent; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    // Selects the control when it can be operated; derived controls act on the click after.
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    Selectable() = default;

    virtual void DoStateTransition(SelectionState state, bool instant);

    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    void OnTransformParentChanged() override;

    // Runs the transition of the current state (not instant).
    void EvaluateAndTransitionToSelectionState();

private:
    bool _interactable = true;
    bool _groupsAllowInteraction = true;
    bool _isPointerInside = false;
    bool _isPointerDown = false;
    bool _hasSelection = false;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
    UIEvent<> _pressEvent{this};
    UIEvent<> _enterEvent{this};
    UIEvent<> _exitEvent{this};
    UIEvent<> _selectEvent{this};
    UIEvent<> _deselectEvent{this};
};

} // namespace Platform::Engine
