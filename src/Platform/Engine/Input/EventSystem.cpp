/*
 * Turns the queued pointer inputs into enter, exit, down, up, click, drag and scroll calls on the
 * objects under each pointer, and moves the selection from one object to another. Only the most
 * recently enabled system handles input. Each input updates its pointer's position, takes the
 * topmost graphic there as the current hit, and then goes through the press, move, release or
 * scroll step, each of which also brings hovering up to date. What is pressed, dragged and hovered
 * is kept per pointer between inputs. Handlers may destroy objects or disable the system, so
 * objects are held through `Ref` handles and read again after handlers have run.
 */
#include "Platform/Engine/Input/EventSystem.h"

#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input/EventInterfaces.h"
#include "Platform/Engine/Input/ExecuteEvents.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/RectTransformUtility.h"

#include <algorithm>

namespace Platform::Engine
{

namespace
{

// Enabled event systems in the order they were enabled; each unlists itself when disabled
// (which always comes before its destruction) or freed.
std::vector<EventSystem*> g_systems;

float UnscaledNow()
{
    return static_cast<float>(Engine::Require().Driver().UnscaledTime().TotalSeconds());
}

// The nearest object that holds both `a` and `b` (each counts as holding itself), or null.
GameObject* CommonRoot(GameObject* a, GameObject* b)
{
    if (a == nullptr || b == nullptr)
        return nullptr;
    // Climbing from `a` makes the first ancestor that also holds `b` the nearest one; objects in
    // separate trees share none and give null.
    for (Transform* at = &a->GetTransform(); at != nullptr; at = at->Parent())
    {
        if (b->GetTransform().IsChildOf(*at))
            return &at->GetGameObject();
    }
    return nullptr;
}

// The number of ancestors: 0 for a root, 2 for a grandchild of a root.
int Depth(const GameObject& object)
{
    int depth = 0;
    for (const Transform* at = object.GetTransform().Parent(); at != nullptr; at = at->Parent())
        ++depth;
    return depth;
}

bool IsMouse(int pointerId)
{
    return pointerId == PlatformEvent::MousePointerId;
}

} // namespace

// The system enabled last, or null when none is enabled; disabling it hands input back to the one
// enabled before it.
EventSystem* EventSystem::Current()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return g_systems.empty() ? nullptr : g_systems.back();
}

EventSystem::~EventSystem()
{
    std::erase(g_systems, this);
}

void EventSystem::OnEnable()
{
    // Erasing first keeps the system listed once and puts it at the back, which is where `Current`
    // looks.
    std::erase(g_systems, this);
    g_systems.push_back(this);
    // Presses from before it was disabled are forgotten. NOTE: not at the disable itself, which
    // a handler may cause while a pointer's data is still being delivered.
    _pointers.clear();
}

void EventSystem::OnDisable()
{
    std::erase(g_systems, this);
}

// Tells the old object it is deselected, then the new one that it is selected. Null clears the
// selection, and choosing the object already selected calls no handler. A request made from inside
// either handler is logged and dropped.
void EventSystem::SetSelectedGameObject(GameObject* selected)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (_selecting)
    {
        DefaultLogger().LogWarning("EventSystem",
                                   "A selection was asked for while another one was being made.");
        return;
    }
    if (_selected.Get() == selected)
        return;
    _selecting = true;
    BaseEventData data;
    Ref<GameObject> previous = _selected;
    // Set before any handler runs, so the deselect handler already finds the new selection in
    // place.
    _selected = Ref<GameObject>(selected);
    ExecuteEvents::Execute(previous.Get(), data, &IDeselectHandler::OnDeselect);
    // Read again from the handle, because the deselect handler may have destroyed the new object.
    ExecuteEvents::Execute(_selected.Get(), data, &ISelectHandler::OnSelect);
    _selecting = false;
}

// Walks layers and their graphics against the draw order, so what was drawn last, on top, comes
// first in the result.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const
{
    std::vector<RaycastResult> results;
    auto layers = Canvas::LayersInDrawOrder();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
    {
        auto graphics = (*layer)->GraphicsInDrawOrder();
        for (auto at = graphics.rbegin(); at != graphics.rend(); ++at)
        {
            Graphic* graphic = *at;
            if (!graphic->RaycastTarget())
                continue;
            const RectTransform& rect = graphic->GetRectTransform();
            // The rectangle is tested first; only graphics that contain the point are asked for
            // their own, possibly finer, answer.
            if (!RectTransformUtility::RectangleContainsScreenPoint(rect, screenPosition))
                continue;
            if (!graphic->Raycast(screenPosition))
                continue;
            const auto world = RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screenPosition);
            results.push_back(RaycastResult{Ref<GameObject>(graphic->GetGameObject()), Ref<Graphic>(graphic),
                                            screenPosition, world.value_or(Vector3{})});
        }
    }
    return results;
}

