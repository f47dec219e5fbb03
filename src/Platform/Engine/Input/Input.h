#pragma once

#include "Platform/Engine/Input/KeyCode.h"
#include "Platform/Engine/PlatformEvent.h"
#include "Platform/Engine/Vector2.h"

#include <string>
#include <vector>

namespace Platform::Engine
{

// The state of the keys and the text typed, as of the current frame. The engine fills it in the
// event phase of each frame from the queued platform events (see Engine.h): "down" and "up" hold
// for the frame in which the key went down or up, "held" from its down until its up; a key pressed
// and released within one frame is down and up in that frame, and not held. The pointers go to
// the event system, which delivers them to the UI in its Update. Main thread only; a new engine
// starts with nothing held.
class Input
{
public:
    // The phone's back key.
    static constexpr KeyCode BackKey = KeyCode::Escape;

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    // The back key went down in this frame.
    static bool BackKeyDown() { return GetKeyDown(BackKey); }
    // The text typed in this frame (UTF-8).
    static const std::string& InputString();

    // Takes the key's press of this frame for the caller: true when it went down this frame and
    // nobody took it yet; from then on it reads as not down for the rest of the frame (held and
    // up are untouched). A system overlay takes the back key this way, in the engine's
    // PlatformEventsDelivered phase, before the game's own handlers read it.
    static bool TakeKeyDown(KeyCode key);
};

namespace Detail
{

// One pointer event of the current frame, in the order the platform reported them.
struct PointerInput
{
    PlatformEventType type = PlatformEventType::PointerDown;
    int pointerId = 0;
    Vector2 position;
    Vector2 scrollDelta;
};

// The engine's side of Input: the frame's start, the platform's input events, the reset of a
// new engine. Engine room only.
class InputAccess
{
public:
    static void BeginFrame();
    static void Receive(const PlatformEvent& event);
    static void Reset();
    static const std::vector<PointerInput>& PointerInputs();
};

} // namespace Detail

} // namespace Platform::Engine
