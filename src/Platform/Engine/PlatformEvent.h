#pragma once

#include "Platform/Engine/Input/KeyCode.h"
#include "Platform/Engine/Vector2.h"

#include <string>

namespace Platform::Engine
{

enum class PlatformEventType
{
    Focus,       // the window gained (`value` true) or lost focus
    Pause,       // the application went to the background (`value` true) or came back
    QuitRequest, // the platform asks the application to end
    LowMemory,   // the system is short of memory
    DeepLink,    // the application was opened with an address (`url`)
    PointerDown, // a finger (`pointerId` 0 and up) or the mouse (-1) went down at `position`
    PointerMove, // it moved to `position` (the mouse also without a button down)
    PointerUp,   // it was lifted at `position`
    Scroll,      // the mouse wheel turned by `delta` over `position`
    KeyDown,     // `key` went down
    KeyUp,       // `key` came up
    TextInput,   // `text` (UTF-8) was typed
};

// Something the platform reports to the application. The window (or a test) queues them on the
// engine, which hands them on in the next frame's event phase: the application's events to their
// listeners, the input to `Input` and the event system. Positions are screen pixels from the
// bottom-left corner, y up.
struct PlatformEvent
{
    // The mouse's pointer id; fingers count from 0.
    static constexpr int MousePointerId = -1;

    PlatformEventType type = PlatformEventType::Focus;
    bool value = false;
    std::string url;
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    KeyCode key = KeyCode::None;
    std::string text;

    static PlatformEvent Focus(bool hasFocus) { return Make(PlatformEventType::Focus, hasFocus); }
    static PlatformEvent Pause(bool paused) { return Make(PlatformEventType::Pause, paused); }
    static PlatformEvent QuitRequest() { return Make(PlatformEventType::QuitRequest); }
    static PlatformEvent LowMemory() { return Make(PlatformEventType::LowMemory); }
    static PlatformEvent DeepLink(std::string url)
    {
        PlatformEvent event = Make(PlatformEventType::DeepLink);
        event.url = std::move(url);
        return event;
    }
    static PlatformEvent PointerDown(int pointerId, Vector2 position)
    {
        return Pointer(PlatformEventType::PointerDown, pointerId, position);
    }
    static PlatformEvent PointerMove(int pointerId, Vector2 position)
    {
        return Pointer(PlatformEventType::PointerMove, pointerId, position);
    }
    static PlatformEvent PointerUp(int pointerId, Vector2 position)
    {
        return Pointer(PlatformEventType::PointerUp, pointerId, position);
    }
    static PlatformEvent Scroll(Vector2 position, Vector2 delta)
    {
        PlatformEvent event = Pointer(PlatformEventType::Scroll, MousePointerId, position);
        event.delta = delta;
        return event;
    }
    static PlatformEvent KeyDown(KeyCode key)
    {
        PlatformEvent event = Make(PlatformEventType::KeyDown);
        event.key = key;
        return event;
    }
    static PlatformEvent KeyUp(KeyCode key)
    {
        PlatformEvent event = Make(PlatformEventType::KeyUp);
        event.key = key;
        return event;
    }
    static PlatformEvent TextInput(std::string text)
    {
        PlatformEvent event = Make(PlatformEventType::TextInput);
        event.text = std::move(text);
        return event;
    }

private:
    static PlatformEvent Make(PlatformEventType type, bool value = false)
    {
        PlatformEvent event;
        event.type = type;
        event.value = value;
        return event;
    }
    static PlatformEvent Pointer(PlatformEventType type, int pointerId, Vector2 position)
    {
        PlatformEvent event = Make(type);
        event.pointerId = pointerId;
        event.position = position;
        return event;
    }
};

} // namespace Platform::Engine
