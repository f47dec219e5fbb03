/*
 * Keeps one static record of the held keys, the keys that changed this frame, the typed text and
 * the pointer events. BeginFrame empties the per-frame parts, Receive folds in the platform events
 * one by one, and the queries read what has gathered so far. BeginFrame must therefore run before
 * the frame's first Receive, or that event is lost.
 */
#include "Platform/Engine/Input/Input.h"

#include "Platform/Core/MainThread.h"

#include <algorithm>
#include <set>

namespace Platform::Engine
{

namespace
{

struct InputState
{
    std::set<KeyCode> held;
    std::set<KeyCode> down;
    std::set<KeyCode> up;
    std::string typed;
    std::vector<Detail::PointerInput> pointers;
};

InputState& State()
{
    static InputState state;
    return state;
}

} // namespace

bool Input::GetKey(KeyCode key)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return State().held.count(key) != 0;
}

bool Input::GetKeyDown(KeyCode key)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return State().down.count(key) != 0;
}

bool Input::GetKeyUp(KeyCode key)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return State().up.count(key) != 0;
}

bool Input::AnyKeyDown()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return !State().down.empty();
}

bool Input::TakeKeyDown(KeyCode key)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // Only the down set loses the key. It stays in held, so a key repeat later in the frame does
    // not bring the press back.
    return State().down.erase(key) != 0;
}

const std::string& Input::InputString()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return State().typed;
}

namespace Detail
{

void InputAccess::BeginFrame()
{
    InputState& state = State();
    // The held set is left alone: it must carry over from frame to frame until the key's up
    // arrives.
    state.down.clear();
    state.up.clear();
    state.typed.clear();
    state.pointers.clear();
}

void InputAccess::Receive(const PlatformEvent& event)
{
    InputState& state = State();
    switch (event.type)
    {
    case PlatformEventType::KeyDown:
        // A key repeat while held is not a new press.
        if (state.held.insert(event.key).second)
            state.down.insert(event.key);
        break;
    case PlatformEventType::KeyUp:
        // An up counts only for a key known to be pressed. After Reset, releasing a key that was
        // still physically down changes nothing and GetKeyUp stays false.
        if (state.held.erase(event.key) != 0 || state.down.count(event.key) != 0)
            state.up.insert(event.key);
        break;
    case PlatformEventType::TextInput:
        state.typed += event.text;
        break;
    case PlatformEventType::PointerDown:
    case PlatformEventType::PointerMove:
    case PlatformEventType::PointerUp:
    case PlatformEventType::Scroll:
        state.pointers.push_back(PointerInput{event.type, event.pointerId, event.position, event.delta});
        break;
    default:
        break;
    }
}

void InputAccess::Reset()
{
    BeginFrame();
    State().held.clear();
}

const std::vector<PointerInput>& InputAccess::PointerInputs()
{
    // This is the live list, not a copy: the next BeginFrame empties it.
    return State().pointers;
}

} // namespace Detail

} // namespace Platform::Engine
