#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Rx/Disposable.h"

#include <memory>
#include <string>

namespace Platform::Engine
{

// The application's window: it shows the frames the frame renderer composes (uploaded to one
// streaming texture and presented in the draw phase, after the frame is composed) and turns the
// platform's events into the engine's platform events in each frame's event phase:
//   - the mouse's left button and moves (pointer -1) and the fingers (pointers 0 and up), in
//     screen pixels from the bottom-left corner; the wheel as scrolls;
//   - keys down and up (repeats dropped) and typed text; Escape and the device's back key both
//     arrive as the back key (Escape);
//   - focus gained and lost; minimising, or the application going to the background, as a pause,
//     restoring or coming back as the resume;
//   - closing the window, or the platform ending the application, as a quit request; the
//     system's low-memory warning.
// The window is as large as the screen (portrait 450×974 unless set) and follows its size.
//
// One window at a time (asserted); it must not outlive its engine or frame renderer, and is made
// after the frame renderer, so that its draw hook runs after the renderer's. Main thread only.
class Window final
{
public:
    static constexpr const char* DefaultTitle = "drapo";

    // Opens the window; IOException when the platform has no display or cannot open one.
    Window(Engine& engine, FrameRenderer& renderer, const std::string& title = DefaultTitle);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes the platform's pending events and queues them on the engine (the event phase does
    // it every frame).
    void PumpEvents();
    // Shows the last composed frame (the draw phase does it every frame).
    void Present();

private:
    struct Native;

    Engine& _engine;
    FrameRenderer& _renderer;
    std::unique_ptr<Native> _native;
    Rx::Disposable _pumpHook;
    Rx::Disposable _presentHook;
};

} // namespace Platform::Engine
