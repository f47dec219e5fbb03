#pragma once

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
};

// Something the platform reports to the application. The window (or a test) queues them on the
// engine, which hands them to the application's events in the next frame's event phase.
struct PlatformEvent
{
    PlatformEventType type = PlatformEventType::Focus;
    bool value = false;
    std::string url;

    static PlatformEvent Focus(bool hasFocus) { return {PlatformEventType::Focus, hasFocus, {}}; }
    static PlatformEvent Pause(bool paused) { return {PlatformEventType::Pause, paused, {}}; }
    static PlatformEvent QuitRequest() { return {PlatformEventType::QuitRequest, false, {}}; }
    static PlatformEvent LowMemory() { return {PlatformEventType::LowMemory, false, {}}; }
    static PlatformEvent DeepLink(std::string url)
    {
        return {PlatformEventType::DeepLink, false, std::move(url)};
    }
};

} // namespace Platform::Engine