void EventSystem::Update()
{
    if (Current() != this)
        return;
    // The list is only filled in the event phase, never during Update.
    const auto& inputs = Detail::InputAccess::PointerInputs();
    // A handler may destroy or disable this system. The handle is tested before any member is
    // touched, and the inputs left in the list are then not processed.
    Ref<EventSystem> self(this);
    for (const auto& input : inputs)
    {
        Process(input);
        if (!self || !IsActiveAndEnabled())
            return;
    }
}

// Creates the pointer's data on first use. The map holds it by `unique_ptr`, so a reference stays
// good when other pointers are added.
PointerEventData& EventSystem::PointerFor(int pointerId)
{
    auto& slot = _pointers[pointerId];
    if (!slot)
        slot = std::make_unique<PointerEventData>(pointerId);
    return *slot;
}

void EventSystem::Raycast(PointerEventData& data)
{
    auto results = RaycastAll(data._position);
    data._currentRaycast = results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::Process(const Detail::PointerInput& input)
{
    switch (input.type)
    {
    case PlatformEventType::PointerDown:
    {
        PointerEventData& data = PointerFor(input.pointerId);
        // A second press without a release between them first ends the old one, still at its old
        // position and hit, so its object gets its up.
        if (data._pressed)
            Release(data);
        data._delta = Vector2{};
        data._position = input.position;
        Raycast(data);
        Press(data);
        break;
    }
    case PlatformEventType::PointerMove:
    {
        auto found = _pointers.find(input.pointerId);
        // The mouse hovers without a press, but a finger is followed only from its press on.
        if (found == _pointers.end() && !IsMouse(input.pointerId))
            return;
        PointerEventData& data = PointerFor(input.pointerId);
        data._delta = input.position - data._position;
        data._position = input.position;
        Raycast(data);
        Move(data);
        break;
    }
    case PlatformEventType::PointerUp:
    {
        auto found = _pointers.find(input.pointerId);
        // A release with no known press is ignored, as after `OnEnable` has forgotten the
        // pointers.
        if (found == _pointers.end() || !found->second->_pressed)
            return;
        PointerEventData& data = *found->second;
        if (!(input.position == data._position))
        {
            // The last stretch of the movement still counts for the drag.
            data._delta = input.position - data._position;
            data._position = input.position;
            Raycast(data);
            Move(data);
        }
        data._delta = Vector2{};
        // Must come before the erase below, which frees `data`. A finger's next touch starts with
        // fresh data.
        Release(data);
        if (!IsMouse(input.pointerId))
            _pointers.erase(input.pointerId);
        break;
    }
    case PlatformEventType::Scroll:
    {
        PointerEventData& data = PointerFor(input.pointerId);
        data._delta = input.position - data._position;
        data._position = input.position;
        data._scrollDelta = input.scrollDelta;
        Raycast(data);
        Scroll(data);
        // Cleared so that the pointer's later events do not carry this scroll again.
        data._scrollDelta = Vector2{};
        break;
    }
    default:
        break;
    }
}

void EventSystem::Press(PointerEventData& data)
{
    GameObject* over = data._currentRaycast.gameObject.Get();
    data._eligibleForClick = true;
    data._dragging = false;
    data._useDragThreshold = true;
    data._pressPosition = data._position;
    data._pressRaycast = data._currentRaycast;
    data._pressed = true;

    HandlePointerExitAndEnter(data, over);
    // The enter and exit handlers may have destroyed the object, so the raw pointer is fetched
    // anew.
    over = data._currentRaycast.gameObject.Get();

    Ref<GameObject> pressed =
        ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
    // With no down handler in the hierarchy, the click handler counts as pressed, so an object
    // that handles only clicks can still be clicked.
    if (!pressed)
        pressed = Ref<GameObject>(ExecuteEvents::GetEventHandler<IPointerClickHandler>(over));

    // The press time is taken after the down handlers, as the time of the press itself.
    const float now = UnscaledNow();
    // The gap is measured from the previous press, not from the first of the series: quick presses
    // on one object count 1, 2, 3, and a press on another object starts again at 1.
    if (pressed && pressed == data._lastPress && now - data._clickTime < MultiClickSeconds)
        ++data._clickCount;
    else
        data._clickCount = 1;
    data._clickTime = now;
    data._pointerPress = pressed;
    data._lastPress = pressed;
    data._rawPointerPress = data._currentRaycast.gameObject;

    // Looked up apart from the pressed object, so a button inside a scroll view can be pressed
    // while the view is the one to be dragged.
    data._pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    if (GameObject* drag = data._pointerDrag.Get())
        ExecuteEvents::Execute(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(PointerEventData& data)
{
    HandlePointerExitAndEnter(data, data._currentRaycast.gameObject.Get());
    if (!data._pressed || !data.IsPointerMoving() || !data._pointerDrag)
        return;
    if (!data._dragging)
    {
        const float threshold = static_cast<float>(_pixelDragThreshold);
        // Measured from the press position, so small moves add up. Squares are compared to avoid a
        // root: with a threshold of 10, an offset of (6, 8) gives 36 + 64 = 100 and starts the
        // drag.
        const bool past = (data._pressPosition - data._position).SqrMagnitude() >= threshold * threshold;
        if (!data._useDragThreshold || past)
        {
            ExecuteEvents::Execute(data._pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
            data._dragging = true;
        }
    }
    if (!data._dragging)
        return;
    // When another object takes over the drag, the pressed one gets its up now and loses its
    // click. An object that is both pressed and dragged keeps its press until the release.
    if (data._pointerPress != data._pointerDrag)
    {
        ExecuteEvents::Execute(data._pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        data._eligibleForClick = false;
        data._pointerPress = nullptr;
        data._rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(data._pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

// Delivers up, then click, then end of drag, and clears the press only afterwards, so those
// handlers still see its state.
void EventSystem::Release(PointerEventData& data)
{
    GameObject* over = data._currentRaycast.gameObject.Get();
    ExecuteEvents::Execute(data._pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // The click handler is looked up from what is under the pointer now, so a release over a
    // different handler is no click.
    if (data._pointerPress && data._pointerPress.Get() == clickHandler && data._eligibleForClick)
        ExecuteEvents::Execute(clickHandler, data, &IPointerClickHandler::OnPointerClick);
    if (data._pointerDrag && data._dragging)
        ExecuteEvents::Execute(data._pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);

    data._eligibleForClick = false;
    data._pointerPress = nullptr;
    data._rawPointerPress = nullptr;
    data._dragging = false;
    data._pointerDrag = nullptr;
    data._pressed = false;

    // A finger leaves with its release; the mouse stays where it is.
    HandlePointerExitAndEnter(data,
                              IsMouse(data._pointerId) ? data._currentRaycast.gameObject.Get() : nullptr);
}

void EventSystem::Scroll(PointerEventData& data)
{
    GameObject* over = data._currentRaycast.gameObject.Get();
    HandlePointerExitAndEnter(data, over);
    over = data._currentRaycast.gameObject.Get();
    ExecuteEvents::ExecuteHierarchy(over, data, &IScrollHandler::OnScroll);
}

// Moves the hover to `newEnterTarget`, leaving objects up to the common ancestor and entering from
// there down to the target. With A and B both under Panel, going from A to B calls exit on A and
// enter on B, and nothing on Panel or above it. A null target leaves everything.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget)
{
    // Handlers run below: what they destroy reads as gone through the handles.
    Ref<GameObject> target(newEnterTarget);
    // Also taken when the object hovered before has been destroyed: its surviving ancestors are
    // still in `_hovered` and get their exit here.
    if (!target || !data._pointerEnter)
    {
        // Everything hovered is left, the innermost objects first.
        auto hovered = std::move(data._hovered);
        data._hovered.clear();
        // Destroyed objects must go before the sort, because `Depth` dereferences each handle.
        std::erase_if(hovered, [](const Ref<GameObject>& object) { return !object; });
        std::stable_sort(hovered.begin(), hovered.end(),
                         [](const Ref<GameObject>& a, const Ref<GameObject>& b)
                         { return Depth(*a) > Depth(*b); });
        for (auto& object : hovered)
            ExecuteEvents::Execute(object.Get(), data, &IPointerExitHandler::OnPointerExit);
        if (!target)
        {
            data._pointerEnter = nullptr;
            return;
        }
    }
    if (data._pointerEnter == target)
        return;

    Ref<GameObject> commonRoot(CommonRoot(data._pointerEnter.Get(), target.Get()));
    if (GameObject* old = data._pointerEnter.Get())
    {
        // The chain is gathered before any handler runs, since a handler may change the hierarchy
        // being climbed.
        std::vector<Ref<GameObject>> leaving;
        for (Transform* at = &old->GetTransform(); at != nullptr && &at->GetGameObject() != commonRoot.Get();
             at = at->Parent())
            leaving.emplace_back(&at->GetGameObject());
        for (auto& object : leaving)
        {
            ExecuteEvents::Execute(object.Get(), data, &IPointerExitHandler::OnPointerExit);
            std::erase(data._hovered, object);
        }
    }
    data._pointerEnter = target;
    // An exit handler may have destroyed the target.
    if (!target)
        return;
    std::vector<Ref<GameObject>> entering;
    // Without a common ancestor the climb runs to the root, so the whole chain is entered,
    // innermost first.
    for (Transform* at = &target->GetTransform(); at != nullptr && &at->GetGameObject() != commonRoot.Get();
         at = at->Parent())
        entering.emplace_back(&at->GetGameObject());
    for (auto& object : entering)
    {
        ExecuteEvents::Execute(object.Get(), data, &IPointerEnterHandler::OnPointerEnter);
        data._hovered.push_back(object);
    }
}

} // namespace Platform::Engine
