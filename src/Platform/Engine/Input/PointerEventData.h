#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Input/BaseEventData.h"
#include "Platform/Engine/Input/RaycastResult.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Vector2.h"

#include <vector>

namespace Platform::Engine
{

// The state of one pointer (a finger, or the mouse) as the event system tracks it from its press
// to its release, handed to every handler it reaches. Positions are screen pixels from the
// bottom-left corner, y up. Handlers may change the press time (`SetClickTime`, which a swipe
// detector uses to take a press out of the running) and whether a drag waits for the threshold.
class PointerEventData final : public BaseEventData
{
public:
    explicit PointerEventData(int pointerId) : _pointerId(pointerId) {}

    int PointerId() const { return _pointerId; }
    Vector2 Position() const { return _position; }
    // The movement since the pointer's previous event.
    Vector2 Delta() const { return _delta; }
    Vector2 PressPosition() const { return _pressPosition; }
    // The unscaled game time of the press, in seconds.
    float ClickTime() const { return _clickTime; }
    void SetClickTime(float seconds) { _clickTime = seconds; }
    // Presses on the same object within 0.3 s count up (a double tap is 2).
    int ClickCount() const { return _clickCount; }
    Vector2 ScrollDelta() const { return _scrollDelta; }

    bool IsPointerMoving() const { return _delta.SqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return _scrollDelta.SqrMagnitude() > 0.0f; }
    bool Dragging() const { return _dragging; }
    bool EligibleForClick() const { return _eligibleForClick; }
    // Whether a drag starts only past the event system's threshold (set by the handlers of the
    // potential drag: a slider drags at once).
    bool UseDragThreshold() const { return _useDragThreshold; }
    void SetUseDragThreshold(bool value) { _useDragThreshold = value; }

    // The objects of the pointer: the one it is over, the one that took the press, the one
    // first hit at the press, the one being dragged (null when none, or once destroyed).
    GameObject* PointerEnter() const { return _pointerEnter.Get(); }
    GameObject* PointerPress() const { return _pointerPress.Get(); }
    GameObject* RawPointerPress() const { return _rawPointerPress.Get(); }
    GameObject* PointerDrag() const { return _pointerDrag.Get(); }
    const RaycastResult& PointerCurrentRaycast() const { return _currentRaycast; }
    const RaycastResult& PointerPressRaycast() const { return _pressRaycast; }

private:
    friend class EventSystem;

    int _pointerId;
    Vector2 _position;
    Vector2 _delta;
    Vector2 _pressPosition;
    float _clickTime = 0.0f;
    int _clickCount = 0;
    Vector2 _scrollDelta;
    bool _pressed = false;
    bool _dragging = false;
    bool _eligibleForClick = false;
    bool _useDragThreshold = true;
    Ref<GameObject> _pointerEnter;
    Ref<GameObject> _pointerPress;
    Ref<GameObject> _lastPress;
    Ref<GameObject> _rawPointerPress;
    Ref<GameObject> _pointerDrag;
    std::vector<Ref<GameObject>> _hovered;
    RaycastResult _currentRaycast;
    RaycastResult _pressRaycast;
};

} // namespace Platform::Engine
