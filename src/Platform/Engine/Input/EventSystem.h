#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Input/PointerEventData.h"
#include "Platform/Engine/Input/RaycastResult.h"
#include "Platform/Engine/Ref.h"

#include <map>
#include <memory>
#include <vector>

namespace Platform::Engine
{

namespace Detail
{
struct PointerInput;
}

// Delivers the pointers to the UI and keeps the selected control. The last one enabled is the
// current one, and only it works. In its Update it takes the frame's pointer events from Input,
// in the order they came, and for each one raycasts the canvases front to back (the layers by
// sorting order, inside a layer later siblings on top; a graphic counts when it is a raycast
// target and its raycast filters and canvas groups let the point hit it) and delivers:
//
//   press:   enter/exit (the objects under the pointer and their parents), pointer down to the
//            first handler up from the hit object, the potential drag to the first drag handler;
//   move:    enter/exit; when pressed and moved past the drag threshold, begin drag, then drag
//            on every move. A drag that starts elsewhere than the pressed object takes the
//            press away: the pressed object hears its pointer up and no click follows (a drag on
//            a button inside a scroll view scrolls the view);
//   release: pointer up to the pressed object, a click when the release is over the object
//            that took the press, end drag; a finger then leaves (exit); the mouse keeps
//            hovering;
//   wheel:   scroll to the first scroll handler up from the hit object.
//
// The selection: a clicked control that can be operated is selected (a control selects itself
// on click) and stays so until another one is selected; the old one hears deselect, the new one
// select. A control made not interactable gives its selection up. Main thread only.
class EventSystem final : public Behaviour
{
public:
    static constexpr int DefaultPixelDragThreshold = 10;
    // Presses on one object within this many seconds count as one series (ClickCount).
    static constexpr float MultiClickSeconds = 0.3f;

    ~EventSystem() override;

    // The current event system, or null.
    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Deselects the old selection (its deselect handlers run), then selects `selected` (its
    // select handlers run); null only deselects. A change asked for from inside a select or
    // deselect handler is refused with a warning line.
    void SetSelectedGameObject(GameObject* selected);
    bool AlreadySelecting() const { return _selecting; }

    // In screen pixels.
    int PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int value) { _pixelDragThreshold = value < 0 ? 0 : value; }

    // Every graphic under the screen point, front to back.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Process(const Detail::PointerInput& input);
    PointerEventData& PointerFor(int pointerId);
    void Raycast(PointerEventData& data);
    void Press(PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data);
    void Scroll(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);

    std::map<int, std::unique_ptr<PointerEventData>> _pointers;
    Ref<GameObject> _selected;
    bool _selecting = false;
    int _pixelDragThreshold = DefaultPixelDragThreshold;
};

} // namespace Platform::Engine
